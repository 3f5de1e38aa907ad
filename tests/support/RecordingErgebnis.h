#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "ruleruntime/interfaces/IErgebnis.h"
#include "ruleruntime/interfaces/IdentifierImpl.h"

namespace tabrelrules_30_0 {

/// A result sink that keeps a copy of every finding.
class RecordingErgebnis final : public IErgebnis {
public:
    struct Finding {
        std::string regelname;
        std::string fehlercode;
        IdentifierImpl identifier;
        std::string meldung;
        Kategorie kategorie;
        /// Both sorted.
        std::vector<IdentifierImpl> felder;
        std::vector<IdentifierImpl> unaufgeloesteFelder;
    };

    std::vector<Finding> errors;
    std::vector<Finding> hints;

    void fuegeHinweisEin(std::string_view regelname, std::string_view fehlercode, const IIdentifier& identifier,
                         std::string_view meldung, Kategorie kategorie, const IdentifierMenge& felder,
                         const IdentifierMenge& /*weitereFelder*/,
                         const IdentifierMenge& unaufgeloesteFelder) override {
        hints.push_back({std::string(regelname), std::string(fehlercode), copy(identifier), std::string(meldung),
                         kategorie, copy(felder), copy(unaufgeloesteFelder)});
    }

    void fuegeFehlerEin(std::string_view regelname, std::string_view fehlercode, const IIdentifier& identifier,
                        std::string_view meldung, Kategorie kategorie, const IdentifierMenge& felder,
                        const IdentifierMenge& /*weitereFelder*/, const IdentifierMenge& unaufgeloesteFelder) override {
        errors.push_back({std::string(regelname), std::string(fehlercode), copy(identifier), std::string(meldung),
                          kategorie, copy(felder), copy(unaufgeloesteFelder)});
    }

    int anzahlFehler(Kategorie kategorie) const override {
        return static_cast<int>(std::count_if(
            errors.begin(), errors.end(), [kategorie](const Finding& error) { return error.kategorie == kategorie; }));
    }

private:
    static IdentifierImpl copy(const IIdentifier& identifier) {
        return {identifier.getName(), identifier.getIndices(), identifier.getLfdNr()};
    }

    static std::vector<IdentifierImpl> copy(const IdentifierMenge& identifiers) {
        std::vector<IdentifierImpl> copies;
        for (const IIdentifier* identifier : identifiers) copies.push_back(copy(*identifier));
        std::sort(copies.begin(), copies.end());
        return copies;
    }
};

}  // namespace tabrelrules_30_0
