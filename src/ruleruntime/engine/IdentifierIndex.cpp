/*
 * Stores the non-empty prefixes of each added vector in one ordered set and answers from it which
 * value comes next in last place. Adding a vector drops the cached placeholder sets, and queries
 * rebuild them from the main set on demand.
 */
#include "ruleruntime/engine/IdentifierIndex.h"

namespace tabrelrules_30_0 {

void IdentifierIndex::fuegeHinzu(const Indizes& indizes) {
    mitPlatzhalter_.clear();
    for (std::size_t laenge = indizes.size(); laenge > 0; --laenge) {
        // Goes from long to short: a prefix that is already there came with all its shorter ones,
        // so the rest can be skipped.
        if (!praefixe_.emplace(indizes.bis(laenge)).second) break;
    }
}

bool IdentifierIndex::enthaelt(const Indizes& praefix, int platzhalterPosition) const {
    return !praefix.empty() && naechsterWert(praefix, platzhalterPosition) == praefix.back();
}

std::optional<int> IdentifierIndex::naechsterWert(Indizes praefix, int platzhalterPosition) const {
    const Praefixe* praefixe = &praefixe_;
    if (platzhalterPosition >= 0) {
        const std::size_t position = static_cast<std::size_t>(platzhalterPosition) + 1;
        // Only a position before the last is opened, because the last one holds the value that is
        // searched for.
        if (praefix.size() > position + 1) praefix[position] = perSchluessel;
        if (praefix.size() > position && praefix[position] == perSchluessel) praefixe = &mitPlatzhalter(position);
    }
    // Vectors of equal length lie together in value order: with [1,2] and [1,5] stored, [1,3]
    // finds [1,5] and yields 5.
    const auto treffer = praefixe->lower_bound(praefix);
    if (treffer == praefixe->end() || treffer->size() != praefix.size()) return std::nullopt;
    if (!std::equal(praefix.begin(), praefix.end() - 1, treffer->begin())) return std::nullopt;
    return treffer->back();
}

const IdentifierIndex::Praefixe& IdentifierIndex::mitPlatzhalter(std::size_t position) const {
    const auto [eintrag, neu] = mitPlatzhalter_.try_emplace(position);
    if (neu) {
        for (Indizes praefix : praefixe_) {
            if (praefix.size() <= position) continue;
            praefix[position] = perSchluessel;
            eintrag->second.insert(praefix);
        }
    }
    return eintrag->second;
}

}  // namespace tabrelrules_30_0
