/*
 * Turns Base64 text into bytes by gathering six bits per character and emitting a byte once eight
 * are waiting. The buffer overload runs the string overload and copies its result.
 */
#include "util/Base64.h"

#include <stdexcept>

#include "util/Strings.h"

namespace zorv::util {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int bitsPerCharacter = 6;
constexpr int bitsPerByte = 8;

std::string_view withoutPadding(std::string_view text) {
    return text.substr(0, text.size() - (text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0));
}

}  // namespace

std::string decodeBase64(std::string_view text) {
    const std::string groups = removeChars(text, "\r\n");
    std::string bytes;
    // This also checks the length: decodedLength throws for an incomplete group before anything is
    // decoded.
    bytes.reserve(decodedLength(groups.size()));

    std::size_t bits = 0;
    int pendingBits = 0;
    for (const char c : withoutPadding(groups)) {
        if (c == '=') throw std::runtime_error("Invalid source, padding before the end");
        const std::size_t value = alphabet.find(c);
        if (value == std::string_view::npos) throw std::runtime_error("Invalid source, character is not Base64");
        // Older bits may run off the top, since only the lowest pendingBits still matter. "TWE="
        // gives 19, 22 and 4, hence "Ma", and the last two bits are dropped.
        bits = bits << bitsPerCharacter | value;
        pendingBits += bitsPerCharacter;
        if (pendingBits >= bitsPerByte) {
            pendingBits -= bitsPerByte;
            bytes += static_cast<char>(bits >> pendingBits);
        }
    }
    return bytes;
}

std::size_t decodeBase64(char* out, const char* in, std::size_t length) {
    if (!out || !in) throw std::runtime_error("Invalid parameter");
    // Decoding finishes before out is written, so a failure leaves the buffer untouched. No
    // terminating zero is added.
    return decodeBase64({in, length}).copy(out, std::string::npos);
}

std::size_t decodedLength(std::size_t length) {
    if (length % 4 != 0) throw std::runtime_error("Invalid source, size is not a multiple of 4");
    return length / 4 * 3;
}

}  // namespace zorv::util
