#pragma once

#include <functional>
#include <map>
#include <string>

#include "ruleruntime/interfaces/IdentifierImpl.h"
#include "ruleruntime/interfaces/ValidierungsModus.h"

namespace tabrelrules_30_0 {

class RuntimeController;

/// The fields of a partial run: one identifier pattern for each field name.
using RelevanteFelder = std::map<std::string, IdentifierImpl, std::less<>>;

/// The rules of a form, as the engine calls them. The controller is the run's MainValidatorController.
/// A rule set that does not support the mode's regelart throws std::runtime_error.
class IValidatorIntern {
public:
    virtual ~IValidatorIntern() = default;

    /// Called once before the rules of a full run.
    virtual void init(RuntimeController& controller) = 0;
    /// Runs every rule of the mode's regelart.
    virtual void alleRegeln(RuntimeController& controller, const ValidierungsModus& modus) = 0;
    /// Runs the rules that depend on the relevant fields.
    virtual void teilRegeln(RuntimeController& controller, const ValidierungsModus& modus,
                            const RelevanteFelder& relevant) = 0;
};

/// Runs the rules that depend on one field in a partial run.
class ITeilValidierungChecker {
public:
    virtual ~ITeilValidierungChecker() = default;

    /// \param indices those of the field's identifier pattern
    virtual void pruefeTeil(RuntimeController& controller, int interneFeldnummer, const IndexVektor& indices) = 0;
};

}  // namespace tabrelrules_30_0
