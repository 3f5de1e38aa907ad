/*
 * Reads a declaration from SAX events and fills the data object. A start tag is passed down from
 * block to header, payload, declaration and its parts until one level claims it; text gathers in a
 * buffer; the end tag stores it through the setter found for the element and its parent. The
 * levels share one record per element, which says whether it is open and how often it began.
 * Unknown elements and attributes bring a warning, while broken structure ends the parse with a
 * ReaderException.
 */
#include "comp/zorvqel2/xml/ErklHandler.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/validators/schema/SchemaSymbols.hpp>

#include "ruleruntime/interfaces/MetaWerte.h"
#include "util/Latin9.h"
#include "util/NumberText.h"
#include "util/xml/Transcoding.h"

namespace zorv::qel2 {
namespace {

// Progress is reported for fields 1, 129, 257 and so on, which spares the callback a call for
// every field.
constexpr std::size_t felderJeFortschritt = 128;

/// An element whose text is a value of the declaration.
struct ValueElement {
    // Parent and element must both match: StNr is a value in Vorsatz but not in NutzdatenHeader.
    Element parent;
    Element element;
    void (QELErklDaten::*setter)(std::string_view);
};

// The table serves both ends of an element. At the start tag a row means that the element is known
// and, as a rule, has no attributes; at the end tag it names the setter. A new plain value under
// one of these parents needs just a row here.
constexpr ValueElement valueElements[] = {
    {Element::NutzdatenHeader, Element::NutzdatenTicket, &QELErklDaten::setNutzdatenTicket},
    {Element::NutzdatenHeader, Element::Empfaenger, &QELErklDaten::setEmpfaenger},
    {Element::NutzdatenHeader, Element::DatenLieferant, &QELErklDaten::setDatenLieferant},
    {Element::Hersteller, Element::ProduktName, &QELErklDaten::setProduktName},
    {Element::Hersteller, Element::ProduktVersion, &QELErklDaten::setProduktVersion},
    {Element::Vorsatz, Element::StNr, &QELErklDaten::setStNr},
    {Element::Vorsatz, Element::ID, &QELErklDaten::setID},
    {Element::Vorsatz, Element::IDEhefrau, &QELErklDaten::setIDEhefrau},
    {Element::Vorsatz, Element::Zeitraum, &QELErklDaten::setZeitraum},
    {Element::Vorsatz, Element::Erstelldatum, &QELErklDaten::setErstelldatum},
    {Element::Vorsatz, Element::Erstellzeit, &QELErklDaten::setErstellzeit},
    {Element::Vorsatz, Element::AbsName, &QELErklDaten::setAbsName},
    {Element::Vorsatz, Element::AbsStr, &QELErklDaten::setAbsStr},
    {Element::Vorsatz, Element::AbsPlz, &QELErklDaten::setAbsPlz},
    {Element::Vorsatz, Element::AbsOrt, &QELErklDaten::setAbsOrt},
    {Element::Vorsatz, Element::Copyright, &QELErklDaten::setCopyright},
    {Element::Rueckuebermittlung, Element::ArtRueckuebermittlung, &QELErklDaten::setArtRueckuebermittlung},
    {Element::Rueckuebermittlung, Element::SchluesselRueckuebermittlung,
     &QELErklDaten::setSchluesselRueckuebermittlung},
    {Element::Rueckuebermittlung, Element::AdresseRueckuebermittlung, &QELErklDaten::setAdresseRueckuebermittlung},
};

const ValueElement* findValueElement(Element parent, Element element) {
    const auto* found = std::ranges::find_if(
        valueElements, [=](const ValueElement& value) { return value.parent == parent && value.element == element; });
    return found == std::end(valueElements) ? nullptr : found;
}

// One bit per attribute, so enumerator 3 gives 8. The enumerators must stay below the number of
// bits in unsigned.
constexpr unsigned bit(Attribut attribut) {
    return 1U << static_cast<unsigned>(attribut);
}

std::string zuViele(Element element) {
    return util::concat("Zu Viele ", nameOf(element), " Elemente gefunden");
}

/// Nothing for a text that is no number, and for the one number that stands in for -2.
std::optional<int> toUsb(std::string_view text) {
    if (text.empty()) return ohneUsb;
    const std::optional<int> usb = util::tryToInt(text);
    if (usb == usbMinusZwei) return std::nullopt;
    // ohneUsb is reserved for an empty text. If the text spells that very number, usbMinusZwei
    // replaces it, so a written value is not mistaken for an absent one.
    return usb == ohneUsb ? usbMinusZwei : usb;
}

}  // namespace

// xmlReader must be the reader that drives this handler, because the callbacks ask it for the
// current input offset.
ErklHandler::ErklHandler(QELErklDaten& daten, const IMetaDatenartVZApp& metaDaten, std::size_t eingabeLaenge,
                         IProgressCallback* progressCallback, const xercesc::SAX2XMLReader& xmlReader)
    : daten_(daten),
      metaDaten_(metaDaten),
      eingabeLaenge_(static_cast<unsigned>(eingabeLaenge)),
      progressCallback_(progressCallback),
      xmlReader_(xmlReader) {}

void ErklHandler::startElement(const XMLCh*, const XMLCh* localName, const XMLCh*, const Attributes& attributes) {
    // exchange() stores the present offset and hands back the one from the previous start tag.
    // That earlier one marks where the block begins: with 900 at the tag before and 950 at
    // Nutzdatenblock, blockStart_ becomes 900.
    const std::uint64_t previousOffset = std::exchange(startOffset_, xmlReader_.getSrcOffset());
    startElement_ = elementNamed(localName);
    if (startElement_ == Element::unknown) unknownName_ = transcode(localName);
    startName_ = startElement_ == Element::unknown ? unknownName_ : nameOf(startElement_);
    // The buffer is emptied at start and end tags alike, so a value consists only of the text
    // directly before its own end tag, and white space between elements does not leak into it.
    textPuffer_.clear();

    // No maximum is set here, because checkElement() would answer a second block with
    // xmlUnreadable. The count below gives tooManyBlocks instead.
    const Place place = checkElement(Element::Nutzdatenblock, unlimited);
    if (place == Place::opens) {
        if (zustand(Element::Nutzdatenblock).count > 1) {
            fail(ReturnCode::tooManyBlocks,
                 "Mehr als ein Nutzdatenblock gefunden. Sammeldaten sind bei dieser Datenart nicht erlaubt.");
        }
        checkNoAttributes(attributes);
        blockStart_ = previousOffset;
    } else if (place == Place::within && !startHeaderElement(attributes) && !startNutzdatenElement(attributes)) {
        // Both methods return false only when the parser is outside their element, so this is
        // reached for a tag directly in the block that neither of them claims.
        warnUnknownElement(" in Nutzdatenblock wird ignoriert");
    }
}

void ErklHandler::endElement(const XMLCh*, const XMLCh* localName, const XMLCh*) {
    const std::uint64_t previousOffset = std::exchange(endOffset_, xmlReader_.getSrcOffset());
    const Element element = elementNamed(localName);
    switch (element) {
        case Element::unknown: break;
        // As at the start, the offset of the previous end tag is used, so whatever lies between
        // that tag and the end of DatenTeil is not part of the block.
        case Element::DatenTeil: blockEnd_ = previousOffset; break;
        case Element::Feld:
        case Element::Kz:
        case Element::Usb:
        case Element::Vordruck:
            // An end tag counts only if the matching start was marked as open; otherwise there is
            // nothing to store.
            if (!zustand(element).inside) break;
            if (element == Element::Feld) storeFeld();
            endInhaltElement(element);
            break;
        // Ends of containers arrive here as well. They have no row under themselves in the table,
        // so nothing is stored for them.
        default: endValueElement(element);
    }
    // Cleared last, because the branches above still ask which elements are open.
    if (element != Element::unknown) zustand(element).inside = false;
    textPuffer_.clear();
}

// A SAX parser may deliver one text in several pieces, so each call appends rather than assigns.
void ErklHandler::characters(const XMLCh* text, XMLSize_t length) {
    appendTranscoded(textPuffer_, {text, length});
}

// Takes the position from the exception itself and not from the locator, then leaves the parser
// with the same exception type as the handler's own failures.
void ErklHandler::fatalError(const xercesc::SAXParseException& exception) {
    throw ReaderException(ReturnCode::xmlUnreadable,
                          util::concat("Zeile ", exception.getLineNumber(), " (Spalte ", exception.getColumnNumber(),
                                       ") : ", transcode(exception.getMessage())));
}

// Returns true for everything within the header, even if it only brought a warning, so that the
// caller does not go on to try the payload. SigUser is accepted silently, without a look at its
// attributes.
bool ErklHandler::startHeaderElement(const Attributes& attributes) {
    const Place header = checkElement(Element::NutzdatenHeader, 1);
    if (header == Place::outside) return false;
    if (header == Place::opens) {
        readHeaderAttributes(attributes);
    } else if (startElement_ == Element::NutzdatenTicket) {
        checkNoAttributes(attributes);
    } else if (startElement_ == Element::Empfaenger) {
        // This must come before the general branch: Empfaenger has a row in the value table, and
        // there its id attribute would be reported as unknown.
        readEmpfaengerAttributes(attributes);
    } else if (startElement_ != Element::SigUser) {
        startOtherHeaderChild(attributes);
    }
    return true;
}

void ErklHandler::startOtherHeaderChild(const Attributes& attributes) {
    const Place hersteller = checkElement(Element::Hersteller, 1);
    // Outside Hersteller the element is looked up as a direct child of the header. ProduktName is
    // therefore accepted only within Hersteller.
    const Element parent = hersteller == Place::outside ? Element::NutzdatenHeader : Element::Hersteller;
    if (hersteller == Place::opens || findValueElement(parent, startElement_)) {
        checkNoAttributes(attributes);
    } else if (hersteller == Place::within) {
        warnUnknownElement(" in Hersteller wird ignoriert");
    } else if (startElement_ == Element::RC) {
        warn("Element RC soll nicht gesetzt werden - wird ignoriert");
    } else if (startElement_ == Element::Zusatz) {
        warn("Element Zusatz wird ignoriert");
    } else {
        warnUnknownElement(" Nutzdatenheader wird ignoriert");
    }
}

bool ErklHandler::startNutzdatenElement(const Attributes& attributes) {
    // Unlimited for the same reason as the block: a second Nutzdaten is to end with
    // tooManyElements and not with the general code.
    const Place place = checkElement(Element::Nutzdaten, unlimited);
    if (place == Place::opens) {
        if (zustand(Element::Nutzdaten).count > 1) fail(ReturnCode::tooManyElements, zuViele(Element::Nutzdaten));
        checkNoAttributes(attributes);
    } else if (place == Place::within && !startErklaerungElement(attributes)) {
        warnUnknownElement(" in Nutzdaten wird ignoriert");
    }
    return place != Place::outside;
}

bool ErklHandler::startErklaerungElement(const Attributes& attributes) {
    const Place place = checkElement(Element::Jahressteuererklaerung, 1);
    if (place == Place::outside) {
        warn("Unbekanntes Element : ", startName_, " wird ignoriert");
    } else if (place == Place::opens) {
        readErklaerungAttributes(attributes);
    } else if (!startVorsatzElement(attributes) && !startInhaltElement(attributes)) {
        warnUnknownElement(" in Jahressteuer wird ignoriert");
    }
    return place != Place::outside;
}

// False means that the parser is not in Vorsatz, and the caller then tries the element as part of
// the content.
bool ErklHandler::startVorsatzElement(const Attributes& attributes) {
    const Place vorsatz = checkElement(Element::Vorsatz, 1);
    if (vorsatz == Place::outside) return false;
    if (vorsatz == Place::opens) {
        readVorsatzAttributes(attributes);
        return true;
    }
    const Place place = checkElement(Element::Rueckuebermittlung, 1);
    if (place == Place::opens) {
        readRueckuebermittlungAttributes(attributes);
    } else if (findValueElement(Element::Vorsatz, startElement_) ||
               (place == Place::within && findValueElement(Element::Rueckuebermittlung, startElement_))) {
        checkNoAttributes(attributes);
    } else {
        warnUnknownElement(place == Place::within ? " in Rückübermittlung wird ignoriert"_l9
                                                  : " in Vorsatz wird ignoriert");
    }
    return true;
}

void ErklHandler::readHeaderAttributes(const Attributes& attributes) {
    readAttributesOf("Nutzdatenheader", attributes,
                     {{.attribut = Attribut::version, .setter = &QELErklDaten::setNutzdatenHeaderVersion}});
}

void ErklHandler::readEmpfaengerAttributes(const Attributes& attributes) {
    readAttributesOf(startName_, attributes, {{.attribut = Attribut::id, .setter = &QELErklDaten::setEmpfaengerId}});
}

void ErklHandler::readErklaerungAttributes(const Attributes& attributes) {
    readAttributesOf(startName_, attributes, {{.attribut = Attribut::version, .setter = &QELErklDaten::setVersion}});
}

void ErklHandler::readVorsatzAttributes(const Attributes& attributes) {
    readAttributesOf(startName_, attributes,
                     {{.attribut = Attribut::unterfallart, .setter = &QELErklDaten::setUnterfallart},
                      {.attribut = Attribut::ordNrArt, .setter = &QELErklDaten::setOrdNrArt},
                      {.attribut = Attribut::vorgang, .setter = &QELErklDaten::setVorgang}});
}

void ErklHandler::readRueckuebermittlungAttributes(const Attributes& attributes) {
    readAttributesOf(startName_, attributes, {{.attribut = Attribut::bescheid, .setter = &QELErklDaten::setBescheid}});
}

// Tells whether the current start tag opens the given element, lies within it or lies outside it.
// Opening changes the state, so call it once per element and start tag; a second call would take
// the element for nested in itself. The count covers starts and not depth: with a maximum of 1, a
// second Vorsatz raises it to 2 and fails even though the first is closed.
ErklHandler::Place ErklHandler::checkElement(Element element, std::size_t maximum) {
    ElementZustand& state = zustand(element);
    if (startElement_ != element) return state.inside ? Place::within : Place::outside;
    if (state.inside) {
        fail(ReturnCode::xmlUnreadable, util::concat("Element ", startName_, " darf nicht verschachtelt werden"));
    }
    state.inside = true;
    if (++state.count > maximum) fail(ReturnCode::xmlUnreadable, zuViele(element));
    return Place::opens;
}

// Picks the innermost open container as the parent. Hersteller is asked only within the header and
// Rueckuebermittlung only within Vorsatz, since the outer element is still open at that point.
void ErklHandler::endValueElement(Element element) {
    const auto inside = [this](Element parent) { return zustand(parent).inside; };
    if (inside(Element::NutzdatenHeader)) {
        if (inside(Element::Hersteller)) {
            endHerstellerChild(element, textPuffer_);
        } else {
            endHeaderChild(element, textPuffer_);
        }
    } else if (inside(Element::Nutzdaten) && inside(Element::Jahressteuererklaerung) && inside(Element::Vorsatz)) {
        if (inside(Element::Rueckuebermittlung)) {
            endRueckuebermittlungChild(element, textPuffer_);
        } else {
            endVorsatzChild(element, textPuffer_);
        }
    }
}

// A text that is no number leaves the optional empty without an error; makeKey() fails once a
// field needs the value.
void ErklHandler::readLfdNr() {
    feld_.lfdNrZahl = util::tryToInt(feld_.lfdNr);
}

// Unlike the running number, an unreadable Usb does not end the parse. storeFeld() records it as a
// finding.
void ErklHandler::readUsb() {
    feld_.usbZahl = toUsb(feld_.usb);
}

void ErklHandler::endVorsatzChild(Element element, std::string_view text) {
    storeValue(Element::Vorsatz, element, text);
}

void ErklHandler::endRueckuebermittlungChild(Element element, std::string_view text) {
    storeValue(Element::Rueckuebermittlung, element, text);
}

void ErklHandler::endHeaderChild(Element element, std::string_view text) {
    storeValue(Element::NutzdatenHeader, element, text);
}

void ErklHandler::endHerstellerChild(Element element, std::string_view text) {
    storeValue(Element::Hersteller, element, text);
}

// An element without a row is passed over, while an empty element with one still calls its setter
// with an empty text.
void ErklHandler::storeValue(Element parent, Element element, std::string_view text) {
    if (const ValueElement* value = findValueElement(parent, element)) (daten_.*value->setter)(text);
}

void ErklHandler::storeFeld() {
    // The count already includes this field, hence the minus 1 that makes the first field report.
    if (progressCallback_ && (zustand(Element::Feld).count - 1) % felderJeFortschritt == 0) {
        progressCallback_->progress(ProgressPhase::reading, static_cast<unsigned>(startOffset_), eingabeLaenge_);
    }
    // For an unreadable Usb the key is built as if none had been given, so that the finding can
    // still name the field's place.
    QELIdentifier key = makeKey(feld_.usbZahl.value_or(ohneUsb));
    // Copied now because addWert() below takes the key by move, and only when there is an alias to
    // store.
    const auto aliasKey = feld_.alias.empty() ? std::nullopt : std::optional(key);

    if (!feld_.usbZahl) {
        daten_.addNotParsableUntersachbereich(key, feld_.usb);
    } else if (!daten_.addWert(std::move(key), feld_.wert)) {
        // A false answer from addWert() is treated as a repeated field: the same field, Usb,
        // running number and index may occur once.
        fail(ReturnCode::xmlUnreadable,
             util::concat("Feld ", feld_.nr, feld_.usb.empty() ? "" : "Usb ", feld_.usb, " lfdNr ", feld_.lfdNr,
                          " Index ", feld_.index, " doppelt vorhanden"));
    }
    // The alias is also kept for a field whose Usb could not be read.
    if (aliasKey) daten_.setPrivateKennnummer(*aliasKey, feld_.alias);
}

void ErklHandler::failNotNumeric(std::string_view what) const {
    fail(ReturnCode::xmlUnreadable, util::concat(what, " in Feld ", feld_.nr, " nicht numerisch"));
}

// Builds the identifier of the current field and remembers it by place, so that repeated places
// need no new search in the metadata. The Usb is not part of the place; a hit combines the
// remembered identifier with the Usb of this field.
QELIdentifier ErklHandler::makeKey(int usb) {
    // The failure does not return, which is what allows the running number to be dereferenced in
    // the next statement.
    if (!feld_.lfdNrZahl) failNotNumeric("lfdNr");
    // No XML text holds a zero byte.
    std::string stelle = util::concat(feld_.nr, '\0', *feld_.lfdNrZahl, '\0', feld_.index);
    // The zero bytes keep neighbouring numbers apart: without them, running number 1 with index 12
    // and running number 11 with index 2 would both end in "112". A hit needs no test of the
    // index, since only places with a numeric index are remembered.
    if (const auto bekannt = bekannteStellen_.find(stelle); bekannt != bekannteStellen_.end())
        return {bekannt->second, usb};

    const std::optional<int> index = util::tryToInt(feld_.index);
    if (!index) failNotNumeric("Index");
    IndexVektor indices{*feld_.lfdNrZahl, *index};
    const auto* metaFeld = findeMetaFeld(metaDaten_, feld_.nr);
    // A field without a usable path is identified by its number instead. It is not remembered, so
    // each further occurrence warns again.
    if (!metaFeld || metaFeld->getWert(tabrelrules_30_0::KEY_PfadName).empty()) {
        warn(metaFeld ? "Feldwert-Typ vom Feld " : "Feld ", feld_.nr, " unbekannt");
        return QELIdentifier(feld_.nr, std::move(indices), usb);
    }
    const std::string& pfad = leseText(*metaFeld, tabrelrules_30_0::KEY_PfadName);
    return bekannteStellen_.try_emplace(std::move(stelle), pfad, std::move(indices), usb).first->second;
}

bool ErklHandler::readAttribute(const Attributes& attributes, XMLSize_t index, std::initializer_list<Slot> slots,
                                AttributMenge& given) {
    const Attribut attribut = attributNamed(attributes.getLocalName(index));
    // Slots are found by attribute, so neither their order nor that of the attributes in the XML
    // matters.
    const Slot* slot = std::ranges::find(slots, attribut, &Slot::attribut);
    const bool known = slot != slots.end();

    // Also a value that is dropped must be one of ISO-8859-15.
    std::string& value = known && slot->text ? *slot->text : attributPuffer_;
    value.clear();
    appendTranscoded(value, attributes.getValue(index));
    if (!known) return false;

    if (slot->setter) (daten_.*slot->setter)(value);
    // Marks the attribute as present even if its value is empty, so requireFeldAttributes()
    // rejects only absent ones.
    given |= bit(attribut);
    return true;
}

// Compares the namespace URI, so attributes such as xsi:schemaLocation are recognised whatever
// prefix the document uses.
bool ErklHandler::isSchemaInstance(const XMLCh* uri) {
    return xercesc::XMLString::equals(uri, xercesc::SchemaSymbols::fgURI_XSI);
}

void ErklHandler::readAttributesOf(std::string_view element, const Attributes& attributes,
                                   std::initializer_list<Slot> slots) {
    readAttributes(attributes, slots,
                   [&](std::string_view name) { warn("Unbekanntes Attribut ", name, " in Element ", element); });
}

void ErklHandler::checkNoAttributes(const Attributes& attributes) {
    // With an empty list of slots, readAttribute() knows no attribute, and values are converted
    // only to test their characters.
    readAttributes(attributes, {}, [this](std::string_view name) {
        warn("Unbekanntes Attribut ", name, " in ", startName_, " wird ignoriert");
    });
}

void ErklHandler::requireFeldAttributes(AttributMenge given, std::initializer_list<Attribut> required) const {
    // Ends at the first absent attribute in the order of the list. The one for nr has its own
    // message, as the others name the field by that number.
    for (const Attribut attribut : required) {
        if (given & bit(attribut)) continue;
        if (attribut == Attribut::nr) fail(ReturnCode::xmlUnreadable, "Feld hat kein Attribut nr.");
        fail(ReturnCode::xmlUnreadable, util::concat("Feld ", feld_.nr, " hat kein Attribut ", nameOf(attribut), '.'));
    }
}

void ErklHandler::warnUnknownElement(std::string_view rest) const {
    warn("Unbekanntes Element ", startName_, rest);
}

std::string ErklHandler::position() const {
    return util::concat("Zeile ", locator_ ? locator_->getLineNumber() : 0, " (Spalte ",
                        locator_ ? locator_->getColumnNumber() : 0, "): ");
}

// Never returns. Callers rely on this and go on to use values whose absence they have just
// reported.
void ErklHandler::fail(ReturnCode code, std::string_view message) const {
    throw ReaderException(code, util::concat(position(), message));
}

void ErklHandler::appendTranscoded(std::string& output, std::u16string_view text) const {
    try {
        // The converter's error knows nothing of the input, so it is rethrown with the position in
        // the document.
        util::xml::appendLatin9(output, text);
    } catch (const std::runtime_error& error) {
        fail(ReturnCode::xmlUnreadable, error.what());
    }
}

std::string ErklHandler::transcode(std::u16string_view text) const {
    std::string output;
    appendTranscoded(output, text);
    return output;
}

}  // namespace zorv::qel2
