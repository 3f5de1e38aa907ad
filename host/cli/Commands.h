#pragma once

#include "cli/CommandLine.h"
#include "cli/Terminal.h"
#include "lib/Plugin.h"

namespace zorv::host {

/// Runs the subcommand and, where the plug-in answers with a code, says that last.
/// An unusable input file, one in the form that the other subcommand reads, and whatever the plug-in throws, leave as
/// an exception.
ExitStatus runCommand(const Options& options, const Plugin& plugin, Terminal& terminal);

}  // namespace zorv::host
