/*
 * Takes messages at six levels, each with a query that lets a caller skip building a text nobody
 * wants. A run may be given a null logger, so the pointer needs a test before either kind of call.
 */
#pragma once

#include <string_view>

namespace tabrelrules_30_0 {

/// The logger that the caller hands into a validation run.
class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void debug(std::string_view meldung) = 0;
    virtual void info(std::string_view meldung) = 0;
    virtual void trace(std::string_view meldung) = 0;
    virtual void warn(std::string_view meldung) = 0;
    virtual void error(std::string_view meldung) = 0;
    virtual void fatal(std::string_view meldung) = 0;

    virtual bool isDebugEnabled() const = 0;
    virtual bool isInfoEnabled() const = 0;
    virtual bool isTraceEnabled() const = 0;
    virtual bool isWarnEnabled() const = 0;
    virtual bool isErrorEnabled() const = 0;
    virtual bool isFatalEnabled() const = 0;
};

}  // namespace tabrelrules_30_0
