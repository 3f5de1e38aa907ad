#pragma once

#include <string_view>

#include "formrules/Blatt.h"

namespace zorv_k7v_2017 {

/// Where a rule is evaluated.
enum class Bereich {
    erklaerung,  ///< once
    imVorsatz,   ///< once, on the header
    blaetterA,   ///< on each sheet of person A
    blaetterB,
};

/// One plausibility rule. The form has error rules only.
struct Regel {
    /// Ends with the rule's name.
    std::string_view pfad;
    std::string_view fehlernummer;
    /// The field that the error is reported on. A partial run on this field runs the rule.
    std::string_view feld;
    Bereich bereich;
    /// Holds where there is an error.
    bool (*bedingung)(const Blatt&);
    std::string_view meldung;

    /// Reports each place in the range at which the condition holds.
    /// A std::runtime_error ends the rule and becomes its finding; other exceptions pass.
    void pruefe(tabrelrules_30_0::MainValidatorController& controller, const Zahl& veranlagungsjahr) const;
};

}  // namespace zorv_k7v_2017
