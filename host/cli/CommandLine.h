#pragma once

#include <string>
#include <variant>

#include "lib/HostContext.h"
#include "lib/Request.h"

namespace zorv::host {

enum class ExitStatus : int { accepted = 0, plausibilityErrors = 1, failure = 2 };

enum class Command { check, print, info, schema, selectList };

/// The name of a result file that stands for standard output.
inline constexpr char standardOutput[] = "-";

/// What one run of zorvhost is to do. An empty file name means that the file is not wanted.
struct Options {
    Command command = Command::info;
    /// The subcommand's FILE, NAME or FIELD.
    std::string argument;

    std::string pluginFile;
    std::string masterDataFile;
    std::string messagesFile;
    LogLevel logLevel = LogLevel::warn;

    std::string resultFile;
    std::string ndsFile;
    std::string templateFile;
    Settings settings = {.maxFehler = 20, .maxHinweise = 20};
    Parameters parameters;
};

/// The options; or the status to end with, once the help or a complaint about the arguments has been written.
std::variant<Options, ExitStatus> parseCommandLine(int argc, const char* const* argv);

}  // namespace zorv::host
