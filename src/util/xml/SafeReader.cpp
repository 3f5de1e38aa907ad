#include "util/xml/SafeReader.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/internal/XMLScanner.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/validators/DTD/DTDValidator.hpp>

#include "util/Concat.h"
#include "util/xml/Transcoding.h"

namespace zorv::util::xml {
namespace {

using xercesc::XMLUni;

class Platform {
public:
    Platform() { xercesc::XMLPlatformUtils::Initialize("de_DE.ISO-8859-15"); }
    ~Platform() { xercesc::XMLPlatformUtils::Terminate(); }
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
};

/// Never validates. A validator is the only part that a reader introduces to its scanner.
class ScannerLink final : public xercesc::DTDValidator {
public:
    xercesc::XMLScanner& scanner() { return *getScanner(); }
};

/// Checks the scanner's events before they reach any handler.
class GuardedReader final : public xercesc::SAX2XMLReaderImpl {
public:
    GuardedReader() {
        setValidator(link_);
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

    void resetDocument() override {
        depth_ = 0;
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

    void startElement(const xercesc::XMLElementDecl& element, unsigned int uriId, const XMLCh* prefix,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes, XMLSize_t attributeCount, bool isEmpty,
                      bool isRoot) override {
        if (depth_ >= maxElementDepth) refuse(concat("elements are nested deeper than ", maxElementDepth));
        if (!isEmpty) ++depth_;
        SAX2XMLReaderImpl::startElement(element, uriId, prefix, attributes, attributeCount, isEmpty, isRoot);
    }

    void endElement(const xercesc::XMLElementDecl& element, unsigned int uriId, bool isRoot,
                    const XMLCh* prefix) override {
        --depth_;
        SAX2XMLReaderImpl::endElement(element, uriId, isRoot, prefix);
    }

private:
    /// With a DTD that it has not read, Xerces would drop a reference to an unknown entity without a word.
    void refuseUnknownEntities() { link_->scanner().setHasNoDTD(true); }

    [[noreturn]] void refuse(std::string_view reason) {
        const xercesc::SAXParseException error(Utf16Text(reason).data(), *link_->scanner().getLocator());
        if (xercesc::ErrorHandler* handler = getErrorHandler()) handler->fatalError(error);
        throw xercesc::SAXParseException(error);
    }

    ScannerLink* link_ = new ScannerLink;  // Owned by the scanner.
    xercesc::DefaultHandler silentHandler_;
    std::size_t depth_ = 0;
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
