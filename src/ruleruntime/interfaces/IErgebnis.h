#pragma once

#include <string_view>

#include "ruleruntime/interfaces/IIdentifier.h"

namespace tabrelrules_30_0 {

/// What a finding is about: a wrong value, or (as every other number) an omission.
enum class Kategorie { auslassungsFehler = 0, wertFehler = 1 };

/// The rule name under which formal errors are reported.
inline constexpr std::string_view formalePruefung = "formalePruefung";

/// Receives the findings of a validation run. Every argument is valid only during the call.
class IErgebnis {
public:
    virtual ~IErgebnis() = default;

    /// As fuegeFehlerEin, for a hint.
    virtual void fuegeHinweisEin(std::string_view regelname, std::string_view fehlercode, const IIdentifier& identifier,
                                 std::string_view meldung, Kategorie kategorie, const IdentifierMenge& felder,
                                 const IdentifierMenge& weitereFelder, const IdentifierMenge& unaufgeloesteFelder) = 0;

    /// \param fehlercode the formal error key, or the rule's error number
    /// \param felder the fields that the finding concerns
    /// \param weitereFelder always empty
    /// \param unaufgeloesteFelder those of `felder` that have an unresolved position
    virtual void fuegeFehlerEin(std::string_view regelname, std::string_view fehlercode, const IIdentifier& identifier,
                                std::string_view meldung, Kategorie kategorie, const IdentifierMenge& felder,
                                const IdentifierMenge& weitereFelder, const IdentifierMenge& unaufgeloesteFelder) = 0;

    /// How many errors of the category the sink has recorded in this run. Which ones it records is its own business.
    virtual int anzahlFehler(Kategorie kategorie) const = 0;
};

}  // namespace tabrelrules_30_0
