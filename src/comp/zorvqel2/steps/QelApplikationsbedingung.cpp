/*
 * Gives application conditions the data of the current run and answers one of them from the
 * declaration's bescheid text; setKontext must come before evaluate, which otherwise finds no data
 * and answers false.
 */
#include "comp/zorvqel2/steps/QelApplikationsbedingung.h"

#include "comp/zorvqel2/log/Log.h"

namespace zorv::qel2 {

void QelApplikationsbedingung::setKontext(const IProcessingParameters& parameter, const QELDaten& daten,
                                          const ProcessingContext& context, QelErgebnisAdapter& ergebnis) {
    parameter_ = &parameter;
    daten_ = &daten;
    context_ = &context;
    ergebnis_ = &ergebnis;
}

bool CheckBescheid::evaluate(const IDaten&, const IIdentifier&, const IdentifierMenge&, const IdentifierMenge&,
                             tabrelrules_30_0::ILogger*) {
    const auto* erklaerung = dynamic_cast<const QELErklDaten*>(getDaten());
    if (!erklaerung) {
        ZORV_LOG(error) << "Nutzdaten liegen nicht im erwarteten Format vor";
        return false;
    }
    const std::string& bescheid = erklaerung->getBescheid();
    // The comparison is exact, so "Ja" or an empty text is logged and then counts as no.
    if (bescheid != "ja" && bescheid != "nein") {
        ZORV_LOG(error)
            << "Attribut bescheid im Vorsatz-Element Rueckuebermittlung ist weder gleich ja noch gleich nein";
    }
    return bescheid == "ja";
}

}  // namespace zorv::qel2
