/*
 * Compares identifiers, builds index vectors with the Usb number in front, and cuts paths into
 * pieces. The vectors are fresh copies, whereas the path pieces are views that last no longer than
 * the text passed in.
 */
#include "ruleruntime/interfaces/IIdentifier.h"

#include <algorithm>
#include <stdexcept>

namespace tabrelrules_30_0 {

std::strong_ordering vergleicheIdentifier(const IIdentifier& links, const IIdentifier& rechts) {
    // A later criterion counts only on a tie: Usb 1 with {9} sorts before Usb 2 with {1}.
    if (const auto ordnung = links.getName() <=> rechts.getName(); std::is_neq(ordnung)) return ordnung;
    if (const auto ordnung = links.getLfdNr() <=> rechts.getLfdNr(); std::is_neq(ordnung)) return ordnung;
    return links.getIndices() <=> rechts.getIndices();
}

IndexVektor vollerIndexVektor(const IIdentifier& identifier) {
    const IndexVektor& indices = identifier.getIndices();
    // Fills every place with the Usb number, then overwrites all but the first: Usb 2 with {1, 4}
    // becomes {2, 2, 2}, then {2, 1, 4}.
    IndexVektor voll(indices.size() + 1, identifier.getLfdNr());
    std::copy(indices.begin(), indices.end(), voll.begin() + 1);
    return voll;
}

IndexVektor vollerIndexVektorOhneLetzten(const IIdentifier& identifier) {
    IndexVektor voll = vollerIndexVektor(identifier);
    // The Usb number stays even when there are no indices, so the result is never empty.
    if (voll.size() > 1) voll.pop_back();
    return voll;
}

int letzterIndex(const IIdentifier& identifier) {
    const IndexVektor& indices = identifier.getIndices();
    if (indices.empty()) throw std::runtime_error("Identifier ohne Index: " + identifier.getName());
    return indices.back();
}

bool indicesGleichAb(const IndexVektor& links, const IndexVektor& rechts, std::size_t start) {
    // Two empty vectors do not agree, even from 0.
    if (links.size() != rechts.size() || start >= links.size()) return false;
    const auto versatz = static_cast<std::ptrdiff_t>(start);
    return std::equal(links.begin() + versatz, links.end(), rechts.begin() + versatz);
}

std::string_view ersterPfadteil(std::string_view pfad) {
    if (!pfad.starts_with('/')) return {};
    pfad.remove_prefix(1);
    // For "/a" find() gives npos, and substr() then takes the whole rest, "a".
    return pfad.substr(0, pfad.find('/'));
}

std::string_view letzterPfadteil(std::string_view pfad) {
    const std::size_t trenner = pfad.rfind('/');
    return trenner == std::string_view::npos ? std::string_view() : pfad.substr(trenner + 1);
}

std::string_view pfadOhneLetztenTeil(std::string_view pfad) {
    const std::size_t trenner = pfad.rfind('/');
    // "/a" gives an empty text, just like a path without a slash.
    return trenner == std::string_view::npos ? std::string_view() : pfad.substr(0, trenner);
}

}  // namespace tabrelrules_30_0
