#pragma once

#include <string>
#include <string_view>

namespace zorv::util {

/// Writes control characters, bytes beyond ASCII and the reserved characters of a URL as "%XX".
std::string urlEncode(std::string_view text);

/// Resolves every "%XX". Everything else is copied, also a "+" and a "%" without two hexadecimal digits.
std::string urlDecode(std::string_view text);

/// Makes a text unreadable at a glance, at twice its length. This is no encryption: it keeps no secret.
std::string scrambleText(std::string_view text);

/// The inverse of scrambleText(); empty for a code of odd length.
std::string unscrambleText(std::string_view code);

}  // namespace zorv::util
