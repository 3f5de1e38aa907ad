#pragma once

#include <string>
#include <string_view>

#include "zorvapi/print/FormatState.h"

namespace zorv::print2::businesslogic::formatter {

/// What a formatter gets to know about a field. Borrows all but the Veranlagungszeitraum.
class FieldContext {
public:
    explicit FieldContext(const DataField& field) : field_(field) {}

    const DataField& getField() const { return field_; }
    /// Null until it is set.
    const FormatState* getState() const { return state_; }
    void setState(const FormatState* state) { state_ = state; }
    const std::string& getVeranlagungszeitraum() const { return veranlagungszeitraum_; }
    void setVeranlagungszeitraum(std::string_view jahr) { veranlagungszeitraum_ = jahr; }
    /// Null until it is set.
    const IPrintDaten* getPrintDaten() const { return printDaten_; }
    void setPrintDaten(const IPrintDaten* printDaten) { printDaten_ = printDaten; }

private:
    const DataField& field_;
    const FormatState* state_ = nullptr;
    std::string veranlagungszeitraum_;
    const IPrintDaten* printDaten_ = nullptr;
};

struct FormattedValue {
    std::string text;          ///< as the form shows it
    std::string kennzahlwert;  ///< as it stands beside the field's Kennzahl
};

/// Turns a stored value into what is printed. Keeps no state, so one object serves all fields and all threads.
class Formatter : public BaseObject {
public:
    virtual FormattedValue format(const FieldContext& context) const = 0;
};

class FormatterFactory {
public:
    /// The formatter lives until the plug-in is unloaded. An unknown name is logged and changed to "String".
    static const Formatter& getFormatter(std::string& formatName);
};

}  // namespace zorv::print2::businesslogic::formatter
