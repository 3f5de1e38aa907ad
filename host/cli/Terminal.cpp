#include "cli/Terminal.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <system_error>

#include <unistd.h>

#include "lib/Utf8.h"
#include "util/Concat.h"
#include "util/Latin9.h"
#include "util/Strings.h"

namespace zorv::host {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::string_view eraseLine = "\r\033[K";

bool write(std::FILE* stream, std::string_view bytes) {
    return (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream) == 1) && std::fflush(stream) == 0;
}

std::string_view nameOf(LogLevel level) {
    switch (level) {
        case LogLevel::trace: return "trace";
        case LogLevel::debug: return "debug";
        case LogLevel::info: return "info";
        case LogLevel::warn: return "warning";
        case LogLevel::error: break;
    }
    return "error";
}

std::string_view nameOf(ProgressPhase phase) {
    switch (phase) {
        case ProgressPhase::reading: return "reading";
        case ProgressPhase::writing: return "writing";
        case ProgressPhase::processing: break;
    }
    return "checking";
}

/// Whether a terminal would act on the letter: a control character, or one that breaks or reorders a line.
bool steersTerminal(char32_t letter) {
    if (const auto byte = util::latin9::encode(letter)) return *byte != '\t' && util::latin9::isControl(*byte);
    return (letter >= 0x2028 && letter <= 0x202E) || (letter >= 0x2066 && letter <= 0x2069);
}

std::string display(std::u32string letters) {
    std::ranges::replace_if(letters, steersTerminal, U' ');
    return encodeUtf8(letters);
}

}  // namespace

std::string displayText(std::string_view latin9) {
    return display(decodeLatin9(latin9));
}

void writeOutput(std::string_view bytes) {
    if (!write(stdout, bytes)) throw std::system_error(errno, std::generic_category(), "standard output");
}

Terminal::Terminal() : interactive_(isatty(STDERR_FILENO) == 1), nextProgress_(Clock::now() + 300ms) {}

void Terminal::log(LogLevel level, std::string_view text) {
    // Each line gets the prefix, so that no text of a declaration can pass for the program's verdict.
    const std::string lines = util::replaceAll(util::trimRight(text, "\r\n"), "\r\n", "\n");
    for (const std::string& line : util::split(lines, "\n")) writeLine(nameOf(level), line);
}

void Terminal::say(std::string_view text) {
    writeLine("zorvhost", text);
}

void Terminal::writeLine(std::string_view prefix, std::string_view text) {
    clearProgress();
    // A text that holds a path is in the system's UTF-8, which German in ISO-8859-15 never is.
    write(stderr, util::concat(prefix, ": ", display(decodeUtf8(text).value_or(decodeLatin9(text))), '\n'));
}

void Terminal::showProgress(ProgressPhase phase, unsigned done, unsigned total) {
    // Once the line is up, the start of a phase always shows: it may be that phase's only report for a long time.
    if (!interactive_ || total == 0 || (Clock::now() < nextProgress_ && !(progressShown_ && done == 0))) return;
    write(stderr, util::concat(eraseLine, nameOf(phase), ' ', std::uint64_t{done} * 100 / total, '%'));
    progressShown_ = true;
    nextProgress_ = Clock::now() + 100ms;
}

void Terminal::clearProgress() {
    if (progressShown_) write(stderr, eraseLine);
    progressShown_ = false;
}

}  // namespace zorv::host
