#include "util/TextCoding.h"

#include <charconv>
#include <optional>

#include "util/Concat.h"

namespace zorv::util {
namespace {

constexpr std::string_view reservedInUrl = "$&+,/:;=?@ #%";
constexpr std::string_view hexDigits = "0123456789ABCDEF";

constexpr unsigned lowHalf = 0x0F;
constexpr unsigned highHalf = 0xF0;
constexpr unsigned scrambleConstant = 0x6B;
constexpr unsigned exchangedBits = 0x96;

unsigned valueOf(char byte) {
    return static_cast<unsigned char>(byte);
}

/// The byte of the "%XX" with which the text begins, if it does.
std::optional<char> leadingEscape(std::string_view text) {
    if (text.size() < 3 || text.front() != '%') return std::nullopt;
    unsigned char byte = 0;
    const char* end = text.data() + 3;
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
    return static_cast<char>(byte);
}

/// Exchanges some bits between the bytes at mirrored positions and flips others. Its own inverse.
std::string mix(std::string_view text) {
    const unsigned flipped = static_cast<unsigned char>(text.size()) ^ scrambleConstant;
    std::string mixed;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned own = valueOf(text[i]) & ~exchangedBits;
        const unsigned mirrored = valueOf(text[text.size() - 1 - i]) & exchangedBits;
        mixed += static_cast<char>((own | mirrored) ^ flipped);
    }
    return mixed;
}

}  // namespace

std::string urlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const unsigned byte = valueOf(c);
        if (byte < 0x20 || byte >= 0x80 || reservedInUrl.find(c) != std::string_view::npos) {
            append(encoded, '%', hexDigits[byte >> 4], hexDigits[byte & lowHalf]);
        } else {
            encoded += c;
        }
    }
    return encoded;
}

std::string urlDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        const std::optional<char> escaped = leadingEscape(text);
        decoded += escaped.value_or(text.front());
        text.remove_prefix(escaped ? 3 : 1);
    }
    return decoded;
}

std::string scrambleText(std::string_view text) {
    std::string code;
    for (const char c : mix(text)) {
        const unsigned byte = valueOf(c);
        code += static_cast<char>((byte & lowHalf) | (~byte & lowHalf) << 4);
        code += static_cast<char>((byte & highHalf) | (~byte & highHalf) >> 4);
    }
    return code;
}

std::string unscrambleText(std::string_view code) {
    if (code.size() % 2 != 0) return {};
    std::string mixed;
    for (std::size_t i = 0; i < code.size(); i += 2) {
        mixed += static_cast<char>((valueOf(code[i]) & lowHalf) | (valueOf(code[i + 1]) & highHalf));
    }
    return mix(mixed);
}

}  // namespace zorv::util
