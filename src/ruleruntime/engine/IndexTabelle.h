#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace tabrelrules_30_0 {

/// A hash set of short integer vectors, numbered from 0 in the order of their arrival.
/// A look-up takes constant time on average, whatever the size of the integers, and allocates nothing.
class IndexMenge {
public:
    using Schluessel = std::span<const int>;
    static constexpr std::size_t fehlt = SIZE_MAX;

    std::size_t size() const { return enden_.size(); }
    bool empty() const { return enden_.empty(); }

    /// The vector of that number; valid until the next insertion.
    Schluessel operator[](std::size_t nummer) const {
        return {zahlen_.data() + (nummer == 0 ? 0 : enden_[nummer - 1]), zahlen_.data() + enden_[nummer]};
    }

    /// The vector's number, or `fehlt`.
    std::size_t finde(Schluessel schluessel) const;
    bool enthaelt(Schluessel schluessel) const { return finde(schluessel) != fehlt; }

    /// The vector's number, and whether it is new.
    std::pair<std::size_t, bool> fuegeEin(Schluessel schluessel);

    /// Makes room for so many vectors in all.
    void reserviere(std::size_t anzahl);

    /// All numbers, ordered element by element by their vectors.
    std::vector<std::size_t> sortierteNummern() const;

private:
    /// The slot that holds the vector, or else the free one at which its search ends. There must be slots.
    std::size_t findeFach(Schluessel schluessel) const;

    std::vector<int> zahlen_;             ///< the vectors, one after the other
    std::vector<std::uint32_t> enden_;    ///< where each of them ends
    std::vector<std::uint32_t> faecher_;  ///< a vector's number plus 1, or 0; at most half full
};

/// An IndexMenge with a value for each vector. Pointers to values are valid until the next insertion.
template <typename Wert>
class IndexTabelle {
public:
    const IndexMenge& schluessel() const { return schluessel_; }
    Wert& wert(std::size_t nummer) { return werte_[nummer]; }

    void reserviere(std::size_t anzahl) {
        schluessel_.reserviere(anzahl);
        werte_.reserve(anzahl);
    }

    /// Null when there is no entry.
    const Wert* finde(IndexMenge::Schluessel schluessel) const {
        const std::size_t nummer = schluessel_.finde(schluessel);
        return nummer == IndexMenge::fehlt ? nullptr : &werte_[nummer];
    }

    /// The entry, value-initialised when it is new, and whether it is.
    std::pair<Wert&, bool> fuegeEin(IndexMenge::Schluessel schluessel) {
        const auto [nummer, neu] = schluessel_.fuegeEin(schluessel);
        if (neu) werte_.emplace_back();
        return {werte_[nummer], neu};
    }

    Wert& operator[](IndexMenge::Schluessel schluessel) { return fuegeEin(schluessel).first; }

private:
    IndexMenge schluessel_;
    std::vector<Wert> werte_;
};

}  // namespace tabrelrules_30_0
