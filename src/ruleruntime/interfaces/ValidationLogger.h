#pragma once

#include <chrono>
#include <string_view>

#include "ruleruntime/interfaces/IDaten.h"
#include "ruleruntime/interfaces/ILogger.h"

namespace tabrelrules_30_0 {

using Zeitpunkt = std::chrono::steady_clock::time_point;

/// The logger of one validation run: the caller's logger, plus the rule trace and run times.
/// Borrows that logger. Without one, every level is off.
class ValidationLogger {
public:
    explicit ValidationLogger(ILogger* logger) : logger_(logger) {}
    virtual ~ValidationLogger() = default;

    /// These two write at the info level, but only while trace is on.
    virtual void regelNichtAusgewertet(std::string_view regel, std::string_view grund) const;
    virtual void regelFeuert(std::string_view regel, const IIdentifier& identifier, const IDaten& daten) const;
    virtual void regelWirdGeprueft(std::string_view regel) const;

    virtual void info(std::string_view meldung) const;
    virtual void trace(std::string_view meldung) const;
    virtual void debug(std::string_view meldung) const;
    virtual void error(std::string_view meldung) const;
    virtual void fatal(std::string_view meldung) const;
    virtual void warn(std::string_view meldung) const;

    virtual bool isDebugEnabled() const { return logger_ && logger_->isDebugEnabled(); }
    virtual bool isTraceEnabled() const { return logger_ && logger_->isTraceEnabled(); }
    virtual bool isInfoEnabled() const { return logger_ && logger_->isInfoEnabled(); }
    virtual bool isWarnEnabled() const { return logger_ && logger_->isWarnEnabled(); }
    virtual bool isErrorEnabled() const { return logger_ && logger_->isErrorEnabled(); }
    virtual bool isFatalEnabled() const { return logger_ && logger_->isFatalEnabled(); }

    /// Reads the clock only while trace is on.
    virtual Zeitpunkt starteZeitmessung() const;
    /// Traces the microseconds since `start`.
    virtual void logLaufzeit(std::string_view text, Zeitpunkt start) const;
    /// \param nummer the instance of the section that the rule ran for
    virtual void logRegelLaufzeit(std::string_view regel, int nummer, Zeitpunkt start) const;

    /// May be null.
    ILogger* getLogger() const { return logger_; }

private:
    ILogger* logger_;
};

}  // namespace tabrelrules_30_0
