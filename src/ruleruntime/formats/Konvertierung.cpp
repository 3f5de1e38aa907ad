/*
 * Translates between the kinds of conversion and their names. Both directions use the position in
 * one table, so a new enumerator needs its name at the same position.
 */
#include "ruleruntime/formats/Konvertierung.h"

#include <iterator>
#include <stdexcept>

#include "util/Concat.h"
#include "util/Latin9.h"
#include "util/Strings.h"

namespace tabrelrules_30_0 {
namespace {

/// In the order of the enumerators.
constexpr std::string_view namen[] = {
    "RUNDEN",
    "AUFRUNDEN",
    "ABRUNDEN",
    "TRUNCATE",
    "VORZEICHEN_WECHSEL",
    "AUFRUNDEN_UND_VORZEICHEN_WECHSEL",
    "ABRUNDEN_UND_VORZEICHEN_WECHSEL",
    "RUNDEN_UND_VORZEICHEN_WECHSEL",
    "WERTE_ZUORDNUNG",
    "FOLGE_JAHR",
    "KONSTANTE_ZUORDNUNG",
    "NONE",
};

}  // namespace

Konvertierungsart parseKonvertierungsart(std::string_view name) {
    if (name.empty()) return Konvertierungsart::NONE;
    for (std::size_t i = 0; i < std::size(namen); ++i) {
        // The cast holds because the enumerators count up from 0 without gaps, as the table does.
        if (zorv::util::compareIgnoreCase(name, namen[i]) == 0) return static_cast<Konvertierungsart>(i);
    }
    throw std::runtime_error(zorv::util::concat("Die Konvertierungsart '", name, "' wird nicht unterstützt."_l9));
}

std::string_view konvertierungsartToString(Konvertierungsart art) {
    // A negative number becomes a huge unsigned one, so the single comparison below rejects both
    // ends of the range.
    const auto nummer = static_cast<std::size_t>(art);
    if (nummer >= std::size(namen)) throw std::runtime_error("Unbekannte KovnertierungsArt.");
    return namen[nummer];
}

}  // namespace tabrelrules_30_0
