#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "comp/zorvqel2/model/QELErklDaten.h"
#include "comp/zorvqel2/model/QELNutzdatenListe.h"
#include "comp/zorvqel2/steps/ProcessingContext.h"
#include "comp/zorvqel2/steps/ProcessingResult.h"

/// The framework of processing steps. A tree of steps is built with std::make_shared for one process call.
namespace zorv::qel2 {

/// A check or an enrichment of `Data`. Findings go to the result, the verdict is the code.
template <typename... Data>
class IStep {
public:
    virtual ~IStep() = default;

    virtual ReturnCode process(Data&... data, const ProcessingContext& context, ProcessingResult& result) = 0;

    /// How many steps at or below this one have the given typeid name.
    virtual int countSteps(std::string_view typeName) const { return typeName == typeid(*this).name() ? 1 : 0; }
};

/// A step over the whole request, over one data block, and over one declaration.
using IProcessingStep = IStep<IProcessingRequest>;
using INutzdatenProcessingStep = IStep<IProcessingParameters, QELDaten>;
using IErklProcessingStep = IStep<IProcessingParameters, QELErklDaten>;

/// Runs its children in the order added and combines their codes, until the code is no longer continuable.
template <typename... Data>
class Composite : public IStep<Data...> {
public:
    void add(std::shared_ptr<IStep<Data...>> step) { children_.push_back(std::move(step)); }

    ReturnCode process(Data&... data, const ProcessingContext& context, ProcessingResult& result) override;
    /// Counts among the children only.
    int countSteps(std::string_view typeName) const override;

protected:
    /// With a name, the begin and the end of a run are logged.
    explicit Composite(std::optional<std::string_view> name) : name_(name) {}

private:
    std::vector<std::shared_ptr<IStep<Data...>>> children_;
    std::optional<std::string> name_;
};

extern template class Composite<IProcessingRequest>;
extern template class Composite<IProcessingParameters, QELDaten>;
extern template class Composite<IProcessingParameters, QELErklDaten>;

class ProcessingSteps final : public Composite<IProcessingRequest> {
public:
    explicit ProcessingSteps(std::string_view name) : Composite(name) {}
};

class NutzdatenProcessingSteps final : public Composite<IProcessingParameters, QELDaten> {
public:
    /// Logs nothing for an empty name.
    explicit NutzdatenProcessingSteps(std::string_view name = {})
        : Composite(name.empty() ? std::nullopt : std::optional(name)) {}
};

class ErklProcessingSteps final : public Composite<IProcessingParameters, QELErklDaten> {
public:
    explicit ErklProcessingSteps(std::string_view name) : Composite(name) {}
};

/// Runs a declaration step as a block step. Any other block gives inconsistentState.
class ErklProcessingStepAdapter final : public INutzdatenProcessingStep {
public:
    explicit ErklProcessingStepAdapter(std::shared_ptr<IErklProcessingStep> step) : step_(std::move(step)) {}

    ReturnCode process(IProcessingParameters& parameter, QELDaten& daten, const ProcessingContext& context,
                       ProcessingResult& result) override;
    int countSteps(std::string_view typeName) const override;

private:
    std::shared_ptr<IErklProcessingStep> step_;
};

/// Runs block steps over each block of the request, until the combined code is no longer continuable.
class LoopNutzdaten final : public IProcessingStep {
public:
    explicit LoopNutzdaten(std::shared_ptr<NutzdatenProcessingSteps> steps) : steps_(std::move(steps)) {}

    ReturnCode process(IProcessingRequest& request, const ProcessingContext& context,
                       ProcessingResult& result) override;
    int countSteps(std::string_view typeName) const override;

private:
    std::shared_ptr<NutzdatenProcessingSteps> steps_;
};

/// The request's data; null, after a log line, when they are missing or not ours. That is an inconsistentState.
const QELNutzdatenListe* expectNutzdatenListe(IProcessingRequest& request);

}  // namespace zorv::qel2
