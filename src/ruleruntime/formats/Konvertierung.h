#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace tabrelrules_30_0 {

enum class Konvertierungsart {
    RUNDEN = 0,     ///< to a whole number, half away from zero
    AUFRUNDEN = 1,  ///< toward plus infinity
    ABRUNDEN = 2,   ///< toward minus infinity
    TRUNCATE = 3,   ///< cuts a text to the target's maximum length
    VORZEICHEN_WECHSEL = 4,
    AUFRUNDEN_UND_VORZEICHEN_WECHSEL = 5,
    ABRUNDEN_UND_VORZEICHEN_WECHSEL = 6,
    RUNDEN_UND_VORZEICHEN_WECHSEL = 7,
    WERTE_ZUORDNUNG = 8,  ///< maps through the source field's value table
    FOLGE_JAHR = 9,
    KONSTANTE_ZUORDNUNG = 10,
    NONE = 11,  ///< only adapts the value to the target's way of writing
};

/// The kind of that name, in any case; NONE for the empty text. Throws std::runtime_error for an unknown name.
Konvertierungsart parseKonvertierungsart(std::string_view name);

/// Throws std::runtime_error for a number that is no enumerator.
std::string_view konvertierungsartToString(Konvertierungsart art);

/// What a WertTransformation is to do with a value.
class Konvertierung {
public:
    explicit Konvertierung(Konvertierungsart art) : Konvertierung(art, {}, false) {}
    explicit Konvertierung(std::string konstante)
        : Konvertierung(Konvertierungsart::KONSTANTE_ZUORDNUNG, std::move(konstante), false) {}
    Konvertierung(Konvertierungsart art, std::string konstante, bool negativAufNull)
        : konvertierungsart_(art), konstante_(std::move(konstante)), negativAufNull_(negativAufNull) {}

    Konvertierungsart getKonvertierungsart() const { return konvertierungsart_; }
    const std::string& getKonstante() const { return konstante_; }
    /// A negative result of a number transformation becomes zero.
    bool getNegativAufNull() const { return negativAufNull_; }

private:
    Konvertierungsart konvertierungsart_;
    std::string konstante_;
    bool negativAufNull_;
};

}  // namespace tabrelrules_30_0
