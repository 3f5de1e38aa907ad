#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "zorvapi/Api.h"

namespace zorv::host {

/// An error or a hint of a result document. What the entry does not say is empty.
struct Finding {
    std::string field;
    /// The Untersachbereich and, within it, the sheet's running number.
    std::string usb;
    std::string lfdNr;
    std::string row;
    /// A number, or the key of a formal error.
    std::string id;
    std::string text;
};

struct Findings {
    std::vector<Finding> errors;
    std::vector<Finding> hints;
};

/// The entries of a result document, in its order. Throws std::runtime_error for a malformed one.
ZORV_API Findings readFindings(std::string_view resultDocument);

}  // namespace zorv::host
