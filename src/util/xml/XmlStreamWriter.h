#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zorv::util::xml {

/// The text with all five predefined entities of XML in place of their characters.
std::string escapeXml(std::string_view text);

/// An attribute without a tag, an end without an element, or an unknown namespace. The writer stays usable.
class XmlStreamWriterException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Appends one XML document to a text of the caller, which must outlive the writer.
///
/// It neither transcodes nor checks names. A tag stays open for attributes until something else is written, and
/// the destructor closes nothing. With `indent`, tags begin on a new line (CR LF) behind one tab for each level.
class XmlStreamWriter {
public:
    /// The encoding is only named in the XML declaration.
    XmlStreamWriter(std::string& output, std::string_view encoding, bool indent);

    /// The namespace without prefix. It is declared on the first element written, and never later.
    void setDefaultNamespace(std::string_view uri);

    /// True for a fragment that goes into an element which declares the default namespace already.
    void setDefaultNamespaceDeclared(bool declared);

    /// Writes as character references the white space that a parser would otherwise change: tabs and line ends in
    /// attribute values, and CR in text. Off at first.
    void setPreserveWhitespace(bool preserve) { preserveWhitespace_ = preserve; }

    /// The prefix that the ...Ns operations use for a namespace. Declares nothing: see writeNamespace().
    void setPrefix(std::string_view prefix, std::string_view uri);

    void writeStartDocument(std::string_view version = "1.0");
    void writeStartDocument(std::string_view encoding, std::string_view version);
    void writeProcessingInstruction(std::string_view target);
    void writeProcessingInstruction(std::string_view target, std::string_view data);
    void writeDTD(std::string_view text);
    void writeComment(std::string_view text);
    void writeCData(std::string_view text);

    /// Closes the pending tag and ends every open element.
    void writeEndDocument();

    void writeStartElement(std::string_view localName);
    void writeStartElementNs(std::string_view uri, std::string_view localName);
    void writeStartElementPrefixed(std::string_view prefix, std::string_view localName, std::string_view uri);
    void writeEmptyElement(std::string_view localName);
    void writeEmptyElementNs(std::string_view uri, std::string_view localName);
    void writeEmptyElementPrefixed(std::string_view prefix, std::string_view uri, std::string_view localName);
    void writeEndElement();

    /// A whole element; an empty text gives an empty-element tag.
    void writeTextElement(std::string_view localName, std::string_view text);
    void writeTextElementNs(std::string_view uri, std::string_view localName, std::string_view text);
    void writeTextElementIfNotEmpty(std::string_view localName, std::string_view text);
    void writeTextElementNsIfNotEmpty(std::string_view uri, std::string_view localName, std::string_view text);

    /// Escapes markup and the double quote in the value. For tabs and line ends see setPreserveWhitespace().
    void writeAttribute(std::string_view name, std::string_view value);
    void writeAttributeNs(std::string_view uri, std::string_view localName, std::string_view value);
    void writeAttributePrefixed(std::string_view prefix, std::string_view uri, std::string_view localName,
                                std::string_view value);

    /// These write the declaring attribute and leave the writer's own prefixes alone.
    void writeNamespace(std::string_view prefix, std::string_view uri);
    void writeDefaultNamespace(std::string_view uri);

    /// Text content, with "&", "<" and ">" escaped.
    void writeCharacters(std::string_view text);
    void writeCharacters(const char* characters, std::size_t length);

    /// Text content, unchanged.
    void writeRaw(std::string_view text);
    void writeRaw(const char* characters, std::size_t length);

private:
    enum class PendingTag { none, emptyElement, start };

    template <typename... Pieces>
    void write(const Pieces&... pieces);
    void openTag(std::string_view name, PendingTag kind);
    void closePendingTag();
    void breakLine();
    std::string qualifiedName(std::string_view uri, std::string_view localName) const;

    std::string encoding_;
    std::string* output_;
    std::vector<std::string> openElements_;
    std::map<std::string, std::string, std::less<>> prefixes_;
    std::string defaultNamespace_;
    bool defaultNamespaceDeclared_ = false;
    PendingTag pendingTag_ = PendingTag::none;
    bool indent_;
    bool preserveWhitespace_ = false;
    bool written_ = false;
    bool lastWasElementEnd_ = false;
};

}  // namespace zorv::util::xml
