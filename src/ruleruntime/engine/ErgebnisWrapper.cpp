/*
 * Records each hint or error and then forwards it unchanged to the wrapped sink. Both entry points
 * share one recording helper and differ there only in the flag that separates errors from hints.
 * The three field sets go on to the sink but do not enter the record.
 */
#include "ruleruntime/engine/ErgebnisWrapper.h"

namespace tabrelrules_30_0 {

void ErgebnisWrapper::fuegeHinweisEin(std::string_view regelname, std::string_view fehlercode,
                                      const IIdentifier& identifier, std::string_view meldung, Kategorie kategorie,
                                      const IdentifierMenge& felder, const IdentifierMenge& weitereFelder,
                                      const IdentifierMenge& unaufgeloesteFelder) {
    // Recording comes first, so the entry is kept even if the sink throws.
    merke(regelname, fehlercode, identifier, meldung, kategorie, false);
    ziel_.fuegeHinweisEin(regelname, fehlercode, identifier, meldung, kategorie, felder, weitereFelder,
                          unaufgeloesteFelder);
}

void ErgebnisWrapper::fuegeFehlerEin(std::string_view regelname, std::string_view fehlercode,
                                     const IIdentifier& identifier, std::string_view meldung, Kategorie kategorie,
                                     const IdentifierMenge& felder, const IdentifierMenge& weitereFelder,
                                     const IdentifierMenge& unaufgeloesteFelder) {
    merke(regelname, fehlercode, identifier, meldung, kategorie, true);
    ziel_.fuegeFehlerEin(regelname, fehlercode, identifier, meldung, kategorie, felder, weitereFelder,
                         unaufgeloesteFelder);
}

void ErgebnisWrapper::merke(std::string_view regelname, std::string_view fehlercode, const IIdentifier& identifier,
                            std::string_view meldung, Kategorie kategorie, bool istFehler) {
    // The texts arrive as views and the identifier as a reference, so the entry takes copies that
    // stay valid after the call.
    eintraege_.push_back({std::string(regelname), std::string(fehlercode), kopiereIdentifier(identifier),
                          std::string(meldung), kategorie, istFehler});
}

}  // namespace tabrelrules_30_0
