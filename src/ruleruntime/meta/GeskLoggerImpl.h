#pragma once

#include <string_view>

#include "ruleruntime/interfaces/ILogger.h"

/// Passes every line on to the caller's logger. Without one it writes warnings and worse to the standard error stream.
class GeskLoggerImpl final : public tabrelrules_30_0::ILogger {
public:
    /// Borrows the logger, which may be null, and asks it once which levels are on.
    explicit GeskLoggerImpl(ILogger* ziel);

    void debug(std::string_view meldung) override { schreibe(&ILogger::debug, debugAn_, "DEBUG::", meldung); }
    void info(std::string_view meldung) override { schreibe(&ILogger::info, infoAn_, "INFO::", meldung); }
    void trace(std::string_view meldung) override { schreibe(&ILogger::trace, traceAn_, "TRACE::", meldung); }
    void warn(std::string_view meldung) override { schreibe(&ILogger::warn, warnAn_, "WARN::", meldung); }
    void error(std::string_view meldung) override { schreibe(&ILogger::error, errorAn_, "ERROR::", meldung); }
    void fatal(std::string_view meldung) override { schreibe(&ILogger::fatal, fatalAn_, "FATAL::", meldung); }

    bool isDebugEnabled() const override { return debugAn_; }
    bool isInfoEnabled() const override { return infoAn_; }
    bool isTraceEnabled() const override { return traceAn_; }
    bool isWarnEnabled() const override { return warnAn_; }
    bool isErrorEnabled() const override { return errorAn_; }
    bool isFatalEnabled() const override { return fatalAn_; }

private:
    void schreibe(void (ILogger::*stufe)(std::string_view), bool an, std::string_view praefix,
                  std::string_view meldung);

    ILogger* ziel_;
    bool debugAn_;
    bool infoAn_;
    bool traceAn_;
    bool warnAn_;
    bool errorAn_;
    bool fatalAn_;
};
