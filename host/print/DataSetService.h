#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "zorvapi/print/DataField.h"

namespace zorv::host::print {

/// Shows the print data of one block as data fields. Borrows the print data.
class DataSetService final : public print2::DataSetServiceZoRVDataImpl {
public:
    using FieldPtr = print2::BaseIntrusivePtr<print2::DataField>;

    explicit DataSetService(IPrintDaten& daten) : daten_(daten) {}

    IPrintDaten* getPrintDaten() const override { return &daten_; }
    FieldPtr findDataField(std::string_view id) const override;
    FieldPtr getCurrentField() const override { return current_; }

    void setCurrentField(FieldPtr field) { current_ = std::move(field); }
    /// Only a field in a multi-row group has a multiple-line index.
    FieldPtr makeField(const IPrintIdentifier& key, const std::string& value, bool inMultiRowGroup) const;

private:
    IPrintDaten& daten_;
    FieldPtr current_;
};

}  // namespace zorv::host::print
