/*
 * A filter in front of another IErgebnis: both insertion methods look at the error code alone and
 * pass all other arguments on unchanged, while the count comes straight from the sink behind.
 */
#pragma once

#include <string_view>

#include "ruleruntime/interfaces/IErgebnis.h"
#include "ruleruntime/interfaces/IFormaleFehlerConstants.h"

namespace tabrelrules_30_0 {

/// Passes findings on to a borrowed sink, except those about a test identification number.
class GeskErgebnisImpl final : public IErgebnis {
public:
    explicit GeskErgebnisImpl(IErgebnis& ziel) : ziel_(ziel) {}

    void fuegeHinweisEin(std::string_view regelname, std::string_view fehlercode, const IIdentifier& identifier,
                         std::string_view meldung, Kategorie kategorie, const IdentifierMenge& felder,
                         const IdentifierMenge& weitereFelder, const IdentifierMenge& unaufgeloesteFelder) override {
        // Tested before forwarding, so a dropped finding leaves no trace and is missing from the
        // count, too.
        if (fehlercode == FehlerKey::testIDNummer) return;
        ziel_.fuegeHinweisEin(regelname, fehlercode, identifier, meldung, kategorie, felder, weitereFelder,
                              unaufgeloesteFelder);
    }

    void fuegeFehlerEin(std::string_view regelname, std::string_view fehlercode, const IIdentifier& identifier,
                        std::string_view meldung, Kategorie kategorie, const IdentifierMenge& felder,
                        const IdentifierMenge& weitereFelder, const IdentifierMenge& unaufgeloesteFelder) override {
        if (fehlercode == FehlerKey::testIDNummer) return;
        ziel_.fuegeFehlerEin(regelname, fehlercode, identifier, meldung, kategorie, felder, weitereFelder,
                             unaufgeloesteFelder);
    }

    // Nothing is counted here. The number includes errors that the sink received before this
    // object existed.
    int anzahlFehler(Kategorie kategorie) const override { return ziel_.anzahlFehler(kategorie); }

private:
    // Not owned: the sink must live longer than this object.
    IErgebnis& ziel_;
};

}  // namespace tabrelrules_30_0
