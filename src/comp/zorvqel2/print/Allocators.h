#pragma once

#include "zorvapi/print/PrintEngine.h"

namespace zorv::print2 {

/// Gives the registry a new allocator for each print class that the template may name.
void registerAllocators(IAllocatorRegistry& registry);

}  // namespace zorv::print2
