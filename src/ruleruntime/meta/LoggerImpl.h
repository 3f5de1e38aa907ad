/*
 * Discards log lines and reports all levels as disabled, so that code which needs a logger object
 * can run silently and can skip building a message after asking for its level.
 */
#pragma once

#include <string_view>

#include "ruleruntime/interfaces/ILogger.h"

namespace tabrelrules_30_0 {

/// A logger with every level off.
class LoggerImpl : public ILogger {
public:
    void debug(std::string_view /*meldung*/) override {}
    void info(std::string_view /*meldung*/) override {}
    void trace(std::string_view /*meldung*/) override {}
    void warn(std::string_view /*meldung*/) override {}
    void error(std::string_view /*meldung*/) override {}
    void fatal(std::string_view /*meldung*/) override {}

    // The answers agree with the empty bodies above, so a caller that asks first loses no output.
    bool isDebugEnabled() const override { return false; }
    bool isInfoEnabled() const override { return false; }
    bool isTraceEnabled() const override { return false; }
    bool isWarnEnabled() const override { return false; }
    bool isErrorEnabled() const override { return false; }
    bool isFatalEnabled() const override { return false; }
};

}  // namespace tabrelrules_30_0
