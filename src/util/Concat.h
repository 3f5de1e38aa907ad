#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace zorv::util {

/// Appends texts, characters and integers (in decimal, whatever the locale) to a text.
template <typename... Pieces>
void append(std::string& text, const Pieces&... pieces) {
    const auto appendOne = [&text]<typename Piece>(const Piece& piece) {
        static_assert(!std::same_as<Piece, bool>, "say how a bool is to be written");
        if constexpr (std::integral<Piece> && !std::same_as<Piece, char>) {
            text += std::to_string(piece);
        } else {
            text += piece;
        }
    };
    (appendOne(pieces), ...);
}

/// One text made of texts, characters and integers: concat("Feld ", name, '[', index, ']').
template <typename... Pieces>
std::string concat(const Pieces&... pieces) {
    std::string text;
    append(text, pieces...);
    return text;
}

}  // namespace zorv::util
