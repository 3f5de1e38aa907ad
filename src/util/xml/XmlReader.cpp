/*
 * Drives a Xerces SAX2 parser step by step over a document in memory, and hands the slices between
 * source offsets to the requests and, if there is an output, to the rewriter. parseXml() sets up
 * state, rewriter and handler. The handler's callbacks track the open elements, offer attributes
 * and finished elements, and raise stop_ at the stop path or once the requests are satisfied. What
 * must survive between two reads lives in Progress, while a handler lives for one read.
 */
#include "util/xml/XmlReader.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>

#include "util/Concat.h"
#include "util/Latin9.h"
#include "util/Strings.h"
#include "util/xml/SafeReader.h"
#include "util/xml/Transcoding.h"
#include "util/xml/XPathMatchNode.h"
#include "util/xml/XmlEncodingHandler.h"
#include "util/xml/XmlRewriter.h"

namespace zorv::util::xml {

// While elements are open, `openElements` has one entry more than `position`, because its first
// entry has no step. The two are pushed and popped together.
struct XmlReaderState::Progress {
    struct OpenElement {
        std::size_t start = 0;
        std::size_t contentStart = 0;
        XmlNamespaces namespaces;
        std::map<std::string, int> childCounts;
    };

    /// Null until the first read.
    std::unique_ptr<xercesc::SAX2XMLReader> reader;
    xercesc::XMLPScanToken token;
    // The steps down to the innermost open element, followed by an attribute's step while that
    // attribute is being offered.
    std::vector<PathStep> position;
    /// The first stands for the document.
    std::vector<OpenElement> openElements = std::vector<OpenElement>(1);
    // Kept here because the XML declaration passes by in the first read, and a resumed one still
    // needs the encoding for its result.
    std::string declaredEncoding{latin9::name};
    // False at the end of the document and after an exception from a parse step; the loop in
    // parse() then takes no further step.
    bool moreToParse = true;
};

namespace {

using Progress = XmlReaderState::Progress;

/// Takes everything up to the end of the next quoted value off a start tag, and returns that value.
std::optional<XmlSlice> cutQuotedValue(std::string_view& tag) {
    // The closing quote must be the same character as the opening one. In <a x="it's" y='2'> the
    // first quote is at 5 and its partner at 10, so the value is it's, and the search for the next
    // one starts behind it at y.
    const std::size_t open = tag.find_first_of("\"'");
    const std::size_t close = open == std::string_view::npos ? open : tag.find(tag[open], open + 1);
    if (close == std::string_view::npos) return std::nullopt;
    const XmlSlice value = tag.substr(open + 1, close - open - 1);
    tag.remove_prefix(close + 1);
    return value;
}

/// One read. It listens to the state's parser while it lives, and moves it on one tag or text at a time:
/// the offsets before and after such a step frame that piece in the document.
class XmlReaderHandler final : public xercesc::DefaultHandler {
public:
    XmlReaderHandler(std::string_view document, const XPathNode& requests, XmlRewriter* rewriter,
                     std::string_view stopPath, Progress& progress, std::string_view expectedEncoding)
        : document_(document),
          requests_(requests),
          rewriter_(rewriter),
          stopPath_(parsePath(stopPath)),
          progress_(progress),
          expectedEncoding_(expectedEncoding),
          encodingHandler_(expectedEncoding) {}

    ~XmlReaderHandler() override {
        // The parser belongs to the state and can outlive this handler, so it must not keep
        // pointers to it. It is null here if creating it threw.
        if (!progress_.reader) return;
        progress_.reader->removeAdvDocHandler(&encodingHandler_);
        progress_.reader->setContentHandler(nullptr);
    }

    // Turns the failures listed below into error results; any other exception passes through to
    // the caller.
    XmlReadResult read() {
        try {
            parse();
            return {requests_.takeResults(), progress_.declaredEncoding, encodingHandler_.isEncodingDeclared()};
        } catch (const xercesc::OutOfMemoryException&) {
            // Xerces keeps this class outside its XMLException hierarchy, so it needs a catch of
            // its own.
            throw std::bad_alloc();
        } catch (const WrongEncodingException& error) {
            return failure(XmlReadError::encoding, error.what());
        } catch (const xercesc::XMLException& error) {
            return failure(XmlReadError::parser,
                           concat("Fehler beim Einlesen der XML-Daten. Code: ", static_cast<int>(error.getCode()),
                                  " Nachricht: \"", StrX(error.getMessage()).str(), '"'));
        } catch (const xercesc::SAXParseException& error) {
            // Unlike failure(), this keeps what matched before the malformed spot.
            return {XmlReadError::notWellFormed,
                    concat("Fehler beim Einlesen der XML-Daten in Zeile ", error.getLineNumber(), " Spalte ",
                           error.getColumnNumber(), ". Nachricht: \"", StrX(error.getMessage()).str(), '"'),
                    requests_.takeResults(), progress_.declaredEncoding, encodingHandler_.isEncodingDeclared()};
        } catch (const XmlReaderHandlerException& error) {
            return failure(XmlReadError::handler, error.what());
        }
    }

    void startPrefixMapping(const XMLCh* prefix, const XMLCh* uri) override {
        // SAX2 reports the declarations of an element before its start, so they are gathered here
        // until startElement() takes them and leaves the map empty for the next element.
        nextNamespaces_[StrX(prefix).str()] = StrX(uri).str();
    }

    void startElement(const XMLCh* /*uri*/, const XMLCh* localName, const XMLCh* /*qualifiedName*/,
                      const xercesc::Attributes& attributes) override {
        const std::string name = StrX(localName).str();
        // The count sits in the parent, which is still the last entry at this point, and runs per
        // name from 1: in <r><a/><b/><a/></r> the second a gets index 2, and b gets 1.
        progress_.position.push_back({.name = name, .index = ++progress_.openElements.back().childCounts[name]});
        progress_.openElements.push_back(
            {.start = stepStart_, .contentStart = offset(), .namespaces = std::exchange(nextNamespaces_, {})});
        // The element is already on both stacks, so a read resumed from this state goes on inside
        // it.
        if (matchPath(stopPath_, progress_.position).node) {
            stop_ = true;
        } else {
            offerAttributes(attributes);
        }
    }

    void endElement(const XMLCh* /*uri*/, const XMLCh* /*localName*/, const XMLCh* /*qualifiedName*/) override {
        const Progress::OpenElement& open = progress_.openElements.back();
        // In <a>x</a> the content starts at 3 and the end tag's step at 4, which gives x. An
        // empty-element tag starts and ends in one step: for <b/> at 3 to 7 the content starts at
        // 7 but the step at 3, so slice() yields an empty slice at 7, by which the rewriter
        // recognises such a tag.
        const XmlSlice content = slice(open.contentStart, stepStart_);
        const XmlSlice element = slice(open.start, offset());
        // Both calls need the element's own path and namespaces, so the stacks are popped after
        // them.
        offer(content, element);
        if (rewriter_) rewriter_->elementEnded(progress_.position, content, element);
        progress_.openElements.pop_back();
        progress_.position.pop_back();
    }

private:
    void parse() {
        // A parse that ends in an exception cannot be taken up again.
        bool more = std::exchange(progress_.moreToParse, false);
        const bool first = !progress_.reader;
        if (first) {
            progress_.reader = createSafeReader();
            // Namespace declarations then count as attributes, so that each quoted value of a tag is one.
            progress_.reader->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpacePrefixes, true);
        }
        xercesc::SAX2XMLReader& reader = *progress_.reader;
        // Each read has a handler of its own, so a parser kept from an earlier read has to be
        // pointed at the new one.
        reader.setContentHandler(this);
        reader.installAdvDocHandler(&encodingHandler_);
        if (first) {
            const auto source = createMemorySource(document_, "XML Document", trimView(expectedEncoding_));
            more = reader.parseFirst(*source, progress_.token);
            // parseFirst() scans the prolog, so the declaration has been seen by now.
            progress_.declaredEncoding = encodingHandler_.getDeclaredEncoding();
        }
        while (more && !stop_) {
            // Taken before the step, so that the callbacks can frame the tag between this offset
            // and the current one.
            stepStart_ = offset();
            more = reader.parseNext(progress_.token);
        }
        // Also reached after an early stop; the rest of the document is then copied without
        // transformations.
        if (rewriter_) rewriter_->finish();
        progress_.moreToParse = more;
    }

    void offerAttributes(const xercesc::Attributes& attributes) {
        // Names come from the parser and raw values from the tag text, paired by their order: in
        // <a xmlns="u" x="1"> the first attribute gets u and the second 1. A miscounted value
        // would shift all that follow.
        std::string_view tag = slice(stepStart_, offset());
        for (XMLSize_t i = 0; i < attributes.getLength() && !stop_; ++i) {
            // Defaults from a DTD come last, and have no text in the tag.
            const std::optional<XmlSlice> value = cutQuotedValue(tag);
            if (!value) break;
            progress_.position.push_back(
                {.name = StrX(attributes.getLocalName(i)).str(), .kind = PathStep::Kind::attribute});
            offer(*value, {});
            progress_.position.pop_back();
        }
    }

    void offer(XmlSlice value, XmlSlice element) {
        // For an attribute, the last open element is the one that carries it, so it gets that
        // element's namespaces.
        const XmlNode node{progress_.position, value, element, progress_.openElements.back().namespaces};
        if (requests_.offerToChildren(node) && requests_.isSatisfied()) stop_ = true;
    }

    std::size_t offset() const { return progress_.reader->getSrcOffset(); }

    /// Empty unless `end` lies after `begin`.
    XmlSlice slice(std::size_t begin, std::size_t end) const {
        // substr() throws for a start beyond the end of the text, hence the first clamp. The
        // second makes the length 0 instead of letting the unsigned subtraction wrap around.
        return document_.substr(std::min(begin, document_.size()), end - std::min(begin, end));
    }

    XmlReadResult failure(XmlReadError code, std::string_view message) const {
        return {code, message, encodingHandler_.isEncodingDeclared()};
    }

    std::string_view document_;
    // Collects the matches of this read, while the caller's requests stay const.
    XPathMatchNode requests_;
    XmlRewriter* rewriter_;
    std::vector<PathStep> stopPath_;
    Progress& progress_;
    std::string_view expectedEncoding_;
    XmlEncodingHandler encodingHandler_;
    XmlNamespaces nextNamespaces_;
    std::size_t stepStart_ = 0;
    bool stop_ = false;
};

XmlReadResult readFirstValue(std::string_view document, std::string_view path) {
    XmlReadResult result = readXml(document, XPathNode::rootOf({path, 1}));
    // An error matters here only if it left no value. The path is the sole request, so its index
    // is 0.
    if (result.hasError() && !result.hasValues(0)) {
        throw std::runtime_error(
            concat("Fehler beim Lesen der XML-Daten (XPath: ", path, "): ", result.getErrorMessage()));
    }
    return result;
}

}  // namespace

XmlReaderState::XmlReaderState() {
    // Before any of this state, so that the platform also outlives a static one.
    ensureXmlPlatform();
    progress_ = std::make_unique<Progress>();
}

// Defined here, where Progress is complete, as std::unique_ptr needs that to delete it.
XmlReaderState::~XmlReaderState() = default;

XmlReadResult readXml(std::string_view document, const XPathNode& requests, std::string_view stopPath,
                      XmlReaderState* state, std::string_view expectedEncoding) {
    // Without an output no rewriter is created, so this set is never consulted.
    TransformationSet none;
    return parseXml(document, requests, none, nullptr, stopPath, state, expectedEncoding);
}

XmlReadResult parseXml(std::string_view document, const XPathNode& requests, TransformationSet& transformations,
                       std::string* output, std::string_view stopPath, XmlReaderState* state,
                       std::string_view expectedEncoding) {
    // Declared before the handler and therefore destroyed after it, because the handler's
    // destructor still uses the parser in the state. The result holds slices of the document and
    // does not need the state.
    std::optional<XmlReaderState> ownState;
    if (!state) state = &ownState.emplace();
    std::optional<XmlRewriter> rewriter;
    if (output) rewriter.emplace(document, transformations, *output);
    XmlReaderHandler handler(document, requests, rewriter ? &*rewriter : nullptr, stopPath, state->progress(),
                             expectedEncoding);
    return handler.read();
}

std::string readXmlValue(std::string_view document, std::string_view path) {
    return readFirstValue(document, path).getValue(0);
}

std::string readXmlRawValue(std::string_view document, std::string_view path) {
    // Copies the slice, so the returned text no longer depends on the document.
    return std::string(readFirstValue(document, path).getRawValue(0).value_or(""));
}

std::string transformXml(std::string_view document, std::string_view path, std::string_view replacement) {
    TransformationSet transformations;
    transformations.addStaticTransformation(path, replacement);
    std::string output;
    // There are no requests; the read is done for what it writes to `output`. After an error that
    // may be just a part of the document, and it is dropped with the exception.
    const XmlReadResult result = parseXml(document, XPathNode(), transformations, &output);
    if (result.hasError()) {
        throw std::runtime_error(
            concat("Fehler beim Transformieren der XML-Daten (XPath: ", path, "): ", result.getErrorMessage()));
    }
    return output;
}

}  // namespace zorv::util::xml
