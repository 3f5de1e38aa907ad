/*
 * Counts fields, rows and indices, and tells with each count whether it may still grow. The walks
 * over references keep a tally and give up with `nichtRelevant` once they meet a field that cannot
 * be evaluated. At the end they compare the tally with what is possible, or look at the gaps they
 * noted, and `anzahl` packs both facts into the result. Counts over a whole container or over all
 * Usb numbers are refused in a partial check.
 */
#include <algorithm>
#include <cstdint>

#include "ruleruntime/engine/Pruefdaten.h"
#include "ruleruntime/engine/RuntimeController.h"

namespace tabrelrules_30_0 {
namespace {

QELRationalNumber anzahl(int wert, bool kannGroesserWerden) {
    return {wert, false, kannGroesserWerden};
}

}  // namespace

int RuntimeController::getMaxLfdNr() const {
    return pruefdaten_.getMaxLfdNr();
}

int RuntimeController::getMaxIndex(int nummer) const {
    // The guard keeps a negative number from turning into a huge unsigned one. zeileDoppelt relies
    // on it: for position 0 it asks for -1 and gets 1.
    return nummer < 0 ? 1 : pruefdaten_.getMaxIndex(static_cast<std::size_t>(nummer));
}

int RuntimeController::getMaxLetzterIndex() const {
    return pruefdaten_.getMaxLetzterIndex();
}

QELRationalNumber RuntimeController::anzahlInstanzen(std::string_view container, int lfdNr) const {
    if (istTeilpruefung()) return QELRationalNumber::nichtRelevant;
    return anzahl(pruefdaten_.anzahlErsterIndizes(container, lfdNr), true);
}

QELRationalNumber RuntimeController::anzahlUsb() const {
    return istTeilpruefung() ? QELRationalNumber::nichtRelevant : anzahl(pruefdaten_.getAnzahlLfdNr(), true);
}

// Counts the present fields and sets them against all fields the references can reach. With five
// possible and three filled the result is 3 and may grow; with all five filled it is final. A gap
// in the range itself, or a part not covered by a partial check, makes the count meaningless.
QELRationalNumber RuntimeController::anzahlGefuellterFelder(const Indizes& indizes, const ReferenzListe& refs) const {
    int gefuellt = 0;
    std::int64_t moeglich = 0;
    const auto zaehle = [&](const IdentifierSicht& feld) {
        const FeldStatus status = feldStatus(feld);
        if (status == FeldStatus::vorhanden) ++gefuellt;
        return status == FeldStatus::nichtAuswertbar;
    };
    for (const Referenz& referenz : refs) {
        FeldReferenz bereich(referenz, indizes);
        if (hatLuecke(bereich) || (istTeilpruefung() && bereich.istNichtAbgedeckt(pruefdaten_))) {
            return QELRationalNumber::nichtRelevant;
        }
        // Must be added before the range is narrowed: the combinations cut off below still belong
        // to what could be filled.
        moeglich += bereich.anzahlKombinationen();
        begrenzeBereich(bereich, true);
        bereich.setzeIndexFilter(pruefdaten_);
        if (einer(bereich, zaehle)) return QELRationalNumber::nichtRelevant;
    }
    return anzahl(gefuellt, gefuellt < moeglich);
}

QELRationalNumber RuntimeController::anzahlGefuellterZeilen(const Indizes& indizes,
                                                            const ReferenzGruppen& gruppen) const {
    int gefuellt = 0;
    std::int64_t moeglich = 0;
    for (const ReferenzListe& glieder : gruppen) {
        FeldReferenzGruppe gruppe(glieder, indizes);
        if (istTeilpruefung() && gruppe.istNichtAbgedeckt(pruefdaten_)) return QELRationalNumber::nichtRelevant;
        moeglich += gruppe.anzahlKombinationen();
        gruppe.begrenzeAufDaten(pruefdaten_, freieDimensionen_);
        // An identifier with an empty name marks the end of the group.
        for (auto feld = gruppe.naechsterIdentifier(); !feld.name.text.empty(); feld = gruppe.naechsterIdentifier()) {
            const FeldStatus status = feldStatus(feld);
            if (status == FeldStatus::nichtAuswertbar) return QELRationalNumber::nichtRelevant;
            if (status == FeldStatus::fehlt) continue;
            ++gefuellt;
            // One present field is enough for a row. Moving on to the next leading index keeps
            // further fields of the same row from being counted again.
            gruppe.naechsterLeitindex();
        }
    }
    return anzahl(gefuellt, gefuellt < moeglich);
}

QELRationalNumber RuntimeController::anzahlWert(std::string_view wert, const Indizes& indizes,
                                                const ReferenzListe& refs) const {
    // Compares the text character by character, whereas the overload for numbers compares by
    // numeric value.
    return zaehleWerte(indizes, refs, [&](const IdentifierSicht& feld) { return getWertText(feld) == wert; });
}

QELRationalNumber RuntimeController::anzahlWert(const QELRationalNumber& wert, const Indizes& indizes,
                                                const ReferenzListe& refs) const {
    return zaehleWerte(indizes, refs, [&](const IdentifierSicht& feld) { return getZahl(feld) == wert; });
}

// Counts the present fields that `passt` accepts. Here the count may grow because of gaps, not
// because it is below the possible number: a present value that does not match is settled. Looking
// for 1, the values 1, 2, 2 give a final 1, while 1, 2 and a gap give a 1 that may grow.
QELRationalNumber RuntimeController::zaehleWerte(const Indizes& indizes, const ReferenzListe& refs,
                                                 const std::function<bool(const IdentifierSicht&)>& passt) const {
    int treffer = 0;
    bool unsicher = false;
    const auto zaehle = [&](const IdentifierSicht& feld) {
        const FeldStatus status = feldStatus(feld);
        if (status == FeldStatus::vorhanden && passt(feld)) ++treffer;
        unsicher |= status == FeldStatus::fehlt;
        return status == FeldStatus::nichtAuswertbar;
    };
    for (const Referenz& referenz : refs) {
        FeldReferenz bereich(referenz, indizes);
        if (hatLuecke(bereich)) return QELRationalNumber::nichtRelevant;
        // Fields cut off by the narrowing are not walked, so its result has to stand in for the
        // gaps that `zaehle` would have seen.
        unsicher |= begrenzeBereich(bereich, true);
        if (einer(bereich, zaehle)) return QELRationalNumber::nichtRelevant;
    }
    return anzahl(treffer, unsicher);
}

QELRationalNumber RuntimeController::hoechsterGefuellterIndex(const Indizes& indizes, const ReferenzListe& refs) const {
    int gefuellt = 0;
    const bool nichtAuswertbar = einer(indizes, refs, Umfang::unterscheidbare, [&](const IdentifierSicht& feld) {
        const FeldStatus status = feldStatus(feld);
        // Takes the last index, so each field needs at least one. If no field is present, the
        // result stays 0.
        if (status == FeldStatus::vorhanden) gefuellt = std::max(gefuellt, feld.indizes.back());
        return status == FeldStatus::nichtAuswertbar;
    });
    if (nichtAuswertbar) return QELRationalNumber::nichtRelevant;
    // With rows 1 and 4 filled and 6 possible, the result is 4 and may grow; once row 6 is filled
    // nothing higher can follow.
    return anzahl(gefuellt, gefuellt < hoechsterMoeglicherIndex(indizes, refs));
}

int RuntimeController::hoechsterMoeglicherIndex(const Indizes& indizes, const ReferenzListe& refs) {
    int hoechster = 0;
    for (const Referenz& referenz : refs) {
        // A single reference stands for one field, so its lower bound is all there is to look at.
        if (referenz.istEinzeln()) {
            hoechster = std::max(hoechster, referenz.anUntergrenze(indizes).indizes.back());
            continue;
        }
        // A walk ends on the upper bounds, or on the lower ones where those lie above.
        const FeldReferenz bereich(referenz, indizes);
        const IndexBereich& grenzen = bereich.getBereich();
        hoechster = std::max({hoechster, grenzen.getUntergrenze().back(), grenzen.getObergrenze().back()});
    }
    return hoechster;
}

}  // namespace tabrelrules_30_0
