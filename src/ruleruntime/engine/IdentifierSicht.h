#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "ruleruntime/engine/Indizes.h"
#include "ruleruntime/interfaces/IdentifierImpl.h"

namespace tabrelrules_30_0 {

/// A borrowed field name with its hash, so that a name which is looked up for every sheet is hashed only once.
struct Feldname {
    Feldname() = default;
    Feldname(std::string_view name) : text(name), hash(std::hash<std::string_view>()(name)) {}
    Feldname(const std::string& name) : Feldname(std::string_view(name)) {}
    Feldname(const char* name) : Feldname(std::string_view(name)) {}
    Feldname(std::string_view name, std::size_t bekannterHash) : text(name), hash(bekannterHash) {}

    std::string_view text;
    std::size_t hash = 0;
};

struct FeldnameHash {
    using is_transparent = void;
    std::size_t operator()(const Feldname& name) const { return name.hash; }
};

struct FeldnameGleich {
    using is_transparent = void;
    bool operator()(const Feldname& links, const Feldname& rechts) const { return links.text == rechts.text; }
    bool operator()(const Feldname& links, const std::string& rechts) const { return links.text == rechts; }
    bool operator()(const std::string& links, const Feldname& rechts) const { return links == rechts.text; }
    bool operator()(const std::string& links, const std::string& rechts) const { return links == rechts; }
};

/// A map from field name that can be searched by Feldname.
template <typename Wert>
using NachFeldname = std::unordered_map<std::string, Wert, FeldnameHash, FeldnameGleich>;

/// An identifier as rules name it, in a form that costs no allocation.
/// Borrows its texts from the IdentifierImpl or the field reference that it was made from.
struct IdentifierSicht {
    IdentifierSicht(Feldname feld, const Indizes& position, std::string_view kategorie = {},
                    IdentifierReferenz schluessel = {})
        : name(feld), indizes(position), kategoriename(kategorie), referenz(std::move(schluessel)) {}

    IdentifierSicht(const IdentifierImpl& identifier)
        : IdentifierSicht(identifier.getName(), Indizes(identifier.getLfdNr(), identifier.getIndices()),
                          identifier.getKategoriename(), identifier.getReferenz()) {}

    IdentifierImpl kopie() const {
        return {std::string(name.text), indizes.alsVektor(), std::string(kategoriename), referenz};
    }

    Feldname name;
    Indizes indizes;  ///< with the Usb number in front
    std::string_view kategoriename;
    IdentifierReferenz referenz;
};

}  // namespace tabrelrules_30_0
