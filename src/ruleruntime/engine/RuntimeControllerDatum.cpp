/*
 * Dates are read from fields, texts or single numbers, and calendar parts and distances are
 * calculated from them. Field text is parsed by the field's own format definition or by a format
 * that the caller gives, and partly known dates can be completed before parsing. Inside a QELDate
 * the day is a Tagesnummer, with keinDatum standing for none; flags for unknown or not relevant
 * values travel beside it and take precedence over it in zahlAus. The period checks build on
 * getDatumVon and getDatumBis, which share getBereichsende.
 */
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "ruleruntime/engine/Pruefdaten.h"
#include "ruleruntime/engine/RuntimeController.h"
#include "ruleruntime/formats/FormatDefinitionDatum.h"
#include "ruleruntime/values/Darstellungsoptionen.h"
#include "ruleruntime/values/TeilbekanntesDatum.h"

namespace tabrelrules_30_0 {
namespace {

constexpr int februar = 2;

// The flags of grund are kept, so that a later calculation can tell an unknown date from one that
// is simply absent.
QELDate ohneDatum(const QELString& grund) {
    return QELDate(keinDatum, grund.istWertUnbekannt(), grund.istNichtPruefungsrelevant());
}

/// The number that `rechne` makes of two dates, or what stands for it when one of them is none.
template <typename Rechnung>
QELRationalNumber zahlAus(const QELDate& a, const QELDate& b, Rechnung rechne) {
    // The order counts: nichtRelevant wins over unbekannt, and both win over a date that is merely
    // absent, for which the default RationalNumber is returned without calling rechne.
    if (a.istNichtPruefungsrelevant() || b.istNichtPruefungsrelevant()) return QELRationalNumber::nichtRelevant;
    if (a.istWertUnbekannt() || b.istWertUnbekannt()) return QELRationalNumber::unbekannt;
    if (a.getTagesnummer() == keinDatum || b.getTagesnummer() == keinDatum) return RationalNumber();
    return RationalNumber(rechne(a.getTagesnummer(), b.getTagesnummer()));
}

QELRationalNumber datumsteil(const QELDate& datum, int Kalenderdatum::*teil) {
    return zahlAus(datum, datum, [teil](Tagesnummer tag, Tagesnummer) { return zerlegeTagesnummer(tag).*teil; });
}

/// \param zaehle counts from the earlier date to the later one
QELRationalNumber abstand(const QELDate& von, const QELDate& bis, int (*zaehle)(Tagesnummer, Tagesnummer)) {
    // zaehle gets its dates in ascending order; for swapped dates the result is negated, so 10
    // March to 7 March of the same year gives -3 days.
    return zahlAus(von, bis, [zaehle](Tagesnummer a, Tagesnummer b) { return a <= b ? zaehle(a, b) : -zaehle(b, a); });
}

int volleTage(Tagesnummer von, Tagesnummer bis) {
    return static_cast<int>(bis - von);
}

int volleMonate(Tagesnummer von, Tagesnummer bis) {
    const Kalenderdatum anfang = zerlegeTagesnummer(von);
    const Kalenderdatum ende = zerlegeTagesnummer(bis);
    // The start day is capped at the length of the end month: 31 January to 28 February 2023 is 1
    // full month, as min(31, 28) = 28 is reached; to 27 February it is 0.
    const int stichtag = std::min(anfang.tag, tageImMonat(ende.monat, ende.jahr));
    return 12 * (ende.jahr - anfang.jahr) + ende.monat - anfang.monat - (ende.tag < stichtag ? 1 : 0);
}

int volleJahre(Tagesnummer von, Tagesnummer bis) {
    const Kalenderdatum anfang = zerlegeTagesnummer(von);
    const Kalenderdatum ende = zerlegeTagesnummer(bis);
    // A start on the last day of February has its anniversary on the last day of February too: 29
    // February 2020 to 28 February 2021 is 1 year, but 28 February 2021 to 28 February 2024 only
    // 2, because the anniversary then falls on the 29th.
    const bool endeFebruar = anfang.monat == februar && anfang.tag == tageImMonat(februar, anfang.jahr);
    const std::pair jahrestag(anfang.monat, endeFebruar ? tageImMonat(februar, ende.jahr) : anfang.tag);
    return ende.jahr - anfang.jahr - (std::pair(ende.monat, ende.tag) < jahrestag ? 1 : 0);
}

/// The date with the flags of the numbers that it was made of; no date when one of them is 0.
QELDate datumAus(std::initializer_list<QELRationalNumber> zahlen, int tag, int monat, std::int64_t jahr) {
    // The range is checked before the year is narrowed to int below; a year that does not fit
    // gives keinDatum. The flags are gathered in either case.
    const bool gegeben = std::in_range<int>(jahr) &&
                         std::ranges::none_of(zahlen, [](const QELRationalNumber& zahl) { return zahl.toInt() == 0; });
    return QELDate(gegeben ? erzeugeTagesnummer(tag, monat, static_cast<int>(jahr)) : keinDatum,
                   std::ranges::any_of(zahlen, &QELRationalNumber::istUnbestimmt),
                   std::ranges::any_of(zahlen, &QELRationalNumber::istNichtPruefungsrelevant));
}

}  // namespace

QELDate RuntimeController::getDatum(const IdentifierSicht& feld) const {
    const QELString text = getString(feld);
    if (text.getWert().empty()) return ohneDatum(text);
    // The cast yields null when the field has another kind of format, and the result is then
    // keinDatum without flags.
    const auto* format = dynamic_cast<const FormatDefinitionDatum*>(meta_.getFormatDefinition(feld.name.text));
    if (!format) return QELDate(keinDatum);

    DatumsString datum(text.getWert(), format->getDatumFormat());
    if (format->istTeilbekannt()) ergaenzeTeilbekanntesDatum(datum, DatumsGrenze::ANFANG);
    return QELDate(parseDatumMitJahr(std::move(datum), meta_.getJahrFuerDatumsergaenzung()));
}

QELDate RuntimeController::getDatum(const Indizes& indizes, const Referenz& referenz) const {
    return getDatum(referenz.anUntergrenze(indizes));
}

QELDate RuntimeController::getDatumErgaenzt(const IdentifierSicht& feld, bool anfang, std::string_view format) const {
    const QELString text = getString(feld);
    if (text.getWert().empty()) return ohneDatum(text);
    DatumsString datum(text.getWert(), format);
    // Has to be asked before the completion, which works on datum itself; with an unknown year the
    // date counts as nichtRelevant, not just as absent.
    if (istJahrUnbekannt(datum)) return ohneDatum(QELString::nichtRelevant);
    ergaenzeTeilbekanntesDatum(datum, DatumsGrenze::getDatumsGrenze(anfang));
    return QELDate(parseDatum(datum));
}

QELDate RuntimeController::getDatumVon(const IdentifierSicht& feld) const {
    return getBereichsende(feld, DatumsGrenze::ANFANG);
}

QELDate RuntimeController::getDatumBis(const IdentifierSicht& feld) const {
    return getBereichsende(feld, DatumsGrenze::ENDE);
}

// Both ends are cut from the text, but only the requested one is parsed. An empty text passes its
// flags on; a field without a period format gives a plain keinDatum.
QELDate RuntimeController::getBereichsende(const IdentifierSicht& feld, const DatumsGrenze& grenze) const {
    const QELString text = getString(feld);
    if (text.getWert().empty()) return ohneDatum(text);
    const auto* format = dynamic_cast<const FormatDefinitionDatumBereich*>(meta_.getFormatDefinition(feld.name.text));
    if (!format) return QELDate(keinDatum);

    const int jahr = meta_.getJahrFuerDatumsergaenzung();
    const std::string& muster = format->getDatumFormat();
    const Darstellungsoptionen optionen(meta_.getDezimaltrenner(), modus_.darstellungsInformation, jahr);
    const auto [von, bis] =
        zerlegeDatumBereich(text.getWert(), format->getTrenner(), muster, optionen.istTagMonatMitPunkt(muster), jahr,
                            format->getBereichsparameter());
    return QELDate(parseDatumMitReferenz(grenze == DatumsGrenze::ANFANG ? von : bis, grenze, jahr));
}

QELDate RuntimeController::getAktuellesDatum() const {
    return QELDate(meta_.getAktuellesDatum());
}

QELDate RuntimeController::getAktuellesDatumFuerTest() const {
    return QELDate(modus_.aktuellesDatumFuerTest);
}

// Unlike getDatum for a field, this does not complete partly known dates before parsing.
QELDate RuntimeController::datumAusText(std::string_view wert, std::string_view format) const {
    return QELDate(wert.empty() ? keinDatum : parseDatumMitJahr({wert, format}, meta_.getJahrFuerDatumsergaenzung()));
}

QELDate RuntimeController::erzeugeDatum(const QELRationalNumber& tag, const QELRationalNumber& monat,
                                        const QELRationalNumber& jahr) {
    return datumAus({tag, monat, jahr}, tag.toInt(), monat.toInt(), jahr.toInt());
}

QELDate RuntimeController::erzeugeDatum(const QELRationalNumber& tag, const QELRationalNumber& monat,
                                        const QELRationalNumber& jahrhundert,
                                        const QELRationalNumber& jahrImJahrhundert) {
    // The product is formed in 64 bits, so that a large century cannot overflow: 30000000 becomes
    // 3000000000, which datumAus turns into keinDatum.
    return datumAus({tag, monat, jahrhundert, jahrImJahrhundert}, tag.toInt(), monat.toInt(),
                    std::int64_t{100} * jahrhundert.toInt() + jahrImJahrhundert.toInt());
}

QELRationalNumber RuntimeController::getJahr(const QELDate& datum) {
    return datumsteil(datum, &Kalenderdatum::jahr);
}

QELRationalNumber RuntimeController::getQuartal(const QELDate& datum) {
    // The integer division rounds down: March gives 5 / 3 = 1, April 6 / 3 = 2 and December 14 / 3
    // = 4.
    return zahlAus(datum, datum, [](Tagesnummer tag, Tagesnummer) { return (zerlegeTagesnummer(tag).monat + 2) / 3; });
}

QELRationalNumber RuntimeController::getMonat(const QELDate& datum) {
    return datumsteil(datum, &Kalenderdatum::monat);
}

QELRationalNumber RuntimeController::getTag(const QELDate& datum) {
    return datumsteil(datum, &Kalenderdatum::tag);
}

QELRationalNumber RuntimeController::jahreZwischen(const QELDate& von, const QELDate& bis) {
    return abstand(von, bis, volleJahre);
}

QELRationalNumber RuntimeController::monateZwischen(const QELDate& von, const QELDate& bis) {
    return abstand(von, bis, volleMonate);
}

QELRationalNumber RuntimeController::tageZwischen(const QELDate& von, const QELDate& bis) {
    return abstand(von, bis, volleTage);
}

DatumBereich RuntimeController::getDatumBereich(const IdentifierSicht& feld) const {
    // Only the day numbers are passed on; the flags of both dates are dropped, and a missing end
    // arrives as keinDatum.
    return {getDatumVon(feld).getTagesnummer(), getDatumBis(feld).getTagesnummer()};
}

Antwort RuntimeController::datumBereichUeberschneidet(const Indizes& indizes, const Referenz& bereich,
                                                      const ReferenzListe& refs) const {
    const IdentifierSicht eigenes = bereich.anUntergrenze(indizes);
    if (!istVorhanden(eigenes)) return Antwort::nichtErfuellt;
    const DatumBereich zeitraum = getDatumBereich(eigenes);
    return erfuelltWenn(einVorhandener(
        indizes, refs, [&](const IdentifierSicht& feld) { return getDatumBereich(feld).ueberschneidet(zeitraum); }));
}

Antwort RuntimeController::datumBereicheUeberschneidenSich(const Indizes& indizes, const ReferenzListe& refs) const {
    std::vector<DatumBereich> bisherige;
    return erfuelltWenn(einVorhandener(indizes, refs, [&](const IdentifierSicht& feld) {
        const DatumBereich zeitraum = getDatumBereich(feld);
        // Comparing before adding keeps a period from being matched with itself, while each one
        // still meets all those before it.
        if (zeitraum.ueberschneidetEinen(bisherige)) return true;
        bisherige.push_back(zeitraum);
        return false;
    }));
}

}  // namespace tabrelrules_30_0
