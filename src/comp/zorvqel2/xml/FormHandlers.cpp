/*
 * Two SAX handlers read the content of a declaration, one for the external and one for the
 * internal form, and leave to ErklHandler what both have in common. At each start tag,
 * checkElement places the current element relative to a given one, and the tests go from the outer
 * element to the inner. Attribute values land in the shared feld() record, where those of an
 * enclosing element stay valid for the fields inside it until endInhaltElement clears them.
 */
#include "comp/zorvqel2/xml/FormHandlers.h"

#include "util/Latin9.h"

namespace zorv::qel2 {

bool ErklEdsHandler::startInhaltElement(const Attributes& attributes) {
    if (checkElement(Element::Usb, unlimited) == Place::opens) {
        readUsbAttributes(attributes);
        return true;
    }
    // Reached both inside a Usb and without one, since a Usb is optional around a Feld. An unknown
    // element brings a warning and still the answer true, unlike in the internal form, which
    // answers false outside a Vordruck.
    switch (checkElement(Element::Feld, unlimited)) {
        case Place::opens: readFeldAttributes(attributes); break;
        case Place::within: warnUnknownElement(" in Feld wird ignoriert"); break;
        case Place::outside: warnUnknownElement(" wird ignoriert"); break;
    }
    return true;
}

void ErklEdsHandler::endVorsatzChild(Element element, std::string_view text) {
    if (element == Element::TeleNummer) {
        warn("Element TeleNummer wird von ZoRV gebildet und darf nicht übergeben werden. Wert "_l9, text,
             " wird nicht verwendet.");
    } else {
        ErklHandler::endVorsatzChild(element, text);
    }
}

void ErklEdsHandler::endInhaltElement(Element element) {
    // The Usb number outlives the single Feld because one Usb may enclose several. The alias is
    // cleared after each Feld: it is not a required attribute, so a Feld without one would
    // otherwise take over its predecessor's.
    if (element == Element::Usb) feld().clearUsb();
    if (element == Element::Feld) feld().alias.clear();
}

void ErklEdsHandler::readFeldAttributes(const Attributes& attributes) {
    const AttributMenge given =
        readAttributes(attributes,
                       {{Attribut::nr, &feld().nr},
                        {Attribut::lfdNr, &feld().lfdNr},
                        {Attribut::index, &feld().index},
                        {Attribut::wert, &feld().wert},
                        {Attribut::alias, &feld().alias}},
                       [this](std::string_view name) { warn("Unbekanntes Feldattribut ", name, "  wird ignoriert"); });
    requireFeldAttributes(given, {Attribut::index, Attribut::lfdNr, Attribut::nr, Attribut::wert});
    // Here the sheet number stands on each Feld and is read with it; in the internal form it is
    // read once per Vordruck.
    readLfdNr();
}

void ErklEdsHandler::readUsbAttributes(const Attributes& attributes) {
    readAttributesOf(nameOf(Element::Usb), attributes, {{Attribut::nr, &feld().usb}});
    readUsb();
    // Shortened only after readUsb, which thus runs while the text is still whole.
    feld().usb = abridged(feld().usb);
}

bool ErklNdsHandler::startVorsatzElement(const Attributes& attributes) {
    // A TeleNummer is accepted here only inside the Vorsatz and without attributes. Found
    // elsewhere, it takes the base class's path like other elements.
    if (currentElement() != Element::TeleNummer || !zustand(Element::Vorsatz).inside) {
        return ErklHandler::startVorsatzElement(attributes);
    }
    checkNoAttributes(attributes);
    return true;
}

bool ErklNdsHandler::startInhaltElement(const Attributes& attributes) {
    // Each level is tested only once the one around it answers within. For a Kz in a Feld in a
    // Vordruck, the first two checks answer within and the third opens.
    switch (checkElement(Element::Vordruck, unlimited)) {
        case Place::outside: return false;
        case Place::opens: readVordruckAttributes(attributes); return true;
        case Place::within: break;
    }
    switch (checkElement(Element::Feld, unlimited)) {
        case Place::outside: warnUnknownElement(" in Vordruck wird ignoriert"); return true;
        case Place::opens: readFeldAttributes(attributes); return true;
        case Place::within: break;
    }
    switch (checkElement(Element::Kz, 1)) {
        case Place::outside: warnUnknownElement(" in Feld wird ignoriert"); break;
        case Place::opens: readKzAttributes(attributes); break;
        case Place::within: warnUnknownElement(" in Kennzahl wird ignoriert"); break;
    }
    return true;
}

void ErklNdsHandler::endVorsatzChild(Element element, std::string_view text) {
    if (element == Element::TeleNummer) {
        daten().setTeleNummer(text);
    } else {
        ErklHandler::endVorsatzChild(element, text);
    }
}

void ErklNdsHandler::endInhaltElement(Element element) {
    // The sheet number holds for all fields of a Vordruck and goes with it. The Usb number comes
    // from a Kz but belongs to the Feld around it, so it is kept until that Feld ends.
    if (element == Element::Vordruck) feld().clearLfdNr();
    if (element == Element::Feld) {
        feld().clearUsb();
        // The limit of one Kz applies per Feld. Without this reset, the Kz of the next Feld would
        // count as a second one.
        zustand(Element::Kz).count = 0;
    }
}

void ErklNdsHandler::readFeldAttributes(const Attributes& attributes) {
    // format has no target in feld(): it is listed as known but not stored, and it is not among
    // the required attributes below.
    const AttributMenge given = readAttributes(
        attributes,
        {{Attribut::format},
         {Attribut::index, &feld().index},
         {Attribut::nr, &feld().nr},
         {Attribut::wert, &feld().wert}},
        [](std::string_view name) { ZORV_LOG(warn) << "Unbekanntes Feldattribut " << name << " wird ignoriert"; });
    requireFeldAttributes(given, {Attribut::index, Attribut::nr, Attribut::wert});
}

void ErklNdsHandler::readVordruckAttributes(const Attributes& attributes) {
    readAttributes(attributes, {{Attribut::lfdNr, &feld().lfdNr}, {Attribut::name}}, [](std::string_view name) {
        ZORV_LOG(warn) << "Unbekanntes Attribut " << name << " in Vordruck wird ignoriert";
    });
    readLfdNr();
    // As with the Usb of the external form, the text is shortened after it has been read, and the
    // short one stays for the fields that follow.
    feld().lfdNr = abridged(feld().lfdNr);
}

void ErklNdsHandler::readKzAttributes(const Attributes& attributes) {
    // Only usb is taken over. nr and wert have no target, so they leave the values read from the
    // enclosing Feld as they are.
    readAttributes(attributes, {{Attribut::usb, &feld().usb}, {Attribut::nr}, {Attribut::sb}, {Attribut::wert}},
                   [](std::string_view name) {
                       ZORV_LOG(warn) << "Unbekanntes Attribut " << name << " in Kennzahl wird ignoriert";
                   });
    readUsb();
}

}  // namespace zorv::qel2
