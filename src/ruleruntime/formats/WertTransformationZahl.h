#pragma once

#include <span>
#include <string>
#include <string_view>

#include "ruleruntime/formats/WertTransformation.h"

namespace tabrelrules_30_0 {

/// Rounds a number or changes its sign, and writes it with the target's decimal places and separator.
/// Throws std::runtime_error for a number too large to compute with.
class WertTransformationZahl final : public WertTransformation {
public:
    std::string transformiere(std::string_view wert, const Konvertierung& konvertierung, const IMetaFeld& quellFeld,
                              const IMetaFeld& zielFeld) const override;
    std::span<const Konvertierungsart> getKonvertierungsarten() const override;
};

/// Without the closing zeros beyond so many decimal places, and without a separator that is then left at the end.
std::string entferneNachkommaNullen(std::string_view zahl, int minNachkommastellen);

}  // namespace tabrelrules_30_0
