#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

/// ISO-8859-15 (Latin-9), the encoding of every text inside the plug-in.
namespace zorv::util::latin9 {

/// As an XML declaration names it.
inline constexpr std::string_view name = "ISO-8859-15";

/// A byte that stands for another letter than in ISO-8859-1.
struct Replacement {
    unsigned char byte;
    char32_t letter;
};

inline constexpr Replacement replacements[] = {{0xA4, 0x20AC}, {0xA6, 0x0160}, {0xA8, 0x0161}, {0xB4, 0x017D},
                                               {0xB8, 0x017E}, {0xBC, 0x0152}, {0xBD, 0x0153}, {0xBE, 0x0178}};

/// The byte of a Unicode letter; nothing for a letter outside the set.
constexpr std::optional<char> encode(char32_t letter) {
    if (letter < 0x80) return static_cast<char>(letter);
    for (const Replacement& replacement : replacements) {
        if (letter == replacement.letter) return static_cast<char>(replacement.byte);
        if (letter == replacement.byte) return std::nullopt;
    }
    if (letter > 0xFF) return std::nullopt;
    return static_cast<char>(letter);
}

/// The Unicode letter of a byte.
constexpr char32_t decode(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    for (const Replacement& replacement : replacements) {
        if (value == replacement.byte) return replacement.letter;
    }
    return value;
}

/// Whether the byte stands for no letter: tab and line ends are among them.
constexpr bool isControl(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return value < 0x20 || (value >= 0x7F && value < 0xA0);
}

/// A UTF-8 literal of the sources, converted while it is compiled.
template <std::size_t N>
struct Literal {
    std::array<char, N> bytes{};
    std::size_t size = 0;

    consteval Literal(const char (&utf8)[N]) {
        for (std::size_t i = 0; i + 1 < N;) {
            const auto lead = static_cast<unsigned char>(utf8[i++]);
            int following = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
            char32_t letter = following == 0 ? lead : lead & (0x3FU >> following);
            for (; following > 0; --following) letter = letter << 6 | (static_cast<unsigned char>(utf8[i++]) & 0x3FU);
            // A letter outside ISO-8859-15 stops the compilation here.
            bytes[size++] = encode(letter).value();
        }
    }
};

}  // namespace zorv::util::latin9

/// "Größe"_l9 is that text in ISO-8859-15. The bytes are static and followed by a zero.
template <zorv::util::latin9::Literal literal>
consteval std::string_view operator""_l9() {
    return {literal.bytes.data(), literal.size};
}
