#pragma once

#include <algorithm>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ruleruntime/engine/IndexMuster.h"
#include "ruleruntime/meta/DatenImpl.h"
#include "ruleruntime/meta/prefill/Einfuelldaten.h"
#include "util/Concat.h"

// Identifiers written as "name[1,2]", or as "name[7][1,2]" with the Usb number 7.
namespace tabrelrules_30_0 {

using Texts = std::vector<std::string>;

inline IdentifierImpl identifierOf(std::string_view text) {
    const IndexMuster muster = IndexMuster::ausText(text);
    return {muster.name, muster.indices, std::ranges::count(text, '[') == 2 ? muster.lfdNr : ohneUsb};
}

inline std::string textOf(const IIdentifier& identifier) {
    std::string text = identifier.getName();
    if (identifier.getLfdNr() != ohneUsb) zorv::util::append(text, '[', identifier.getLfdNr(), ']');
    char separator = '[';
    for (const int index : identifier.getIndices()) zorv::util::append(text, std::exchange(separator, ','), index);
    return text + ']';
}

/// Of a range of identifiers, in its order.
template <typename Identifiers>
Texts textsOf(const Identifiers& identifiers) {
    Texts texts;
    for (const IIdentifier& identifier : identifiers) texts.push_back(textOf(identifier));
    return texts;
}

/// Sorted.
inline Texts textsOf(const IdentifierMenge& identifiers) {
    Texts texts;
    for (const IIdentifier* identifier : identifiers) texts.push_back(textOf(*identifier));
    std::sort(texts.begin(), texts.end());
    return texts;
}

/// From entries such as "name[1,2]=value".
inline DatenImpl datenOf(const Texts& entries) {
    DatenImpl daten;
    for (const std::string& entry : entries) {
        const std::size_t equals = entry.find('=');
        daten.setWert(identifierOf(entry.substr(0, equals)), entry.substr(equals + 1));
    }
    return daten;
}

inline Texts entriesOf(const IDaten& daten) {
    Texts entries;
    for (const auto entry = daten.createIterator(); entry->istGueltig(); entry->weiter()) {
        entries.push_back(textOf(entry->getIdentifier()) + '=' + entry->getWert());
    }
    return entries;
}

inline Texts entriesOf(const IdentifierMap& map) {
    Texts entries;
    for (const auto& [identifier, value] : map) entries.push_back(textOf(*identifier) + '=' + value);
    return entries;
}

/// Keeps the identifiers that an IdentifierMenge borrows.
class IdentifierStore {
public:
    IdentifierMenge mengeOf(const Texts& texts) {
        IdentifierMenge menge;
        for (const std::string& text : texts) menge.insert(&identifiers_.emplace_back(identifierOf(text)));
        return menge;
    }

private:
    std::deque<IdentifierImpl> identifiers_;
};

}  // namespace tabrelrules_30_0
