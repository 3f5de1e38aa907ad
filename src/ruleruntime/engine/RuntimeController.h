#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "ruleruntime/engine/Combiner.h"
#include "ruleruntime/engine/FeldReferenz.h"
#include "ruleruntime/engine/Vergleich.h"
#include "ruleruntime/interfaces/IErgebnis.h"
#include "ruleruntime/interfaces/ValidationLogger.h"
#include "ruleruntime/interfaces/ValidierungsModus.h"
#include "ruleruntime/values/QELDate.h"
#include "ruleruntime/values/QELString.h"

namespace tabrelrules_30_0 {

class DatumsGrenze;
class IMetaDataValidierung;

enum class FeldStatus {
    vorhanden = 0,
    fehlt = 1,
    /// The value failed its formal check, or lies outside a partial run.
    nichtAuswertbar = 2,
};

using Zahlenmenge = std::multiset<QELRationalNumber>;
using Textmenge = std::set<QELString>;
using Wertmenge = std::set<std::string, std::less<>>;

/// What zeileDoppelt found out at a rule's first index vector. The rule keeps it for the others.
struct DoppelteZeilen {
    std::set<Indizes, IndizesOrdnung> genau;
    std::set<Indizes, IndizesOrdnung> mitLuecken;
    bool ermittelt = false;
};

/// The API through which rules read the data of a run. It borrows the run's objects and changes none of them.
///
/// `indizes` is always the rule's current index vector, against which references are read; see Referenz.
/// A value that is missing or not evaluable is never an exception: it shows in the flags or the Antwort.
class RuntimeController {
public:
    RuntimeController(IErgebnis& ergebnis, Pruefdaten& pruefdaten, const ValidationLogger& logger,
                      const ValidierungsModus& modus, const IMetaDataValidierung& meta)
        : meta_(meta), ergebnis_(ergebnis), logger_(logger), modus_(modus), pruefdaten_(pruefdaten) {}
    virtual ~RuntimeController() = default;

    /// Records that the current rule is not evaluated, and why.
    virtual void regelNichtAusgewertet(std::string_view grund) = 0;

    Zeitpunkt starteZeitmessung() const { return logger_.starteZeitmessung(); }
    void logRegelLaufzeit(std::string_view regel, int nummer, Zeitpunkt start) const {
        logger_.logRegelLaufzeit(regel, nummer, start);
    }

    bool istAuswertbar(const IdentifierSicht& feld) const;
    FeldStatus feldStatus(const IdentifierSicht& feld) const;
    /// Limits the range to the highest values in the data; answers whether that lowered a bound.
    /// \param nurFreie leaves alone the positions that a partial run pins
    bool begrenzeBereich(FeldReferenz& referenz, bool nurFreie) const;
    /// False, and the rule counts as not evaluated, when a Usb index field is formally wrong.
    bool pruefeUsbIndizes();

    /// \name The value of one field
    /// @{
    QELString getString(const IdentifierSicht& feld) const;
    QELString getString(const Indizes& indizes, const Referenz& referenz) const;
    /// Empty unless the field is present and evaluable. Valid while the rules run.
    std::string_view getWertText(const IdentifierSicht& feld) const;
    QELRationalNumber getZahl(const IdentifierSicht& feld) const;
    QELRationalNumber getZahl(const Indizes& indizes, const Referenz& referenz) const;
    /// The bytes from `von` up to `bis`; empty when the text is shorter than `bis`.
    /// Throws std::out_of_range when `von` lies beyond a text that is long enough.
    QELString getTeilString(const IdentifierSicht& feld, int von, int bis) const;
    /// That part as a number; 0 unless it is all digits.
    QELRationalNumber getZiffernfolgeAlsZahl(const IdentifierSicht& feld, int von, int bis) const;
    QELRationalNumber getTextLaenge(const IdentifierSicht& feld) const;
    QELRationalNumber getTextLaenge(const Indizes& indizes, const Referenz& referenz) const;
    /// The number of the sheet, for a field that is present.
    QELRationalNumber getErsterIndex(const IdentifierSicht& feld) const;
    QELRationalNumber getErsterIndex(const Indizes& indizes, const Referenz& referenz) const;
    static QELRationalNumber abrunden(const QELRationalNumber& zahl, int kommastellen);
    static QELRationalNumber aufrunden(const QELRationalNumber& zahl, int kommastellen);
    static QELRationalNumber runde(const QELRationalNumber& zahl, int kommastellen);
    static QELRationalNumber betrag(const QELRationalNumber& zahl);
    QELRationalNumber abrunden(const IdentifierSicht& feld, int kommastellen) const;
    QELRationalNumber aufrunden(const IdentifierSicht& feld, int kommastellen) const;
    QELRationalNumber runde(const IdentifierSicht& feld, int kommastellen) const;
    QELRationalNumber betrag(const IdentifierSicht& feld) const;
    QELRationalNumber betrag(const Indizes& indizes, const Referenz& referenz) const;
    /// @}

    /// \name Presence
    /// @{
    /// The whole of every range, also the rows beyond the data.
    Antwort alleFelderGefuellt(const Indizes& indizes, const ReferenzListe& refs) const;
    Antwort einFeldGefuellt(const Indizes& indizes, const ReferenzListe& refs) const;
    /// Fails for a field that is not evaluable, too.
    Antwort keinFeldGefuellt(const Indizes& indizes, const ReferenzListe& refs) const;
    /// Among the evaluable fields, some are present and some are not.
    Antwort teilweiseGefuellt(const Indizes& indizes, const ReferenzListe& refs) const;
    Antwort einFeldLeer(const Indizes& indizes, const ReferenzListe& refs) const;
    Antwort mindestensZweiFelderGefuellt(const Indizes& indizes, const ReferenzListe& refs) const;
    Antwort nichtGenauEinFeldGefuellt(const Indizes& indizes, const ReferenzListe& refs) const;
    /// Whether a top-level container has values. beliebigerWert may stand for either number.
    /// \param text a reference whose key, if it has one, chooses the first index in place of `ersterIndex`
    Antwort containerVorhanden(const Indizes& indizes, std::string_view container, int ersterIndex, int lfdNr,
                               std::string_view text = {}) const;
    Antwort containerVorhanden(std::string_view container, int ersterIndex, int lfdNr,
                               std::string_view text = {}) const;
    /// Never holds in a partial run.
    Antwort containerNichtVorhanden(const Indizes& indizes, std::string_view container, int ersterIndex, int lfdNr,
                                    std::string_view text = {}) const;
    Antwort containerNichtVorhanden(std::string_view container, int ersterIndex, int lfdNr,
                                    std::string_view text = {}) const;
    /// @}

    /// \name Counting
    /// @{
    /// The highest internal Usb number; 0 when there is none.
    int getMaxLfdNr() const;
    /// The highest index of that number, from 0, which is not its identifier's last; 1 when there is none.
    int getMaxIndex(int nummer) const;
    int getMaxLetzterIndex() const;
    QELRationalNumber anzahlInstanzen(std::string_view container, int lfdNr) const;
    QELRationalNumber anzahlUsb() const;
    QELRationalNumber anzahlGefuellterFelder(const Indizes& indizes, const ReferenzListe& refs) const;
    /// The first reference of each group gives the rows, the others the fields of which one fills a row.
    QELRationalNumber anzahlGefuellterZeilen(const Indizes& indizes, const ReferenzGruppen& gruppen) const;
    QELRationalNumber anzahlWert(std::string_view wert, const Indizes& indizes, const ReferenzListe& refs) const;
    QELRationalNumber anzahlWert(const QELRationalNumber& wert, const Indizes& indizes,
                                 const ReferenzListe& refs) const;
    QELRationalNumber hoechsterGefuellterIndex(const Indizes& indizes, const ReferenzListe& refs) const;
    /// @}

    /// \name Aggregates: not relevant when one field is not evaluable, and open to change when one is absent
    /// @{
    QELRationalNumber summe(const Indizes& indizes, const ReferenzListe& refs) const;
    QELRationalNumber maxWert(const Indizes& indizes, const ReferenzListe& refs) const;
    QELRationalNumber minWert(const Indizes& indizes, const ReferenzListe& refs) const;
    QELRationalNumber aggregiere(const Indizes& indizes, const ReferenzListe& refs,
                                 const BedingungsOperatorHelper::Combiner& combiner) const;
    /// 0 for an empty set.
    static QELRationalNumber maxWertMenge(const Zahlenmenge& zahlen);
    static QELRationalNumber minWertMenge(const Zahlenmenge& zahlen);
    /// Walks the first and the last reference in step.
    QELRationalNumber summeDerProdukte(const Indizes& indizes, const ReferenzListe& refs) const;
    /// @}

    /// \name Comparisons: see Vergleich.h. Only those of numbers read the flags
    /// @{
    static Antwort vergleiche(Vergleichsoperator op, const QELRationalNumber& a, const QELRationalNumber& b);
    static Antwort vergleicheDaten(Vergleichsoperator op, const QELDate& a, const QELDate& b);
    static Antwort vergleicheText(Vergleichsoperator op, std::string_view a, std::string_view b);
    static Antwort vergleicheText(Vergleichsoperator op, std::string_view a, const QELString& b);
    static Antwort vergleicheText(Vergleichsoperator op, const QELString& a, const QELString& b);
    static Antwort vergleicheText(Vergleichsoperator op, const QELString& a, std::string_view b);
    /// Whether the whole text matches, or for PASST_NICHT does not. Never holds for an empty text.
    static Antwort passtZuMuster(Vergleichsoperator op, const QELString& text, std::string_view muster);
    /// @}

    /// \name Dates
    /// @{
    /// A partially known date counts as its first possible day.
    QELDate getDatum(const IdentifierSicht& feld) const;
    QELDate getDatum(const Indizes& indizes, const Referenz& referenz) const;
    /// As its first or its last possible day; not relevant when the year is unknown.
    QELDate getDatumErgaenzt(const IdentifierSicht& feld, bool anfang, std::string_view format) const;
    /// The ends of a field that holds a date range.
    QELDate getDatumVon(const IdentifierSicht& feld) const;
    QELDate getDatumBis(const IdentifierSicht& feld) const;
    /// 1 January of the form's year, never the clock.
    QELDate getAktuellesDatum() const;
    QELDate getAktuellesDatumFuerTest() const;
    QELDate datumAusText(std::string_view wert, std::string_view format) const;
    /// A 0 counts as not given, and so gives no date.
    static QELDate erzeugeDatum(const QELRationalNumber& tag, const QELRationalNumber& monat,
                                const QELRationalNumber& jahr);
    static QELDate erzeugeDatum(const QELRationalNumber& tag, const QELRationalNumber& monat,
                                const QELRationalNumber& jahrhundert, const QELRationalNumber& jahrImJahrhundert);
    static QELRationalNumber getJahr(const QELDate& datum);
    static QELRationalNumber getQuartal(const QELDate& datum);
    static QELRationalNumber getMonat(const QELDate& datum);
    static QELRationalNumber getTag(const QELDate& datum);
    /// Whole units; negative when `bis` lies before `von`.
    static QELRationalNumber jahreZwischen(const QELDate& von, const QELDate& bis);
    static QELRationalNumber monateZwischen(const QELDate& von, const QELDate& bis);
    static QELRationalNumber tageZwischen(const QELDate& von, const QELDate& bis);
    /// Both throw std::runtime_error for a field that is present but holds no date range.
    Antwort datumBereichUeberschneidet(const Indizes& indizes, const Referenz& bereich,
                                       const ReferenzListe& refs) const;
    Antwort datumBereicheUeberschneidenSich(const Indizes& indizes, const ReferenzListe& refs) const;
    /// @}

    /// \name Sets of values: compared as numbers when the first of `refs` is a number field, else as texts
    /// @{
    bool istZahlfeld(std::string_view name) const;
    Antwort istEnthaltenInZahlen(const Indizes& indizes, const Referenz& referenz, const Zahlenmenge& menge) const;
    Antwort istEnthaltenInTexten(const Indizes& indizes, const Referenz& referenz, const Textmenge& menge) const;
    Antwort istNichtEnthaltenInZahlen(const Indizes& indizes, const Referenz& referenz, const Zahlenmenge& menge) const;
    Antwort istNichtEnthaltenInTexten(const Indizes& indizes, const Referenz& referenz, const Textmenge& menge) const;
    Antwort doppelterWert(const Indizes& indizes, const ReferenzListe& refs) const;

    struct GesammelteWerte {
        Wertmenge werte;
        bool unvollstaendig = false;
    };
    /// Nothing when one of the fields is not evaluable.
    std::optional<GesammelteWerte> sammleWerte(const Indizes& indizes, const ReferenzListe& refs) const;
    Wertmenge sammleVorhandeneWerte(const Indizes& indizes, const ReferenzListe& refs) const;
    Antwort keinWertEnthalten(const Indizes& indizes, const ReferenzListe& refs, const Wertmenge& werte) const;
    Antwort einWertEnthalten(const Indizes& indizes, const ReferenzListe& refs, const Wertmenge& werte) const;
    Antwort einWertNichtEnthalten(const Indizes& indizes, const ReferenzListe& refs, const Wertmenge& werte) const;
    /// The same among the values of the fields `andere`.
    Antwort keinWertEnthaltenIn(const Indizes& indizes, const ReferenzListe& refs, const ReferenzListe& andere) const;
    Antwort einWertEnthaltenIn(const Indizes& indizes, const ReferenzListe& refs, const ReferenzListe& andere) const;
    Antwort einWertNichtEnthaltenIn(const Indizes& indizes, const ReferenzListe& refs,
                                    const ReferenzListe& andere) const;
    /// Whether the first four bytes of the first present field differ from the whole of the second.
    Antwort ersteVierZeichenUngleich(const Indizes& indizes, const ReferenzListe& refs) const;
    /// @}

    /// \name Rows
    /// @{
    /// The current row is filled while the one above it is empty.
    Antwort zeilenNichtAufsteigend(const Indizes& indizes, const ReferenzListe& refs) const;
    Antwort zeilenLueckenlos(const Indizes& indizes, const ReferenzListe& refs) const;
    /// Whether another row has the same values; only for now when both have the same gaps.
    /// \param startPosition the rows are the index vectors that differ from `indizes` from this position on
    Antwort zeileDoppelt(const Indizes& indizes, const ReferenzListe& refs, std::size_t startPosition,
                         DoppelteZeilen& speicher, int platzhalterPosition) const;
    /// Whether the container's Usb numbers, or its first indices under one of them, are not 1 to n.
    /// Neither holds in a partial run. They take what containerVorhanden takes, so that rules can call them alike.
    Antwort usbNummernNichtFortlaufend(const Indizes& indizes, std::string_view container, int ersterIndex, int lfdNr,
                                       std::string_view text = {}) const;
    Antwort indizesNichtFortlaufend(const Indizes& indizes, std::string_view container, int ersterIndex, int lfdNr,
                                    std::string_view text = {}) const;
    /// @}

protected:
    /// All bits set, for as many positions as the identifiers of the partial run have.
    FlagStapel initialisiereFlagStapel() const;
    bool istTeilpruefung() const { return freieDimensionen_.istNichtLeer(); }

    const IMetaDataValidierung& meta_;
    IErgebnis& ergebnis_;
    const ValidationLogger& logger_;
    const ValidierungsModus& modus_;
    Pruefdaten& pruefdaten_;
    FlagStapel freieDimensionen_;

private:
    /// How much of a reference's range is walked. `unterscheidbare` stops where every further identifier answers as
    /// the last one walked.
    enum class Umfang { ganz, freieBisDatenende, nurVorhandene, unterscheidbare };

    /// Whether some identifier passes the test; stops at the first that does.
    template <typename Test>
    static bool einer(const FeldReferenz& referenz, Test test);
    template <typename Test>
    bool einer(const Indizes& indizes, const ReferenzListe& refs, Umfang umfang, Test test) const;
    /// The same among the present ones.
    template <typename Test>
    bool einVorhandener(const Indizes& indizes, const ReferenzListe& refs, Test test) const;

    bool istVorhanden(const IdentifierSicht& feld) const { return feldStatus(feld) == FeldStatus::vorhanden; }
    bool istFuerAlleLfdNrGeprueft(const FeldReferenz& referenz) const;
    bool hatLuecke(const FeldReferenz& referenz) const;
    bool vergleichtZahlen(const ReferenzListe& refs) const;
    /// The highest last index that the references name, as a walk of their whole ranges would meet it.
    static int hoechsterMoeglicherIndex(const Indizes& indizes, const ReferenzListe& refs);
    QELRationalNumber zaehleWerte(const Indizes& indizes, const ReferenzListe& refs,
                                  const std::function<bool(const IdentifierSicht&)>& passt) const;
    QELDate getBereichsende(const IdentifierSicht& feld, const DatumsGrenze& grenze) const;
    DatumBereich getDatumBereich(const IdentifierSicht& feld) const;
    /// Shows every present value to `stoert`. Fails when that objects or when a field is not evaluable.
    Antwort keinWertStoert(const Indizes& indizes, const ReferenzListe& refs,
                           const std::function<bool(std::string_view)>& stoert) const;
    void ermittleDoppelteZeilen(const IndexBereich& zeilen, const ReferenzListe& refs, DoppelteZeilen& speicher) const;
};

template <typename Test>
bool RuntimeController::einer(const FeldReferenz& referenz, Test test) {
    for (FeldReferenzIterator lauf = referenz.iterator(); lauf.istGueltig();) {
        if (test(lauf.naechsterIdentifier())) return true;
    }
    return false;
}

template <typename Test>
bool RuntimeController::einer(const Indizes& indizes, const ReferenzListe& refs, Umfang umfang, Test test) const {
    for (const Referenz& referenz : refs) {
        if (referenz.istEinzeln()) {
            if (test(referenz.anUntergrenze(indizes))) return true;
            continue;
        }
        FeldReferenz bereich(referenz, indizes);
        if (umfang == Umfang::unterscheidbare) {
            bereich.begrenzeAufUnterscheidbare(pruefdaten_);
        } else if (umfang != Umfang::ganz) {
            begrenzeBereich(bereich, umfang == Umfang::freieBisDatenende);
        }
        if (umfang == Umfang::nurVorhandene) bereich.setzeIndexFilter(pruefdaten_);
        if (einer(bereich, test)) return true;
    }
    return false;
}

template <typename Test>
bool RuntimeController::einVorhandener(const Indizes& indizes, const ReferenzListe& refs, Test test) const {
    return einer(indizes, refs, Umfang::nurVorhandene,
                 [&](const IdentifierSicht& feld) { return istVorhanden(feld) && test(feld); });
}

}  // namespace tabrelrules_30_0
