/*
 * Converts a decimal number from its source notation to the target's, rounding it or changing its
 * sign on the way. transformiere reads the target's notation into a Zielformat, and rechne then
 * picks the calculation by kind. NONE edits the text and pads it with zeros; the rounding and sign
 * kinds calculate with a RationalNumber instead. What comes back may still hold a comma, so
 * transformiere puts in the target's separator last.
 */
#include "ruleruntime/formats/WertTransformationZahl.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "ruleruntime/interfaces/FeldtypName.h"
#include "ruleruntime/interfaces/MetaWerte.h"
#include "ruleruntime/values/RationalNumber.h"
#include "ruleruntime/values/Texte.h"
#include "util/Concat.h"
#include "util/Latin9.h"

namespace tabrelrules_30_0 {
namespace {

using enum Konvertierungsart;
using zorv::util::concat;

constexpr std::size_t npos = std::string_view::npos;

/// How the target writes numbers. One that is no number field has no decimal places.
struct Zielformat {
    // The separator is read for a target of whatever type, because padding and the final
    // replacement use it. The decimal places are read for number fields alone and otherwise stay
    // 0.
    explicit Zielformat(const IMetaFeld& feld) : trenner(leseWert<char>(feld, KEY_DezimalTrenner)) {
        if (istZahlTyp(leseText(feld, KEY_Feldtyp))) {
            stellen = leseWert<int>(feld, KEY_Nachkommastellen);
            maxStellen = leseWert<int>(feld, KEY_MaxNachkommastellen);
        }
    }

    char trenner;
    int stellen = 0;
    int maxStellen = 0;
};

// A full stop wins over a comma: in "1,234.5" the separator is the full stop. Gives npos when the
// text has neither.
std::size_t findeTrenner(std::string_view zahl) {
    const std::size_t punkt = zahl.find('.');
    return punkt != npos ? punkt : zahl.find(',');
}

// Without the test for npos the unsigned subtraction would wrap around and count the digits of a
// whole number as decimal places.
int stellenNach(std::string_view zahl, std::size_t trenner) {
    return trenner == npos ? 0 : static_cast<int>(zahl.size() - trenner - 1);
}

// Appends zeros but cuts nothing: with two places "7" becomes "7,00", while "7,125" stays as it
// is. A separator already in the text is kept, even if the target has another. std::max keeps a
// surplus of places from turning into a huge unsigned count.
std::string fuelleAuf(std::string_view zahl, const Zielformat& ziel) {
    std::string text(zahl);
    const std::size_t trenner = findeTrenner(zahl);
    if (trenner == npos && ziel.stellen > 0) text += ziel.trenner;
    return text.append(static_cast<std::size_t>(std::max(ziel.stellen - stellenNach(zahl, trenner), 0)), '0');
}

/// The result may still have "," where the target has another separator.
std::string rechne(std::string_view wert, const Konvertierung& konvertierung, char quellTrenner,
                   const Zielformat& ziel) {
    const RationalNumber zahl(ersetzeZeichen(wert, quellTrenner, '.'));
    // Tests the number rounded to the places that are about to be written, so that a result out of
    // range ends in an exception and not in a text.
    const auto schreibe = [wert](const RationalNumber& ergebnis, int stellen) {
        if (ergebnis.runde(stellen).istUngueltig()) {
            throw std::runtime_error(concat("Die Zahl '", wert, "' ist zu groß."_l9));
        }
        return ergebnis.toString(stellen);
    };
    // Rounds to a whole number first and changes the sign afterwards, so the direction follows the
    // sign of the source value: 2,7 rounded down and negated gives -2. The target's decimal places
    // are then filled by writing, not by rounding to them.
    const auto gerundet = [&](Rundung rundung, int vorzeichen) {
        return schreibe(zahl.runde(0, rundung) * vorzeichen, ziel.stellen);
    };

    const Konvertierungsart art = konvertierung.getKonvertierungsart();
    switch (art) {
        case RUNDEN: return gerundet(Rundung::kaufmaennisch, 1);
        case AUFRUNDEN: return gerundet(Rundung::auf, 1);
        case ABRUNDEN: return gerundet(Rundung::ab, 1);
        case RUNDEN_UND_VORZEICHEN_WECHSEL: return gerundet(Rundung::kaufmaennisch, -1);
        case AUFRUNDEN_UND_VORZEICHEN_WECHSEL: return gerundet(Rundung::auf, -1);
        case ABRUNDEN_UND_VORZEICHEN_WECHSEL: return gerundet(Rundung::ab, -1);
        case VORZEICHEN_WECHSEL: {
            const int vorhanden = stellenNach(wert, wert.find(quellTrenner));
            // Fixed places of the target take precedence. Otherwise the value keeps its own, up to
            // the maximum: "1,2345" with a maximum of 3 is written with 3.
            const int stellen = ziel.stellen != 0 ? ziel.stellen : std::min(vorhanden, ziel.maxStellen);
            // Zeros go down to the fixed places: "1,50" for a target with 0 fixed and at most 2
            // places ends as "-1,5".
            return entferneNachkommaNullen(schreibe(zahl.negiere(), stellen), ziel.stellen);
        }
        // Not among getKonvertierungsarten, yet answered here when transformiere is called with
        // it.
        case KONSTANTE_ZUORDNUNG: return konvertierung.getKonstante();
        // No rounding takes place, so surplus decimal places survive. "7,5" for a target with two
        // places and a full stop is padded to "7,50", then becomes "7.50".
        case NONE: return ersetzeZeichen(fuelleAuf(wert, ziel), quellTrenner, ziel.trenner);
        default:
            throw std::runtime_error(concat("Konvertierungsart '", static_cast<int>(art),
                                            "' für Quellfelder vom Typ Zahl und GeldBetrag nicht erlaubt."_l9));
    }
}

}  // namespace

std::string WertTransformationZahl::transformiere(std::string_view wert, const Konvertierung& konvertierung,
                                                  const IMetaFeld& quellFeld, const IMetaFeld& zielFeld) const {
    const Zielformat ziel(zielFeld);
    const std::string ergebnis = rechne(wert, konvertierung, leseWert<char>(quellFeld, KEY_DezimalTrenner), ziel);
    // Looks at the result, not at the source: after a change of sign "5" becomes zero and "-5"
    // stays 5. The zero is padded with the target's own separator and needs no replacement.
    if (konvertierung.getNegativAufNull() && ergebnis.find('-') != npos) return fuelleAuf("0", ziel);
    return ersetzeZeichen(ergebnis, ',', ziel.trenner);
}

std::span<const Konvertierungsart> WertTransformationZahl::getKonvertierungsarten() const {
    // Static, because the returned span refers to the array after the call has ended.
    static constexpr Konvertierungsart arten[] = {NONE,
                                                  ABRUNDEN,
                                                  ABRUNDEN_UND_VORZEICHEN_WECHSEL,
                                                  AUFRUNDEN,
                                                  AUFRUNDEN_UND_VORZEICHEN_WECHSEL,
                                                  RUNDEN,
                                                  RUNDEN_UND_VORZEICHEN_WECHSEL,
                                                  VORZEICHEN_WECHSEL};
    return arten;
}

// A whole number returns unchanged, or "100" would lose its zeros. "1,500" gives "1,50" for a
// minimum of 2, and "3,00" gives "3" for 0.
std::string entferneNachkommaNullen(std::string_view zahl, int minNachkommastellen) {
    const std::size_t trenner = findeTrenner(zahl);
    if (trenner == npos) return std::string(zahl);
    while (zahl.ends_with('0') && stellenNach(zahl, trenner) > minNachkommastellen) zahl.remove_suffix(1);
    if (zahl.ends_with('.') || zahl.ends_with(',')) zahl.remove_suffix(1);
    return std::string(zahl);
}

}  // namespace tabrelrules_30_0
