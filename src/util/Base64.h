#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zorv::util {

/// Decodes the Base64 of RFC 4648, skipping CR and LF. Throws std::runtime_error for an incomplete group,
/// a byte outside the alphabet, or padding anywhere but at the end.
std::string decodeBase64(std::string_view text);

/// The same into a buffer of decodedLength(length) bytes; returns how many were decoded. Throws for a null pointer.
std::size_t decodeBase64(char* out, const char* in, std::size_t length);

/// The most bytes that so many characters decode to. Throws std::runtime_error unless they are whole groups.
std::size_t decodedLength(std::size_t length);

}  // namespace zorv::util
