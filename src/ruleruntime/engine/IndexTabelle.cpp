#include "ruleruntime/engine/IndexTabelle.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace tabrelrules_30_0 {
namespace {

/// The slots that a vector tries, one after the other, in a table whose size is a power of two.
class Suchfolge {
public:
    Suchfolge(IndexMenge::Schluessel schluessel, std::size_t groesse) : maske_(groesse - 1) {
        constexpr std::uint64_t goldenerSchnitt = 0x9E3779B97F4A7C15;
        const int ueberzaehligeBits = 64 - std::countr_zero(groesse);
        std::uint64_t hash = 0;
        for (std::size_t i = schluessel.size(); i-- > 0;) {
            const auto zahl = static_cast<std::uint32_t>(schluessel[i]);
            // The first number is only added: a walk through the sheets is then a walk through memory.
            fach_ = ((hash >> ueberzaehligeBits) + zahl) & maske_;
            hash = (hash + zahl) * goldenerSchnitt;
        }
        // A step of its own keeps numbers that crowd one region from forming long runs.
        schritt_ = (hash >> ueberzaehligeBits) | 1;
    }

    std::size_t fach() const { return fach_; }
    void weiter() { fach_ = (fach_ + schritt_) & maske_; }

private:
    std::size_t maske_;
    std::size_t fach_ = 0;
    std::size_t schritt_;
};

}  // namespace

std::size_t IndexMenge::findeFach(Schluessel schluessel) const {
    Suchfolge folge(schluessel, faecher_.size());
    for (; faecher_[folge.fach()] != 0; folge.weiter()) {
        const Schluessel belegt = (*this)[faecher_[folge.fach()] - 1];
        // For vectors this short, the call of memcmp behind std::equal costs more than the comparison.
        const auto [links, rechts] = std::mismatch(belegt.begin(), belegt.end(), schluessel.begin(), schluessel.end());
        if (links == belegt.end() && rechts == schluessel.end()) break;
    }
    return folge.fach();
}

std::size_t IndexMenge::finde(Schluessel schluessel) const {
    if (empty()) return fehlt;
    const std::uint32_t inhalt = faecher_[findeFach(schluessel)];
    return inhalt == 0 ? fehlt : inhalt - 1;
}

std::pair<std::size_t, bool> IndexMenge::fuegeEin(Schluessel schluessel) {
    if (2 * size() >= faecher_.size()) reserviere(size() + 1);
    std::uint32_t& inhalt = faecher_[findeFach(schluessel)];
    const bool neu = inhalt == 0;
    if (neu) {
        zahlen_.insert(zahlen_.end(), schluessel.begin(), schluessel.end());
        enden_.push_back(static_cast<std::uint32_t>(zahlen_.size()));
        inhalt = static_cast<std::uint32_t>(size());
    }
    return {inhalt - 1, neu};
}

void IndexMenge::reserviere(std::size_t anzahl) {
    if (2 * anzahl <= faecher_.size()) return;
    faecher_.assign(std::bit_ceil(2 * anzahl), 0);
    for (std::uint32_t nummer = 0; nummer < size(); ++nummer) faecher_[findeFach((*this)[nummer])] = nummer + 1;
}

std::vector<std::size_t> IndexMenge::sortierteNummern() const {
    std::vector<std::size_t> nummern(size());
    std::iota(nummern.begin(), nummern.end(), 0);
    const auto kleiner = [this](std::size_t links, std::size_t rechts) {
        return std::ranges::lexicographical_compare((*this)[links], (*this)[rechts]);
    };
    if (!std::ranges::is_sorted(nummern, kleiner)) std::ranges::sort(nummern, kleiner);
    return nummern;
}

}  // namespace tabrelrules_30_0
