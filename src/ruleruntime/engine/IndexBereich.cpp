/*
 * Computes the size of a range of index vectors, narrows its bounds and steps an iterator through
 * it. The iterator works on its own copy of the bounds, but the filter is shared by pointer and
 * must outlive it. With a filter, a step jumps over values that the data does not hold; without
 * one, it visits each value in turn.
 */
#include "ruleruntime/engine/IndexBereich.h"

#include <climits>
#include <cstdint>
#include <stdexcept>

#include "ruleruntime/engine/IdentifierIndex.h"

namespace tabrelrules_30_0 {
namespace {

constexpr int maxKombinationenOhneFilter = 100;

// Keeps both factors of a product within int, so that multiplying them cannot overflow 64 bits.
std::int64_t saettige(std::int64_t wert) {
    return std::clamp<std::int64_t>(wert, INT_MIN, INT_MAX);
}

// Both bounds count, so 1 to 3 gives 3. A lower bound above the upper one gives zero or less: 5 to
// 3 gives -1.
std::int64_t breite(int von, int bis) {
    return saettige(std::int64_t{bis} - von + 1);
}

}  // namespace

IndexBereich::IndexBereich(const Indizes& untergrenze, const Indizes& obergrenze, const IdentifierIndex* filter,
                           int platzhalterPosition)
    : untergrenze_(untergrenze), obergrenze_(obergrenze), filter_(filter), platzhalterPosition_(platzhalterPosition) {
    if (untergrenze.size() != obergrenze.size()) throw std::runtime_error("Indexbereich mit ungleich langen Grenzen");
}

int IndexBereich::anzahlKombinationen() const {
    std::int64_t produkt = 1;
    for (std::size_t p = 0; p < anzahlPositionen(); ++p) {
        produkt = saettige(produkt * breite(untergrenze_[p], obergrenze_[p]));
    }
    return static_cast<int>(produkt);
}

bool IndexBereich::zuVieleKombinationen() const {
    std::int64_t produkt = 1;
    for (std::size_t p = 0; p < anzahlPositionen() && produkt <= maxKombinationenOhneFilter; ++p) {
        // A width counts as at least 1, because the iterator yields the lower bound even of an
        // inverted range. The loop stops once the limit is passed, which also keeps the product
        // small.
        produkt *= std::max<std::int64_t>(1, breite(untergrenze_[p], obergrenze_[p]));
    }
    return produkt > maxKombinationenOhneFilter;
}

bool IndexBereich::begrenzeObergrenze(std::size_t position, int wert) {
    if (untergrenze_.at(position) == obergrenze_[position] || wert >= obergrenze_[position]) return false;
    // For bounds 2 and 9, the value 5 lowers the upper bound to 5, while 0 lowers it only to 2.
    obergrenze_[position] = std::max(wert, untergrenze_[position]);
    return true;
}

void IndexBereich::setzeUntergrenze(std::size_t position, int wert) {
    untergrenze_.setze(position, wert);
}

void IndexBereich::setzeObergrenze(std::size_t position, int wert) {
    obergrenze_.setze(position, wert);
}

void IndexBereich::setzeFilter(const IdentifierIndex& filter, int platzhalterPosition) {
    filter_ = &filter;
    platzhalterPosition_ = platzhalterPosition;
}

void IndexBereichIterator::schalteWeiter() {
    // From [1,3] in the range [1,1] to [2,3], the last position is at its bound and falls back to
    // 1, then the first moves up, which gives [2,1].
    for (std::size_t position = aktuell_.size(); position-- > 0;) {
        if (aktuell_[position] < bereich_.obergrenze_[position] && erhoehe(position)) return;
        aktuell_[position] = bereich_.untergrenze_[position];
    }
    gueltig_ = false;
}

bool IndexBereichIterator::erhoehe(std::size_t position) {
    ++aktuell_[position];
    return !bereich_.filter_ || pruefePraefix(position);
}

bool IndexBereichIterator::pruefePraefix(std::size_t position) {
    // The incremented value is only the least candidate: if the data holds 1 and 7 here, a step
    // from 1 asks for 2 and lands on 7.
    const std::optional<int> wert =
        bereich_.filter_->naechsterWert(Indizes(aktuell_.bis(position + 1)), bereich_.platzhalterPosition_);
    if (!wert || *wert > bereich_.obergrenze_[position]) return false;
    aktuell_[position] = *wert;
    return true;
}

}  // namespace tabrelrules_30_0
