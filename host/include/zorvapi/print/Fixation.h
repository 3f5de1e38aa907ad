#pragma once

#include <algorithm>
#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "zorvapi/print/FormatState.h"

namespace zorv::print2 {

/// The pieces of a list that are not empty.
inline std::vector<std::string> PrintUtil_splitStringX(std::string_view list, std::string_view separator) {
    std::vector<std::string> pieces;
    while (!list.empty()) {
        const std::size_t end = separator.empty() ? list.size() : std::min(list.find(separator), list.size());
        if (end > 0) pieces.emplace_back(list.substr(0, end));
        list.remove_prefix(std::min(end + separator.size(), list.size()));
    }
    return pieces;
}

/// Computes print variables before the layout begins. An implementation also derives from BaseObject.
class ZORV_API FormatFixationExternalClass {
public:
    virtual ~FormatFixationExternalClass() = default;

    /// What is left in `exportMap` becomes global variables.
    /// \param names the template's list `exportvariablen`
    /// \param configuration the variables that the template gives the class
    virtual void evaluate(FormatState& state, const std::list<std::string>& names, const SimplyTypedMap& configuration,
                          SimplyTypedMap& exportMap) = 0;

    /// Called after the last page has been laid out.
    virtual void finish(FormatState* state) = 0;

    /// Sets the variable to the prefix and the field's value, and answers whether the field has one.
    /// Throws PrintException for a field without a value that is not optional.
    virtual bool exportDataField(FormatState& state, std::string_view fieldId, SimplyTypedMap& target,
                                 std::string_view variable, bool optional, std::string_view prefix) {
        const DataSetServicePtr service = getDataSetService(state);
        if (const auto field = service ? service->findDataField(fieldId) : nullptr) {
            target.setVariable(variable, std::string(prefix) + field->getWert());
            return true;
        }
        if (optional) return false;
        throw PrintException("Das Feld " + std::string(fieldId) + " hat keinen Wert", "Fixation", __LINE__);
    }

protected:
    /// Null when the render has none.
    static DataSetServicePtr getDataSetService(const FormatState& state) {
        return state.getService<DataSetServiceZoRVDataImpl>(DataSetServiceZoRVDataImplName);
    }

    /// Null when the scope has no store.
    static FormatState::VariablesPtr getVariables(const FormatState& state, FormatState::variable_scope_t scope) {
        return state.getVariables(scope);
    }
};

}  // namespace zorv::print2
