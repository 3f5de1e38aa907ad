/*
 * Declares a sink for findings that stands in front of another one and keeps a list of what passes
 * through. Each finding becomes one entry in the list and is then handed on. The wrapped sink must
 * outlive the wrapper, which holds only a reference to it.
 */
#pragma once

#include <string>
#include <vector>

#include "ruleruntime/interfaces/IErgebnis.h"
#include "ruleruntime/interfaces/IdentifierImpl.h"

namespace tabrelrules_30_0 {

struct ErgebnisWrapperEintrag {
    std::string regelname;
    std::string fehlercode;
    IdentifierImpl identifier;
    std::string meldung;
    Kategorie kategorie;
    bool istFehler;  ///< rather than a hint
};

/// Records every finding before it passes it on to another sink, which it borrows.
class ErgebnisWrapper final : public IErgebnis {
public:
    explicit ErgebnisWrapper(IErgebnis& ziel) : ziel_(ziel) {}

    void fuegeHinweisEin(std::string_view regelname, std::string_view fehlercode, const IIdentifier& identifier,
                         std::string_view meldung, Kategorie kategorie, const IdentifierMenge& felder,
                         const IdentifierMenge& weitereFelder, const IdentifierMenge& unaufgeloesteFelder) override;
    void fuegeFehlerEin(std::string_view regelname, std::string_view fehlercode, const IIdentifier& identifier,
                        std::string_view meldung, Kategorie kategorie, const IdentifierMenge& felder,
                        const IdentifierMenge& weitereFelder, const IdentifierMenge& unaufgeloesteFelder) override;
    // This is the sink's own count, not one taken from the recorded entries, so the two can differ
    // if the sink also receives findings directly.
    int anzahlFehler(Kategorie kategorie) const override { return ziel_.anzahlFehler(kategorie); }

    /// In the order of their arrival.
    const std::vector<ErgebnisWrapperEintrag>& getEintraege() const { return eintraege_; }

private:
    void merke(std::string_view regelname, std::string_view fehlercode, const IIdentifier& identifier,
               std::string_view meldung, Kategorie kategorie, bool istFehler);

    IErgebnis& ziel_;
    // Entries are only appended, so a reference to a single entry may dangle after the next
    // finding.
    std::vector<ErgebnisWrapperEintrag> eintraege_;
};

}  // namespace tabrelrules_30_0
