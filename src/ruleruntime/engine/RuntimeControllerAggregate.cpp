/*
 * Sums, maxima, minima and sums of products over the fields of a rule are computed here, and doubt
 * about missing values is carried into the result. The public methods choose a combiner; an
 * Aggregat folds the numbers one after the other, and its ergebnis returns either the plain value
 * or one marked with the directions in which it may still move. A field that cannot be evaluated
 * makes the whole result nichtRelevant instead of being skipped.
 */
#include <vector>

#include "ruleruntime/engine/Pruefdaten.h"
#include "ruleruntime/engine/RuntimeController.h"

namespace tabrelrules_30_0 {

namespace {

using BedingungsOperatorHelper::Combiner;
using BedingungsOperatorHelper::MaxWertCombiner;
using BedingungsOperatorHelper::MinWertCombiner;
using BedingungsOperatorHelper::SummeCombiner;

/// An aggregate in the making.
class Aggregat {
public:
    explicit Aggregat(const Combiner& combiner) : combiner_(combiner) {}

    // leer_ goes to the combiner along with the start value, so that the first number can be told
    // from later ones; it may be cleared only after that call.
    void nimm(const QELRationalNumber& zahl) {
        wert_ = combiner_.kombiniere(wert_, zahl, leer_);
        leer_ = false;
    }

    /// \param unsicher whether further values may yet come
    QELRationalNumber ergebnis(bool unsicher) const {
        if (!unsicher) return wert_;
        // As long as no number has been taken, both directions stay open, whatever the combiner
        // says.
        return {wert_.getRationalNumber(), false, leer_ || combiner_.kannGroesserWerden(),
                leer_ || combiner_.kannKleinerWerden()};
    }

private:
    // Held by reference, so the combiner must outlive the aggregate.
    const Combiner& combiner_;
    QELRationalNumber wert_{RationalNumber()};
    bool leer_ = true;
};

QELRationalNumber aggregiereMenge(const Zahlenmenge& zahlen, const Combiner& combiner) {
    Aggregat aggregat(combiner);
    for (const QELRationalNumber& zahl : zahlen) aggregat.nimm(zahl);
    return aggregat.ergebnis(false);
}

}  // namespace

QELRationalNumber RuntimeController::summe(const Indizes& indizes, const ReferenzListe& refs) const {
    return aggregiere(indizes, refs, SummeCombiner());
}

QELRationalNumber RuntimeController::maxWert(const Indizes& indizes, const ReferenzListe& refs) const {
    return aggregiere(indizes, refs, MaxWertCombiner());
}

QELRationalNumber RuntimeController::minWert(const Indizes& indizes, const ReferenzListe& refs) const {
    return aggregiere(indizes, refs, MinWertCombiner());
}

QELRationalNumber RuntimeController::aggregiere(const Indizes& indizes, const ReferenzListe& refs,
                                                const Combiner& combiner) const {
    Aggregat aggregat(combiner);
    bool unsicher = false;
    // Returning true gives up the whole aggregation; an empty value is left out and only makes the
    // result unsicher.
    const auto nimm = [&](const IdentifierSicht& feld) {
        if (!istAuswertbar(feld)) return true;
        const std::string_view wert = pruefdaten_.getWert(feld);
        unsicher |= wert.empty();
        if (!wert.empty()) aggregat.nimm(QELRationalNumber(wert));
        return false;
    };
    for (const Referenz& referenz : refs) {
        FeldReferenz bereich(referenz, indizes);
        if (bereich.begrenzeLfdNr(pruefdaten_)) {
            if (!istFuerAlleLfdNrGeprueft(bereich)) return QELRationalNumber::nichtRelevant;
            unsicher = true;
        }
        unsicher |= begrenzeBereich(bereich, true);
        if (einer(bereich, nimm)) return QELRationalNumber::nichtRelevant;
    }
    return aggregat.ergebnis(unsicher);
}

QELRationalNumber RuntimeController::maxWertMenge(const Zahlenmenge& zahlen) {
    return aggregiereMenge(zahlen, MaxWertCombiner());
}

QELRationalNumber RuntimeController::minWertMenge(const Zahlenmenge& zahlen) {
    return aggregiereMenge(zahlen, MinWertCombiner());
}

QELRationalNumber RuntimeController::summeDerProdukte(const Indizes& indizes, const ReferenzListe& refs) const {
    std::vector<FeldReferenz> bereiche;
    bool unsicher = false;
    for (const Referenz& referenz : refs) unsicher |= begrenzeBereich(bereiche.emplace_back(referenz, indizes), true);

    const SummeCombiner addition;
    Aggregat aggregat(addition);
    // The iterators are fetched once all ranges are stored, since a growing vector moves its
    // elements. front() and back() need at least one reference; with more than two, those in
    // between affect only unsicher.
    FeldReferenzIterator erste = bereiche.front().iterator();
    FeldReferenzIterator letzte = bereiche.back().iterator();
    // Pairs are formed by position, and the loop ends with the shorter range: 3 fields against 2
    // give 2 products.
    while (erste.istGueltig() && letzte.istGueltig()) {
        const IdentifierSicht links = erste.naechsterIdentifier();
        const IdentifierSicht rechts = letzte.naechsterIdentifier();
        if (!istAuswertbar(links) || !istAuswertbar(rechts)) return QELRationalNumber::nichtRelevant;
        aggregat.nimm(getZahl(links) * getZahl(rechts));
    }
    return aggregat.ergebnis(unsicher);
}

}  // namespace tabrelrules_30_0
