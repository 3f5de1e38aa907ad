#pragma once

#include <map>
#include <optional>
#include <string>

#include "zorvapi/print/FormatState.h"

namespace zorv::print2::formatting::finder {

/// Decides whether a part of the layout is output. The engine makes one object for each `bedingung` of a template.
class ZORV_API FormatConditionalAssignmentPredicate : public BaseObject {
public:
    using Parameters = std::map<std::string, std::string>;

    /// The second argument is reserved, and null.
    virtual bool evaluate(const FormatState& state, const void*) = 0;

    virtual std::optional<std::string> getParameter(const std::string& name) const {
        const auto entry = parameters_.find(name);
        return entry == parameters_.end() ? std::nullopt : std::optional(entry->second);
    }

    /// Takes the attributes of the `bedingung`.
    virtual void setParameters(const Parameters& parameters) { parameters_ = parameters; }

private:
    Parameters parameters_;
};

}  // namespace zorv::print2::formatting::finder
