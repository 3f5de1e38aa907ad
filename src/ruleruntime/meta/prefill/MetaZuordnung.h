#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ruleruntime/interfaces/IMetaEntity.h"
#include "ruleruntime/interfaces/IdentifierImpl.h"
#include "ruleruntime/meta/MetaEntity.h"

namespace tabrelrules_30_0 {

using IdentifierListe = std::vector<IdentifierImpl>;

/// From "name[1,1];name[-1,2]", without Usb numbers. Throws for a piece of another form.
IdentifierListe leseIdentifierListe(std::string_view text);

/// A value, and the fields into all of which it goes.
struct Zielwert {
    IdentifierListe felder;
    std::string wert;

    bool operator==(const Zielwert&) const = default;
};

using Zielliste = std::vector<Zielwert>;

/// One result of a pre-fill mapping. Writing its values is up to the caller. Its answers:
///
///     IdentifierListe  Quelleinheit: where the values come from
///     Zielliste        Zieleinheit
///     bool             BenutzerEntscheidet
///     long             GruppenIDFuerNaechsteFreie: the running number of the target block
class IMetaZuordnung : public IMetaEntity {};

/// Shared pointers, because a boost::any must be able to copy them. The runtime keeps no share.
using Zuordnungen = std::vector<std::shared_ptr<const IMetaZuordnung>>;

class MetaZuordnung final : public IMetaZuordnung {
public:
    MetaZuordnung(IdentifierListe quellen, Zielliste ziele, bool benutzerEntscheidet, long gruppe);

    const SchluesselMenge& getSchluessel() const override { return entity_.getSchluessel(); }
    const std::string& getName() const override { return entity_.getName(); }
    const boost::any& getWert(std::string_view schluessel) const override { return entity_.getWert(schluessel); }

private:
    MetaEntity entity_;
};

}  // namespace tabrelrules_30_0
