#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ruleruntime/interfaces/IMetaDatenartVZApp.h"
#include "ruleruntime/meta/prefill/MetaZuordnung.h"

// The four keys of the pre-fill mapping. None of them writes into a data set.
// Each throws std::runtime_error for parameters other than those that it names.
namespace tabrelrules_30_0 {

class IZuordnungsQuelle;

using PIIdentifier = std::shared_ptr<const IIdentifier>;

struct PIIdentifierOrdnung {
    bool operator()(const PIIdentifier& links, const PIIdentifier& rechts) const {
        return std::is_lt(vergleicheIdentifier(*links, *rechts));
    }
};

/// Values by identifier. The map owns its keys, so they are valid as long as it is, whatever becomes of a data set.
using IdentifierMap = std::map<PIIdentifier, std::string, PIIdentifierOrdnung>;

/// The results of a mapping: one list for each rule that has any, or for each field that is taken over.
using Einfuelldaten = std::vector<Zuordnungen>;

/// (IdentifierMap of the source's values, IdentifierMap of the target's current values)
/// Throws std::runtime_error, too, for a value that its field refuses and for a rule that fails.
Einfuelldaten ZuordnungEinfuelldaten(const IZuordnungsQuelle& quelle, const MetaParameter& parameter);

/// (IDaten* source data, IErgebnis*, optional ILogger*)
/// Validates the data, then adds the target fields that it would fill to `ziel`; they belong to the source's rules.
/// With a wrong value in the sink it adds nothing. False, and the key's answer empty, when no rule applies.
bool ZuordnungBenoetigteZielFelder(const IZuordnungsQuelle& quelle, const MetaParameter& parameter,
                                   IdentifierMenge& ziel);

/// (IDaten*, IdentifierMap* that is not used, IDefdatenSteuernummer* or null, IdentifierMap* for the rejected fields)
/// Takes over, one to one, every value whose field, format, indices and Usb number fit the model.
Einfuelldaten EinfuelldatenAusVorjahr(const IMetaDatenartVZApp& modell, const MetaParameter& parameter);

/// The same for (IDaten*, IDefdatenSteuernummer* or null, IdentifierMap* for the rejected fields).
Einfuelldaten DatenuebernahmeInnerhalbVonVZ(const IMetaDatenartVZApp& modell, const MetaParameter& parameter);

}  // namespace tabrelrules_30_0
