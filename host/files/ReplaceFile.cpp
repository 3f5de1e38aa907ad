#include "files/ReplaceFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include "util/Concat.h"

namespace zorv::host {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void fail(const std::string& path, int error) {
    throw std::system_error(error, std::generic_category(), path);
}

bool writeAll(std::FILE* file, std::string_view content) {
    return (content.empty() || std::fwrite(content.data(), content.size(), 1, file) == 1) && std::fflush(file) == 0;
}

std::string resolveLinks(const std::string& path) {
    const std::unique_ptr<char, void (*)(void*)> resolved(realpath(path.c_str(), nullptr), std::free);
    if (!resolved) fail(path, errno);
    return resolved.get();
}

/// Creates a new file in the target's directory, from where renaming is atomic, and sets `name` to its path.
File createBeside(const std::string& target, std::string& name) {
    static std::atomic<unsigned> counter = 0;
    const std::string_view directory = std::string_view(target).substr(0, target.rfind('/') + 1);
    for (;;) {
        name = util::concat(directory, ".zorv-", getpid(), '-', counter++, ".tmp");
        File file(std::fopen(name.c_str(), "wbxe"), std::fclose);
        if (file || errno != EEXIST) return file;
    }
}

}  // namespace

void replaceFile(const std::string& path, std::string_view content) {
    struct stat status {};
    const bool exists = stat(path.c_str(), &status) == 0;
    if (exists && !S_ISREG(status.st_mode)) {
        const File file(std::fopen(path.c_str(), "wbe"), std::fclose);
        if (!file || !writeAll(file.get(), content)) fail(path, errno);
        return;
    }
    // Renaming would get past a write protection.
    if (exists && access(path.c_str(), W_OK) != 0) fail(path, errno);

    const std::string target = exists ? resolveLinks(path) : path;
    std::string temporary;
    const File file = createBeside(target, temporary);
    if (!file) fail(path, errno);
    const int descriptor = fileno(file.get());
    if ((exists && fchmod(descriptor, status.st_mode & ACCESSPERMS) != 0) || !writeAll(file.get(), content) ||
        fsync(descriptor) != 0 || std::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        unlink(temporary.c_str());
        fail(path, error);
    }
}

}  // namespace zorv::host
