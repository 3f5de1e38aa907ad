#pragma once

#include <span>
#include <string_view>

#include "formrules/Regel.h"

namespace zorv_k7v_2017 {

struct Regelgruppe {
    /// A full run skips the group when the data has nothing of this section. Empty for a group that always runs.
    std::string_view abschnitt;
    std::span<const Regel> regeln;
};

/// All rules of the form, in the order in which they run.
std::span<const Regelgruppe> regelgruppen();

}  // namespace zorv_k7v_2017
