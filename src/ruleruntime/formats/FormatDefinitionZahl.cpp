/*
 * Checks numbers and amounts of money in their text form, and also converts, compares and builds
 * zeros for them. A check splits the text into a `Zahltext`, runs its tests in a fixed order and
 * stops at the first failure, which is a pointer to one of the constants in `fehlerart`. That
 * constant holds the key and all wordings, from which the message is then chosen by the field's
 * settings. Some steps recognise a failure by its address, so the constants must be passed on by
 * pointer or reference and not copied.
 */
#include "ruleruntime/formats/FormatDefinitionZahl.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "ruleruntime/formats/FehlerLookup.h"
#include "ruleruntime/interfaces/FeldtypName.h"
#include "ruleruntime/interfaces/IFormaleFehlerConstants.h"
#include "ruleruntime/interfaces/IMetaDataValidierung.h"
#include "ruleruntime/values/Darstellungsoptionen.h"
#include "ruleruntime/values/Texte.h"
#include "util/Concat.h"
#include "util/Strings.h"

namespace tabrelrules_30_0 {
namespace {

using namespace meldung;

// Limits the digits before and after the separator together; sign and separator do not count.
// "123456789012,3456" has 12 + 4 = 16 digits and is refused.
constexpr int maxZiffern = 15;

/// Cuts the digits off the start of the text.
std::string_view nimmZiffern(std::string_view& text) {
    std::size_t anzahl = 0;
    while (anzahl < text.size() && zorv::util::isDigit(text[anzahl])) ++anzahl;
    // Taken before the prefix is removed, because that moves the start of `text` itself. The
    // result is empty when the text does not start with a digit.
    const std::string_view ziffern = text.substr(0, anzahl);
    text.remove_prefix(anzahl);
    return ziffern;
}

// Takes the character off the start only if it is there. On false the text is unchanged, so the
// caller can go on to try something else.
bool nimm(std::string_view& text, char zeichen) {
    if (!text.starts_with(zeichen)) return false;
    text.remove_prefix(1);
    return true;
}

// Reads the record, not the adjusted member: an amount that leaves its decimal places open (-1)
// counts as one with cents.
std::string_view typName(const ZahlFormat& satz) {
    if (!satz.geldbetrag) return feldtypName::Zahl;
    return satz.nachkommastellen == 0 ? feldtypName::GeldBetragOhneCent : feldtypName::GeldBetragMitCent;
}

}  // namespace

/// A text of the shape [+-]digits[,digits], in its pieces.
struct Zahltext {
    bool plus = false;
    bool minus = false;
    // Both pieces are views into the text that was read, which must outlive them.
    std::string_view vorkomma;
    /// Empty only when there is no separator.
    std::string_view nachkomma;

    static std::optional<Zahltext> lese(std::string_view text, char trenner) {
        Zahltext zahl;
        zahl.plus = nimm(text, '+');
        // A minus is tried only when there was no plus, so "+-5" keeps its "-", finds no digits
        // there and is refused.
        zahl.minus = !zahl.plus && nimm(text, '-');
        zahl.vorkomma = nimmZiffern(text);
        if (nimm(text, trenner)) {
            zahl.nachkomma = nimmZiffern(text);
            if (zahl.nachkomma.empty()) return std::nullopt;
        }
        // Needs a digit before the separator and nothing left over. With ',' as separator, ",5"
        // fails the first test, and "1.234,5" the second, since reading stops at the point.
        if (zahl.vorkomma.empty() || !text.empty()) return std::nullopt;
        return zahl;
    }

    // Ignores the sign, so "-0,00" is zero. Missing decimal places count as zero too, because the
    // search in an empty view also finds nothing.
    bool istNull() const {
        return vorkomma.find_first_not_of('0') == std::string_view::npos &&
               nachkomma.find_first_not_of('0') == std::string_view::npos;
    }
};

/// A failure, with its messages for plain numbers, for amounts with cents and for other amounts.
struct ZahlFehler {
    /// The messages for a field that refuses negative values, and for one that allows them.
    struct Wortlaut {
        // Not explicit, so that the table below can give a single Id where both kinds of field
        // share a message.
        constexpr Wortlaut(Id beide) : ohneMinus(beide), mitMinus(beide) {}
        constexpr Wortlaut(Id ohne, Id mit) : ohneMinus(ohne), mitMinus(mit) {}

        Id ohneMinus;
        Id mitMinus;
    };

    std::string_view key;
    Wortlaut zahl;
    Wortlaut cent;
    Wortlaut euro;
};

namespace {

// The failures built here differ only in their key. `waehleMeldung` recognises them by the wording
// `zahlFormat`.
constexpr ZahlFehler falscheForm(std::string_view key) {
    return {key, {zahlFormat, zahlFormatMitMinus}, {centFormat, centFormatMitMinus}, {euroFormat, euroFormatMitMinus}};
}

namespace fehlerart {
constexpr ZahlFehler ungueltigeZeichen = falscheForm(FehlerKey::zahlHatUngueltigeZeichen);
constexpr ZahlFehler ohneTrenner = falscheForm(FehlerKey::zahlOhneDezimalTrenner);
constexpr ZahlFehler nachkommastellen = falscheForm(FehlerKey::zahlFalscheAnzahlNachkommastellen);
constexpr ZahlFehler stelligkeit{FehlerKey::stelligkeitZuLang, zuVieleZiffern, zuVieleZiffern, zuVieleZiffern};
constexpr ZahlFehler mitTrenner{
    FehlerKey::zahlHatDezimalTrenner, zahlDezimalTrenner, centFormat, {euroFormat, euroFormatMitMinus}};
constexpr ZahlFehler mitMinus{FehlerKey::zahlMitVorzeichen, zahlVorzeichen, centVorzeichen, euroVorzeichen};
constexpr ZahlFehler mitPlus{
    FehlerKey::zahlMitPlus, {zahlVorzeichen, zahlPlus}, {centVorzeichen, centPlus}, {euroVorzeichen, euroPlus}};
constexpr ZahlFehler null{
    FehlerKey::zahlIstNull, {nichtPositiv, istNull}, {nichtPositiv, istNull}, {nichtPositiv, istNull}};
constexpr ZahlFehler minusNull{FehlerKey::zahlNullEnthaeltVorzeichen, zahlMinusNull, centMinusNull, euroMinusNull};
constexpr ZahlFehler fuehrendeNullen{FehlerKey::zahlHatFuehrendeNullen, zahlFuehrendeNullen, centFuehrendeNullen,
                                     euroFuehrendeNullen};
constexpr ZahlFehler vorkommastellen{FehlerKey::zahlZuvieleVorkommastellen,
                                     {zahlVorkommastellen, zahlVorkommastellenMitMinus},
                                     {centVorkommastellen, centVorkommastellenMitMinus},
                                     {euroStellen, euroStellenMitMinus}};
constexpr ZahlFehler zuKurz{FehlerKey::zahlZuKurz, zahlZuKurz, centZuKurz, euroZuKurz};
constexpr ZahlFehler zuLang{FehlerKey::zahlZuLang, zahlZuLang, centZuLang, euroZuLang};
constexpr ZahlFehler zuKlein{FehlerKey::zahlZuKlein, zahlZuKlein, centZuKlein, euroZuKlein};
constexpr ZahlFehler zuGross{FehlerKey::zahlZuGross, zahlZuGross, centZuGross, euroZuGross};
}  // namespace fehlerart

}  // namespace

// With a maximum, an open number of decimal places becomes 0, so that it can serve as the lower
// end of the range: -1 with a maximum of 3 means 0 to 3 places.
FormatDefinitionZahl::FormatDefinitionZahl(const ZahlFormat& satz)
    : vorzeichen_(satz.vorzeichen),
      nullErlaubt_(satz.nullErlaubt),
      fuehrendeNullen_(satz.fuehrendeNullen),
      geldbetrag_(satz.geldbetrag),
      vorkommastellen_(satz.vorkommastellen),
      nachkommastellen_(satz.maxNachkommastellen > 0 ? std::max(satz.nachkommastellen, 0) : satz.nachkommastellen),
      maxNachkommastellen_(satz.maxNachkommastellen),
      pruefMinLaenge_(satz.pruefMinLaenge),
      pruefMaxLaenge_(satz.pruefMaxLaenge),
      minimum_(satz.minWert),
      maximum_(satz.maxWert) {
    if (hatFesteNachkommastellen()) nullen_.assign(static_cast<std::size_t>(nachkommastellen_), '0');

    // An open number of decimal places is reported as 0; without a maximum, the same number is
    // reported as the maximum as well.
    const int nachkomma = std::max(nachkommastellen_, 0);
    setzeTypUndLaengen(typName(satz), satz.minLaenge, satz.maxLaenge);
    if (vorkommastellen_ != ohneAngabe) setzeParameter(KEY_Vorkommastellen, vorkommastellen_);
    setzeParameter(KEY_Nachkommastellen, nachkomma);
    setzeParameter(KEY_MaxNachkommastellen, maxNachkommastellen_ == ohneAngabe ? nachkomma : maxNachkommastellen_);
    setzeParameter(KEY_Vorzeichen, vorzeichen_);
    setzeParameter(KEY_NullErlaubt, nullErlaubt_);
    setzeParameter(KEY_FuehrendeNullen, fuehrendeNullen_);
}

// Two places are fixed when the maximum is 2 or open; with a maximum of 4 they are the lower end
// of a range. Zero places are not "fixed" here but handled by `istGanzzahl`.
bool FormatDefinitionZahl::hatFesteNachkommastellen() const {
    return nachkommastellen_ > 0 && (maxNachkommastellen_ == nachkommastellen_ || maxNachkommastellen_ == ohneAngabe);
}

Pruefergebnis FormatDefinitionZahl::pruefe(const FeldPruefKontext& kontext,
                                           const IMetaDataValidierung& /*meta*/) const {
    const ZahlFehler* fehler = findeFehler(kontext.getWert(), kontext.getDarstellungsoptionen().getDezimalTrenner());
    return fehler ? erzeugeMeldung(*fehler, kontext) : Pruefergebnis::gueltig;
}

// The order decides which message a value with several faults gets. Zero is tested before leading
// zeros, so "00" is reported as zero where zero is refused, and as having leading zeros where only
// those are.
const ZahlFehler* FormatDefinitionZahl::findeFehler(std::string_view wert, char trenner) const {
    const std::optional<Zahltext> zahl = Zahltext::lese(wert, trenner);
    if (!zahl) return &fehlerart::ungueltigeZeichen;
    if (zahl->plus) return &fehlerart::mitPlus;
    if (zahl->vorkomma.size() + zahl->nachkomma.size() > maxZiffern) return &fehlerart::stelligkeit;
    if (const ZahlFehler* fehler = pruefeVorzeichen(*zahl)) return fehler;
    if (const ZahlFehler* fehler = pruefeStellen(*zahl)) return fehler;
    if (!nullErlaubt_ && zahl->istNull()) return &fehlerart::null;
    // A single zero before the separator is no leading zero: "0,5" passes, "00,5" does not.
    if (!fuehrendeNullen_ && zahl->vorkomma.size() > 1 && zahl->vorkomma.front() == '0') {
        return &fehlerart::fuehrendeNullen;
    }
    return pruefeGrenzen(wert);
}

const ZahlFehler* FormatDefinitionZahl::pruefeVorzeichen(const Zahltext& zahl) const {
    if (!zahl.minus) return nullptr;
    // Where zero is refused, "-0" passes here, because the later test for zero reports it.
    if (vorzeichen_) return nullErlaubt_ && zahl.istNull() ? &fehlerart::minusNull : nullptr;
    // The field takes no minus. For an amount that refuses zero as well, "-0" is reported as zero,
    // not as a sign error.
    return geldbetrag_ && !nullErlaubt_ && zahl.istNull() ? &fehlerart::null : &fehlerart::mitMinus;
}

const ZahlFehler* FormatDefinitionZahl::pruefeStellen(const Zahltext& zahl) const {
    const auto stellen = std::ssize(zahl.nachkomma);
    if (istGanzzahl() && stellen > 0) return &fehlerart::mitTrenner;
    // Must come before the count tests, which would also catch the missing places but with a less
    // exact key.
    if (nachkommastellen_ > 0 && stellen == 0) return &fehlerart::ohneTrenner;
    if (hatFesteNachkommastellen() && stellen != nachkommastellen_) return &fehlerart::nachkommastellen;
    // Both ends are allowed: with 1 to 3 places, "5,123" passes and "5,1234" does not.
    if (maxNachkommastellen_ > 0 && (stellen < nachkommastellen_ || stellen > maxNachkommastellen_)) {
        return &fehlerart::nachkommastellen;
    }
    // Leading zeros count as digits, so "007" has three.
    if (vorkommastellen_ >= 0 && std::ssize(zahl.vorkomma) > vorkommastellen_) return &fehlerart::vorkommastellen;
    return nullptr;
}

const ZahlFehler* FormatDefinitionZahl::pruefeGrenzen(std::string_view wert) const {
    // The length covers the whole text with sign and separator: "-1,50" has 5. `std::ssize` keeps
    // the comparison signed; an open minimum of -1 would turn into a huge number next to `size()`
    // and refuse everything.
    if (std::ssize(wert) < pruefMinLaenge_) return &fehlerart::zuKurz;
    // An open maximum needs its own test, since every length is greater than -1.
    if (pruefMaxLaenge_ != ohneAngabe && std::ssize(wert) > pruefMaxLaenge_) return &fehlerart::zuLang;
    // The limits themselves are valid values. Whether there is a limit is told by its text, not by
    // its number.
    if (!minimum_.text.empty() && RationalNumber(wert) < minimum_.wert) return &fehlerart::zuKlein;
    if (!maximum_.text.empty() && RationalNumber(wert) > maximum_.wert) return &fehlerart::zuGross;
    return nullptr;
}

int FormatDefinitionZahl::waehleMeldung(const ZahlFehler& fehler) const {
    const auto waehle = [this](ZahlFehler::Wortlaut wortlaut) {
        return vorzeichen_ ? wortlaut.mitMinus : wortlaut.ohneMinus;
    };
    // Only amounts with exactly two as their number of decimal places get the cent wording; all
    // others get the euro one.
    if (geldbetrag_) return waehle(nachkommastellen_ == 2 ? fehler.cent : fehler.euro);

    // The table words a plain number for a fixed count of decimal places.
    if (&fehler == &fehlerart::vorkommastellen && istGanzzahl()) return waehle({zahlStellen, zahlStellenMitMinus});
    // The wording in the table names a fixed number of places, so fields without one get a message
    // for whole numbers, for a range of places, or for any number.
    if (fehler.zahl.ohneMinus == zahlFormat && !hatFesteNachkommastellen()) {
        if (istGanzzahl()) return zahlNichtGanz;
        return maxNachkommastellen_ > 0 ? zahlNachkommastellen : keineZahl;
    }
    return waehle(fehler.zahl);
}

Pruefergebnis FormatDefinitionZahl::erzeugeMeldung(const ZahlFehler& fehler, const FeldPruefKontext& kontext) const {
    const char trenner = kontext.getDarstellungsoptionen().getDezimalTrenner();
    // The digit limit is the same for all fields, so its message must show 15 and not the field's
    // own maximum length.
    const int maxLaenge = &fehler == &fehlerart::stelligkeit ? maxZiffern : pruefMaxLaenge_;
    return melde(fehler.key, waehleMeldung(fehler), kontext,
                 {{"<decimalSeparator>", std::string(1, trenner)},
                  {"<decimalSeparatorInvalid>", trenner == '.' ? "Kommata" : "Punkte"},
                  {"<zeros>", nullen_},
                  {"<numberOfDecimalPlaces>", std::to_string(nachkommastellen_)},
                  {"<maxNumberOfDecimalPlaces>", std::to_string(maxNachkommastellen_)},
                  {"<numberOfDigitsBeforeDecimalPoint>", std::to_string(vorkommastellen_)},
                  {"<minLength>", std::to_string(pruefMinLaenge_)},
                  {"<maxLength>", std::to_string(maxLaenge)},
                  {"<minValue>", minimum_.text},
                  {"<maxValue>", maximum_.text}});
}

std::string FormatDefinitionZahl::getNullWert(const IMetaDataValidierung& meta,
                                              const DarstellungsInformation& info) const {
    // With two fixed places and ',' as separator the result is "0,00"; without fixed places it is
    // a plain "0".
    if (nullen_.empty()) return "0";
    const Darstellungsoptionen optionen(meta.getDezimaltrenner(), info, meta.getJahrFuerDatumsergaenzung());
    return zorv::util::concat('0', optionen.getDezimalTrenner(), nullen_);
}

std::string FormatDefinitionZahl::konvertiere(std::string_view wert, const Darstellungsoptionen& optionen,
                                              bool zurDarstellung, const IDefdatenSteuernummer* /*stammdaten*/) const {
    const char intern = optionen.getStandardDezimalTrenner();
    const char angezeigt = optionen.getDezimalTrenner();
    // Swaps only the separator and does not check the value: with '.' inside and ',' on display,
    // "12.50" is shown as "12,50".
    return zurDarstellung ? ersetzeZeichen(wert, intern, angezeigt) : ersetzeZeichen(wert, angezeigt, intern);
}

// Compares by value, because as text "10" would come before "9".
int FormatDefinitionZahl::vergleiche(std::string_view a, std::string_view b) const {
    return reihenfolge(RationalNumber(a), RationalNumber(b));
}

}  // namespace tabrelrules_30_0
