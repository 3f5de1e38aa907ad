#pragma once

#include <string>
#include <vector>

namespace zorv::test {

struct ProgramRun {
    /// -1 when a signal ended it.
    int status;
    std::string out;
    std::string err;
    /// Its largest resident size. The system counts from that of the calling process.
    long peakKibibytes;
};

/// Runs the first word as a program, which may be one of the search path, and waits for its end. No shell is involved.
/// Throws std::system_error when it cannot be started.
ProgramRun runProgram(std::vector<std::string> words);

}  // namespace zorv::test
