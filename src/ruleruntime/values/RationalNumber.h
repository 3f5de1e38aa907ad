#pragma once

#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tabrelrules_30_0 {

/// The integer part of an invalid number was asked for.
class DivisionByZero : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Rundung {
    kaufmaennisch = 0,  ///< half away from zero
    auf = 1,            ///< toward plus infinity
    ab = 2,             ///< toward minus infinity
};

/// An exact fraction of two 64-bit integers.
///
/// Arithmetic never throws or wraps: a division by zero, an invalid operand and a result that does not fit give the
/// invalid value. Every comparison with an invalid value is false, != included.
class RationalNumber {
public:
    constexpr RationalNumber() = default;
    constexpr RationalNumber(int wert) : zaehler_(wert) {}
    constexpr explicit RationalNumber(unsigned wert) : zaehler_(wert) {}
    constexpr explicit RationalNumber(std::int64_t wert) : zaehler_(wert) {}
    RationalNumber(int zaehler, int nenner);

    /// Reads the digits of a text: the first "." or "," starts the fraction, any "-" makes it negative, and every
    /// other character is skipped.
    explicit RationalNumber(std::string_view text);

    /// 0/0
    static constexpr RationalNumber ungueltig() {
        RationalNumber zahl;
        zahl.nenner_ = 0;
        zahl.wertUngueltig_ = true;
        return zahl;
    }

    std::int64_t getZaehler() const { return zaehler_; }
    /// Positive in every valid value.
    std::int64_t getNenner() const { return nenner_; }
    bool istUngueltig() const { return wertUngueltig_; }

    RationalNumber& operator+=(const RationalNumber& andere);
    RationalNumber& operator-=(const RationalNumber& andere);
    RationalNumber& operator*=(const RationalNumber& andere);
    RationalNumber& operator/=(const RationalNumber& andere);

    friend RationalNumber operator+(RationalNumber a, const RationalNumber& b) { return a += b; }
    friend RationalNumber operator-(RationalNumber a, const RationalNumber& b) { return a -= b; }
    friend RationalNumber operator*(RationalNumber a, const RationalNumber& b) { return a *= b; }
    friend RationalNumber operator/(RationalNumber a, const RationalNumber& b) { return a /= b; }

    bool operator<(const RationalNumber& andere) const;
    bool operator>(const RationalNumber& andere) const { return andere < *this; }
    bool operator<=(const RationalNumber& andere) const { return beideGueltig(andere) && !(*this > andere); }
    bool operator>=(const RationalNumber& andere) const { return andere <= *this; }
    bool operator==(const RationalNumber& andere) const { return *this <= andere && andere <= *this; }
    bool operator!=(const RationalNumber& andere) const { return *this < andere || andere < *this; }

    RationalNumber betrag() const;
    RationalNumber negiere() const;
    RationalNumber kehrwert() const;

    /// Truncated toward zero. Throws DivisionByZero for an invalid value.
    std::int64_t getGanzzahl() const;

    /// Throws std::runtime_error for a negative count of places.
    RationalNumber runde(int kommastellen, Rundung rundung = Rundung::kaufmaennisch) const;

    /// Rounded to exactly so many places: "-1234,50". Throws std::runtime_error for a negative count.
    std::string toString(int kommastellen, Rundung rundung = Rundung::kaufmaennisch) const;

    /// "-5/2", or "7" for a whole number.
    std::string toBruchString() const;

    /// Divides by the greatest common divisor, unless that is done already. Zero keeps its denominator.
    void kuerze(bool erzwingen = false);

    /// The greatest common divisor of the absolute values; 0 when either is 0.
    static std::uint64_t ggT(std::int64_t a, std::int64_t b);

    /// 10 to the power of |n|. Throws std::overflow_error beyond 18.
    static std::int64_t zehnHoch(int n);

private:
    /// Holds every product of two parts, and the sum of two such products.
    using Breit = __int128;

    bool beideGueltig(const RationalNumber& andere) const { return !wertUngueltig_ && !andere.wertUngueltig_; }
    RationalNumber& addiere(const RationalNumber& andere, int vorzeichen);
    RationalNumber& setze(Breit zaehler, Breit nenner);
    RationalNumber& macheUngueltig();

    std::int64_t zaehler_ = 0;
    std::int64_t nenner_ = 1;
    bool gekuerzt_ = true;
    bool wertUngueltig_ = false;
};

std::ostream& operator<<(std::ostream& strom, const RationalNumber& zahl);

}  // namespace tabrelrules_30_0
