#pragma once

#include <string_view>

namespace tabrelrules_30_0 {

class FeldPruefKontext;

/// The ids of the formal error messages.
namespace meldung {
enum Id : int {
    ohneText = 0,

    // Plain numbers. "MitMinus" is the wording for a field that allows negative values.
    zahlNichtGanz = 1,
    zahlFormat = 2,
    zahlFormatMitMinus = 3,
    zahlNachkommastellen = 4,
    keineZahl = 5,
    zuVieleZiffern = 6,
    zahlVorzeichen = 7,
    zahlPlus = 8,
    zahlDezimalTrenner = 9,
    zahlMinusNull = 10,
    zahlVorkommastellen = 11,
    zahlVorkommastellenMitMinus = 12,
    zahlStellen = 13,
    zahlStellenMitMinus = 14,
    nichtPositiv = 15,
    istNull = 16,
    zahlFuehrendeNullen = 17,
    zahlZuKurz = 18,
    zahlZuLang = 19,
    zahlZuKlein = 20,
    zahlZuGross = 21,

    // Whole amounts.
    euroFormat = 22,
    euroFormatMitMinus = 23,
    euroVorzeichen = 24,
    euroPlus = 25,
    euroMinusNull = 26,
    euroStellen = 27,
    euroStellenMitMinus = 28,
    euroFuehrendeNullen = 29,
    euroZuKurz = 30,
    euroZuLang = 31,
    euroZuKlein = 32,
    euroZuGross = 33,

    // Amounts with cents.
    centFormat = 34,
    centFormatMitMinus = 35,
    centVorzeichen = 36,
    centPlus = 37,
    centMinusNull = 38,
    centVorkommastellen = 39,
    centVorkommastellenMitMinus = 40,
    centFuehrendeNullen = 41,
    centZuKurz = 42,
    centZuLang = 43,
    centZuKlein = 44,
    centZuGross = 45,

    // Texts, yes and yes/no fields.
    textZuKurz = 46,
    textZuLang = 47,
    textMitZeilenumbruch = 48,
    wederJaNochNein = 49,
    nichtJa = 50,

    // Dates.
    datumUngueltig = 51,
    datumVor1900 = 52,

    // Partially known dates.
    monat00StattMonat = 53,
    monat0StattMonat = 54,
    jahr0000StattJahr = 55,
    tagOhneMonat = 56,
    monat0Unzulaessig = 57,
    tagOderMonatOhneJahr = 58,
    monat0StattMonatOder00 = 59,
    tag0StattTagOder00 = 60,
    tag0Statt00 = 61,
    monat0Statt00 = 62,

    // Date ranges.
    bereichUngueltig = 63,
    bereichEndeVorAnfang = 64,
    bereichVor1900 = 65,

    // Asked for by no check.
    feldFehlt = 66,
    werteNichtEindeutig = 67,
};
}  // namespace meldung

/// The standard texts of formal errors. They are static, and hold placeholders such as "<fieldName>".
/// Id or code 0 has the empty text; one that is unknown throws std::runtime_error.
class DefaultFehlerLookup {
public:
    virtual ~DefaultFehlerLookup() = default;

    /// The text for what the verifier of a predefined type answered.
    virtual std::string_view getFeldtypFehlertext(std::string_view key, int code) const;
    virtual std::string_view getFehlertext(int id) const;
};

/// The texts for pre-filled data, which nobody has entered.
class GeskFehlerLookup final : public DefaultFehlerLookup {
public:
    std::string_view getFeldtypFehlertext(std::string_view key, int code) const override;
    std::string_view getFehlertext(int id) const override;
};

/// Asks GeskFehlerLookup when `alternativ` is set, else DefaultFehlerLookup.
std::string_view getFehlertext(int id, bool alternativ);

/// Asks the lookup that the context selects.
std::string_view getFeldtypFehlertext(std::string_view key, int code, const FeldPruefKontext& kontext);

}  // namespace tabrelrules_30_0
