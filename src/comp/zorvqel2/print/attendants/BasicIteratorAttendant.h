#pragma once

#include <string>

#include "comp/zorvqel2/print/StateLookup.h"
#include "comp/zorvqel2/print/formatters/Formatter.h"
#include "zorvapi/print/IteratorAttendant.h"

namespace zorv::print2 {

/// Sets the local variables that the layout prints: the numbers of sheet, Untersachbereich and row, the space before
/// the first field of a block, and each field's formatted value, Sachbereich and Kennzahl. Keeps no state of its own.
class BasicIteratorAttendant : public IteratorAttendant {
public:
    void beginBlock(FormatState& state, const Group& group) override;
    void beginField(FormatState& state, const Field& instance, const DataField& field) override;
    void beginPrintout(FormatState& state, const Group& group, unsigned number) override;
    void beginSubArea(FormatState& state, const Group& group, int number) override;
    void beginMultiBlock(FormatState& state, const Group& group, int number) override;

    virtual businesslogic::formatter::FormattedValue formatValue(const FormatState& state,
                                                                 const DataField& field) const;
    /// The description of the legal-form key in the field.
    virtual std::string mapRechtsform(const DataField& field) const;
    /// The text of the religion key in the field; empty when the render has no data-set service.
    virtual std::string mapReligion(const FormatState& state, const DataField& field, int veranlagungszeitraum) const;

protected:
    static DataSetServicePtr getDataSetService(const FormatState& state);
    static VariablesPtr getVariables(const FormatState& state, Scope scope);
    /// Empty when no fixation has exported it.
    static std::string getVeranlagungszeitraum(const FormatState& state);
    static void setzeAbstandVorErstemFeld(FormatStateVariables& locals);
};

/// Also remembers the Sachbereich printed last, with which the conditions compare the next one.
class ErklIteratorAttendant final : public BasicIteratorAttendant {
public:
    void endField(FormatState& state, const Field& instance, const DataField& field) override;
};

}  // namespace zorv::print2
