#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "zorvapi/Api.h"

/// Between the plug-in's ISO-8859-15 and the UTF-8 of terminals and data files.
namespace zorv::host {

ZORV_API std::u32string decodeLatin9(std::string_view latin9);
/// Nothing for a text that is no UTF-8.
ZORV_API std::optional<std::u32string> decodeUtf8(std::string_view utf8);
ZORV_API std::string encodeUtf8(std::u32string_view letters);

/// The text in ISO-8859-15. Nothing for one that is no UTF-8, or that has a letter outside that set.
ZORV_API std::optional<std::string> fromUtf8(std::string_view utf8);

}  // namespace zorv::host
