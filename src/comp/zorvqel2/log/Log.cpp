#include "comp/zorvqel2/log/Log.h"

namespace zorv::qel2 {
namespace {

IHostLogger* fetchLogger(std::string name) {
    const FactoryFunc factory = getFactoryFuncById(IHostLogger::factoryId);
    return factory ? static_cast<IHostLogger*>(factory(&name)) : nullptr;
}

}  // namespace

IHostLogger* getPluginLogger() {
    static IHostLogger* const logger = fetchLogger("zorv.plugin2");
    return logger;
}

IHostLogger* getBulkLogger() {
    static IHostLogger* const logger = fetchLogger("bulk.zorv.plugin2");
    return logger;
}

TraceScope::TraceScope(std::string_view method, LogLevel level) : method_(method), level_(level) {
    ZORV_LOG_TO(getPluginLogger(), level_) << "{{ Einstieg >>" << method_ << "<< ";
}

TraceScope::~TraceScope() {
    try {
        ZORV_LOG_TO(getPluginLogger(), level_) << "}} Ausstieg >>" << method_ << "<<";
    } catch (...) {
        // A lost trace line must not end the host's process.
    }
}

}  // namespace zorv::qel2
