#pragma once

#include <string_view>

#include "comp/zorvqel2/model/QELErklDaten.h"
#include "comp/zorvqel2/steps/ProcessingResult.h"
#include "ruleruntime/interfaces/IErgebnis.h"

namespace zorv::qel2 {

using tabrelrules_30_0::IdentifierMenge;
using tabrelrules_30_0::Kategorie;

/// Turns the findings of one validation run into entries of the processing result, and counts them.
/// Borrows the block and the result.
class QelErgebnisAdapter final : public tabrelrules_30_0::IErgebnis {
public:
    /// \param feldnamenEindeutig whether an entry can name a field by its number rather than by its path
    QelErgebnisAdapter(const IProcessingParameters& parameter, const QELDaten& daten, ProcessingResult& result,
                       bool feldnamenEindeutig);

    void fuegeHinweisEin(std::string_view regelname, std::string_view fehlercode, const IIdentifier& identifier,
                         std::string_view meldung, Kategorie kategorie, const IdentifierMenge& felder,
                         const IdentifierMenge& weitereFelder, const IdentifierMenge& unaufgeloesteFelder) override;
    /// Drops the error "testIDNummer" when the parameters allow test identification numbers.
    void fuegeFehlerEin(std::string_view regelname, std::string_view fehlercode, const IIdentifier& identifier,
                        std::string_view meldung, Kategorie kategorie, const IdentifierMenge& felder,
                        const IdentifierMenge& weitereFelder, const IdentifierMenge& unaufgeloesteFelder) override;
    int anzahlFehler(Kategorie kategorie) const override;

    /// The short forms of the two above. No entry shows the fields that a finding concerns.
    void fuegeHinweisEin(std::string_view regelname, std::string_view fehlercode, const IIdentifier& identifier,
                         const IdentifierMenge& felder, std::string_view meldung, Kategorie kategorie);
    void fuegeFehlerEin(std::string_view regelname, std::string_view fehlercode, const IIdentifier& identifier,
                        const IdentifierMenge& felder, std::string_view meldung, Kategorie kategorie);

    int anzahlHinweise() const { return hinweise_; }

private:
    ErgebnisEintrag erzeugeEintrag(std::string_view regelname, std::string_view fehlercode,
                                   const IIdentifier& identifier, std::string_view meldung) const;

    bool feldnamenEindeutig_;
    bool testIdFehlerUnterdruecken_;
    const QELDaten& daten_;
    /// The same block; null when it is no declaration.
    const QELErklDaten* erklaerung_;
    ProcessingResult& result_;
    int hinweise_ = 0;
    int auslassungsFehler_ = 0;
    int wertFehler_ = 0;
};

}  // namespace zorv::qel2
