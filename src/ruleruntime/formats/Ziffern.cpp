/*
 * Computes the weighted sums, remainders and check digits that number rules are built from. Text
 * that isDigits rejects leaves the view empty, so a caller's test of size() covers length and
 * content at once.
 */
#include "ruleruntime/formats/Ziffern.h"

#include "util/Strings.h"

namespace tabrelrules_30_0 {

Ziffern::Ziffern(std::string_view text) {
    if (zorv::util::isDigits(text)) text_ = text;
}

int Ziffern::zahl(std::size_t erste, std::size_t letzte) const {
    int wert = 0;
    for (std::size_t stelle = erste; stelle <= letzte; ++stelle) wert = wert * 10 + (*this)[stelle];
    return wert;
}

int Ziffern::rest(int teiler) const {
    int wert = 0;
    // Reducing at each step keeps the value small, so numbers too long for an int work too.
    for (std::size_t stelle = 1; stelle <= size(); ++stelle) wert = (wert * 10 + (*this)[stelle]) % teiler;
    return wert;
}

int Ziffern::summe(std::initializer_list<int> gewichte) const {
    int wert = 0;
    std::size_t stelle = 0;
    for (const int gewicht : gewichte) wert += gewicht * (*this)[++stelle];
    return wert;
}

int Ziffern::luhnSumme(std::size_t anzahl) const {
    int wert = 0;
    for (std::size_t stelle = 1; stelle <= anzahl; ++stelle) {
        const int ziffer = (*this)[stelle];
        // Parity counts from the right end: of three digits, the third and first are doubled. A 7
        // counts as 1 + 4 = 5.
        wert += (anzahl - stelle) % 2 == 0 ? doppelteQuersumme(ziffer) : ziffer;
    }
    return wert;
}

bool Ziffern::hatLuhnPruefziffer() const {
    return (*this)[size()] == ergaenzungAuf10(luhnSumme(size() - 1));
}

bool Ziffern::hatMod11_10Pruefziffer() const {
    int produkt = 10;
    for (std::size_t stelle = 1; stelle < size(); ++stelle) {
        const int wert = (produkt + (*this)[stelle]) % 10;
        // Taking 0 as 10 keeps the product from 1 to 10, so it never sticks at 0.
        produkt = 2 * (wert == 0 ? 10 : wert) % 11;
    }
    return (*this)[size()] == (11 - produkt) % 10;
}

}  // namespace tabrelrules_30_0
