#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ruleruntime/interfaces/ILogger.h"
#include "util/Concat.h"

namespace tabrelrules_30_0 {

/// A logger that keeps every line as "level: text", also those of a level that is off.
class RecordingLogger final : public ILogger {
public:
    std::set<std::string> enabled = {"debug", "info", "trace", "warn", "error", "fatal"};
    std::vector<std::string> lines;

    /// How many lines hold the text.
    int count(std::string_view text) const {
        int found = 0;
        for (const std::string& line : lines) found += line.find(text) != std::string::npos ? 1 : 0;
        return found;
    }

    void debug(std::string_view meldung) override { record("debug", meldung); }
    void info(std::string_view meldung) override { record("info", meldung); }
    void trace(std::string_view meldung) override { record("trace", meldung); }
    void warn(std::string_view meldung) override { record("warn", meldung); }
    void error(std::string_view meldung) override { record("error", meldung); }
    void fatal(std::string_view meldung) override { record("fatal", meldung); }

    bool isDebugEnabled() const override { return enabled.contains("debug"); }
    bool isInfoEnabled() const override { return enabled.contains("info"); }
    bool isTraceEnabled() const override { return enabled.contains("trace"); }
    bool isWarnEnabled() const override { return enabled.contains("warn"); }
    bool isErrorEnabled() const override { return enabled.contains("error"); }
    bool isFatalEnabled() const override { return enabled.contains("fatal"); }

private:
    void record(std::string_view level, std::string_view text) {
        lines.push_back(zorv::util::concat(level, ": ", text));
    }
};

}  // namespace tabrelrules_30_0
