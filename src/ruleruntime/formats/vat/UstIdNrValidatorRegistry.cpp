/*
 * Maps a country prefix to the rule that decides whether the rest of a VAT id is valid there. Each
 * rule is a captureless lambda held by a constant validator object, and getValidator finds the
 * object through one table of pointers. A rule receives the body without its prefix and keeps no
 * state. It settles length and form before it reads digits, since Ziffern is empty for text with
 * other characters and checks no position; the order of the conditions therefore matters.
 */
#include "ruleruntime/formats/vat/UstIdNrValidatorRegistry.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "ruleruntime/formats/Ziffern.h"
#include "ruleruntime/values/Tagesnummer.h"
#include "util/Concat.h"
#include "util/Strings.h"

// Some of these rules are laxer or older than those that the countries publish. They are the ones that the receiving
// side applies, and must not be tightened on their own.

namespace tabrelrules_30_0 {
namespace {

constexpr std::size_t npos = std::string_view::npos;

/// A country's prefix with its rule.
class UstIdNrValidatorBase final : public IUstIdNrValidator {
public:
    using Regel = bool (*)(std::string_view rumpf);

    constexpr UstIdNrValidatorBase(std::string_view laenderkennung, Regel regel)
        : laenderkennung_(laenderkennung), regel_(regel) {}

    bool isValid(std::string_view rumpf) const override { return regel_(rumpf); }
    std::string_view getLaenderkennung() const override { return laenderkennung_; }

private:
    // Refers to a string literal, which outlives the validator.
    std::string_view laenderkennung_;
    Regel regel_;
};

bool zwischen(int wert, int von, int bis) {
    return von <= wert && wert <= bis;
}

bool istEinesVon(char zeichen, std::string_view auswahl) {
    return auswahl.find(zeichen) != npos;
}

// The year is completed first, because whether 29 February exists depends on it.
bool istGeburtstag(int tag, int monat, int zweistelligesJahr) {
    return istTagGueltig(tag, monat, vierstelligesJahr(zweistelligesJahr));
}

const UstIdNrValidatorBase AustriaValidator("AT", [](std::string_view rumpf) {
    if (!rumpf.starts_with('U')) return false;
    const Ziffern d(rumpf.substr(1));
    // Digits 1234567 give 24 from the first six, then + 7 + 4 = 35, so the check digit is 5.
    return d.size() == 8 && d[8] == ergaenzungAuf10(d.luhnSumme(6) + d[7] + 4);
});

const UstIdNrValidatorBase BelgienValidator("BE", [](std::string_view rumpf) {
    const Ziffern d(rumpf);
    // The check number runs from 1 to 97, never 00: 01234567 leaves 48, and 97 - 48 = 49.
    return d.size() == 10 && d[1] == 0 && d[2] != 0 && d.zahl(9, 10) == 97 - d.zahl(1, 8) % 97;
});

const UstIdNrValidatorBase BritannienValidator("GB", [](std::string_view rumpf) {
    if (rumpf.size() == 5) {
        // Government departments and health authorities
        const Ziffern d(rumpf.substr(2));
        return d.size() == 3 && rumpf.starts_with(d.zahl(1, 3) < 500 ? "GD" : "HA");
    }
    const Ziffern d(rumpf);
    // The last three of twelve digits name a branch, must not be 000 and take no part in the check
    // sum.
    const bool mitFiliale = d.size() == 12 && d.zahl(10, 12) != 0;
    if ((d.size() != 9 && !mitFiliale) || d.zahl(1, 9) == 0) return false;

    // The weights 10 and 1 add the last two digits as one number. 1234567 gives 112, so 82
    // completes it to 194 = 2 * 97; under the second scheme, which adds 55, it is 27.
    const int summe = d.summe({8, 7, 6, 5, 4, 3, 2, 10, 1});
    const int nummer = d.zahl(1, 7);
    if (summe % 97 == 0) {
        // Returning here loses nothing: a sum divisible by 97 can't also be so after adding 55.
        return !zwischen(nummer, 100000, 999999) && !zwischen(nummer, 9490001, 9700000) && nummer < 9990001;
    }
    return (summe + 55) % 97 == 0 && !zwischen(nummer, 1, 999999);
});

const UstIdNrValidatorBase BulgarienValidator("BG", [](std::string_view rumpf) {
    const Ziffern d(rumpf);
    if (d.size() == 9) {
        const int rest = d.summe({1, 2, 3, 4, 5, 6, 7, 8}) % 11;
        // A remainder of 10 calls for the second weights: 05000000 gives 10, then 20 % 11 = 9. A
        // second 10 counts as 0.
        return d[9] == (rest != 10 ? rest : d.summe({3, 4, 5, 6, 7, 8, 9, 10}) % 11 % 10);
    }
    if (d.size() != 10) return false;

    // A person's month of birth is raised by 20 or 40 to tell the century.
    const int monat = d.zahl(3, 4);
    // Month 41 is read as 1 and 52 as 12. Without the upper limit, 61 would pass as January too.
    const bool person = monat <= 52 && istGeburtstag(d.zahl(5, 6), monat % 20, d.zahl(1, 2)) &&
                        d[10] == d.summe({2, 4, 8, 5, 10, 9, 7, 3, 6}) % 11 % 10;
    const bool auslaender = d[10] == d.summe({21, 19, 17, 13, 11, 9, 7, 3, 1}) % 10;
    // One of the three schemes is enough. In this one a complement of 10 matches no digit.
    return person || auslaender || d[10] == ergaenzungAuf11(d.summe({4, 3, 2, 7, 6, 5, 4, 3, 2}));
});

const UstIdNrValidatorBase DaenemarkValidator("DK", [](std::string_view rumpf) {
    const Ziffern d(rumpf);
    // The check digit has weight 1, so it completes the sum: 1234567 gives 106, and 4 makes it
    // 110.
    return d.size() == 8 && d[1] != 0 && d.summe({2, 7, 6, 5, 4, 3, 2, 1}) % 11 == 0;
});

const UstIdNrValidatorBase DeutschlandValidator("DE", [](std::string_view rumpf) {
    const Ziffern d(rumpf);
    // DeutscheUStIdNrVerifier ends up here too, with a body it has already tested for length and
    // first digit.
    return d.size() == 9 && d[1] != 0 && d.hatMod11_10Pruefziffer();
});

const UstIdNrValidatorBase EstlandValidator("EE", [](std::string_view rumpf) {
    const Ziffern d(rumpf);
    // 10123456 gives the sum 92 and so the check digit 8.
    return d.size() == 9 && d.zahl(1, 2) == 10 && d[9] == ergaenzungAuf10(d.summe({3, 7, 1, 3, 7, 1, 3, 7}));
});

const UstIdNrValidatorBase FinnlandValidator("FI", [](std::string_view rumpf) {
    const Ziffern d(rumpf);
    // 1234567 gives 153, which leaves 10, so the check digit is 1. A remainder of 1 would need 10,
    // and no digit fits.
    return d.size() == 8 && d[8] == ergaenzungAuf11(d.summe({7, 9, 10, 5, 8, 4, 2}));
});

/// A key of two characters, then the nine digits of the SIREN.
const UstIdNrValidatorBase FrankreichValidator("FR", [](std::string_view rumpf) {
    if (rumpf.size() != 11) return false;
    const Ziffern d(rumpf.substr(2));
    if (d.size() != 9) return false;
    // 64 bits, because 100 times a nine-digit number exceeds an int.
    const std::int64_t siren = d.zahl(1, 9);

    if (const Ziffern schluessel(rumpf.substr(0, 2)); schluessel.size() == 2) {
        // 123456789 needs the key 32.
        return schluessel.zahl(1, 2) == (100 * siren + 12) % 97;
    }
    constexpr std::string_view alphabet = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    const std::size_t v1 = alphabet.find(rumpf[0]);
    const std::size_t v2 = alphabet.find(rumpf[1]);
    if (v1 == npos || v2 == npos) return false;
    // Two digits were handled above, so a leading digit comes with a letter worth at least 10 and
    // the unsigned subtraction can't go below zero. "1A" gives 24 and "A1" gives 241.
    const auto summe = static_cast<std::int64_t>(v1 < 10 ? 24 * v1 + v2 - 10 : 34 * v1 + v2 - 100);
    return summe % 11 == (siren + summe / 11 + 1) % 11;
});

const UstIdNrValidatorBase GriechenlandValidator("EL", [](std::string_view rumpf) {
    const Ziffern d(rumpf);
    // The prefix is EL, not the ISO code GR. 12345678 gives 1004, which leaves 3; a remainder of
    // 10 counts as 0.
    return d.size() == 9 && d[9] == d.summe({256, 128, 64, 32, 16, 8, 4, 2}) % 11 % 10;
});

const UstIdNrValidatorBase IrlandValidator("IE", [](std::string_view rumpf) {
    const bool mitZusatz = rumpf.size() == 9 && zwischen(rumpf[8], 'A', 'I');
    if (rumpf.size() != 8 && !mitZusatz) return false;

    // The old form has a letter in second place, and its last digit in front.
    const bool alteForm = !mitZusatz && zorv::util::isAsciiLetter(rumpf[1]);
    // Brings the old form into the order of the new one, so that one set of weights serves both:
    // "8X12345" is calculated as 0123458.
    const std::string nummer =
        alteForm ? zorv::util::concat('0', rumpf.substr(2, 5), rumpf[0]) : std::string(rumpf.substr(0, 7));
    const Ziffern d(nummer);
    if (d.size() != 7) return false;
    const int summe = d.summe({8, 7, 6, 5, 4, 3, 2}) + (mitZusatz ? 9 * (rumpf[8] - 'A' + 1) : 0);
    // W stands for remainder 0, A for 1. 1234567 gives 112, which leaves 20 and so T; a closing A
    // adds 9, which leaves 6 and so F.
    return rumpf[7] == "WABCDEFGHIJKLMNOPQRSTUV"[summe % 23];
});

const UstIdNrValidatorBase ItalienValidator("IT", [](std::string_view rumpf) {
    const Ziffern d(rumpf);
    if (d.size() != 11) return false;
    const int amt = d.zahl(8, 10);
    // Digits 8 to 10 must be one of the listed office numbers, and the last digit must satisfy
    // Luhn as well.
    return (zwischen(amt, 1, 100) || amt == 120 || amt == 121 || amt == 888 || amt == 999) && d.hatLuhnPruefziffer();
});

const UstIdNrValidatorBase LettlandValidator("LV", [](std::string_view rumpf) {
    const Ziffern d(rumpf);
    if (d.size() != 11) return false;
    // A remainder of 3 gives 0, while 4 gives 10, which no digit equals. A body that begins with a
    // valid birth date passes without the check digit.
    return d[11] == (14 - d.summe({9, 1, 4, 8, 3, 10, 2, 5, 7, 6}) % 11) % 11 ||
           istGeburtstag(d.zahl(1, 2), d.zahl(3, 4), d.zahl(5, 6));
});

const UstIdNrValidatorBase LitauenValidator("LT", [](std::string_view rumpf) {
    const Ziffern d(rumpf);
    if (d.size() == 9) {
        // If the first weights leave 10, no digit equals it and just the second can match, where
        // 10 counts as 0. The twelve-digit form works alike.
        return d[8] == 1 &&
               (d[9] == d.summe({1, 2, 3, 4, 5, 6, 7, 8}) % 11 || d[9] == d.summe({3, 4, 5, 6, 7, 8, 9, 1}) % 11 % 10);
    }
    return d.size() == 12 && d[11] == 1 &&
           (d[12] == d.summe({1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2}) % 11 ||
            d[12] == d.summe({3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4}) % 11 % 10);
});

const UstIdNrValidatorBase LuxemburgValidator("LU", [](std::string_view rumpf) {
    const Ziffern d(rumpf);
    // 123456 leaves 13, so 12345613 is valid.
    return d.size() == 8 && d.zahl(7, 8) == d.zahl(1, 6) % 89;
});

const UstIdNrValidatorBase MaltaValidator("MT", [](std::string_view rumpf) {
    const Ziffern d(rumpf);
    // The check number runs from 1 to 37: 123456 gives 151, which leaves 3, and 37 - 3 = 34.
    return d.size() == 8 && d.zahl(1, 6) > 100000 && d.zahl(7, 8) == 37 - d.summe({3, 4, 6, 7, 8, 9}) % 37;
});

const UstIdNrValidatorBase NiederlandeValidator("NL", [](std::string_view rumpf) {
    // The length must be known before position 9 is read and the text is cut after the B.
    if (rumpf.size() != 12 || rumpf[9] != 'B') return false;
    const Ziffern d(rumpf.substr(0, 9));
    const Ziffern betrieb(rumpf.substr(10));
    return betrieb.size() == 2 && betrieb.zahl(1, 2) != 0 && d.size() == 9 &&
           d[9] == d.summe({9, 8, 7, 6, 5, 4, 3, 2}) % 11;
});

const UstIdNrValidatorBase PolenValidator("PL", [](std::string_view rumpf) {
    const Ziffern d(rumpf);
    // 123456789 gives 230, which leaves 10, so no tenth digit makes it valid.
    return d.size() == 10 && d[10] == d.summe({6, 5, 7, 2, 3, 4, 5, 6, 7}) % 11;
});

const UstIdNrValidatorBase PortugalValidator("PT", [](std::string_view rumpf) {
    const Ziffern d(rumpf);
    // Unlike in the Finnish rule, a complement of 10 becomes 0, so remainders 0 and 1 share that
    // digit.
    return d.size() == 9 && d[9] == ergaenzungAuf11(d.summe({9, 8, 7, 6, 5, 4, 3, 2})) % 10;
});

const UstIdNrValidatorBase RumaenienValidator("RO", [](std::string_view rumpf) {
    if (rumpf.size() < 5 || rumpf.size() > 10) return false;
    // Zeros in front align shorter numbers with the weights at their right end: 12345 gives 52,
    // 520 % 11 = 3, so 123453 is valid.
    const std::string nummer = zorv::util::padLeft(rumpf, 10, '0');
    const Ziffern d(nummer);
    return d.size() == 10 && d[10] == 10 * d.summe({7, 5, 3, 2, 1, 7, 5, 3, 2}) % 11 % 10;
});

const UstIdNrValidatorBase SchwedenValidator("SE", [](std::string_view rumpf) {
    const Ziffern d(rumpf);
    // Luhn covers the first nine digits: 123456789 gives 43, so the tenth is 7.
    return d.size() == 12 && d[10] == ergaenzungAuf10(d.luhnSumme(9)) && d.zahl(11, 12) == 1;
});

const UstIdNrValidatorBase SlowakeiValidator("SK", [](std::string_view rumpf) {
    const Ziffern d(rumpf);
    // rumpf[2] is the third digit. The whole number must be divisible by 11; rest is used because
    // ten digits are too many for zahl.
    return d.size() == 10 && d[1] != 0 && istEinesVon(rumpf[2], "234789") && d.rest(11) == 0;
});

const UstIdNrValidatorBase SlowenienValidator("SI", [](std::string_view rumpf) {
    const Ziffern d(rumpf);
    if (d.size() != 8 || d[1] == 0) return false;
    const int rest = d.summe({8, 7, 6, 5, 4, 3, 2}) % 11;
    // A remainder of 0 is refused, and 1 gives the check digit 0.
    return rest != 0 && d[8] == (11 - rest) % 10;
});

/// Seven digits between a character that tells the kind of holder and a check character.
const UstIdNrValidatorBase SpanienValidator("ES", [](std::string_view rumpf) {
    if (rumpf.size() != 9) return false;
    const Ziffern d(rumpf.substr(1, 7));
    if (d.size() != 7) return false;
    const char art = rumpf.front();
    const char pruefzeichen = rumpf.back();

    const int pruefziffer = ergaenzungAuf10(d.luhnSumme(7));
    // A digit at the end is accepted for these kinds alone. 1234567 gives 26, so the check digit
    // is 4, or the letter D in the next line, where J stands for 0. Kinds A to H may use either.
    if (zorv::util::isDigit(pruefzeichen)) return istEinesVon(art, "ABCDEFGHJUV") && pruefzeichen == '0' + pruefziffer;
    if (istEinesVon(art, "ABCDEFGHNPQRSW")) return pruefzeichen == "JABCDEFGHI"[pruefziffer];

    // Natural persons: the first character is a digit of the number, or stands for one.
    if (!istEinesVon(art, "0123456789KLMXYZ")) return false;
    // Y counts as 1 and Z as 2. X gives 0, as do K, L and M, whose negative difference std::max
    // lifts. Y1234567 is calculated as 11234567, which leaves 10 and so X.
    const int ersteZiffer = zorv::util::isDigit(art) ? art - '0' : std::max(art - 'X', 0);
    return pruefzeichen == "TRWAGMYFPDXBNJZSQVHLCKE"[(ersteZiffer * 10'000'000 + d.zahl(1, 7)) % 23];
});

const UstIdNrValidatorBase TschechienValidator("CZ", [](std::string_view rumpf) {
    const Ziffern d(rumpf);
    // 1234567 leaves 2, so the check digit is 9. Remainder 0 gives 1, and remainder 1 gives 0.
    if (d.size() == 8) return d[1] != 9 && d[8] == (11 - d.summe({8, 7, 6, 5, 4, 3, 2}) % 11) % 10;
    if (d.size() != 9 && d.size() != 10) return false;

    // A birth number has nine digits up to 1953 and ten since. A woman's month is raised by 50.
    const int jahr = d.zahl(1, 2);
    const int monat = d.zahl(3, 4);
    const bool geburtstag = istGeburtstag(d.zahl(5, 6), monat > 12 ? monat - 50 : monat, jahr);
    // Ten digits mean a year from 54 to 99 or from 00 to the current one, so the outcome depends
    // on today's date.
    if (d.size() == 10) return geburtstag && (jahr > 53 || jahr <= getAktuellesJahr() % 100) && d.rest(11) == 0;
    // With nine digits a birth date up to 53 suffices without a check digit. Otherwise the number
    // starts with 6, which weight 0 leaves out: 61234567 gives 112, which leaves 2, and (2 + 8) %
    // 10 = 0.
    return (geburtstag && jahr <= 53) || (d[1] == 6 && d[9] == (d.summe({0, 8, 7, 6, 5, 4, 3, 2}) % 11 + 8) % 10);
});

const UstIdNrValidatorBase UngarnValidator("HU", [](std::string_view rumpf) {
    const Ziffern d(rumpf);
    // 1234567 gives 144 and so the check digit 6.
    return d.size() == 8 && d[8] == ergaenzungAuf10(d.summe({9, 7, 3, 1, 9, 7, 3}));
});

const UstIdNrValidatorBase ZypernValidator("CY", [](std::string_view rumpf) {
    // Taking at most 8 characters is valid for a shorter body too; the length is tested in the
    // next line.
    const Ziffern d(rumpf.substr(0, 8));
    if (rumpf.size() != 9 || d.size() != 8 || d.zahl(1, 2) == 12) return false;
    constexpr int ersatz[] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
    // Digits in odd places are replaced through the table: 01234567 gives 46, which leaves 20 and
    // so the letter U.
    const int summe = ersatz[d[1]] + d[2] + ersatz[d[3]] + d[4] + ersatz[d[5]] + d[6] + ersatz[d[7]] + d[8];
    return rumpf[8] == 'A' + summe % 26;
});

const UstIdNrValidatorBase KroatienValidator("HR", [](std::string_view rumpf) {
    const Ziffern d(rumpf);
    return d.size() == 11 && d.hatMod11_10Pruefziffer();
});

// A validator takes effect only through its entry here. Should two entries share a prefix, the
// first would win.
constexpr const IUstIdNrValidator* validatoren[] = {
    &AustriaValidator,     &BelgienValidator,     &BritannienValidator, &BulgarienValidator,  &DaenemarkValidator,
    &DeutschlandValidator, &EstlandValidator,     &FinnlandValidator,   &FrankreichValidator, &GriechenlandValidator,
    &IrlandValidator,      &ItalienValidator,     &LettlandValidator,   &LitauenValidator,    &LuxemburgValidator,
    &MaltaValidator,       &NiederlandeValidator, &PolenValidator,      &PortugalValidator,   &RumaenienValidator,
    &SchwedenValidator,    &SlowakeiValidator,    &SlowenienValidator,  &SpanienValidator,    &TschechienValidator,
    &UngarnValidator,      &ZypernValidator,      &KroatienValidator,
};

}  // namespace

// Compares the prefix exactly, including case. The validator returned is a static object that the
// caller must not delete; nullptr means that no rule exists for the prefix.
const IUstIdNrValidator* UstIdNrValidatorRegistry::getValidator(std::string_view laenderkennung) {
    for (const IUstIdNrValidator* validator : validatoren) {
        if (validator->getLaenderkennung() == laenderkennung) return validator;
    }
    return nullptr;
}

}  // namespace tabrelrules_30_0
