#include "util/xml/XmlStreamWriter.h"

#include <gtest/gtest.h>

#include "util/Latin9.h"
#include "util/Strings.h"
#include "util/xml/XmlReader.h"

namespace zorv::util::xml {
namespace {

TEST(XmlStreamWriter, BreaksLinesOnlyAroundElementsAndOnlyWhenAsked) {
    const std::string indented =
        "old<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\r\n<a>\r\n\t<b>t</b>\r\n\t<c x=\"1\"/>\r\n\t<d></d>\r\n</a>";
    for (const bool indent : {true, false}) {
        std::string output = "old";
        XmlStreamWriter writer(output, "ISO-8859-15", indent);
        writer.writeStartDocument();
        writer.writeStartElement("a");
        writer.writeTextElement("b", "t");
        writer.writeTextElementIfNotEmpty("skipped", "");
        writer.writeTextElement("c", "");
        writer.writeAttribute("x", "1");
        writer.writeStartElement("d");
        writer.writeEndDocument();
        EXPECT_EQ(output, indent ? indented : removeChars(indented, "\r\n\t"));
    }
}

TEST(XmlStreamWriter, DeclaresTheDefaultNamespaceOnceAndLooksUpPrefixes) {
    for (const bool declared : {false, true}) {
        std::string output;
        XmlStreamWriter writer(output, "ISO-8859-15", false);
        writer.setDefaultNamespace("u&");
        writer.setDefaultNamespaceDeclared(declared);
        writer.setPrefix("p", "v");
        writer.writeStartElementNs("u&", "a");
        writer.writeNamespace("p", "v");
        writer.writeTextElementNs("v", "b", "t");
        writer.writeEmptyElementPrefixed("", "v", "c");
        writer.writeAttributeNs("v", "x", "1");
        writer.writeEndDocument();
        EXPECT_EQ(output, std::string(declared ? "<a" : R"(<a xmlns="u&amp;")") +
                              R"( xmlns:p="v"><p:b>t</p:b><c p:x="1"/></a>)");
    }
}

TEST(XmlStreamWriter, EscapesWhatWouldEndEachKindOfText) {
    std::string output;
    XmlStreamWriter writer(output, "ISO-8859-15", false);
    writer.writeDTD("a");
    writer.writeStartElement("a");
    writer.writeAttribute("x", "<\"'&>\t");
    writer.writeCharacters("<\"'&>");
    writer.writeComment("a-->b");
    writer.writeProcessingInstruction("t", "x?>y");
    writer.writeCData("a]]>b");
    writer.writeRaw("<&>", 2);
    EXPECT_EQ(output,
              "<!DOCTYPE a><a x=\"&lt;&quot;'&amp;&gt;\t\">&lt;\"'&amp;&gt;<!--a--&gt;b--><?t x?&gt;y?>"
              "<![CDATA[a]]]]><![CDATA[>b]]><&");
    EXPECT_EQ(escapeXml("a<\"'&>ä"_l9), "a&lt;&quot;&apos;&amp;&gt;ä"_l9);
}

TEST(XmlStreamWriter, RefusesMisuseAndStaysUsable) {
    std::string output;
    XmlStreamWriter writer(output, "ISO-8859-15", false);
    writer.writeEmptyElement("x");
    EXPECT_THROW(writer.writeStartElementNs("unknown", "y"), XmlStreamWriterException);
    EXPECT_EQ(output, "<x");
    EXPECT_THROW(writer.writeEndElement(), XmlStreamWriterException);
    EXPECT_THROW(writer.writeAttribute("a", "1"), XmlStreamWriterException);
    writer.writeTextElement("z", "t");
    EXPECT_EQ(output, "<x/><z>t</z>");
}

TEST(XmlStreamWriter, WritesWhatTheReaderReadsBackUnchanged) {
    for (const std::string_view text : {"Größe ÄÖÜ 5 €"_l9, "<Müller & \"Söhne\"> ]]> 'ß' € Œ"_l9, " a\n\tb "_l9}) {
        std::string document;
        XmlStreamWriter writer(document, "ISO-8859-15", true);
        writer.writeStartDocument();
        writer.writeStartElement("a");
        writer.writeAttribute("x", text);
        writer.writeTextElement("b", text);
        writer.writeEndDocument();
        EXPECT_EQ(readXmlValue(document, "a/@x"), text);
        EXPECT_EQ(readXmlValue(document, "a/b"), text);
    }
}

}  // namespace
}  // namespace zorv::util::xml
