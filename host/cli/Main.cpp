#include <csignal>
#include <exception>
#include <functional>
#include <new>
#include <optional>

#include "cli/Commands.h"
#include "lib/Logger.h"

namespace zorv::host {
namespace {

ExitStatus run(int argc, const char* const* argv) {
    // A closed pipe or a file-size limit is a failed write like any other.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    Terminal terminal;
    // It stays loaded while an exception is handled, whose class may be the plug-in's.
    std::optional<Plugin> plugin;
    try {
        const auto parsed = parseCommandLine(argc, argv);
        if (const auto* status = std::get_if<ExitStatus>(&parsed)) return *status;
        const auto& options = std::get<Options>(parsed);

        const ScopedLog log(options.logLevel, std::bind_front(&Terminal::log, &terminal));
        return runCommand(options, plugin.emplace(options.pluginFile), terminal);
    } catch (const std::bad_alloc&) {
        terminal.say("out of memory");
    } catch (const std::exception& error) {
        terminal.say(error.what());
    } catch (...) {
        terminal.say("the plug-in failed with an unknown exception");
    }
    return ExitStatus::failure;
}

}  // namespace
}  // namespace zorv::host

int main(int argc, char** argv) {
    return static_cast<int>(zorv::host::run(argc, argv));
}
