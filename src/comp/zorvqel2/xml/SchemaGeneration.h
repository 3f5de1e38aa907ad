#pragma once

#include <string_view>

#include "zorvapi/Api.h"

namespace zorv::qel2 {

/// The one generation of the transfer header for which there is a declaration schema.
inline constexpr int supportedSchemaGeneration = 11;

/// The host's setting; 8 when it has none.
int getSchemaGeneration(IHostContext* hostContext);

/// The namespace of the declaration in the host's schema generation, or "Nicht unterstuetzt".
std::string_view getSchemaNamespace(IHostContext* hostContext);

}  // namespace zorv::qel2
