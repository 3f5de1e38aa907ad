/*
 * Implements exact fractions whose results are formed in 128 bits and stored in 64. Arithmetic,
 * rounding and the parsing of text all end in setze, which moves the sign to the numerator,
 * reduces, and marks the value invalid if it still does not fit. The operators test the invalid
 * mark before they compute, and setze never clears it, so a value derived from an invalid one
 * stays invalid. The comparisons all go back to operator<, and toString prints the digits of a
 * value that runde has already rounded.
 */
#include "ruleruntime/values/RationalNumber.h"

#include <limits>
#include <numeric>
#include <ostream>
#include <utility>

#include "util/Concat.h"
#include "util/Latin9.h"
#include "util/Strings.h"

namespace tabrelrules_30_0 {
namespace {

using zorv::util::concat;

constexpr std::string_view ungueltigerWert = "Ungültiger Wert"_l9;

/// The largest power of ten that 64 bits hold.
constexpr int maxKommastellen = 18;

bool passtIn64Bit(__int128 zahl) {
    return zahl >= std::numeric_limits<std::int64_t>::min() && zahl <= std::numeric_limits<std::int64_t>::max();
}

// Negating in unsigned arithmetic also covers the smallest 64-bit number: -2^63 gives 2^63, which
// a signed result could not hold.
std::uint64_t ohneVorzeichen(std::int64_t zahl) {
    return zahl < 0 ? 0 - static_cast<std::uint64_t>(zahl) : static_cast<std::uint64_t>(zahl);
}

/// `b` is positive. std::gcd does not take 128 bits.
__int128 breiterGgT(__int128 a, __int128 b) {
    while (b != 0) a = std::exchange(b, a % b);
    // The remainder takes the sign of the dividend, so a negative numerator can leave a negative
    // divisor: -6 and 4 end at -2, returned as 2. Dividing by a negative divisor would turn the
    // denominator negative again.
    return a < 0 ? -a : a;
}

}  // namespace

// The parts are stored before setze runs because setze leaves them alone when it fails.
// RationalNumber(5, 0) is thus invalid but still shows 5 and 0 in the message of getGanzzahl.
RationalNumber::RationalNumber(int zaehler, int nenner) : zaehler_(zaehler), nenner_(nenner) {
    setze(zaehler, nenner);
}

// Collects all digits in one numerator and counts the places in the denominator: "-12,50" becomes
// -1250/100 and then -25/2. A text without digits gives 0.
RationalNumber::RationalNumber(std::string_view text) {
    constexpr Breit grenze = Breit{1} << 120;  // leaves room for one more digit
    Breit zaehler = 0;
    Breit nenner = 1;
    bool negativ = false;
    bool nachKomma = false;
    for (const char zeichen : text) {
        negativ = negativ || zeichen == '-';
        nachKomma = nachKomma || zeichen == '.' || zeichen == ',';
        if (!zorv::util::isDigit(zeichen)) continue;
        if (zaehler < grenze && nenner < grenze) {
            zaehler = zaehler * 10 + (zeichen - '0');
            if (nachKomma) nenner *= 10;
        } else if (!nachKomma || zeichen != '0') {
            macheUngueltig();
            return;
        }
    }
    setze(negativ ? -zaehler : zaehler, nenner);
}

// Leaves numerator and denominator as they are; validity rests on the flag alone.
RationalNumber& RationalNumber::macheUngueltig() {
    wertUngueltig_ = true;
    return *this;
}

RationalNumber& RationalNumber::setze(Breit zaehler, Breit nenner) {
    if (nenner == 0) return macheUngueltig();
    if (nenner < 0) {
        zaehler = -zaehler;
        nenner = -nenner;
    }
    // Reduction happens in 128 bits before narrowing, so an intermediate result that is too wide
    // can still be kept. Rounding 100 to 18 places forms 10^20/10^18, which fits again as 100/1.
    if (!passtIn64Bit(zaehler) || !passtIn64Bit(nenner)) {
        const Breit teiler = breiterGgT(zaehler, nenner);
        zaehler /= teiler;
        nenner /= teiler;
        if (!passtIn64Bit(zaehler) || !passtIn64Bit(nenner)) return macheUngueltig();
    }
    zaehler_ = static_cast<std::int64_t>(zaehler);
    nenner_ = static_cast<std::int64_t>(nenner);
    // Must be forced, because gekuerzt_ may still be true from the previous parts and kuerze would
    // then return at once.
    kuerze(true);
    return *this;
}

void RationalNumber::kuerze(bool erzwingen) {
    if (gekuerzt_ && !erzwingen) return;
    gekuerzt_ = true;
    if (nenner_ == 1) return;
    const auto teiler = static_cast<std::int64_t>(ggT(zaehler_, nenner_));
    // A zero numerator or denominator gives a divisor of 0, which must not be divided by.
    if (teiler <= 1) return;
    zaehler_ /= teiler;
    nenner_ /= teiler;
}

std::uint64_t RationalNumber::ggT(std::int64_t a, std::int64_t b) {
    return a == 0 || b == 0 ? 0 : std::gcd(ohneVorzeichen(a), ohneVorzeichen(b));
}

std::int64_t RationalNumber::zehnHoch(int n) {
    // 10^19 exceeds the signed 64-bit range.
    if (n < -maxKommastellen || n > maxKommastellen) {
        throw std::overflow_error(concat("10 hoch ", n, " ist nicht darstellbar."));
    }
    std::int64_t potenz = 1;
    for (std::uint64_t i = ohneVorzeichen(n); i > 0; --i) potenz *= 10;
    return potenz;
}

RationalNumber& RationalNumber::addiere(const RationalNumber& andere, int vorzeichen) {
    if (!beideGueltig(andere)) return macheUngueltig();
    // Widened before the sign is applied, so that subtracting -2^63 does not overflow.
    const Breit summand = Breit{andere.zaehler_} * vorzeichen;
    if (nenner_ == andere.nenner_) return setze(zaehler_ + summand, nenner_);

    // Works with the least common denominator to keep the products small. For 1/6 + 1/4 the
    // divisor is 2 and faktor is 2, which gives (1*2 + 1*3) / (6*2) = 5/12.
    const std::int64_t teiler = std::gcd(nenner_, andere.nenner_);
    const Breit faktor = andere.nenner_ / teiler;
    return setze(zaehler_ * faktor + summand * (nenner_ / teiler), nenner_ * faktor);
}

RationalNumber& RationalNumber::operator+=(const RationalNumber& andere) {
    return addiere(andere, 1);
}

RationalNumber& RationalNumber::operator-=(const RationalNumber& andere) {
    return addiere(andere, -1);
}

RationalNumber& RationalNumber::operator*=(const RationalNumber& andere) {
    if (!beideGueltig(andere)) return macheUngueltig();
    return setze(Breit{zaehler_} * andere.zaehler_, Breit{nenner_} * andere.nenner_);
}

RationalNumber& RationalNumber::operator/=(const RationalNumber& andere) {
    if (!beideGueltig(andere)) return macheUngueltig();
    // A zero divisor puts 0 in the denominator, which setze turns into the invalid value. A
    // negative one is normalised there: 1/2 by -3/4 gives 4/-6, then -2/3.
    return setze(Breit{zaehler_} * andere.nenner_, Breit{nenner_} * andere.zaehler_);
}

bool RationalNumber::operator<(const RationalNumber& andere) const {
    // Cross-multiplying keeps the order only because valid denominators are positive. It also
    // makes 0/100 equal to 0/1.
    return beideGueltig(andere) && Breit{zaehler_} * andere.nenner_ < Breit{andere.zaehler_} * nenner_;
}

RationalNumber RationalNumber::betrag() const {
    return zaehler_ < 0 ? negiere() : *this;
}

RationalNumber RationalNumber::negiere() const {
    // -2^63 over 1 has no 64-bit negation, so both this and betrag give the invalid value for it.
    return RationalNumber(*this).setze(-Breit{zaehler_}, nenner_);
}

RationalNumber RationalNumber::kehrwert() const {
    return RationalNumber(*this).setze(nenner_, zaehler_);
}

std::int64_t RationalNumber::getGanzzahl() const {
    if (wertUngueltig_) {
        throw DivisionByZero(concat("In Class RationalNumber. [Zaehler=", zaehler_, ", Nenner=", nenner_,
                                    ", Gekuerzt=", int{gekuerzt_}, ", WertUngueltig=", int{wertUngueltig_}, ']'));
    }
    return zaehler_ / nenner_;
}

RationalNumber RationalNumber::runde(int kommastellen, Rundung rundung) const {
    if (kommastellen < 0) {
        throw std::runtime_error(std::string(
            "Fehlerhafter Aufruf: die Methode RationalNumber::runde darf nicht mit einem negativen Wert für 'kommastellen' aufgerufen werden."_l9));
    }
    RationalNumber ergebnis = *this;
    if (wertUngueltig_) return ergebnis;
    if (kommastellen > maxKommastellen) {
        // Only a number that needs no rounding has a result that fits.
        return zaehler_ == 0 || zehnHoch(maxKommastellen) % nenner_ == 0 ? ergebnis : ergebnis.macheUngueltig();
    }

    const bool negativ = zaehler_ < 0;
    const std::int64_t potenz = zehnHoch(kommastellen);
    const Breit verschoben = Breit{ohneVorzeichen(zaehler_)} * potenz;
    const Breit rest = verschoben % nenner_;
    // Rounds the magnitude and restores the sign at the end. At 0 places -5/2 leaves rest 1 of 2,
    // a half, and becomes -3; with auf it becomes -2, with ab -3.
    bool vonNullWeg = 2 * rest >= nenner_;
    if (rundung == Rundung::auf) vonNullWeg = rest != 0 && !negativ;
    if (rundung == Rundung::ab) vonNullWeg = rest != 0 && negativ;
    const Breit quotient = verschoben / nenner_ + (vonNullWeg ? 1 : 0);
    return ergebnis.setze(negativ ? -quotient : quotient, potenz);
}

std::string RationalNumber::toString(int kommastellen, Rundung rundung) const {
    if (kommastellen < 0) {
        throw std::runtime_error(std::string(
            "Fehlerhafter Aufruf: die Methode RationalNumber::toString darf nicht mit einem negativen Wert für 'kommastellen' aufgerufen werden."_l9));
    }
    const RationalNumber gerundet = runde(kommastellen, rundung);
    if (gerundet.wertUngueltig_) return std::string(ungueltigerWert);

    // A rounded denominator is at most 10^18, so ten times a remainder fits.
    const std::uint64_t zaehler = ohneVorzeichen(gerundet.zaehler_);
    const std::uint64_t nenner = ohneVorzeichen(gerundet.nenner_);
    // The sign comes from the rounded value, so -2/5 at 0 places prints "0" without a minus.
    std::string text = concat(gerundet.zaehler_ < 0 ? "-" : "", zaehler / nenner, kommastellen > 0 ? "," : "");
    std::uint64_t rest = zaehler % nenner;
    for (int stelle = 0; stelle < kommastellen; ++stelle) {
        // Long division, one digit per step: for 2469/2 the rest 1 gives 10 / 2 = 5, then 0, which
        // ends the text in ",50".
        text += static_cast<char>('0' + rest * 10 / nenner);
        rest = rest * 10 % nenner;
    }
    return text;
}

std::string RationalNumber::toBruchString() const {
    if (wertUngueltig_) return std::string(ungueltigerWert);
    // Zero may still have a denominator here, so a parsed "0,00" prints as "0/100".
    return nenner_ == 1 ? concat(zaehler_) : concat(zaehler_, '/', nenner_);
}

std::ostream& operator<<(std::ostream& strom, const RationalNumber& zahl) {
    return strom << zahl.toBruchString();
}

}  // namespace tabrelrules_30_0
