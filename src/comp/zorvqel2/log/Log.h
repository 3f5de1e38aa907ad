#pragma once

#include <string>
#include <string_view>

#include "util/Concat.h"
#include "zorvapi/HostObjects.h"

/// Writes one line to the plug-in logger: ZORV_LOG(warn) << "Feld " << nummer << " unbekannt";
/// Nothing behind the macro is evaluated while the level is off.
#define ZORV_LOG(level) ZORV_LOG_TO(::zorv::qel2::getPluginLogger(), ::zorv::LogLevel::level)

/// As ZORV_LOG, for any logger (which may be null) and a LogLevel value. Both are evaluated twice.
// NOLINTBEGIN(bugprone-macro-parentheses): the expression is continued by the caller
#define ZORV_LOG_TO(logger, level)                      \
    !::zorv::qel2::isLogEnabled(logger, level) ? void() \
                                               : ::zorv::qel2::LogTarget{logger, level} & ::zorv::qel2::LogLine()
// NOLINTEND(bugprone-macro-parentheses)

namespace zorv::qel2 {

/// The host's logger "zorv.plugin2", fetched once; null when the host has none.
IHostLogger* getPluginLogger();

/// The same for "bulk.zorv.plugin2".
IHostLogger* getBulkLogger();

inline bool isLogEnabled(const IHostLogger* logger, LogLevel level) {
    return logger != nullptr && logger->isEnabled(level);
}

/// The text of a log line while it is composed of texts, characters, integers and return codes.
class LogLine {
public:
    template <typename Piece>
    LogLine& operator<<(const Piece& piece) {
        util::append(text_, piece);
        return *this;
    }

    LogLine& operator<<(ReturnCode code) { return *this << static_cast<int>(code); }

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

/// Takes the finished line, since & binds less tightly than <<. A destructor could not let the host's logger throw.
struct LogTarget {
    IHostLogger* logger;
    LogLevel level;

    void operator&(const LogLine& line) const { logger->log(line.text(), level); }
};

/// Logs the entry into a method and every exit from it: at info in zorv::qel2, at trace in the print classes.
class TraceScope {
public:
    /// \param method the qualified name, which must outlive the scope
    TraceScope(std::string_view method, LogLevel level);
    ~TraceScope();

    TraceScope(const TraceScope&) = delete;
    TraceScope& operator=(const TraceScope&) = delete;

private:
    std::string_view method_;
    LogLevel level_;
};

}  // namespace zorv::qel2
