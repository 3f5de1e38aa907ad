#pragma once

#include <string>
#include <string_view>

namespace zorv::util::xml {

/// Whether Xerces has a transcoder for the encoding.
bool canDecodeTo(std::string_view encoding);

/// The text of the first node in the raw content of an element or attribute; empty if that node is an element.
/// Content and result are in `encoding`. Throws std::runtime_error, naming `path`, for content that is not
/// well-formed or that refers to a letter outside the encoding.
std::string decodeValue(std::string_view content, std::string_view encoding, std::string_view path);

}  // namespace zorv::util::xml
