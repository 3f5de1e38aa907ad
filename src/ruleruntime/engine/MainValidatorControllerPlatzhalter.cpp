/*
 * Fills the placeholders of a message with indices, paths and values. ersetzePlatzhalter cuts the
 * text at the "$" marks and hands each placeholder to ersetzePlatzhalterTeil, which sends those
 * with a leading "#" to the index texts and the others to feldText. References are completed with
 * the finding's internal indices and then looked up in the Pruefdaten.
 */
#include <algorithm>
#include <cstdint>

#include "ruleruntime/engine/MainValidatorController.h"
#include "ruleruntime/engine/Pruefdaten.h"
#include "ruleruntime/formats/IFormatDefinition.h"
#include "ruleruntime/values/Texte.h"
#include "util/Concat.h"
#include "util/NumberText.h"
#include "util/Regex.h"

namespace tabrelrules_30_0 {

namespace {

using zorv::util::concat;

constexpr std::string_view wertEndung = ".Wert";

/// Empty for an index that stands for no person.
std::string_view personenbezeichnung(int ersterIndex) {
    switch (ersterIndex) {
        case 1: return "steuerpflichtige Person/Ehemann/Lebenspartner(in) A";
        case 2: return "Ehefrau/Lebenspartner(in) B";
        default: return {};
    }
}

std::string_view ohneWertEndung(std::string_view angabe) {
    return angabe.ends_with(wertEndung) ? angabe.substr(0, angabe.size() - wertEndung.size()) : angabe;
}

bool istVerschiebung(std::string_view angabe) {
    static const zorv::util::Regex verschiebung(R"(\d+[+-]\d+)");
    return verschiebung.matches(angabe);
}

// The number before the sign is ignored; only the signed step counts. With index 5, "1-2" gives 3;
// with index 1 it gives 0, as the result never drops below 0. The sum is taken in 64 bits so that
// it cannot overflow an int.
std::int64_t verschiebeIndex(int index, std::string_view angabe) {
    const int schritt = zorv::util::toInt(angabe.substr(angabe.find_first_of("+-")));
    return std::max<std::int64_t>(0, std::int64_t{index} + schritt);
}

}  // namespace

std::string MainValidatorController::ersetzePlatzhalter(const Indizes& indizes, std::string_view text) const {
    std::vector<std::string> teile = splitte(text, '$');
    // After the cut, the odd parts are the placeholders: "a $#1$ b" becomes "a ", "#1", " b". The
    // "$" marks must come in pairs, or the text after a single one is read as a placeholder.
    for (std::size_t i = 1; i < teile.size(); i += 2) teile[i] = ersetzePlatzhalterTeil(teile[i], indizes);
    return verbindeMitText(teile, "");
}

std::string MainValidatorController::ersetzePlatzhalterTeil(std::string_view platzhalter,
                                                            const Indizes& indizes) const {
    if (platzhalter.empty()) return "$";
    const std::string angabe = trimme(platzhalter, " ");
    // The two fixed names are tested before the general "#" case, which would take them for
    // references. Position 0 of the indices is the Usb number, so at(1) is the first index.
    if (angabe == "#LfdNr.AnlageNBez") return std::string(personenbezeichnung(indizes.at(1)));
    if (angabe == "#Usb") return getUsbText(indizes);
    return angabe.starts_with('#') ? indexText(angabe.substr(1), indizes) : feldText(angabe, indizes);
}

std::string MainValidatorController::getUsbText(const Indizes& indizes) const {
    return pruefdaten_.getLfdNrZuordnung().usbText(indizes.at(0));
}

std::string MainValidatorController::indexText(std::string_view angabe, const Indizes& indizes) const {
    // The order of the tests matters: first a shift, then a plain number, and whatever is left is
    // parsed as a reference.
    if (istVerschiebung(angabe)) return concat(verschiebeIndex(indizes.back(), angabe));
    if (const std::optional<int> nummer = zorv::util::tryToInt(angabe)) {
        const std::span<const int> indices = indizes.ab(1);
        // Counts without the Usb number: for [1, 1, 4, 2], "#1" gives 4. A number beyond the
        // indices gives an empty text.
        return *nummer >= 0 && *nummer < std::ssize(indices) ? concat(indices[static_cast<std::size_t>(*nummer)]) : "";
    }
    const int zeile = pruefdaten_.aufloesen(Referenz(angabe).anUntergrenze(indizes)).back();
    return zeile == unaufgeloest ? "?" : concat(zeile);
}

std::string MainValidatorController::feldText(std::string_view angabe, const Indizes& indizes) const {
    const Referenz referenz(ohneWertEndung(angabe));
    const IdentifierSicht feld = referenz.anUntergrenze(indizes);

    if (angabe.ends_with(wertEndung)) return angezeigterWert(feld);
    if (angabe.find("->") != std::string_view::npos) return std::string(pruefdaten_.getWert(feld));
    // gemeldeterIdentifier makes the path carry the same kind of Usb number as the finding itself.
    return concat('$', pruefdaten_.getDaten().getPfad(gemeldeterIdentifier(feld)), '$');
}

std::string MainValidatorController::angezeigterWert(const IdentifierSicht& feld) const {
    // A missing value and an empty one are shown alike, as the format's null value, or as nothing
    // when the field has no format.
    if (const std::string_view wert = pruefdaten_.getRohwert(feld); !wert.empty()) return std::string(wert);
    const IFormatDefinition* format = meta_.getFormatDefinition(feld.name.text);
    return format ? format->getNullWert(meta_, modus_.darstellungsInformation) : "";
}

}  // namespace tabrelrules_30_0
