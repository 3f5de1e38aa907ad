#pragma once

#include "comp/zorvqel2/print/StateLookup.h"
#include "zorvapi/print/Predicate.h"

namespace zorv::print2 {

/// The engine handed a condition something that it cannot work with.
class IllegalStateException final : public PrintException {
public:
    using PrintException::PrintException;
};

/// The tests that the conditions share. They keep no state and write nothing but log lines.
/// Each answers false without a field, and after an error line when the render lacks a service or a store.
class Basic_Bedingung : public formatting::finder::FormatConditionalAssignmentPredicate {
protected:
    static DataSetServicePtr getDataSetService(const FormatState& state);
    static VariablesPtr getVariables(const FormatState& state, Scope scope);

    static bool hatKennzahl(const BaseIntrusivePtr<DataField>& field);
    static bool hatMZI_1(const BaseIntrusivePtr<DataField>& field);
    /// Never true in a document of the type "FZD" or "KEeU".
    static bool hatUntersachbereich(const BaseIntrusivePtr<DataItemDataField>& field, const FormatState& state);
    /// Whether the current field has a Sachbereich other than the one printed last.
    static bool istSachbereichswechsel(const FormatState& state);
};

}  // namespace zorv::print2
