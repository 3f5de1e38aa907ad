#pragma once

#include <cstddef>

#include "ruleruntime/engine/Indizes.h"

namespace tabrelrules_30_0 {

class IdentifierIndex;
class IndexBereichIterator;

/// As a placeholder position: none.
inline constexpr int ohnePlatzhalter = -1;

/// All index vectors between two bounds, both included.
///
///     for (auto lauf = IndexBereich({1, 1, 1}, {maxLfdNr, 1, 1}).begin(); lauf.istGueltig();) {
///         const Indizes indizes = lauf.naechsterIndex();
class IndexBereich {
public:
    /// Throws std::runtime_error for bounds of different lengths.
    /// \param filter lets iterators skip what the data does not hold; borrowed, may be null
    /// \param platzhalterPosition the index, counted without the Usb number, at which the filter accepts any value
    IndexBereich(const Indizes& untergrenze, const Indizes& obergrenze, const IdentifierIndex* filter = nullptr,
                 int platzhalterPosition = ohnePlatzhalter);

    /// The iterator has its own copy of the range.
    IndexBereichIterator begin() const;

    const Indizes& getUntergrenze() const { return untergrenze_; }
    const Indizes& getObergrenze() const { return obergrenze_; }
    int getErsteUntergrenze() const { return untergrenze_.at(0); }
    int getErsteObergrenze() const { return obergrenze_.at(0); }
    std::size_t anzahlPositionen() const { return untergrenze_.size(); }

    /// The product of the positions' widths. Saturates at the limits of int.
    int anzahlKombinationen() const;
    /// Whether there are so many that a filter pays.
    bool zuVieleKombinationen() const;

    /// Lowers an upper bound to the value, but not below the lower bound.
    /// False, and nothing changes, when the position is fixed or its bound is not above the value.
    bool begrenzeObergrenze(std::size_t position, int wert);
    void setzeUntergrenze(std::size_t position, int wert);
    void setzeObergrenze(std::size_t position, int wert);
    void setzeFilter(const IdentifierIndex& filter, int platzhalterPosition);

private:
    friend class IndexBereichIterator;

    Indizes untergrenze_;
    Indizes obergrenze_;
    const IdentifierIndex* filter_;
    int platzhalterPosition_;
};

/// Walks a range like an odometer, the last position fastest. The lower bound always comes first, even when it is
/// above the upper bound or not in the data. A filter vouches only for the positions up to the one that was stepped.
class IndexBereichIterator {
public:
    explicit IndexBereichIterator(const IndexBereich& bereich) : bereich_(bereich), aktuell_(bereich.untergrenze_) {}

    bool istGueltig() const { return gueltig_; }

    /// The current vector; then the iterator steps on.
    Indizes naechsterIndex() {
        const Indizes ergebnis = aktuell_;
        schalteWeiter();
        return ergebnis;
    }

private:
    void schalteWeiter();
    bool erhoehe(std::size_t position);
    /// Moves the position up to the next value that the data holds below the positions before it; false for none.
    bool pruefePraefix(std::size_t position);

    IndexBereich bereich_;
    Indizes aktuell_;
    bool gueltig_ = true;
};

inline IndexBereichIterator IndexBereich::begin() const {
    return IndexBereichIterator(*this);
}

}  // namespace tabrelrules_30_0
