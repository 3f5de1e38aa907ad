#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

#include "ruleruntime/interfaces/IIdentifier.h"

namespace tabrelrules_30_0 {

/// In a form's own lists: any index, or the one that the rule is at.
inline constexpr int jederIndex = -1;
/// The index at this position is the row whose key field holds a given value.
inline constexpr int perSchluessel = -4;

/// A rule's index vector [Usb, index 1, ..., index n], held in place so that copying it allocates nothing.
/// Throws std::runtime_error when it is to grow beyond `kapazitaet`, far deeper than any form nests.
class Indizes {
public:
    static constexpr std::size_t kapazitaet = 15;

    Indizes() = default;
    Indizes(std::initializer_list<int> werte) { haengeAn(werte); }
    Indizes(const IndexVektor& werte) { haengeAn(werte); }
    explicit Indizes(std::span<const int> werte) { haengeAn(werte); }
    Indizes(int usb, std::span<const int> indices) : Indizes{usb} { haengeAn(indices); }

    std::size_t size() const { return anzahl_; }
    bool empty() const { return anzahl_ == 0; }
    const int* data() const { return werte_.data(); }
    const int* begin() const { return data(); }
    const int* end() const { return data() + anzahl_; }
    int operator[](std::size_t position) const { return werte_[position]; }
    int& operator[](std::size_t position) { return werte_[position]; }

    /// These three throw std::runtime_error for a position that the vector does not have.
    int at(std::size_t position) const {
        if (position >= anzahl_) werfeFehlendePosition(position);
        return werte_[position];
    }
    void setze(std::size_t position, int wert) {
        if (position >= anzahl_) werfeFehlendePosition(position);
        werte_[position] = wert;
    }
    int back() const { return at(size() - 1); }

    void push_back(int wert) {
        if (anzahl_ == kapazitaet) werfeZuLang();
        werte_[anzahl_++] = wert;
    }

    /// The positions before `ende`, and those from `anfang` on, as far as the vector has them.
    std::span<const int> bis(std::size_t ende) const { return {data(), std::min(ende, size())}; }
    std::span<const int> ab(std::size_t anfang) const { return {data() + std::min(anfang, size()), end()}; }

    IndexVektor alsVektor() const { return {begin(), end()}; }

    bool operator==(const Indizes& andere) const { return std::equal(begin(), end(), andere.begin(), andere.end()); }

private:
    void haengeAn(std::span<const int> werte) {
        for (const int wert : werte) push_back(wert);
    }
    [[noreturn]] static void werfeZuLang();
    [[noreturn]] static void werfeFehlendePosition(std::size_t position);

    std::array<int, kapazitaet> werte_{};
    unsigned anzahl_ = 0;
};

/// Whether the left vector comes first: the shorter one does, else the first position that differs decides.
bool vergleicheIndizes(std::span<const int> links, std::span<const int> rechts);

struct IndizesOrdnung {
    bool operator()(const Indizes& links, const Indizes& rechts) const { return vergleicheIndizes(links, rechts); }
};

}  // namespace tabrelrules_30_0
