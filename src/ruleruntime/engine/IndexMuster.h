#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>

#include "ruleruntime/engine/Indizes.h"
#include "ruleruntime/interfaces/IdentifierImpl.h"

namespace tabrelrules_30_0 {

/// A field of a form's own lists, where jederIndex may stand for the Usb number and for any of the indices.
struct IndexMuster {
    /// From "2920001[-1][1,1]", or from "2920001[1,1]" with the Usb number 1.
    /// Throws boost::bad_lexical_cast for a piece that is no integer.
    static IndexMuster ausText(std::string_view text);

    /// The positions of the indices that hold jederIndex.
    std::set<std::size_t> platzhalterPositionen() const;

    /// The identifier with those positions taken from `werte`, as far as that has them.
    /// It has the given Usb number only when the pattern's is open and the given one is not 0; else none.
    IdentifierImpl zuIdentifier(const IndexVektor& werte, int usb) const;

    std::string name;
    IndexVektor indices;
    int lfdNr = 1;
};

/// Appends the integers of a list separated by ",". Throws boost::bad_lexical_cast for a piece that is none.
void parseIndexListe(std::string_view text, IndexVektor& indices);

}  // namespace tabrelrules_30_0
