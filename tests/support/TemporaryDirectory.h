#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorv::test {

/// A new, empty directory that is removed with all it holds.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::string& path() const { return path_; }
    /// The path of a name in it.
    std::string operator/(std::string_view name) const;

    /// Writes a file, and the folders that its name has. Answers its path.
    std::string write(std::string_view name, std::string_view content) const;
    /// The names that it holds, sorted.
    std::vector<std::string> names() const;

private:
    std::string path_;
};

}  // namespace zorv::test
