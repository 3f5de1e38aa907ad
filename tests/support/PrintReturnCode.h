#pragma once

#include <ostream>

#include "zorvapi/Api.h"

namespace zorv {

/// Lets GoogleTest show a code as its number.
inline void PrintTo(ReturnCode code, std::ostream* stream) {
    *stream << static_cast<int>(code);
}

}  // namespace zorv
