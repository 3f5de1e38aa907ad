/*
 * Stores reported findings as entries with their own copies of the texts, appended to one vector
 * in the order of arrival. Errors and hints enter through separate methods that differ just in the
 * kind they hand to a shared append. Counting scans the same vector, so its cost grows with the
 * number of findings.
 */
#include "ruleruntime/meta/ErgebnisFacade.h"

#include <algorithm>

namespace tabrelrules_30_0 {

void ErgebnisFacade::fuegeHinweisEin(std::string_view regelname, std::string_view fehlercode,
                                     const IIdentifier& identifier, std::string_view meldung, Kategorie kategorie,
                                     const IdentifierMenge& /*felder*/, const IdentifierMenge& /*weitereFelder*/,
                                     const IdentifierMenge& /*unaufgeloesteFelder*/) {
    fuegeEin(ErgebnisEintrag::Art::hinweis, regelname, fehlercode, identifier, meldung, kategorie);
}

void ErgebnisFacade::fuegeFehlerEin(std::string_view regelname, std::string_view fehlercode,
                                    const IIdentifier& identifier, std::string_view meldung, Kategorie kategorie,
                                    const IdentifierMenge& /*felder*/, const IdentifierMenge& /*weitereFelder*/,
                                    const IdentifierMenge& /*unaufgeloesteFelder*/) {
    fuegeEin(ErgebnisEintrag::Art::fehler, regelname, fehlercode, identifier, meldung, kategorie);
}

int ErgebnisFacade::anzahlEintraege(std::string_view /*text*/, Kategorie kategorie) const {
    // Compares the category alone: one error and two hints of the same category give 3, and an
    // empty store gives 0.
    return static_cast<int>(std::ranges::count(eintraege_, kategorie, &ErgebnisEintrag::kategorie));
}

void ErgebnisFacade::fuegeEin(ErgebnisEintrag::Art art, std::string_view regelname, std::string_view fehlercode,
                              const IIdentifier& identifier, std::string_view meldung, Kategorie kategorie) {
    // The texts come in as views, so they are copied into strings here and outlive the caller's
    // buffers. The initialisers must keep the order in which the struct declares its members.
    eintraege_.push_back({.fehlercode = std::string(fehlercode),
                          .art = art,
                          .regelname = std::string(regelname),
                          .meldung = std::string(meldung),
                          .identifier = kopiereIdentifier(identifier),
                          .kategorie = kategorie});
}

}  // namespace tabrelrules_30_0
