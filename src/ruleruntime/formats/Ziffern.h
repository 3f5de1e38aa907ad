#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace tabrelrules_30_0 {

/// The digits of a text, numbered from 1 as check-digit rules number them. Borrows the text.
/// Test size() first: no operation checks its positions.
class Ziffern {
public:
    /// Has no digits at all when the text holds any other character.
    explicit Ziffern(std::string_view text);

    std::size_t size() const { return text_.size(); }
    int operator[](std::size_t stelle) const { return text_[stelle - 1] - '0'; }

    /// The number that these digits make, at most 9 of them.
    int zahl(std::size_t erste, std::size_t letzte) const;

    /// What is left of the number that all digits make.
    int rest(int teiler) const;

    /// The first digits, each multiplied by its weight.
    int summe(std::initializer_list<int> gewichte) const;

    /// The first digits, of which the last and every second before it count as their doppelteQuersumme.
    int luhnSumme(std::size_t anzahl) const;

    /// Whether the last digit is the check digit of the others by the Luhn formula, or by ISO 7064 MOD 11,10.
    bool hatLuhnPruefziffer() const;
    bool hatMod11_10Pruefziffer() const;

private:
    std::string_view text_;
};

/// The digit sum of twice the digit.
constexpr int doppelteQuersumme(int ziffer) {
    return 2 * ziffer % 10 + ziffer / 5;
}

/// What the sum lacks to a multiple of 10, or of 11. The second may be 10, which equals no check digit.
constexpr int ergaenzungAuf10(std::int64_t summe) {
    return static_cast<int>((10 - summe % 10) % 10);
}
constexpr int ergaenzungAuf11(std::int64_t summe) {
    return static_cast<int>((11 - summe % 11) % 11);
}

}  // namespace tabrelrules_30_0
