#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

#include "comp/zorvqel2/log/Log.h"
#include "comp/zorvqel2/model/QELErklDaten.h"
#include "comp/zorvqel2/xml/ErklNames.h"
#include "util/Concat.h"

namespace zorv::qel2 {

/// Ends a read. The message begins with the position.
class ReaderException : public std::exception {
public:
    ReaderException(ReturnCode code, std::string message) : code_(code), message_(std::move(message)) {}

    ReturnCode getCode() const { return code_; }
    const std::string& getMessage() const { return message_; }

private:
    ReturnCode code_;
    std::string message_;
};

/// Fills a declaration from the events of one parse. This is what both forms share: the envelope, the header, the
/// Vorsatz and the storing of a field.
///
/// What it does not know it skips with a warning; only a wrong structure is a ReaderException, and whether values are
/// well-formed is left to the checks. It keeps no stack: an element lies within another while that one is open.
class ErklHandler : public xercesc::DefaultHandler {
public:
    /// Borrows all its arguments. The callback may be null.
    ErklHandler(QELErklDaten& daten, const IMetaDatenartVZApp& metaDaten, std::size_t eingabeLaenge,
                IProgressCallback* progressCallback, const xercesc::SAX2XMLReader& xmlReader);

    /// The offset behind the start tag that precedes the Nutzdatenblock; 0 when there is none.
    std::uint64_t getBlockStart() const { return blockStart_; }
    /// The offset behind the end tag that precedes that of DatenTeil; 0 when there is none.
    std::uint64_t getBlockEnd() const { return blockEnd_; }

    void setDocumentLocator(const xercesc::Locator* locator) override { locator_ = locator; }
    void startElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qualifiedName,
                      const xercesc::Attributes& attributes) override;
    void endElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qualifiedName) override;
    void characters(const XMLCh* text, XMLSize_t length) override;
    void error(const xercesc::SAXParseException& exception) override { fatalError(exception); }
    void fatalError(const xercesc::SAXParseException& exception) override;

protected:
    using Attributes = xercesc::Attributes;
    using Setter = void (QELErklDaten::*)(std::string_view);

    /// Where the current start tag lies with respect to an element.
    enum class Place { outside, opens, within };

    struct ElementZustand {
        bool inside = false;
        std::size_t count = 0;
    };

    /// The attributes of the field being read, and of the elements around it.
    struct FeldTexte {
        std::string lfdNr;
        std::string nr;
        std::string index;
        std::string usb;
        std::string wert;
        std::string alias;
        /// lfdNr and usb as numbers (readLfdNr, readUsb); none for a text that is no number. A Usb without a number
        /// of its own is ohneUsb; one of -2147483648 has none.
        std::optional<int> lfdNrZahl;
        std::optional<int> usbZahl = ohneUsb;

        void clearLfdNr() {
            lfdNr.clear();
            lfdNrZahl.reset();
        }
        void clearUsb() {
            usb.clear();
            usbZahl = ohneUsb;
        }
    };

    /// An attribute that an element knows. Its value goes to the text, or to the setter, or nowhere.
    struct Slot {
        Attribut attribut;
        std::string* text = nullptr;
        Setter setter = nullptr;
    };

    /// One bit for each attribute.
    using AttributMenge = unsigned;

    /// Each start... operation answers whether the tag was its business.
    virtual bool startVorsatzElement(const Attributes& attributes);
    /// For what stands beside the Vorsatz.
    virtual bool startInhaltElement(const Attributes& attributes) = 0;
    virtual void endVorsatzChild(Element element, std::string_view text);
    /// At the end of an element that startInhaltElement opened. A Feld has been stored by then.
    virtual void endInhaltElement(Element element) = 0;

    /// Opens the element if the current start tag is its own. A second one within it, or beyond `maximum`, fails.
    Place checkElement(Element element, std::size_t maximum);
    static constexpr std::size_t unlimited = SIZE_MAX;

    /// Fills the slots and answers which attributes were given. `reportUnknown` gets the name of each other one,
    /// unless that belongs to the XML Schema instance namespace.
    template <typename Report>
    AttributMenge readAttributes(const Attributes& attributes, std::initializer_list<Slot> slots,
                                 Report reportUnknown) {
        AttributMenge given = 0;
        for (XMLSize_t i = 0, count = attributes.getLength(); i < count; ++i) {
            if (readAttribute(attributes, i, slots, given)) continue;
            const std::string name = transcode(attributes.getLocalName(i));
            if (!isSchemaInstance(attributes.getURI(i))) reportUnknown(name);
        }
        return given;
    }

    /// The same with the usual warning, which names the element.
    void readAttributesOf(std::string_view element, const Attributes& attributes, std::initializer_list<Slot> slots);
    void checkNoAttributes(const Attributes& attributes);
    /// Fails for the first of `required` that was not given.
    void requireFeldAttributes(AttributMenge given, std::initializer_list<Attribut> required) const;

    template <typename... Pieces>
    void warn(const Pieces&... pieces) const {
        ZORV_LOG(warn) << position() << util::concat(pieces...);
    }

    /// Reads lfdNr or usb, just filled by readAttributes, as a number. A text that all fields within an element share
    /// is cut (abridged) only after this, since each of them copies it.
    void readLfdNr();
    void readUsb();

    /// Warns of the current start tag; `rest` follows its name.
    void warnUnknownElement(std::string_view rest) const;

    ElementZustand& zustand(Element element) { return zustaende_[static_cast<std::size_t>(element)]; }
    Element currentElement() const { return startElement_; }
    QELErklDaten& daten() { return daten_; }
    FeldTexte& feld() { return feld_; }

private:
    bool startHeaderElement(const Attributes& attributes);
    void startOtherHeaderChild(const Attributes& attributes);
    bool startNutzdatenElement(const Attributes& attributes);
    bool startErklaerungElement(const Attributes& attributes);
    void readEmpfaengerAttributes(const Attributes& attributes);
    void endValueElement(Element element);
    void endRueckuebermittlungChild(Element element, std::string_view text);
    void endHeaderChild(Element element, std::string_view text);
    void endHerstellerChild(Element element, std::string_view text);
    void storeValue(Element parent, Element element, std::string_view text);
    void readRueckuebermittlungAttributes(const Attributes& attributes);
    void readVorsatzAttributes(const Attributes& attributes);
    void readErklaerungAttributes(const Attributes& attributes);
    void readHeaderAttributes(const Attributes& attributes);
    void storeFeld();
    /// The key of the field being read. One that the form does not know goes by its bare number, with a warning.
    QELIdentifier makeKey(int usb);
    [[noreturn]] void failNotNumeric(std::string_view what) const;

    bool readAttribute(const Attributes& attributes, XMLSize_t index, std::initializer_list<Slot> slots,
                       AttributMenge& given);
    static bool isSchemaInstance(const XMLCh* uri);

    std::string position() const;
    [[noreturn]] void fail(ReturnCode code, std::string_view message) const;
    /// Both fail for a letter outside ISO-8859-15.
    void appendTranscoded(std::string& output, std::u16string_view text) const;
    std::string transcode(std::u16string_view text) const;

    QELErklDaten& daten_;
    const IMetaDatenartVZApp& metaDaten_;
    unsigned eingabeLaenge_;
    IProgressCallback* progressCallback_;
    const xercesc::SAX2XMLReader& xmlReader_;
    const xercesc::Locator* locator_ = nullptr;

    std::uint64_t blockStart_ = 0;
    std::uint64_t blockEnd_ = 0;
    /// Behind the latest start tag, and the latest end tag.
    std::uint64_t startOffset_ = 0;
    std::uint64_t endOffset_ = 0;

    std::array<ElementZustand, elementCount> zustaende_;
    Element startElement_ = Element::unknown;
    /// Points to a constant name, or into unknownName_.
    std::string_view startName_;
    std::string unknownName_;
    /// The character data since the latest tag.
    std::string textPuffer_;
    std::string attributPuffer_;
    FeldTexte feld_;
    /// A key for each place of the form met so far, by its nr, the number of its lfdNr and its index as written. Every
    /// Usb shares it.
    std::unordered_map<std::string, QELIdentifier> bekannteStellen_;
};

}  // namespace zorv::qel2
