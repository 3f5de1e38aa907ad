#pragma once

#include <string>

namespace zorv::host {

/// All that a file, a device or a pipe holds. Throws std::system_error, whose text names the path and the reason.
std::string readFile(const std::string& path);

}  // namespace zorv::host
