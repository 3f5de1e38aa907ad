#include "comp/zorvqel2/log/QelLoggerAdapter.h"

#include "comp/zorvqel2/log/Log.h"

namespace zorv::qel2 {
namespace {

void write(LogLevel level, std::string_view meldung) {
    ZORV_LOG_TO(getPluginLogger(), level) << "QEL  " << meldung;
}

bool isEnabled(LogLevel level) {
    return isLogEnabled(getPluginLogger(), level);
}

}  // namespace

void QelLoggerAdapter::debug(std::string_view meldung) {
    write(LogLevel::debug, meldung);
}

void QelLoggerAdapter::info(std::string_view meldung) {
    write(LogLevel::info, meldung);
}

void QelLoggerAdapter::trace(std::string_view meldung) {
    write(LogLevel::trace, meldung);
}

void QelLoggerAdapter::warn(std::string_view meldung) {
    write(LogLevel::warn, meldung);
}

void QelLoggerAdapter::error(std::string_view meldung) {
    write(LogLevel::error, meldung);
}

void QelLoggerAdapter::fatal(std::string_view meldung) {
    write(LogLevel::error, meldung);
}

bool QelLoggerAdapter::isDebugEnabled() const {
    return isEnabled(LogLevel::debug);
}

bool QelLoggerAdapter::isInfoEnabled() const {
    return isEnabled(LogLevel::info);
}

bool QelLoggerAdapter::isTraceEnabled() const {
    return isEnabled(LogLevel::trace);
}

bool QelLoggerAdapter::isWarnEnabled() const {
    return isEnabled(LogLevel::warn);
}

bool QelLoggerAdapter::isErrorEnabled() const {
    return isEnabled(LogLevel::error);
}

bool QelLoggerAdapter::isFatalEnabled() const {
    return isEnabled(LogLevel::error);
}

}  // namespace zorv::qel2
