#include "lib/Utf8.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "util/Latin9.h"

namespace zorv::host {
namespace {

/// The UTF-8 form of each byte.
const std::array<std::string, 256>& utf8Forms() {
    static const auto forms = [] {
        const auto part = [](unsigned marker, char32_t bits) { return static_cast<char>(marker | (bits & 0x3F)); };
        std::array<std::string, 256> table;
        for (std::size_t byte = 0; byte < table.size(); ++byte) {
            const char32_t letter = util::latin9::decode(static_cast<char>(byte));
            if (letter < 0x80) {
                table[byte] = {static_cast<char>(letter)};
            } else if (letter < 0x800) {
                table[byte] = {part(0xC0, letter >> 6), part(0x80, letter)};
            } else {
                table[byte] = {part(0xE0, letter >> 12), part(0x80, letter >> 6), part(0x80, letter)};
            }
        }
        return table;
    }();
    return forms;
}

}  // namespace

std::string toUtf8(std::string_view latin9) {
    std::string utf8;
    for (const char byte : latin9) utf8 += utf8Forms()[static_cast<unsigned char>(byte)];
    return utf8;
}

std::optional<std::string> fromUtf8(std::string_view utf8) {
    const auto& forms = utf8Forms();
    std::string latin9;
    while (!utf8.empty()) {
        // An ASCII letter is found at once, any other in the upper half.
        const auto first = forms.begin() + std::min<int>(static_cast<unsigned char>(utf8.front()), 0x80);
        const auto form = std::find_if(first, forms.end(), [&](const std::string& f) { return utf8.starts_with(f); });
        if (form == forms.end()) return std::nullopt;
        latin9 += static_cast<char>(form - forms.begin());
        utf8.remove_prefix(form->size());
    }
    return latin9;
}

}  // namespace zorv::host
