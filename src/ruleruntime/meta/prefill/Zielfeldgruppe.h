#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ruleruntime/formats/Konvertierung.h"
#include "ruleruntime/interfaces/IMetaDatenartVZApp.h"
#include "ruleruntime/meta/prefill/MetaZuordnung.h"

namespace tabrelrules_30_0 {

/// A comparison of a value with a number.
struct IfCondition {
    enum class Operator {
        groesser = 0,
        groesserGleich = 1,
        kleiner = 2,
        kleinerGleich = 3,
        gleich = 4,
        ungleich = 5,
        immer = 6
    };

    /// A value without digits counts as 0.
    bool erfuellt(std::string_view wert) const;

    Operator vergleich = Operator::immer;
    std::string operand;
};

/// One target of a mapping rule.
struct Zielfeldeintrag {
    /// The value for this target: empty when it misses the condition. An empty value and "null" stay as they are.
    /// Throws std::runtime_error for an unknown field and, unless that is to be ignored, for a failed conversion.
    /// \param nurKuerzen the value is only cut to the target's length, as befits several values joined
    std::string konvertiere(const IdentifierListe& quellen, const IMetaDatenartVZApp& quellModell,
                            const IMetaDatenartVZApp& zielModell, const std::string& wert, bool nurKuerzen) const;

    /// In each, the first index that is jederIndex receives the rule's index value.
    IdentifierListe zielfelder;
    /// Its own flag is not used; negativAufNull is.
    Konvertierung konvertierung{Konvertierungsart::NONE};
    bool negativAufNull = false;
    /// A conversion that fails gives the empty value.
    bool fehlerIgnorieren = false;
    IfCondition bedingung;
    /// The target is left out when it has the value already.
    bool nurBeiAenderung = false;
};

/// The targets that one source unit feeds.
struct Zielfeldgruppe {
    std::vector<Zielfeldeintrag> eintraege;
    bool benutzerEntscheidet = false;
};

/// The field of that path or name. Throws std::runtime_error when the model has none.
const IMetaFeld& getZuordnungsFeld(const IMetaDatenartVZApp& modell, std::string_view name);

/// The sum of the values, as the field writes a number, to four places at most.
/// Throws std::runtime_error for a sum that is too large to compute.
std::string summiere(const std::vector<std::string>& werte, const IMetaFeld& feld);

}  // namespace tabrelrules_30_0
