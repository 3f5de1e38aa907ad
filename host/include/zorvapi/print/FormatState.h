#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "zorvapi/print/DataField.h"
#include "zorvapi/print/Variables.h"

namespace zorv::print2 {

/// The state of one render: its variables and its services. The engine sets them, print classes read them.
class ZORV_API FormatState {
public:
    enum class variable_scope_t : int { global = 1, local = 2 };
    using VariablesPtr = BaseIntrusivePtr<FormatStateVariables>;

    /// Null when the scope has no store. The local store ends with the field or the group that is being laid out.
    VariablesPtr getVariables(variable_scope_t scope) const {
        return scope == variable_scope_t::global ? global_ : local_;
    }

    /// The store for what must outlast the current field: in the local scope, that of the enclosing group.
    /// The scope must have a store.
    FormatStateVariables& getWritableVariables(variable_scope_t scope) {
        FormatStateVariables& variables = *getVariables(scope);
        return variables.getEnclosing() ? *variables.getEnclosing() : variables;
    }

    void setVariables(variable_scope_t scope, VariablesPtr variables) {
        (scope == variable_scope_t::global ? global_ : local_) = std::move(variables);
    }

    /// Null when there is no service of that name and type.
    template <typename Service>
    BaseIntrusivePtr<Service> getService(std::string_view name) const {
        const auto entry = services_.find(name);
        return entry == services_.end() ? nullptr : boost::dynamic_pointer_cast<Service>(entry->second);
    }

    void setService(std::string_view name, BaseIntrusivePtr<BaseObject> service) {
        services_[std::string(name)] = std::move(service);
    }

private:
    VariablesPtr global_;
    VariablesPtr local_;
    std::map<std::string, BaseIntrusivePtr<BaseObject>, std::less<>> services_;
};

using DataSetServicePtr = BaseIntrusivePtr<DataSetServiceZoRVDataImpl>;

}  // namespace zorv::print2
