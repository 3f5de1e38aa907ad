#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "ruleruntime/values/RationalNumber.h"

namespace tabrelrules_30_0 {

/// A field's value as the key of an ordered set: its text, or its number, so that 5 and 5,00 are one key.
using Vergleichswert = std::variant<std::string_view, RationalNumber>;

/// Borrows the text. Nothing for a number too large to compute with, which equals no other.
inline std::optional<Vergleichswert> vergleichswert(std::string_view text, bool alsZahl) {
    if (!alsZahl) return text;
    const RationalNumber zahl(text);
    return zahl.istUngueltig() ? std::nullopt : std::optional<Vergleichswert>(zahl);
}

}  // namespace tabrelrules_30_0
