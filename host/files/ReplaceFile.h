#pragma once

#include <string>
#include <string_view>

namespace zorv::host {

/// Gives the file that content, whole or not at all: after a failure an existing file is as it was, and no new one is
/// left. A symbolic link is followed, an existing file keeps its permissions, and a device or a pipe is written to.
/// Throws std::system_error, whose text names the path and the reason.
void replaceFile(const std::string& path, std::string_view content);

}  // namespace zorv::host
