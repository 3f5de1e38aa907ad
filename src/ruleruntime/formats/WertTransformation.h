#pragma once

#include <span>
#include <string>
#include <string_view>

#include "ruleruntime/formats/Konvertierung.h"

namespace tabrelrules_30_0 {

class IMetaFeld;

/// Turns the value of a source field into the form that a target field expects; there is one for each type of source.
/// Whether the result is valid for the target is for the caller to check. Stateless.
class WertTransformation {
public:
    virtual ~WertTransformation() = default;

    /// The constant of a KONSTANTE_ZUORDNUNG, whatever the type; else the value transformed.
    /// Throws std::runtime_error for a kind that the type does not support,
    /// and other standard exceptions when value or fields lack what the kind needs.
    std::string wandle(std::string_view wert, const Konvertierung& konvertierung, const IMetaFeld& quellFeld,
                       const IMetaFeld& zielFeld) const;

    /// Throws std::runtime_error unless the kind is supported.
    void pruefeKonvertierungsart(Konvertierungsart art, std::string_view feldname) const;

    virtual std::string transformiere(std::string_view wert, const Konvertierung& konvertierung,
                                      const IMetaFeld& quellFeld, const IMetaFeld& zielFeld) const = 0;
    virtual std::span<const Konvertierungsart> getKonvertierungsarten() const = 0;
};

/// The shared transformation for a source field's Feldtyp. Throws std::runtime_error for an unknown one.
const WertTransformation& getWertTransformation(std::string_view feldtyp);

}  // namespace tabrelrules_30_0
