#pragma once

#include <string_view>

#include "ruleruntime/values/DarstellungsInformation.h"
#include "ruleruntime/values/Tagesnummer.h"

namespace tabrelrules_30_0 {

class IDefdatenSteuernummer;

enum class Pruefungsart {
    nurFormalOhnePflichtFeldPruefung = 0,            ///< formal checks only
    gesamtPruefungMitAbbruchBeiFormalenFehlern = 1,  ///< rules only when no formal error stops them
    gesamtPruefung = 2,                              ///< formal checks and rules
};

enum class Regelart {
    fehler = 0,   ///< error rules
    hinweis = 1,  ///< hint rules; formal errors are not reported
    alle = 2,
};

/// The names in the test-case output; empty for a number that is no enumerator.
std::string_view textName(Pruefungsart pruefungsart);
std::string_view textName(Regelart regelart);

/// The options of one validation run.
class ValidierungsModus {
public:
    virtual ~ValidierungsModus() = default;

    /// Borrowed for the run; may be null.
    const IDefdatenSteuernummer* defdatenSteuernummer = nullptr;
    DarstellungsInformation darstellungsInformation;
    Pruefungsart pruefungsart = Pruefungsart::gesamtPruefung;
    Regelart regelart = Regelart::alle;
    Tagesnummer aktuellesDatumFuerTest = heute();
};

}  // namespace tabrelrules_30_0
