#include "support/RunProgram.h"

#include <system_error>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "files/ReadFile.h"
#include "support/TemporaryDirectory.h"

namespace zorv::test {

ProgramRun runProgram(std::vector<std::string> words) {
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const TemporaryDirectory directory;
    const std::string out = directory.write("out", "");
    const std::string err = directory.write("err", "");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY, 0);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::system_error(error, std::generic_category(), words[0]);

    int status = 0;
    rusage usage{};
    const bool exited = wait4(child, &status, 0, &usage) == child && WIFEXITED(status);
    return {exited ? WEXITSTATUS(status) : -1, host::readFile(out), host::readFile(err), usage.ru_maxrss};
}

}  // namespace zorv::test
