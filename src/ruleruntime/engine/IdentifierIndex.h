#pragma once

#include <map>
#include <optional>
#include <set>

#include "ruleruntime/engine/Indizes.h"

namespace tabrelrules_30_0 {

/// Which prefixes of [Usb, index 1, ..., index n] occur in the data, whatever the field.
/// Queries fill a cache, so one index belongs to one thread.
class IdentifierIndex {
public:
    void fuegeHinzu(const Indizes& indizes);

    /// \param platzhalterPosition the index, counted without the Usb number, that may hold any value once the prefix
    ///        reaches beyond it; negative for none
    bool enthaelt(const Indizes& praefix, int platzhalterPosition) const;

    /// The smallest value, from the prefix's last one up, with which in last place the prefix occurs.
    std::optional<int> naechsterWert(Indizes praefix, int platzhalterPosition) const;

private:
    using Praefixe = std::set<Indizes, IndizesOrdnung>;

    const Praefixe& mitPlatzhalter(std::size_t position) const;

    Praefixe praefixe_;
    mutable std::map<std::size_t, Praefixe> mitPlatzhalter_;
};

}  // namespace tabrelrules_30_0
