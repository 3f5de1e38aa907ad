/*
 * Maps the names of the declaration XML to enumerators and back through two tables, one for
 * elements and one for attributes. A name's position in its table is the value of its enumerator,
 * so a search by name yields the enumerator, and an enumerator indexes its name directly.
 */
#include "comp/zorvqel2/xml/ErklNames.h"

#include <algorithm>
#include <iterator>

namespace zorv::qel2 {
namespace {

// Both tables are in the order of their enumeration.
constexpr std::string_view elementNames[] = {
    "Feld",
    "Kz",
    "Usb",
    "Vordruck",
    "DatenTeil",
    "Nutzdatenblock",
    "NutzdatenHeader",
    "NutzdatenTicket",
    "Empfaenger",
    "Hersteller",
    "ProduktName",
    "ProduktVersion",
    "DatenLieferant",
    "SigUser",
    "RC",
    "Zusatz",
    "Nutzdaten",
    "Jahressteuererklaerung",
    "Vorsatz",
    "StNr",
    "ID",
    "IDEhefrau",
    "Zeitraum",
    "Erstelldatum",
    "Erstellzeit",
    "AbsName",
    "AbsStr",
    "AbsPlz",
    "AbsOrt",
    "Copyright",
    "TeleNummer",
    "Rueckuebermittlung",
    "ArtRueckuebermittlung",
    "SchluesselRueckuebermittlung",
    "AdresseRueckuebermittlung",
};
// Catches a missing or surplus entry, but not two that are swapped. lookUp relies on it too: a
// failed search yields the table's size, which has to equal `unknown`.
static_assert(std::size(elementNames) == elementCount);

constexpr std::string_view attributNames[] = {
    "nr", "lfdNr",   "index",        "wert",     "alias",   "format",   "name", "usb",
    "sb", "version", "unterfallart", "ordNrArt", "vorgang", "bescheid", "id",
};
static_assert(std::size(attributNames) == static_cast<std::size_t>(Attribut::unknown));

bool isNamed(const char16_t* name, std::string_view ascii) {
    for (const char letter : ascii) {
        // A name shorter than the known one differs here at its terminating zero, so nothing
        // behind it is read.
        if (*name++ != static_cast<unsigned char>(letter)) return false;
    }
    // Refuses a longer name: "IDEhefrau" matches the known "ID" for two letters, but then has an
    // 'E' where the zero must be.
    return *name == 0;
}

/// The enumerator at the name's place in the table; `unknown` is the one behind the last.
template <typename Enum, std::size_t N>
Enum lookUp(const std::string_view (&names)[N], const char16_t* name) {
    const auto found = std::ranges::find_if(names, [name](std::string_view known) { return isNamed(name, known); });
    return static_cast<Enum>(found - names);
}

}  // namespace

Element elementNamed(const char16_t* name) {
    return lookUp<Element>(elementNames, name);
}

Attribut attributNamed(const char16_t* name) {
    return lookUp<Attribut>(attributNames, name);
}

std::string_view nameOf(Element element) {
    return elementNames[static_cast<std::size_t>(element)];
}

std::string_view nameOf(Attribut attribut) {
    return attributNames[static_cast<std::size_t>(attribut)];
}

}  // namespace zorv::qel2
