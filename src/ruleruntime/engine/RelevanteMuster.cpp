/*
 * Decides whether an identifier belongs to a partial run by looking it up among stored patterns.
 * nimmAuf records each pattern with its wildcards and the positions it fixes; findeRelevant blanks
 * the other positions and searches for an exact match, once for each distinct form.
 */
#include "ruleruntime/engine/RelevanteMuster.h"

#include <algorithm>

namespace tabrelrules_30_0 {

void RelevanteMuster::nimmAuf(const IIdentifier& muster) {
    const IndexVektor vektor = vollerIndexVektor(muster);
    Positionen form;
    for (std::size_t position = 0; position < std::min(vektor.size(), form.size()); ++position) {
        form[position] = vektor[position] != beliebigerWert;
    }
    Feld& feld = felder_[muster.getName()];
    feld.muster.fuegeEin(vektor);
    if (std::ranges::find(feld.formen, form) == feld.formen.end()) feld.formen.push_back(form);
}

bool RelevanteMuster::findeRelevant(const IdentifierSicht& identifier) const {
    const auto feld = felder_.find(identifier.name);
    if (feld == felder_.end()) return false;
    return std::ranges::any_of(feld->second.formen, [&](const Positionen& form) {
        // With the pattern [1, any, 3] the form fixes positions 0 and 2, so [1, 5, 3] is looked up
        // as [1, any, 3] and found.
        Indizes gesucht = identifier.indizes;
        for (std::size_t position = 0; position < gesucht.size(); ++position) {
            if (!form[position]) gesucht[position] = beliebigerWert;
        }
        return feld->second.muster.enthaelt(gesucht);
    });
}

bool RelevanteMuster::legenFest(const Feldname& name, std::size_t position) const {
    const auto feld = felder_.find(name);
    // test throws std::out_of_range for a position at or beyond the capacity of Indizes.
    return feld != felder_.end() &&
           std::ranges::any_of(feld->second.formen, [&](const Positionen& form) { return form.test(position); });
}

bool istImRelevantenSatz(const IdentifierSicht& identifier, const RelevanteMuster* muster) {
    return !muster || muster->findeRelevant(identifier);
}

}  // namespace tabrelrules_30_0
