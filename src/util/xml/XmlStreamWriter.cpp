/*
 * Appends XML to a string owned by the caller, piece by piece and without building a tree. A tag
 * stays unfinished in pendingTag_ so that attributes can still join it, and the next write of
 * anything else closes it first. The stack openElements_ supplies the names for end tags and the
 * depth for indentation. Methods that take a namespace URI get their prefix from qualifiedName(),
 * so setPrefix() or setDefaultNamespace() must come before them. Text and attribute values are
 * escaped through lookup tables, while names and raw text go out as given.
 */
#include "util/xml/XmlStreamWriter.h"

#include <array>
#include <utility>

#include "util/Concat.h"
#include "util/Strings.h"

namespace zorv::util::xml {
namespace {

/// For each byte, what is written in its place; empty for one that stands for itself.
using EntityMap = std::array<std::string_view, 256>;

/// The map that replaces the given characters and no others.
constexpr EntityMap createXmlEntityMap(std::string_view characters) {
    constexpr std::pair<char, std::string_view> entities[] = {
        {'&', "&amp;"}, {'"', "&quot;"}, {'\'', "&apos;"}, {'<', "&lt;"},
        {'>', "&gt;"},  {'\t', "&#9;"},  {'\n', "&#10;"},  {'\r', "&#13;"},
    };
    EntityMap map{};
    for (const auto& [character, entity] : entities) {
        // The cast keeps the index from going negative for bytes above 127 where char is signed.
        if (characters.find(character) != std::string_view::npos) map[static_cast<unsigned char>(character)] = entity;
    }
    return map;
}

constexpr EntityMap predefinedEntities = createXmlEntityMap("&\"'<>");
constexpr EntityMap inText = createXmlEntityMap("&<>");
// writeAttribute() puts values between double quotes, so these must be escaped here, while an
// apostrophe can stay.
constexpr EntityMap inAttribute = createXmlEntityMap("&<>\"");
// An XML parser turns a literal carriage return into a line feed, or drops it before one. Written
// as a reference, it survives.
constexpr EntityMap inPreservedText = createXmlEntityMap("&<>\r");
// In attribute values a parser also turns literal tabs and line breaks into spaces, so these need
// references too.
constexpr EntityMap inPreservedAttribute = createXmlEntityMap("&<>\"\t\n\r");

void appendEscaped(std::string& output, std::string_view text, const EntityMap& entities) {
    // Everything before `copied` is already written, and unescaped runs are appended in one piece.
    // For a<b the entity is found at 1: a and &lt; go out, `copied` becomes 2, and the last line
    // adds b. The text must not lie in the output itself, which may reallocate while it grows.
    std::size_t copied = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view entity = entities[static_cast<unsigned char>(text[i])];
        if (entity.empty()) continue;
        append(output, text.substr(copied, i - copied), entity);
        copied = i + 1;
    }
    output += text.substr(copied);
}

}  // namespace

// Escapes both kinds of quotes, so the result fits into text as well as into an attribute value in
// either quotes.
std::string escapeXml(std::string_view text) {
    std::string escaped;
    appendEscaped(escaped, text, predefinedEntities);
    return escaped;
}

XmlStreamWriter::XmlStreamWriter(std::string& output, std::string_view encoding, bool indent)
    : encoding_(encoding), output_(&output), indent_(indent) {}

template <typename... Pieces>
void XmlStreamWriter::write(const Pieces&... pieces) {
    append(*output_, pieces...);
    // breakLine() relies on this to leave out the line break before the very first piece.
    written_ = true;
}

void XmlStreamWriter::setDefaultNamespace(std::string_view uri) {
    defaultNamespace_ = uri;
}

void XmlStreamWriter::setDefaultNamespaceDeclared(bool declared) {
    // With false, the next tag declares the default namespace if one is set; with true, none does.
    // openTag() sets it to true after each tag, so a default namespace that is set later needs a
    // call with false to be declared.
    defaultNamespaceDeclared_ = declared;
}

void XmlStreamWriter::setPrefix(std::string_view prefix, std::string_view uri) {
    // Keyed by URI, so a second prefix for the same URI replaces the first. This writes no
    // declaration; writeNamespace() does that.
    prefixes_[std::string(uri)] = prefix;
}

void XmlStreamWriter::writeStartDocument(std::string_view version) {
    writeStartDocument(encoding_, version);
}

void XmlStreamWriter::writeStartDocument(std::string_view encoding, std::string_view version) {
    // The encoding is merely named here; the writer does not convert the text it is given.
    writeProcessingInstruction("xml", concat("version=\"", version, "\" encoding=\"", encoding, '"'));
}

void XmlStreamWriter::writeProcessingInstruction(std::string_view target) {
    closePendingTag();
    breakLine();
    write("<?", target, "?>");
}

void XmlStreamWriter::writeProcessingInstruction(std::string_view target, std::string_view data) {
    // A literal ?> in the data would end the instruction early.
    writeProcessingInstruction(concat(target, ' ', replaceAll(data, "?>", "?&gt;")));
}

void XmlStreamWriter::writeDTD(std::string_view text) {
    closePendingTag();
    write("<!DOCTYPE ", text, '>');
}

void XmlStreamWriter::writeComment(std::string_view text) {
    closePendingTag();
    write("<!--", replaceAll(text, "-->", "--&gt;"), "-->");
}

void XmlStreamWriter::writeCData(std::string_view text) {
    closePendingTag();
    // A section cannot contain its own end mark, so the mark is split over two sections: a]]>b
    // becomes <![CDATA[a]]]]><![CDATA[>b]]>, which reads back as a]] followed by >b.
    write("<![CDATA[", replaceAll(text, "]]>", "]]]]><![CDATA[>"), "]]>");
}

void XmlStreamWriter::writeEndDocument() {
    // Needed for an empty element outside any open one, where the loop below has nothing to do and
    // the tag would stay unfinished.
    closePendingTag();
    while (!openElements_.empty()) writeEndElement();
}

void XmlStreamWriter::writeStartElement(std::string_view localName) {
    // The name is pushed after the tag is written, so that breakLine() indents by the number of
    // enclosing elements.
    openTag(localName, PendingTag::start);
    openElements_.emplace_back(localName);
}

void XmlStreamWriter::writeStartElementNs(std::string_view uri, std::string_view localName) {
    writeStartElement(qualifiedName(uri, localName));
}

void XmlStreamWriter::writeStartElementPrefixed(std::string_view prefix, std::string_view localName,
                                                std::string_view /*uri*/) {
    writeStartElement(concat(prefix, ':', localName));
}

void XmlStreamWriter::writeEmptyElement(std::string_view localName) {
    // Not pushed onto openElements_, so it takes no writeEndElement(). Attributes can still be
    // added until the next other write.
    openTag(localName, PendingTag::emptyElement);
}

void XmlStreamWriter::writeEmptyElementNs(std::string_view uri, std::string_view localName) {
    // Done ahead of openTag(), so that the previous tag is complete even if qualifiedName()
    // throws.
    closePendingTag();
    writeEmptyElement(qualifiedName(uri, localName));
}

void XmlStreamWriter::writeEmptyElementPrefixed(std::string_view prefix, std::string_view /*uri*/,
                                                std::string_view localName) {
    writeEmptyElement(concat(prefix, prefix.empty() ? "" : ":", localName));
}

void XmlStreamWriter::writeEndElement() {
    // A start tag without content is closed with a plain >, so it gives <a></a> and not <a/>.
    closePendingTag();
    if (openElements_.empty()) {
        throw XmlStreamWriterException("Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.");
    }
    const std::string name = std::move(openElements_.back());
    openElements_.pop_back();
    // The element is already popped, so its end tag lines up with its start tag. The flag is false
    // right after a start tag, which keeps <a>text</a> on one line. With indentation, an a inside
    // r gives <r>, then a line with a tab and <a></a>, then </r> on its own line.
    if (lastWasElementEnd_) breakLine();
    write("</", name, '>');
    lastWasElementEnd_ = true;
}

void XmlStreamWriter::writeTextElement(std::string_view localName, std::string_view text) {
    if (text.empty()) {
        // This tag is still pending and accepts attributes, whereas an element written with text
        // is complete on return.
        writeEmptyElement(localName);
        return;
    }
    writeStartElement(localName);
    writeCharacters(text);
    writeEndElement();
}

void XmlStreamWriter::writeTextElementNs(std::string_view uri, std::string_view localName, std::string_view text) {
    if (text.empty()) {
        writeEmptyElementNs(uri, localName);
    } else {
        writeTextElement(qualifiedName(uri, localName), text);
    }
}

void XmlStreamWriter::writeTextElementIfNotEmpty(std::string_view localName, std::string_view text) {
    if (!text.empty()) writeTextElement(localName, text);
}

void XmlStreamWriter::writeTextElementNsIfNotEmpty(std::string_view uri, std::string_view localName,
                                                   std::string_view text) {
    if (!text.empty()) writeTextElementNs(uri, localName, text);
}

void XmlStreamWriter::writeAttribute(std::string_view name, std::string_view value) {
    // Text, comments, child elements and end tags all close the pending tag, so attributes must
    // directly follow the call that opened it.
    if (pendingTag_ == PendingTag::none) {
        throw XmlStreamWriterException("Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist");
    }
    write(' ', name, "=\"");
    appendEscaped(*output_, value, preserveWhitespace_ ? inPreservedAttribute : inAttribute);
    write('"');
}

void XmlStreamWriter::writeAttributeNs(std::string_view uri, std::string_view localName, std::string_view value) {
    writeAttribute(qualifiedName(uri, localName), value);
}

void XmlStreamWriter::writeAttributePrefixed(std::string_view prefix, std::string_view /*uri*/,
                                             std::string_view localName, std::string_view value) {
    writeAttribute(concat(prefix, ':', localName), value);
}

void XmlStreamWriter::writeNamespace(std::string_view prefix, std::string_view uri) {
    // Does not make the prefix known to qualifiedName(); that takes setPrefix().
    writeAttribute(concat("xmlns:", prefix), uri);
}

void XmlStreamWriter::writeDefaultNamespace(std::string_view uri) {
    writeAttribute("xmlns", uri);
}

void XmlStreamWriter::writeCharacters(std::string_view text) {
    // Happens for an empty text too, after which the element accepts no more attributes.
    closePendingTag();
    appendEscaped(*output_, text, preserveWhitespace_ ? inPreservedText : inText);
    // appendEscaped() goes past write(), so the flag is set here.
    written_ = true;
}

void XmlStreamWriter::writeCharacters(const char* characters, std::size_t length) {
    writeCharacters({characters, length});
}

void XmlStreamWriter::writeRaw(std::string_view text) {
    // The text is not escaped, so the caller has to pass well-formed markup.
    closePendingTag();
    write(text);
}

void XmlStreamWriter::writeRaw(const char* characters, std::size_t length) {
    writeRaw({characters, length});
}

void XmlStreamWriter::openTag(std::string_view name, PendingTag kind) {
    closePendingTag();
    breakLine();
    write('<', name);
    // Must be set before the namespace is written below, because writeAttribute() throws when no
    // tag is pending.
    pendingTag_ = kind;
    // An empty element ends with its own tag, so an end tag that follows belongs on a new line.
    lastWasElementEnd_ = kind == PendingTag::emptyElement;
    if (!defaultNamespaceDeclared_ && !defaultNamespace_.empty()) writeDefaultNamespace(defaultNamespace_);
    defaultNamespaceDeclared_ = true;
}

void XmlStreamWriter::closePendingTag() {
    if (pendingTag_ == PendingTag::emptyElement) write('/');
    if (pendingTag_ != PendingTag::none) write('>');
    pendingTag_ = PendingTag::none;
}

void XmlStreamWriter::breakLine() {
    if (!indent_ || !written_) return;
    write("\r\n");
    output_->append(openElements_.size(), '\t');
}

std::string XmlStreamWriter::qualifiedName(std::string_view uri, std::string_view localName) const {
    // The default namespace wins over a prefix registered for the same URI, and its names stay
    // without one. Any other URI needs a non-empty prefix.
    if (uri == defaultNamespace_) return std::string(localName);
    const auto entry = prefixes_.find(uri);
    if (entry == prefixes_.end() || entry->second.empty()) throw XmlStreamWriterException("Namensraum nicht gefunden");
    return concat(entry->second, ':', localName);
}

}  // namespace zorv::util::xml
