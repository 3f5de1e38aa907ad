#pragma once

#include "comp/zorvqel2/steps/QelErgebnisAdapter.h"
#include "ruleruntime/interfaces/IApplikationsBed.h"

namespace zorv::qel2 {

/// An application condition that can see the current validation run.
/// What the getters answer is null before the first run, and valid only during a run.
class QelApplikationsbedingung : public tabrelrules_30_0::IApplikationsBed {
public:
    void setKontext(const IProcessingParameters& parameter, const QELDaten& daten, const ProcessingContext& context,
                    QelErgebnisAdapter& ergebnis);

    const IProcessingParameters* getParameter() const { return parameter_; }
    const QELDaten* getDaten() const { return daten_; }
    const ProcessingContext* getContext() const { return context_; }
    QelErgebnisAdapter* getErgebnis() const { return ergebnis_; }

private:
    const IProcessingParameters* parameter_ = nullptr;
    const QELDaten* daten_ = nullptr;
    const ProcessingContext* context_ = nullptr;
    QelErgebnisAdapter* ergebnis_ = nullptr;
};

/// Whether the declaration asks for its notice of assessment to be sent back.
class CheckBescheid final : public QelApplikationsbedingung {
public:
    bool evaluate(const IDaten& daten, const IIdentifier& identifier, const IdentifierMenge& zuPruefen,
                  const IdentifierMenge& formalFehlerhaft, tabrelrules_30_0::ILogger* logger) override;
};

}  // namespace zorv::qel2
