#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "zorvapi/print/IteratorAttendant.h"

namespace zorv::print2 {

/// Publishes every property of the current data item as a local variable: under a name such as "feld.wert" when the
/// component's "exportModus" is "MAPPING", and else ("DURCHREICHEN") under its own.
class PropertyPublisherAttendant : public IteratorAttendant {
public:
    struct Mapping {
        std::string_view property;
        std::string_view variable;
    };

    void beginIteration(FormatState& state, const Group& group) override;
    void beginField(FormatState& state, const Field& instance, const DataField& field) override;

    /// Chooses the table of names, which is constant and shared by all threads.
    virtual void initMapping();
    /// Nothing for a property that is not published.
    virtual std::optional<std::string> mapPropertyName(std::string_view property) const;

private:
    enum class ExportModus { durchreichen = 1, mapping = 2 };

    ExportModus exportModus_ = ExportModus::durchreichen;
    std::span<const Mapping> mappings_;
};

}  // namespace zorv::print2
