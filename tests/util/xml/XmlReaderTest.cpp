/*
 * Checks reading values from XML by path, and rewriting element content in place. A request is a
 * tree of XPathNode objects, and the result mirrors it: values by index or path, with one nested
 * result for each group found. Raw values and slices are the document's own bytes, whereas
 * getValue and readXmlValue decode them. Errors are reported in the result with what was found
 * before, but the shortcuts readXmlValue and transformXml throw. An XmlReaderState lets several
 * reads share one pass through a document.
 */
#include "util/xml/XmlReader.h"

#include <thread>

#include <gtest/gtest.h>

#include "util/Concat.h"
#include "util/Latin9.h"
#include "util/NumberText.h"
#include "util/Strings.h"
#include "util/xml/PathStep.h"

namespace zorv::util::xml {
namespace {

using Texts = std::vector<std::string>;

// The children's paths are relative to the group, and the limit applies to groups, not to their
// values. As the only child of the root, the group has index 0 in the result.
XPathNode groupRequest(int maxGroups) {
    XPathNode group("/a[1]/g", maxGroups);
    group.addChild({"@id", XPathNode::unlimited});
    group.addChild({"v", XPathNode::unlimited});
    return XPathNode::rootOf(group);
}

/// "id:value,value" for each group.
Texts groupsOf(const XmlReadResult& result) {
    Texts groups;
    for (const XmlReadResult& group : result.getGroupResults(0)) {
        groups.push_back(concat(group.getValue(0), ':', join(group.getValues("v"), ",")));
    }
    return groups;
}

TEST(XmlReader, FindsValuesByPath) {
    // The attributes hold a > and the other kind of quote, and are split by a tab and a line end,
    // so a simple search for the tag's end would go wrong.
    const std::string_view document =
        "<!DOCTYPE a [<!ATTLIST b d CDATA 'default'>]>"
        "<p:a xmlns:p='u'\ty = \"'>\"\r\nx='\"2'><b>x</b><c><b>deep</b></c><p:b>y</p:b><e/><e></e></p:a>";
    // Prefixes are ignored, so p:b is the second b. Both forms of an empty element give an empty
    // value, but an absent one gives none. A path starts at the root, so b alone finds nothing,
    // and neither do the attribute defaulted in the DTD and the unclosed bracket.
    const std::pair<const char*, Texts> cases[] = {
        {"a[1]/b", {"x", "y"}}, {"/a/b[2]/", {"y"}}, {"a//b", {"x", "deep", "y"}},
        {"//c//b", {"deep"}},   {"a/@y", {"'>"}},    {"//@x", {"\"2"}},
        {"a/e", {"", ""}},      {"a/x", {}},         {"a/b[1", {}},
        {"a[2]/b", {}},         {"b", {}},           {"a/b/@d", {}},
    };
    for (const auto& [path, values] : cases) {
        const XmlReadResult result = readXml(document, XPathNode(path));
        EXPECT_FALSE(result.hasError()) << result.getErrorMessage();
        EXPECT_EQ(result.getValues(0), values) << path;
    }
    // An index that is no number throws, unlike the unclosed bracket above.
    EXPECT_THROW(readXml(document, XPathNode("a[x]")), boost::bad_lexical_cast);
    EXPECT_EQ(formatPath(parsePath("a[2]/b/@c")), "/a[2]/b/@c");
}

TEST(XmlReader, SlicesStayExactAcrossEncodingsAndBuffers) {
    // The element's bytes are the same under each prolog, but the parser sees one letter or
    // several in them depending on the encoding. Its positions must still lead back to exact byte
    // offsets, with or without a byte order mark.
    const std::string_view prologs[] = {"", "\xEF\xBB\xBF", "<?xml version='1.0' encoding='ISO-8859-15'?>\r\n<!--c-->",
                                        "\xEF\xBB\xBF<?xml version='1.0' encoding='UTF-8'?>"};
    const std::string element = "<b xmlns:q='v'>ä&amp;\r\n€</b>";
    for (const std::string_view prolog : prologs) {
        // The 5000 elements make a document of about 165 kB, so slices also lie where the parser
        // refills its buffers.
        const std::string document = concat(prolog, "<a x='1'>", join(Texts(5000, element), "\r\n"), "</a>");
        const XmlReadResult result = readXml(document, XPathNode("a/b"));
        ASSERT_EQ(result.getValueCount(0), 5000U) << prolog;
        for (std::size_t i = 0; i < 5000; ++i) ASSERT_EQ(result.getElementSlice(0, i), element) << prolog << i;
        // A raw value keeps its entity and its carriage return, which decoding would change.
        EXPECT_EQ(result.getRawValue(0), "ä&amp;\r\n€");
        EXPECT_EQ(result.getElementSlice(0, 5000), std::nullopt);
        EXPECT_EQ(result.getNamespaces("a/b").back(), (XmlNamespaces{{"q", "v"}}));
        EXPECT_EQ(readXmlRawValue(document, "a/@x"), "1");
    }
    using namespace std::string_view_literals;
    // In UTF-16 the raw value is the two bytes of t. The sv suffix keeps the zeros, at which a
    // plain literal would end.
    EXPECT_EQ(readXmlRawValue("\xFF\xFE<\0a\0>\0t\0<\0/\0a\0>\0"sv, "a"), "t\0"sv);
}

TEST(XmlReader, KeepsTheValuesOfEachGroupApart) {
    // The second group has neither id nor v and must still appear, so that later values do not
    // move up. The v outside the groups belongs to none.
    const std::string_view document = "<a><g id='1'><v>x</v><v>y</v></g><g><w/></g><v>no</v><g id='3'><v>z</v></g></a>";
    const XmlReadResult result = readXml(document, groupRequest(XPathNode::unlimited));
    EXPECT_EQ(groupsOf(result), (Texts{"1:x,y", ":", "3:z"}));
    EXPECT_EQ(result.getResult("/a[1]/g").getValue("@id"), "1");
    EXPECT_EQ(groupsOf(readXml(document, groupRequest(1))), Texts{"1:x,y"});

    // Unknown paths and indexes give empty answers or an error code and do not throw.
    EXPECT_FALSE(result.hasValues("unknown"));
    EXPECT_EQ(result.getValue(7), "");
    EXPECT_EQ(result.getResult(7).getErrorCode(), XmlReadError::noResults);
}

TEST(XmlReader, KeepsWhatItFoundBeforeADocumentBreaksOff) {
    // The break comes after the ten characters of the second tag, hence column 11. That group is
    // kept with the id already read.
    const XmlReadResult result = readXml("<a><g id='1'><v>x</v></g>\n<g id='2'>", groupRequest(XPathNode::unlimited));
    EXPECT_EQ(result.getErrorCode(), XmlReadError::notWellFormed);
    EXPECT_TRUE(result.getErrorMessage().starts_with("Fehler beim Einlesen der XML-Daten in Zeile 2 Spalte 11. "))
        << result.getErrorMessage();
    EXPECT_EQ(groupsOf(result), (Texts{"1:x", "2:"}));

    EXPECT_EQ(readXmlValue("<a><b>x</b><broken", "a/b"), "x");
    // With its limit of one value met, reading stops before the broken part, so no error arises.
    EXPECT_FALSE(readXml("<a><b>x</b><broken", XPathNode::rootOf({"a/b", 1})).hasError());
    EXPECT_TRUE(readXml("<a><g/><broken", groupRequest(1)).hasError()) << "the group's children have no limit";
    // Here the document fails before a value is complete, so there is nothing to return.
    for (const char* document : {"", "<a><broken", "<!DOCTYPE a [<!ENTITY e 'x'>]><a><b>&e;</b></a>"}) {
        EXPECT_THROW(readXmlValue(document, "a/b"), std::runtime_error) << document;
    }
}

TEST(XmlReader, ChecksTheDeclaredEncoding) {
    // Returns the message for an encoding error and the value otherwise, so that one comparison
    // covers both.
    const auto valueOf = [](std::string_view declared, std::string_view expected) {
        const std::string document = concat("<?xml version='1.0'", declared, "?><a>&#xE4;</a>");
        const XmlReadResult result = readXml(document, XPathNode("a"), "", nullptr, expected);
        EXPECT_EQ(result.isEncodingDeclared(), !declared.empty());
        return result.getErrorCode() == XmlReadError::encoding ? result.getErrorMessage() : result.getValue(0);
    };
    // The names are compared without regard to case and outer spaces.
    EXPECT_EQ(valueOf(" encoding='iso-8859-15'", " ISO-8859-15 "), "ä"_l9);
    EXPECT_EQ(valueOf("", "ISO-8859-15"), "ä"_l9);
    EXPECT_EQ(valueOf(" encoding='UTF-8'", ""), "ä"_l9);
    // With UTF-8 expected, the value stays in UTF-8, two bytes for ä; the cases above give the
    // single Latin-9 byte.
    EXPECT_EQ(valueOf(" encoding='UTF-8'", "utf-8"), "ä");
    EXPECT_EQ(valueOf(" encoding='UTF-8'", "ISO-8859-15"),
              R"(Falsches Encoding der XML-Daten: "UTF-8". Erwartetes Encoding ist "ISO-8859-15")");
    EXPECT_EQ(XmlReadResult(std::vector<XmlResultRecord>(), "unknown", true).getErrorCode(), XmlReadError::encoding);
}

TEST(XmlReader, DecodesTheFirstNodeOfAValueOnAnyThread) {
    // Only the first node counts. A text runs on across entities but ends at a CDATA section or a
    // tag; if an element comes first, the value is empty, and a comment or processing instruction
    // gives its own content. Line ends become single line feeds.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a&amp;b&#x20AC;\r\n", "a&b€\n"_l9}, {"<![CDATA[<&]]>rest", "<&"}, {"text<![CDATA[more]]>", "text"},
        {"<p:c>inner</p:c>rest", ""},         {"\n <c/>", "\n "},           {"<!--note-->rest", "note"},
        {"<?target data?>", "data"},          {"a\r\nb\rc", "a\nb\nc"},
    };
    // Declared after the table, the threads are joined before it is destroyed, so their references
    // stay valid.
    std::vector<std::jthread> threads;
    for (const auto& entry : cases) {
        threads.emplace_back([&entry] {
            EXPECT_EQ(readXmlValue(concat("<a xmlns:p='u'>", entry.first, "</a>"), "a"), entry.second) << entry.first;
        });
    }
    // This letter has no byte in ISO-8859-15, so decoding throws and puts no substitute in its
    // place.
    EXPECT_THROW(readXmlValue("<a>&#x4E2D;</a>", "a"), std::runtime_error);
    EXPECT_THROW(readXmlValue("<a x=']]>'/>", "a/@x"), std::runtime_error);
}

TEST(XmlReader, GoesOnWhereAnEarlierReadStopped) {
    const std::string_view document = "<a><b>1</b><s x='skipped'>2</s><b>3</b><b>4</b></a>";
    XmlReaderState state;
    // The third argument names the element to stop before; it is left for the next read, which
    // finds 2.
    EXPECT_EQ(readXml(document, XPathNode("a/b"), "a/s", &state).getValues(0), Texts{"1"});
    EXPECT_EQ(readXml(document, XPathNode::rootOf({"a/s", 1}), "", &state).getValues(0), Texts{"2"});
    // The state carries the count of siblings along: 1 and 3 were passed earlier, so 4 is the
    // third b.
    EXPECT_EQ(readXml(document, XPathNode("a/b[3]"), "", &state).getValues(0), Texts{"4"});
    const XmlReadResult afterTheEnd = readXml(document, XPathNode("a"), "", &state);
    // Reading on after the end is no error but finds nothing.
    EXPECT_FALSE(afterTheEnd.hasError() || afterTheEnd.hasValues(0));
}

TEST(XmlReader, ReplacesTheContentOfElements) {
    // The slash in the attribute does not make the tag an empty one. A true empty tag is opened
    // and closed with its own prefix, but stays as it is when the replacement is empty. Of two
    // nested matches only the outer one is replaced, since the inner one vanishes with it.
    const struct {
        const char *document, *replacement, *expected;
    } cases[] = {
        {"<a><b x='/'>old<c/></b><c>kept</c><b></b></a>\n", "N", "<a><b x='/'>N</b><c>kept</c><b>N</b></a>\n"},
        {"<a><p:b\nxmlns:p='u' /><b/></a>", "N", "<a><p:b\nxmlns:p='u' >N</p:b><b>N</b></a>"},
        {"<a><b/><b>old</b></a>", "", "<a><b/><b></b></a>"},
        {"<a><b>1<b>2</b>3</b></a>", "N", "<a><b>N</b></a>"},
    };
    for (const auto& [document, replacement, expected] : cases) {
        EXPECT_EQ(transformXml(document, "a//b", replacement), expected);
    }
    EXPECT_THROW(transformXml("<a><b></a>", "a/b", "N"), std::runtime_error);
}

TEST(XmlReader, TellsWhereEachTransformationWrote) {
    struct Reverser : ITransformationFunction {
        std::string transform(std::string_view oldContent) override {
            // This exception does not leave parseXml but turns into the error code checked at the
            // end.
            if (oldContent == "bad") throw XmlReaderHandlerException("refused");
            return reverse(oldContent);
        }
    };
    TransformationSet transformations;
    const std::size_t fixed = transformations.addStaticTransformation("a/b", "new");
    // The set takes ownership of the function, so the object lives as long as the transformations
    // that use it.
    transformations.addTransformation("a/c", transformations.addFunction(std::make_unique<Reverser>()));
    std::string output;
    // The empty request asks for no values; only the transformations act.
    parseXml("<a><b/><c>12</c></a>", XPathNode(), transformations, &output);

    using Places = std::vector<TransformationSet::Place>;
    EXPECT_EQ(output, "<a><b>new</b><c>21</c></a>");
    // A place is an offset and a length in the output, not in the input: <a><b> takes 6
    // characters, then new</b><c> takes 10, which puts the second place at 16.
    EXPECT_EQ(transformations.getPlaces(fixed), (Places{{6, 3}}));
    EXPECT_EQ(transformations.getPlaces("a/c"), (Places{{16, 2}}));
    EXPECT_EQ(transformations.getPlaces("a/d"), Places{});
    EXPECT_EQ(parseXml("<a><c>bad</c></a>", XPathNode(), transformations, &output).getErrorCode(),
              XmlReadError::handler);
}

}  // namespace
}  // namespace zorv::util::xml
