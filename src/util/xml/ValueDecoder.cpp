/*
 * Resolves references and CDATA sections in raw content by letting a real parser read it inside a
 * small document of its own. FirstNodeHandler gathers UTF-16 text until the first node is
 * complete, and encode() turns that back into the encoding of the content. Content that parsing
 * would not change skips all this. Errors of Xerces leave decodeValue() as standard exceptions.
 */
#include "util/xml/ValueDecoder.h"

#include <stdexcept>

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/TransService.hpp>

#include "util/Concat.h"
#include "util/Latin9.h"
#include "util/Strings.h"
#include "util/xml/SafeReader.h"
#include "util/xml/Transcoding.h"

namespace zorv::util::xml {
namespace {

/// Collects the text of the first node inside the document element.
class FirstNodeHandler final : public xercesc::DefaultHandler {
public:
    const std::u16string& text() const { return text_; }

    void startElement(const XMLCh* /*uri*/, const XMLCh* /*localName*/, const XMLCh* /*qualifiedName*/,
                      const xercesc::Attributes& /*attributes*/) override {
        // The first call is for the wrapping element and leaves the collection open. Any later one
        // is for an element in the content, which ends the first node: "ab" followed by an element
        // gives "ab", and an element at the very start gives an empty text.
        complete_ = insideRoot_;
        insideRoot_ = true;
    }

    void characters(const XMLCh* units, XMLSize_t length) override {
        // One text may arrive in several calls, for example around a character reference, so the
        // pieces are appended.
        if (!complete_) text_.append(units, length);
    }

    // A CDATA section is a node of its own. After text it ends the collection; at the start its
    // content is collected up to endCDATA().
    void startCDATA() override { complete_ = complete_ || !text_.empty(); }
    void endCDATA() override { complete_ = true; }
    void comment(const XMLCh* units, XMLSize_t length) override { wholeNode({units, length}); }
    void processingInstruction(const XMLCh* /*target*/, const XMLCh* data) override { wholeNode(data); }

private:
    // Comments and processing instructions arrive in one piece. Such a node supplies the text only
    // if nothing came before it, and otherwise just ends the text in front of it.
    void wholeNode(std::u16string_view text) {
        if (!complete_ && text_.empty()) text_ = text;
        complete_ = true;
    }

    std::u16string text_;
    bool insideRoot_ = false;
    bool complete_ = false;
};

bool isLatin9(std::string_view encoding) {
    return compareIgnoreCase(encoding, latin9::name) == 0;
}

/// Whether a parser would hand the content back as it is.
bool isPlainText(std::string_view content) {
    // Besides markup and references, "]" needs the parser, as it may belong to a "]]>" that is not
    // allowed in text, and so does a carriage return, which the parser turns into a line feed.
    return content.find_first_of("<&]\r") == std::string_view::npos &&
           findFirstInvalidChar(content, true) == std::string_view::npos;
}

std::u16string parseFirstNode(std::string_view content, std::string_view encoding) {
    // The source reads this string in place, so it has to live until parse() returns.
    const std::string document = concat("<r>", content, "</r>");
    FirstNodeHandler handler;
    const auto reader = createSafeReader();
    // The content may use prefixes that were declared around it.
    reader->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, false);
    reader->setContentHandler(&handler);
    // Comments and the limits of CDATA sections are reported only to a lexical handler.
    reader->setLexicalHandler(&handler);
    reader->parse(*createMemorySource(document, "doc", encoding));
    return handler.text();
}

std::string encode(std::u16string_view text, std::string_view encoding) {
    using xercesc::TranscodeToStr;
    // The project's own transcoder serves ISO-8859-15; for other encodings Xerces looks one up by
    // name. A letter that cannot be represented raises an XMLException, which decodeValue()
    // catches.
    const TranscodeToStr bytes = isLatin9(encoding)
                                     ? TranscodeToStr(text.data(), text.size(), &getTranscoder())
                                     : TranscodeToStr(text.data(), text.size(), std::string(encoding).c_str());
    return {reinterpret_cast<const char*>(bytes.str()), bytes.length()};
}

std::runtime_error decodingError(std::string_view path, std::string_view detail, const XMLCh* message) {
    return std::runtime_error(concat("Fehler beim Auflösen der XML-Daten von \""_l9, path, "\" ", detail,
                                     " Nachricht: \"", StrX(message).str(), '"'));
}

}  // namespace

bool canDecodeTo(std::string_view encoding) {
    if (isLatin9(encoding)) return true;
    // The transcoding service used below exists only once Xerces is initialised.
    ensureXmlPlatform();
    constexpr XMLSize_t blockSize = 128;
    xercesc::XMLTransService::Codes outcome{};
    const std::unique_ptr<xercesc::XMLTranscoder> transcoder(
        xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(Utf16Text(encoding).data(), outcome,
                                                                        blockSize));
    return transcoder != nullptr;
}

std::string decodeValue(std::string_view content, std::string_view encoding, std::string_view path) {
    if (content.empty() || (isLatin9(encoding) && isPlainText(content))) return std::string(content);
    try {
        const std::u16string text = parseFirstNode(content, encoding);
        return text.empty() ? "" : encode(text, encoding);
    } catch (const xercesc::OutOfMemoryException&) {
        // This type is not derived from XMLException, so it needs a handler of its own.
        throw std::bad_alloc();
    } catch (const xercesc::XMLException& error) {
        throw decodingError(path, concat("(XMLException). Code: ", static_cast<int>(error.getCode())),
                            error.getMessage());
    } catch (const xercesc::SAXParseException& error) {
        throw decodingError(path, concat("bei Zeile ", error.getLineNumber(), " Spalte ", error.getColumnNumber(), '.'),
                            error.getMessage());
    }
}

}  // namespace zorv::util::xml
