#pragma once

#include <bitset>
#include <cstddef>
#include <vector>

#include "ruleruntime/engine/IdentifierSicht.h"
#include "ruleruntime/engine/IndexTabelle.h"

namespace tabrelrules_30_0 {

/// The identifiers of a partial run by field name, read as patterns in which beliebigerWert matches anything.
class RelevanteMuster {
public:
    void nimmAuf(const IIdentifier& muster);

    bool empty() const { return felder_.empty(); }

    /// Whether some pattern covers the identifier. The time does not grow with the number of patterns.
    bool findeRelevant(const IdentifierSicht& identifier) const;

    /// Whether some pattern of the field asks for a particular value at that position of [Usb, index 1, ...].
    bool legenFest(const Feldname& name, std::size_t position) const;

private:
    using Positionen = std::bitset<Indizes::kapazitaet>;

    struct Feld {
        IndexMenge muster;
        std::vector<Positionen> formen;  ///< the distinct sets of positions that a pattern fixes
    };

    NachFeldname<Feld> felder_;
};

/// As findeRelevant; without patterns (null) every identifier is relevant.
bool istImRelevantenSatz(const IdentifierSicht& identifier, const RelevanteMuster* muster);

}  // namespace tabrelrules_30_0
