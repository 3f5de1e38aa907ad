#include "util/xml/SafeReader.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <new>

#include <boost/intrusive/list.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLValidator.hpp>
#include <xercesc/internal/XMLScanner.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/BinInputStream.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include "util/Concat.h"
#include "util/xml/Transcoding.h"

namespace zorv::util::xml {
namespace {

using xercesc::XMLUni;

// For every tag, Xerces walks the namespaces in scope, the declared attributes, and a table as large as the longest
// attribute list so far. Without limits, a document of a few megabytes keeps it busy for minutes.
constexpr std::size_t maxAttributesPerElement = 10'000;
constexpr std::size_t maxNamespacesInScope = 1024;
/// Of all declared attributes together, names and defaults: each may be copied into every tag, however short that is,
/// and from there into a finding.
constexpr std::size_t maxDeclaredLength = 256;

class Platform {
public:
    Platform() { xercesc::XMLPlatformUtils::Initialize("de_DE.ISO-8859-15"); }
    ~Platform() { xercesc::XMLPlatformUtils::Terminate(); }
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
};

/// Xerces skips a byte-order mark without counting it.
std::size_t byteOrderMarkLength(const xercesc::InputSource& source) {
    const std::unique_ptr<xercesc::BinInputStream> stream(source.makeStream());
    char bytes[3];
    const std::string_view head(bytes, stream ? stream->readBytes(reinterpret_cast<XMLByte*>(bytes), sizeof bytes) : 0);
    for (const std::string_view mark : {"\xEF\xBB\xBF", "\xFE\xFF", "\xFF\xFE"}) {
        if (head.starts_with(mark)) return mark.size();
    }
    return 0;
}

bool isControlCharacter(char16_t unit) {
    return unit < u' ' && unit != u'\t' && unit != u'\n' && unit != u'\r';
}

/// A reader keeps its scanner to itself, but its validator shows it to derived classes.
struct ScannerAccess : xercesc::XMLValidator {
    static xercesc::XMLScanner& of(const xercesc::SAX2XMLReader& reader) {
        xercesc::XMLScanner* (XMLValidator::*const getter)() = &ScannerAccess::getScanner;
        return *(reader.getValidator()->*getter)();
    }
};

/// The scanner enters the URI of each namespace declaration here, before it resolves any name of the tag.
class WatchedUriPool final : public xercesc::XMLStringPool {
public:
    explicit WatchedUriPool(std::function<void()> onDeclaration) : onDeclaration_(std::move(onDeclaration)) {}

    unsigned int addOrFind(const XMLCh* uri) override {
        onDeclaration_();
        return XMLStringPool::addOrFind(uri);
    }

private:
    std::function<void()> onDeclaration_;
};

/// The memory of one reader; at its end it frees what is left. After a syntax error inside a content model of the DTD,
/// Xerces forgets to delete the part that it has read, however large.
class ReaderMemory : public xercesc::MemoryManager {
public:
    ~ReaderMemory() override {
        while (!blocks_.empty()) release(blocks_.front());
    }

    void* allocate(XMLSize_t size) final {
        auto* block = new (global_.allocate(sizeof(Block) + size)) Block;
        blocks_.push_back(*block);
        return block + 1;
    }

    void deallocate(void* memory) final {
        if (memory) release(*(static_cast<Block*>(memory) - 1));
    }

    MemoryManager* getExceptionMemoryManager() final { return &global_; }

private:
    struct alignas(std::max_align_t) Block : boost::intrusive::list_base_hook<> {};

    void release(Block& block) {
        blocks_.erase(blocks_.iterator_to(block));
        global_.deallocate(&block);
    }

    MemoryManager& global_ = *xercesc::XMLPlatformUtils::fgMemoryManager;
    boost::intrusive::list<Block> blocks_;
};

/// Checks the scanner's events before they reach any handler. Its memory is its first base, to outlive the second.
class GuardedReader final : private ReaderMemory, public xercesc::SAX2XMLReaderImpl {
public:
    GuardedReader() : SAX2XMLReaderImpl(static_cast<ReaderMemory*>(this)) {
        scanner_.setURIStringPool(&uris_);
        setFeature(XMLUni::fgSAX2CoreValidation, false);
        setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
        setFeature(XMLUni::fgXercesCalculateSrcOfs, true);
        setFeature(XMLUni::fgXercesSchema, false);
        setFeature(XMLUni::fgXercesLoadSchema, false);
        setFeature(XMLUni::fgXercesLoadExternalDTD, false);
        setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
        // The scanner reports only the kinds of event for which there is a handler.
        setContentHandler(&silentHandler_);
        setErrorHandler(&silentHandler_);
        setDeclarationHandler(&silentHandler_);
    }

    using SAX2XMLReaderImpl::parse;
    using SAX2XMLReaderImpl::parseFirst;

    void parse(const xercesc::InputSource& source) override {
        uncountedBytes_ = byteOrderMarkLength(source);
        SAX2XMLReaderImpl::parse(source);
    }

    bool parseFirst(const xercesc::InputSource& source, xercesc::XMLPScanToken& token) override {
        uncountedBytes_ = byteOrderMarkLength(source);
        return SAX2XMLReaderImpl::parseFirst(source, token);
    }

    XMLFilePos getSrcOffset() const override { return uncountedBytes_ + SAX2XMLReaderImpl::getSrcOffset(); }

    /// As the base's, but the exception does not use the reader's memory, which it may outlive.
    void error(unsigned int /*code*/, const XMLCh* /*domain*/, ErrTypes type, const XMLCh* text, const XMLCh* systemId,
               const XMLCh* publicId, XMLFileLoc line, XMLFileLoc column) override {
        const xercesc::SAXParseException exception(text, publicId, systemId, line, column);
        if (type == ErrType_Fatal) fail(exception);
        if (xercesc::ErrorHandler* handler = getErrorHandler()) {
            type == ErrType_Warning ? handler->warning(exception) : handler->error(exception);
        }
    }

    void resetDocument() override {
        depth_ = 0;
        namespaces_ = 0;
        declaredLength_ = 0;
        SAX2XMLReaderImpl::resetDocument();
    }

    void doctypeDecl(const xercesc::DTDElementDecl& root, const XMLCh* publicId, const XMLCh* systemId,
                     bool hasInternalSubset, bool hasExternalSubset) override {
        refuseUnknownEntities();
        SAX2XMLReaderImpl::doctypeDecl(root, publicId, systemId, hasInternalSubset, hasExternalSubset);
    }

    void endIntSubset() override {
        refuseUnknownEntities();
        SAX2XMLReaderImpl::endIntSubset();
    }

    /// A limit on expansions would not do: Xerces does not count those inside an attribute default.
    void entityDecl(const xercesc::DTDEntityDecl& /*entity*/, bool /*isParameter*/, bool /*isIgnored*/) override {
        refuse("entity declarations are not allowed");
    }

    void attDef(const xercesc::DTDElementDecl& /*element*/, const xercesc::DTDAttDef& attribute,
                bool /*isIgnored*/) override {
        using xercesc::XMLString;
        declaredLength_ += XMLString::stringLen(attribute.getFullName()) + XMLString::stringLen(attribute.getValue());
        if (declaredLength_ > maxDeclaredLength) {
            refuse(concat("the declared attributes are longer than ", maxDeclaredLength));
        }
    }

    /// Passing it on would format the content model, by a recursion as deep as the document likes.
    void elementDecl(const xercesc::DTDElementDecl& /*element*/, bool /*isIgnored*/) override {}

    void startElement(const xercesc::XMLElementDecl& element, unsigned int uriId, const XMLCh* prefix,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes, XMLSize_t attributeCount, bool isEmpty,
                      bool isRoot) override {
        if (depth_ >= maxElementDepth) refuse(concat("elements are nested deeper than ", maxElementDepth));
        if (attributeCount > maxAttributesPerElement) {
            refuse(concat("an element has more than ", maxAttributesPerElement, " attributes"));
        }
        if (isXml11()) {
            for (XMLSize_t i = 0; i < attributeCount; ++i) refuseControlCharacters(attributes.elementAt(i)->getValue());
        }
        if (!isEmpty) namespacesAtDepth_[++depth_] = namespaces_;
        namespaces_ = namespacesAtDepth_[depth_];
        SAX2XMLReaderImpl::startElement(element, uriId, prefix, attributes, attributeCount, isEmpty, isRoot);
    }

    void endElement(const xercesc::XMLElementDecl& element, unsigned int uriId, bool isRoot,
                    const XMLCh* prefix) override {
        namespaces_ = namespacesAtDepth_[--depth_];
        SAX2XMLReaderImpl::endElement(element, uriId, isRoot, prefix);
    }

    void docCharacters(const XMLCh* text, XMLSize_t length, bool isCData) override {
        if (isXml11()) refuseControlCharacters({text, length});
        SAX2XMLReaderImpl::docCharacters(text, length, isCData);
    }

private:
    bool isXml11() const { return scanner_.getXMLVersion() == xercesc::XMLReader::XMLV1_1; }

    /// XML 1.1 allows them as references. Our documents are XML 1.0, which has no way to write them.
    void refuseControlCharacters(std::u16string_view text) {
        if (std::ranges::any_of(text, isControlCharacter)) refuse("control characters are not allowed");
    }

    /// With a DTD that it has not read, Xerces would drop a reference to an unknown entity without a word.
    void refuseUnknownEntities() { scanner_.setHasNoDTD(true); }

    void countNamespace() {
        if (++namespaces_ > maxNamespacesInScope) {
            refuse(concat("more than ", maxNamespacesInScope, " namespaces are in scope"));
        }
    }

    [[noreturn]] void refuse(std::string_view reason) { fail({Utf16Text(reason).data(), *scanner_.getLocator()}); }

    [[noreturn]] void fail(const xercesc::SAXParseException& exception) {
        if (xercesc::ErrorHandler* handler = getErrorHandler()) handler->fatalError(exception);
        throw xercesc::SAXParseException(exception);
    }

    xercesc::XMLScanner& scanner_ = ScannerAccess::of(*this);
    xercesc::DefaultHandler silentHandler_;
    WatchedUriPool uris_{[this] { countNamespace(); }};
    std::size_t uncountedBytes_ = 0;
    std::size_t depth_ = 0;
    std::size_t namespaces_ = 0;
    std::array<std::size_t, maxElementDepth + 1> namespacesAtDepth_{};
    std::size_t declaredLength_ = 0;
};

}  // namespace

void ensureXmlPlatform() {
    static const Platform platform;
}

std::unique_ptr<xercesc::SAX2XMLReader> createSafeReader() {
    ensureXmlPlatform();
    return std::make_unique<GuardedReader>();
}

std::unique_ptr<xercesc::InputSource> createMemorySource(std::string_view document, std::string_view systemId,
                                                         std::string_view encoding) {
    ensureXmlPlatform();
    auto source = std::make_unique<xercesc::MemBufInputSource>(reinterpret_cast<const XMLByte*>(document.data()),
                                                               document.size(), Utf16Text(systemId).data());
    source->setCopyBufToStream(false);
    if (!encoding.empty()) source->setEncoding(Utf16Text(encoding).data());
    return source;
}

}  // namespace zorv::util::xml
