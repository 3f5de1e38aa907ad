#pragma once

#include <cstddef>
#include <string_view>

/// The local names of the declaration XML, spelt as there. The frequent ones come first, since they are found first.
namespace zorv::qel2 {

enum class Element {
    Feld,
    Kz,
    Usb,
    Vordruck,
    DatenTeil,
    Nutzdatenblock,
    NutzdatenHeader,
    NutzdatenTicket,
    Empfaenger,
    Hersteller,
    ProduktName,
    ProduktVersion,
    DatenLieferant,
    SigUser,
    RC,
    Zusatz,
    Nutzdaten,
    Jahressteuererklaerung,
    Vorsatz,
    StNr,
    ID,
    IDEhefrau,
    Zeitraum,
    Erstelldatum,
    Erstellzeit,
    AbsName,
    AbsStr,
    AbsPlz,
    AbsOrt,
    Copyright,
    TeleNummer,
    Rueckuebermittlung,
    ArtRueckuebermittlung,
    SchluesselRueckuebermittlung,
    AdresseRueckuebermittlung,
    unknown,
};

inline constexpr std::size_t elementCount = static_cast<std::size_t>(Element::unknown);

enum class Attribut {
    nr,
    lfdNr,
    index,
    wert,
    alias,
    format,
    name,
    usb,
    sb,
    version,
    unterfallart,
    ordNrArt,
    vorgang,
    bescheid,
    id,
    unknown,
};

/// Both take the parser's zero-terminated name as it is, so that no name needs to be transcoded.
Element elementNamed(const char16_t* name);
Attribut attributNamed(const char16_t* name);

/// Neither takes `unknown`.
std::string_view nameOf(Element element);
std::string_view nameOf(Attribut attribut);

}  // namespace zorv::qel2
