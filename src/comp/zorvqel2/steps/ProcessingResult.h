#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "comp/zorvqel2/steps/ProcessingContext.h"

namespace zorv::qel2 {

/// Folds a step's code into the running one. The graver code wins (ok, then hintsOnly, then plausibilityErrors,
/// then all others), and of two that end processing the first stays.
ReturnCode combineResult(ReturnCode running, ReturnCode step);

/// Whether processing goes on, and a result document is written: for ok, hintsOnly and plausibilityErrors.
bool isContinuable(ReturnCode code);

/// One error or hint. Each text is named after its element in the result document.
struct ErgebnisEintrag {
    std::string nutzdatenticket;
    std::string feldidentifikator;
    std::string mehrfachzeilenindex;
    std::string lfdNrVordruck;
    std::string untersachbereich;
    std::string privateKennnummer;
    std::string regelName;
    std::string fachlicheFehlerId;  ///< FachlicheHinweisId in a hint
    std::string text;

    bool operator==(const ErgebnisEintrag&) const = default;
};

/// An earlier result document cannot be read.
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Collects the errors and hints of one process call, in the order reported.
class ProcessingResult {
public:
    /// Starts with the entries of the result document in the response, unless that is empty. Throws XmlError.
    explicit ProcessingResult(std::string_view response = {});

    void addFehlerEintrag(ErgebnisEintrag eintrag);
    void addHinweisEintrag(ErgebnisEintrag eintrag);
    void addFehler(std::string_view ticket, int nummer, std::string_view text);
    /// An error with the host's text for that number.
    void addFehlerAusTextkatalog(std::string_view ticket, Meldungsnummer nummer, const ProcessingContext& context);

    std::size_t getFehlerAnzahl() const { return fehler_.size(); }
    std::size_t getHinweisAnzahl() const { return hinweise_.size(); }
    /// Both throw std::out_of_range.
    const ErgebnisEintrag& getFehler(std::size_t index) const;
    const ErgebnisEintrag& getHinweis(std::size_t index) const;

    const std::string& getTelenummer() const { return telenummer_; }
    void setTelenummer(std::string_view text) { telenummer_ = text; }
    const std::string& getOrdnungsbegriff() const { return ordnungsbegriff_; }
    void setOrdnungsbegriff(std::string_view text) { ordnungsbegriff_ = text; }

    /// The result document ZorvBearbeiteVorgang: the wanted errors and hints, each up to the host's cap.
    /// It says "Erfolg" when there is no wanted error and no hint was written.
    static std::string toXml(IHostContext* hostContext, const IProcessingParameters& parameter,
                             const ProcessingResult& result);

private:
    std::vector<ErgebnisEintrag> fehler_;
    std::vector<ErgebnisEintrag> hinweise_;
    std::string telenummer_;
    std::string ordnungsbegriff_;
};

}  // namespace zorv::qel2
