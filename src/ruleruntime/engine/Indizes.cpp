/*
 * Holds the error exits of the index vector and the order in which sets of such vectors are
 * sorted.
 */
#include "ruleruntime/engine/Indizes.h"

#include <stdexcept>

#include "util/Concat.h"

namespace tabrelrules_30_0 {

using zorv::util::concat;

void Indizes::werfeZuLang() {
    throw std::runtime_error(concat("Indexvektor mit mehr als ", kapazitaet, " Positionen"));
}

void Indizes::werfeFehlendePosition(std::size_t position) {
    // back() on an empty vector arrives here with the largest std::size_t, which the cast shows as
    // -1.
    throw std::runtime_error(concat("Indexvektor ohne Position ", static_cast<int>(position)));
}

bool vergleicheIndizes(std::span<const int> links, std::span<const int> rechts) {
    // Length decides first, so [2] comes before [1,1]. IdentifierIndex relies on this to find
    // prefixes of one length side by side.
    if (links.size() != rechts.size()) return links.size() < rechts.size();
    return std::lexicographical_compare(links.begin(), links.end(), rechts.begin(), rechts.end());
}

}  // namespace tabrelrules_30_0
