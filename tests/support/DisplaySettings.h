#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "ruleruntime/values/DarstellungsInformation.h"

namespace tabrelrules_30_0 {

/// Keys and values, in the order in which they are set.
using Settings = std::vector<std::pair<std::string_view, std::string_view>>;

inline DarstellungsInformation information(const Settings& settings) {
    DarstellungsInformation result;
    for (const auto& [key, value] : settings) result.setze(key, value);
    return result;
}

}  // namespace tabrelrules_30_0
