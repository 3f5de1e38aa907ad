/*
 * Puts together the chain of steps that a process call runs through. Three checks of the request
 * come first, then a loop over the inner chain from blockSteps, and last the recipient enrichment.
 * The steps share nothing here but the validator and its meta data.
 */
#include "plugin/Anlagek7vProcessingSteps.h"

#include <initializer_list>

#include "comp/zorvqel2/steps/Anreicherungen.h"
#include "comp/zorvqel2/steps/BlockChecks.h"
#include "comp/zorvqel2/steps/QelValidator.h"
#include "comp/zorvqel2/steps/RequestChecks.h"
#include "util/Latin9.h"

namespace zorv::anlagek7v {
namespace {

using namespace qel2;
using std::make_shared;

/// Named declaration steps as one block step.
std::shared_ptr<INutzdatenProcessingStep> erklaerungsSteps(
    std::string_view name, std::initializer_list<std::shared_ptr<IErklProcessingStep>> children) {
    const auto steps = make_shared<ErklProcessingSteps>(name);
    for (const auto& child : children) steps->add(child);
    return make_shared<ErklProcessingStepAdapter>(steps);
}

// The meta data is a reference obtained from the validator, so the validator must outlive the
// steps. The validation stands after the checks and before the enrichments, so the rules run
// before these enrichments.
std::shared_ptr<NutzdatenProcessingSteps> blockSteps(const IKTValidator& validator) {
    const IMetaDatenartVZApp& metaDaten = validator.getMetaDaten();
    const auto validation = make_shared<QelValidator>(validator);
    // Has to be registered before the validation step runs, as the rules get their application
    // conditions from that step.
    validation->addApplikationsbedingung("Bescheid_gewuenscht", make_shared<CheckBescheid>());

    auto steps = make_shared<NutzdatenProcessingSteps>();
    steps->add(make_shared<CheckVorsatz>(metaDaten));
    steps->add(make_shared<CheckNotParsableUntersachbereiche>());
    steps->add(erklaerungsSteps("Spezielle Vorsatz-Checks für die k7v"_l9, {make_shared<CheckErklEmpfaenger>()}));
    steps->add(make_shared<CheckEingefuegtKennzeichen>(metaDaten));
    steps->add(validation);
    steps->add(erklaerungsSteps("Anreicherungen für die k7v"_l9,
                                {make_shared<AnreichernTeleNummer>(), make_shared<AnreichernESt1A>(metaDaten)}));
    return steps;
}

}  // namespace

Anlagek7vProcessingSteps::Anlagek7vProcessingSteps(const IKTValidator& validator) {
    steps_.add(make_shared<NoSammeldatenAllowed>());
    steps_.add(make_shared<CheckNutzdatenTickets>());
    steps_.add(make_shared<CheckPrintWriteAccess>());
    // The inner chain is built once, here in the constructor.
    steps_.add(make_shared<LoopNutzdaten>(blockSteps(validator)));
    steps_.add(make_shared<AnreichernEmpfaenger>());
}

}  // namespace zorv::anlagek7v
