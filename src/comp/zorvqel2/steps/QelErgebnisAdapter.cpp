/*
 * Receives the findings that validation rules report, turns them into entries of the processing
 * result and keeps separate counts of hints, omission errors and value errors. The long overloads,
 * which the rules call through the interface, drop two field sets and pass on to the short ones,
 * which build the entry and count it. Nothing resets the counts, so an object serves one run and
 * is asked for its totals afterwards.
 */
#include "comp/zorvqel2/steps/QelErgebnisAdapter.h"

#include <string>

#include "ruleruntime/interfaces/IFormaleFehlerConstants.h"

namespace zorv::qel2 {

// The test-ID switch is read once here, so a later change to the parameters does not reach this
// adapter. The pointer cast yields null instead of throwing when the block is of another type.
QelErgebnisAdapter::QelErgebnisAdapter(const IProcessingParameters& parameter, const QELDaten& daten,
                                       ProcessingResult& result, bool feldnamenEindeutig)
    : feldnamenEindeutig_(feldnamenEindeutig),
      testIdFehlerUnterdruecken_(parameter.isTestIdErlaubt()),
      daten_(daten),
      erklaerung_(dynamic_cast<const QELErklDaten*>(&daten)),
      result_(result) {}

void QelErgebnisAdapter::fuegeHinweisEin(std::string_view regelname, std::string_view fehlercode,
                                         const IIdentifier& identifier, std::string_view meldung, Kategorie kategorie,
                                         const IdentifierMenge& felder, const IdentifierMenge&,
                                         const IdentifierMenge&) {
    fuegeHinweisEin(regelname, fehlercode, identifier, felder, meldung, kategorie);
}

void QelErgebnisAdapter::fuegeFehlerEin(std::string_view regelname, std::string_view fehlercode,
                                        const IIdentifier& identifier, std::string_view meldung, Kategorie kategorie,
                                        const IdentifierMenge& felder, const IdentifierMenge&, const IdentifierMenge&) {
    fuegeFehlerEin(regelname, fehlercode, identifier, felder, meldung, kategorie);
}

// A category other than these two answers 0; fuegeFehlerEin() likewise adds an entry for such an
// error but counts it nowhere.
int QelErgebnisAdapter::anzahlFehler(Kategorie kategorie) const {
    if (kategorie == Kategorie::auslassungsFehler) return auslassungsFehler_;
    return kategorie == Kategorie::wertFehler ? wertFehler_ : 0;
}

void QelErgebnisAdapter::fuegeHinweisEin(std::string_view regelname, std::string_view fehlercode,
                                         const IIdentifier& identifier, const IdentifierMenge&,
                                         std::string_view meldung, Kategorie) {
    result_.addHinweisEintrag(erzeugeEintrag(regelname, fehlercode, identifier, meldung));
    ++hinweise_;
}

void QelErgebnisAdapter::fuegeFehlerEin(std::string_view regelname, std::string_view fehlercode,
                                        const IIdentifier& identifier, const IdentifierMenge&, std::string_view meldung,
                                        Kategorie kategorie) {
    // Returning before both the entry and the count keeps a suppressed error out of the return
    // code as well.
    if (testIdFehlerUnterdruecken_ && fehlercode == tabrelrules_30_0::FehlerKey::testIDNummer) return;
    result_.addFehlerEintrag(erzeugeEintrag(regelname, fehlercode, identifier, meldung));
    if (kategorie == Kategorie::auslassungsFehler) ++auslassungsFehler_;
    if (kategorie == Kategorie::wertFehler) ++wertFehler_;
}

ErgebnisEintrag QelErgebnisAdapter::erzeugeEintrag(std::string_view regelname, std::string_view fehlercode,
                                                   const IIdentifier& identifier, std::string_view meldung) const {
    const std::string_view name = identifier.getName();
    // Despite its name, getLfdNr() supplies the untersachbereich, while lfdNrVordruck is the first
    // index: a key that ErklHandler built from lfdNr 2 and Index 5 gives "2" here. The indices
    // must not be empty, because front() is called on them. The views are copied into strings, so
    // the entry does not depend on the caller's buffers.
    return {
        .nutzdatenticket = abridged(daten_.getNutzdatenTicket()),
        .feldidentifikator = std::string(feldnamenEindeutig_ ? getFeldname(name) : name),
        .mehrfachzeilenindex = std::to_string(letzterIndex(identifier)),
        .lfdNrVordruck = std::to_string(identifier.getIndices().front()),
        .untersachbereich = getUsbText(identifier.getLfdNr()),
        .privateKennnummer = erklaerung_ ? erklaerung_->getPrivateKennnummer(identifier) : std::string(),
        .regelName = std::string(regelname),
        .fachlicheFehlerId = std::string(fehlercode),
        .text = std::string(meldung),
    };
}

}  // namespace zorv::qel2
