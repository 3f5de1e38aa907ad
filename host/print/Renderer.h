#pragma once

#include <memory>
#include <vector>

#include "print/DataSetService.h"
#include "print/Layout.h"
#include "zorvapi/print/IteratorAttendant.h"

namespace zorv::host::print {

using Attendants = std::vector<std::shared_ptr<print2::IteratorAttendant>>;

/// Walks a template's running data over the values of the service's block, calls the attendants in their order, and
/// has the layout output each element. A field without a value is left out, and so is a group without any.
void renderRunningData(const Element& runningData, DataSetService& service, const Attendants& attendants,
                       print2::FormatState& state, Layout& layout);

}  // namespace zorv::host::print
