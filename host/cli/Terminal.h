#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "zorvapi/HostObjects.h"

namespace zorv::host {

/// A text of the plug-in as one line of UTF-8. It may come from a declaration, so control characters become blanks.
std::string displayText(std::string_view latin9);

/// Writes the bytes to standard output. Throws std::system_error.
void writeOutput(std::string_view bytes);

/// Standard error: the log, the program's own messages and, on a terminal, a progress line below them.
class Terminal {
public:
    Terminal();

    void log(LogLevel level, std::string_view text);
    /// One line that begins with the program's name.
    void say(std::string_view text);

    /// Shows nothing until the work has lasted a while.
    void showProgress(ProgressPhase phase, unsigned done, unsigned total);
    void clearProgress();

private:
    void writeLine(std::string_view prefix, std::string_view text);

    bool interactive_;
    bool progressShown_ = false;
    std::chrono::steady_clock::time_point nextProgress_;
};

}  // namespace zorv::host
