#include "print/Element.h"

#include <stdexcept>
#include <utility>

#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/XMLException.hpp>

#include "util/Concat.h"
#include "util/Strings.h"
#include "util/xml/SafeReader.h"
#include "util/xml/Transcoding.h"
#include "zorvapi/print/BaseObject.h"

namespace zorv::host::print {
namespace {

using util::xml::StrX;

constexpr std::string_view source = "Druckvorlage";

[[noreturn]] void failToRead(std::string_view reason, int line) {
    throw print2::PrintException(util::concat("Die Druckvorlage ist nicht lesbar: ", reason), source, line);
}

std::string messageOf(const XMLCh* text) {
    return StrX(text, StrX::Mode::lenient).str();
}

std::string collapseWhitespace(std::string_view text) {
    std::vector<std::string> words = util::split(text, util::whitespace);
    std::erase(words, "");
    return util::join(words, " ");
}

class TreeBuilder final : public xercesc::DefaultHandler {
public:
    Element takeRoot() { return std::move(open_.front().children.front()); }
    int line() const { return line_; }

    void setDocumentLocator(const xercesc::Locator* locator) override { locator_ = locator; }

    void startElement(const XMLCh*, const XMLCh* localName, const XMLCh*,
                      const xercesc::Attributes& attributes) override {
        line_ = static_cast<int>(locator_->getLineNumber());
        Element element{.name = StrX(localName).str(), .line = line_};
        for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
            element.attributes.emplace(StrX(attributes.getQName(i)).str(), StrX(attributes.getValue(i)).str());
        }
        open_.push_back(std::move(element));
    }

    void characters(const XMLCh* text, XMLSize_t length) override {
        util::xml::appendLatin9(open_.back().text, {text, length});
    }

    void endElement(const XMLCh*, const XMLCh*, const XMLCh*) override {
        Element element = std::move(open_.back());
        open_.pop_back();
        element.text = collapseWhitespace(element.text);
        open_.back().children.push_back(std::move(element));
    }

private:
    const xercesc::Locator* locator_ = nullptr;
    int line_ = 1;
    /// The first stands for the document.
    std::vector<Element> open_ = {Element()};
};

}  // namespace

const std::string* Element::find(std::string_view attribute) const {
    const auto entry = attributes.find(attribute);
    return entry == attributes.end() ? nullptr : &entry->second;
}

const std::string& Element::get(std::string_view attribute) const {
    const std::string* value = find(attribute);
    if (!value) fail(util::concat("das Attribut \"", attribute, "\" fehlt"));
    return *value;
}

void Element::fail(std::string_view reason) const {
    throw print2::PrintException(util::concat("Fehler in der Druckvorlage bei <", name, ">: ", reason), source, line);
}

Element parseElements(std::string_view xml) {
    TreeBuilder builder;
    const auto reader = util::xml::createSafeReader();
    reader->setContentHandler(&builder);
    reader->setErrorHandler(&builder);
    try {
        // A template that is written into a setting may be indented, which XML does not allow before its declaration.
        reader->parse(*util::xml::createMemorySource(util::trimLeft(xml), source));
    } catch (const xercesc::SAXParseException& error) {
        failToRead(messageOf(error.getMessage()), static_cast<int>(error.getLineNumber()));
    } catch (const xercesc::XMLException& error) {
        failToRead(messageOf(error.getMessage()), builder.line());
    } catch (const std::runtime_error& error) {
        failToRead(error.what(), builder.line());
    }
    return builder.takeRoot();
}

}  // namespace zorv::host::print
