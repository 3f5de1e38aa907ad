#include "ruleruntime/engine/IndexTabelle.h"

#include <numeric>

namespace tabrelrules_30_0 {
namespace {

constexpr std::size_t ersteGroesse = 4;

std::size_t streue(IndexMenge::Schluessel schluessel) {
    constexpr std::uint64_t goldenerSchnitt = 0x9E3779B97F4A7C15;
    std::uint64_t wert = 0;
    for (const int zahl : schluessel) {
        wert = (wert + static_cast<std::uint32_t>(zahl)) * goldenerSchnitt;
        wert ^= wert >> 32;
    }
    return wert;
}

}  // namespace

std::size_t IndexMenge::findeFach(Schluessel schluessel) const {
    const std::size_t maske = faecher_.size() - 1;
    for (std::size_t fach = streue(schluessel) & maske;; fach = (fach + 1) & maske) {
        if (faecher_[fach] == 0) return fach;
        const Schluessel belegt = (*this)[faecher_[fach] - 1];
        // For vectors this short, the call of memcmp behind std::equal costs more than the comparison.
        const auto [links, rechts] = std::mismatch(belegt.begin(), belegt.end(), schluessel.begin(), schluessel.end());
        if (links == belegt.end() && rechts == schluessel.end()) return fach;
    }
}

std::size_t IndexMenge::finde(Schluessel schluessel) const {
    if (empty()) return fehlt;
    const std::uint32_t inhalt = faecher_[findeFach(schluessel)];
    return inhalt == 0 ? fehlt : inhalt - 1;
}

std::pair<std::size_t, bool> IndexMenge::fuegeEin(Schluessel schluessel) {
    if (2 * size() >= faecher_.size()) wachse();
    std::uint32_t& inhalt = faecher_[findeFach(schluessel)];
    const bool neu = inhalt == 0;
    if (neu) {
        zahlen_.insert(zahlen_.end(), schluessel.begin(), schluessel.end());
        enden_.push_back(static_cast<std::uint32_t>(zahlen_.size()));
        inhalt = static_cast<std::uint32_t>(size());
    }
    return {inhalt - 1, neu};
}

void IndexMenge::wachse() {
    faecher_.assign(std::max(ersteGroesse, 2 * faecher_.size()), 0);
    for (std::uint32_t nummer = 0; nummer < size(); ++nummer) faecher_[findeFach((*this)[nummer])] = nummer + 1;
}

std::vector<std::size_t> IndexMenge::sortierteNummern() const {
    std::vector<std::size_t> nummern(size());
    std::iota(nummern.begin(), nummern.end(), 0);
    const auto kleiner = [this](std::size_t links, std::size_t rechts) {
        return std::ranges::lexicographical_compare((*this)[links], (*this)[rechts]);
    };
    if (!std::is_sorted(nummern.begin(), nummern.end(), kleiner)) std::sort(nummern.begin(), nummern.end(), kleiner);
    return nummern;
}

}  // namespace tabrelrules_30_0
