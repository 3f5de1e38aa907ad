#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A date pattern, such as "dd.MM.yyyy", is made of the tokens "dd" or "d", "MM" or "M", and "yyyy", with or without
// a separator between them. The short tokens also read a single digit.

namespace tabrelrules_30_0 {

inline constexpr std::string_view JAHR_MUSTER = "yyyy";

/// The day, the month or the year of a date.
class DatumsTeil {
public:
    static const DatumsTeil jahr;
    static const DatumsTeil monat;
    static const DatumsTeil tag;

    /// The part for the letter 'J', 'M' or 'T' of a display order. Throws std::runtime_error for any other.
    static DatumsTeil getDatumsTeil(char buchstabe);

    /// Its letter in a pattern.
    char getBuchstabe() const { return buchstabe_; }
    /// What stands in a value when the part is unknown.
    std::string_view getPlatzhalter() const { return platzhalter_; }
    bool istImMuster(std::string_view muster) const { return muster.find(buchstabe_) != std::string_view::npos; }

    bool operator==(const DatumsTeil& anderer) const { return buchstabe_ == anderer.buchstabe_; }

private:
    constexpr DatumsTeil(char buchstabe, std::string_view platzhalter)
        : buchstabe_(buchstabe), platzhalter_(platzhalter) {}

    char buchstabe_;
    std::string_view platzhalter_;
};

inline constexpr DatumsTeil DatumsTeil::jahr('y', "0000");
inline constexpr DatumsTeil DatumsTeil::monat('M', "00");
inline constexpr DatumsTeil DatumsTeil::tag('d', "00");

/// The first character that belongs to no token; empty when there is none.
std::string getTrenner(std::string_view muster);

bool hatTagUndMonatOhneJahr(std::string_view muster);

std::string_view monatsMuster(bool kurz);
std::string_view tagesMuster(bool kurz);

/// The pattern with the short, or the long, tokens for day and month.
std::string kurzesDatumsMuster(std::string_view muster);
std::string langesDatumsMuster(std::string_view muster);

/// The letters 'd', 'M' and 'y' in the order of their tokens.
std::string getTokenReihenfolge(std::string_view muster);

/// The position of "dd", "MM", "yy" or "yyyy", or npos. Throws std::invalid_argument for any other token.
std::size_t findeMusterToken(std::string_view muster, std::string_view token);

/// The regular expression of the pattern's values, with a group for each token and each separator.
std::string erzeugeDatumsRegex(std::string_view muster);

}  // namespace tabrelrules_30_0
