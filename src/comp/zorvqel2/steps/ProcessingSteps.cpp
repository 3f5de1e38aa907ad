/*
 * Runs a tree of steps and folds their codes into one. A Composite calls its children in turn,
 * LoopNutzdaten takes the block steps over the request's list, and the adapter hands a block to a
 * step that needs a declaration. Context and result pass by reference through the whole tree, so
 * the findings gather in one place. A code that ends processing stops the composite or loop that
 * receives it and so travels up.
 */
#include "comp/zorvqel2/steps/ProcessingSteps.h"

#include "comp/zorvqel2/log/Log.h"
#include "zorvapi/HostObjects.h"

namespace zorv::qel2 {

template <typename... Data>
ReturnCode Composite<Data...>::process(Data&... data, const ProcessingContext& context, ProcessingResult& result) {
    if (name_) ZORV_LOG(debug) << "Beginne Verarbeitung von " << *name_;
    ReturnCode code = ReturnCode::ok;
    for (const auto& child : children_) {
        code = combineResult(code, child->process(data..., context, result));
        // The code folded so far decides: hintsOnly followed by plausibilityErrors goes on as
        // plausibilityErrors, while a graver code skips the remaining children.
        if (!isContinuable(code)) break;
    }
    if (name_) ZORV_LOG(debug) << "Beende Verarbeitung von " << *name_;
    return code;
}

template <typename... Data>
int Composite<Data...>::countSteps(std::string_view typeName) const {
    int count = 0;
    for (const auto& child : children_) count += child->countSteps(typeName);
    return count;
}

// The template bodies are visible only here, so a new combination of data types needs a line here
// and its extern counterpart in the header.
template class Composite<IProcessingRequest>;
template class Composite<IProcessingParameters, QELDaten>;
template class Composite<IProcessingParameters, QELErklDaten>;

ReturnCode ErklProcessingStepAdapter::process(IProcessingParameters& parameter, QELDaten& daten,
                                              const ProcessingContext& context, ProcessingResult& result) {
    if (auto* erklaerung = dynamic_cast<QELErklDaten*>(&daten)) {
        return step_->process(parameter, *erklaerung, context, result);
    }
    ZORV_LOG(error) << "Inkonsistenter Zustand: Es liegen keine Erklaerungssteuerdaten zur Validierung vor";
    return ReturnCode::inconsistentState;
}

int ErklProcessingStepAdapter::countSteps(std::string_view typeName) const {
    return step_->countSteps(typeName) + IStep::countSteps(typeName);
}

ReturnCode LoopNutzdaten::process(IProcessingRequest& request, const ProcessingContext& context,
                                  ProcessingResult& result) {
    const QELNutzdatenListe* liste = expectNutzdatenListe(request);
    if (!liste) return ReturnCode::inconsistentState;

    IProcessingParameters& parameter = request.getParameter();
    const auto callback = createHostObject<IProgressCallback>(context.getHostContext());
    const auto report = [&callback, total = static_cast<unsigned>(liste->size())](int done) {
        if (callback) callback->progress(ProgressPhase::processing, static_cast<unsigned>(done), total);
    };
    ReturnCode code = ReturnCode::ok;
    for (int i = 0; i < liste->size() && isContinuable(code); ++i) {
        report(i);
        code = combineResult(code, steps_->process(parameter, liste->getNutzdatenblock(i), context, result));
    }
    // Reported after an early stop too. Three blocks give 0, 1, 2 and then 3 of 3; an empty list
    // gives 0 of 0.
    report(liste->size());
    return code;
}

int LoopNutzdaten::countSteps(std::string_view typeName) const {
    return steps_->countSteps(typeName) + IStep::countSteps(typeName);
}

const QELNutzdatenListe* expectNutzdatenListe(IProcessingRequest& request) {
    const auto* liste = dynamic_cast<const QELNutzdatenListe*>(request.getNutzdaten());
    if (!liste) ZORV_LOG(error) << "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor";
    return liste;
}

}  // namespace zorv::qel2
