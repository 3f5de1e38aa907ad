#pragma once

#include <memory>

#include "ruleruntime/interfaces/IDaten.h"
#include "ruleruntime/interfaces/IErgebnis.h"
#include "ruleruntime/interfaces/ILogger.h"
#include "ruleruntime/interfaces/IMetaDataValidierung.h"

namespace tabrelrules_30_0 {

class ISorter {
public:
    virtual ~ISorter() = default;

    /// A sorted copy of the data, or null when the data is to stay as it is. The logger may be null.
    virtual std::unique_ptr<IDaten> sort(const IDaten& daten, IErgebnis& ergebnis, ILogger* logger) const = 0;
};

/// Sorts the instances of each group by the data kind's sort keys and numbers them anew. An instance without a value
/// for a key comes last in both directions. In the copy every field has the row 1 and no Usb number.
///
/// There is no copy when the data kind has no sort keys, when the sink holds an error after the formal check, when an
/// identifier has fewer than two indices, or when the copy would lose a value that differs only in row or Usb number.
class StandardSorter final : public ISorter {
public:
    explicit StandardSorter(const IMetaDataValidierung& meta) : meta_(meta) {}

    std::unique_ptr<IDaten> sort(const IDaten& daten, IErgebnis& ergebnis, ILogger* logger) const override;

private:
    const IMetaDataValidierung& meta_;
};

}  // namespace tabrelrules_30_0
