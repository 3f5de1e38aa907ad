#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "ruleruntime/interfaces/IMetaDatenartVZApp.h"
#include "ruleruntime/meta/prefill/MetaZuordnung.h"

namespace tabrelrules_30_0 {

/// The results of one mapping rule by group, while they are being collected. Borrows the model.
class ZuordnungsGruppen {
public:
    /// What becomes a MetaZuordnung.
    struct Ergebnis {
        IdentifierListe quellen;
        Zielliste ziele;
        bool benutzerEntscheidet = false;
    };

    explicit ZuordnungsGruppen(const IMetaDatenartVZApp& zielModell) : zielModell_(zielModell) {}

    void fuegeHinzu(int gruppe, Ergebnis ergebnis) { gruppen_[gruppe].push_back(std::move(ergebnis)); }

    /// Results from that source field which have the same field as their only target become one, with the sum of their
    /// values, in the place of the first. Throws std::runtime_error for a sum that the target refuses.
    void fasseZusammen(std::string_view quellname);

    /// By ascending group, without the groups in which no target has a value.
    Zuordnungen getZuordnungen() const;

private:
    Ergebnis bildeSumme(const std::vector<Ergebnis*>& summanden) const;

    const IMetaDatenartVZApp& zielModell_;
    std::map<int, std::vector<Ergebnis>> gruppen_;
};

}  // namespace tabrelrules_30_0
