#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <xercesc/framework/XMLDocumentHandler.hpp>

namespace zorv::util::xml {

/// An advanced document handler that ignores every event.
class AbstractXmlDocumentHandler : public xercesc::XMLDocumentHandler {
public:
    void docCharacters(const XMLCh*, XMLSize_t, bool) override {}
    void docComment(const XMLCh*) override {}
    void docPI(const XMLCh*, const XMLCh*) override {}
    void endDocument() override {}
    void endElement(const xercesc::XMLElementDecl&, unsigned int, bool, const XMLCh*) override {}
    void endEntityReference(const xercesc::XMLEntityDecl&) override {}
    void ignorableWhitespace(const XMLCh*, XMLSize_t, bool) override {}
    void resetDocument() override {}
    void startDocument() override {}
    void startElement(const xercesc::XMLElementDecl&, unsigned int, const XMLCh*,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>&, XMLSize_t, bool, bool) override {}
    void startEntityReference(const xercesc::XMLEntityDecl&) override {}
    void XMLDecl(const XMLCh*, const XMLCh*, const XMLCh*, const XMLCh*) override {}
};

/// A document that declares another encoding than the one expected.
class WrongEncodingException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Ends a parse with WrongEncodingException when the XML declaration names another encoding than the expected one.
/// Case and surrounding white space do not count, and a document that names none passes.
class XmlEncodingHandler final : public AbstractXmlDocumentHandler {
public:
    /// With an empty expectation, every encoding passes.
    explicit XmlEncodingHandler(std::string_view expectedEncoding);

    void XMLDecl(const XMLCh* version, const XMLCh* encoding, const XMLCh* standalone,
                 const XMLCh* detectedEncoding) override;

    /// ISO-8859-15, unless an encoding was both expected and declared.
    const std::string& getDeclaredEncoding() const { return declaredEncoding_; }
    bool isEncodingDeclared() const { return encodingDeclared_; }

private:
    std::string expectedEncoding_;
    std::string declaredEncoding_;
    bool encodingDeclared_ = false;
};

}  // namespace zorv::util::xml
