/*
 * Checks that replaceFile exchanges the content of a file and leaves its surroundings alone:
 * links, permissions and the other names in the directory. Each test works in a temporary
 * directory of its own and looks at what is there afterwards. Failures are expected as
 * std::system_error, and the text compared begins with the path or ends with the system's reason.
 */
#include "files/ReplaceFile.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>

#include <gtest/gtest.h>
#include <unistd.h>

#include "files/ReadFile.h"
#include "support/TemporaryDirectory.h"
#include "support/Thrown.h"

namespace zorv::host {
namespace {

namespace fs = std::filesystem;

TEST(ReplaceFile, WritesThroughALinkAndKeepsThePermissions) {
    const test::TemporaryDirectory directory;
    // Longer than the new content, so that a rest of the old one would show.
    const std::string file = directory.write("file", "earlier and longer");
    const fs::perms onlyOwner = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions(file, onlyOwner);
    fs::create_symlink(file, directory / "link");

    replaceFile(directory / "link", "new");
    EXPECT_EQ(readFile(file), "new");
    EXPECT_EQ(fs::status(file).permissions(), onlyOwner);
    EXPECT_TRUE(fs::is_symlink(directory / "link"));
    // Just these two names: no intermediate file may stay behind.
    EXPECT_EQ(directory.names(), (std::vector<std::string>{"file", "link"}));
}

TEST(ReplaceFile, NamesThePathThatItCannotWriteAndLeavesNothingBehind) {
    const test::TemporaryDirectory directory;
    // In turn a parent that does not exist, a directory, a name beyond the 255 bytes that common
    // file systems allow, and a device that fails writes for lack of space.
    for (const std::string& path :
         {directory / "missing/file", directory.path(), directory / std::string(300, 'x'), std::string("/dev/full")}) {
        EXPECT_TRUE(thrownBy<std::system_error>([&] { replaceFile(path, "x"); }).starts_with(path + ": ")) << path;
    }
    EXPECT_TRUE(directory.names().empty());
}

TEST(ReplaceFile, DoesNotRenameItsWayPastAWriteProtection) {
    const test::TemporaryDirectory directory;
    const std::string file = directory.write("file", "protected");
    fs::permissions(file, fs::perms::owner_read);
    // Open to everyone, so that the other user could rename a new file over the old one. Only the
    // file's own permissions speak against the write.
    fs::permissions(directory.path(), fs::perms::all);
    // In a process of its own, since root may write to anything and cannot come back once it is someone else.
    const auto replaceWithoutPrivileges = [&file] {
        constexpr uid_t nobody = 65534;
        // Any other user already owns the file and is held back by its read-only mode, so only
        // root has to change.
        if (getuid() == 0 && setuid(nobody) != 0) std::_Exit(EXIT_FAILURE);
        std::cerr << thrownBy<std::system_error>([&file] { replaceFile(file, "new"); });
        // EXPECT_EXIT counts a return as a failure, so the process must end here. The message is
        // out by then, because std::cerr does not wait for a flush.
        std::_Exit(EXIT_SUCCESS);
    };
    EXPECT_EXIT(replaceWithoutPrivileges(), testing::ExitedWithCode(EXIT_SUCCESS), "file: Permission denied");
    EXPECT_EQ(readFile(file), "protected");
}

}  // namespace
}  // namespace zorv::host
