/*
 * Checks that the XML reader parses ordinary documents but refuses constructs that could open
 * files, expand without bound or stall the parser. The tests go through outcomeOf, which parses a
 * document from memory and returns its text or the message of the exception, so one table can hold
 * both kinds of result. Limits are tried on both sides where possible. The last two tests cover a
 * caller's own error handler and the shared Xerces platform.
 */
#include "util/xml/SafeReader.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include "support/TemporaryDirectory.h"
#include "support/Texts.h"
#include "util/Concat.h"
#include "util/Strings.h"
#include "util/xml/Transcoding.h"

namespace zorv::util::xml {
namespace {

using test::repeat;

// SAX may deliver one text in several calls, so the units are appended.
struct TextCollector : xercesc::DefaultHandler {
    void characters(const XMLCh* units, XMLSize_t length) override { appendLatin9(text, {units, length}); }
    std::string text;
};

/// The document's text, or the parser's message.
std::string outcomeOf(std::string_view document) {
    TextCollector collector;
    const auto reader = createSafeReader();
    reader->setContentHandler(&collector);
    try {
        // The temporary source lives until the end of this statement and so outlasts the parse.
        reader->parse(*createMemorySource(document, "test"));
    } catch (const xercesc::SAXParseException& error) {
        return StrX(error.getMessage()).str();
    }
    return collector.text;
}

constexpr const char* entityRefused = "entity declarations are not allowed";

TEST(SafeReader, OpensNoFileThatADocumentNames) {
    const test::TemporaryDirectory directory;
    const std::string file = directory.write("file", "secret");
    // Without IN_NONBLOCK, the read below would wait forever when nobody has opened the file.
    const int openings = inotify_init1(IN_NONBLOCK);
    // The watch starts after the file is written, so that writing it does not count as an opening.
    ASSERT_GE(inotify_add_watch(openings, file.c_str(), IN_OPEN), 0);

    // The two entity declarations are refused, whereas the external DTD and the schema hints are
    // passed over and the text still comes through.
    const std::pair<const char*, const char*> cases[] = {
        {"<!DOCTYPE a [<!ENTITY e SYSTEM 'FILE'>]><a>&e;</a>", entityRefused},
        {"<!DOCTYPE a [<!ENTITY % e SYSTEM 'FILE'>%e;]><a/>", entityRefused},
        {"<!DOCTYPE a SYSTEM 'FILE'><a>t</a>", "t"},
        {"<a xmlns:i='http://www.w3.org/2001/XMLSchema-instance' i:noNamespaceSchemaLocation='FILE'>t</a>", "t"},
        {"<a xmlns='u' xmlns:i='http://www.w3.org/2001/XMLSchema-instance' i:schemaLocation='u FILE'>t</a>", "t"},
    };
    for (const auto& [document, outcome] : cases) {
        EXPECT_EQ(outcomeOf(replaceAll(document, "FILE", file)), outcome) << document;
        inotify_event event;
        // A failing read means that no event is waiting, hence that the file was not opened.
        EXPECT_LT(read(openings, &event, sizeof event), 0) << document;
    }
    close(openings);
}

TEST(SafeReader, RefusesNestedEntitiesBeforeAnyExpands) {
    std::string entities = "<!DOCTYPE a [<!ENTITY e0 'x'>";
    // Each entity names the one before ten times, so e20 would expand to 10^20 letters.
    for (int i = 1; i <= 20; ++i) append(entities, "<!ENTITY e", i, " '", repeat(10, concat("&e", i - 1, ';')), "'>");
    EXPECT_EQ(outcomeOf(entities + "]><a>&e20;</a>"), entityRefused);
    // A default attribute value is a second way to expand an entity, without any use in the
    // content.
    EXPECT_EQ(outcomeOf(entities + "<!ATTLIST a x CDATA '&e20;'>]><a/>"), entityRefused);
}

TEST(SafeReader, ReadsADoctypeButDropsNoUnknownEntity) {
    EXPECT_EQ(outcomeOf("<!DOCTYPE a [<!ELEMENT a ANY><!ATTLIST a x CDATA '1'>]><a>&lt;&#65;</a>"), "<A");
    // The external DTD is not read, so it might have declared e. Skipping the reference silently
    // would turn the text into 12; an error is required.
    EXPECT_EQ(outcomeOf("<!DOCTYPE a SYSTEM 'a.dtd'><a>1&e;2</a>"), "entity 'e' not found");
    EXPECT_EQ(outcomeOf("<!DOCTYPE a [%p;]><a x='1&e;2'/>"), "entity 'e' not found");
}

TEST(SafeReader, ReadsXml11ButNoCharacterThatXml10CannotHold) {
    constexpr const char* refused = "control characters are not allowed";
    // XML 1.1 permits references to control characters that XML 1.0 forbids. Tab, line feed,
    // carriage return and 0x7F exist in both and pass; the others are refused in content,
    // attributes and declared defaults.
    const std::pair<const char*, const char*> cases[] = {
        {"<a x='&#9;'>&#9;&#10;&#13;&#x7F;</a>", "\t\n\r\x7F"},
        {"<a>t&#1;</a>", refused},
        {"<a x='1' y='&#x1F;'/>", refused},
        {"<!DOCTYPE a [<!ATTLIST a x CDATA '&#1;'>]><a/>", refused},
    };
    for (const auto& [document, outcome] : cases) {
        EXPECT_EQ(outcomeOf(concat("<?xml version='1.1'?>", document)), outcome) << document;
    }
}

TEST(SafeReader, LimitsWhatWouldStallTheParser) {
    // The core lies one level below the given depth: 255 with a child makes 256 and passes, 256
    // with a child does not.
    const auto nested = [](int depth, std::string_view core) {
        return concat(repeat(depth, "<a>"), core, repeat(depth, "</a>"));
    };
    // Names and values count together: three values of 85 letters are only 255, and the names take
    // them past 256. A single name of 257 letters is also too long.
    constexpr const char* tooLong = "the declared attributes are longer than 256";
    // The siblings in the first row show that a closed element gives its depth back. The 2000
    // pairs likewise declare far more than 1024 namespaces, but these go out of scope again. The
    // long content model must neither stall the parser nor overflow its stack.
    const std::pair<std::string, const char*> cases[] = {
        {nested(255, "<b/><b>t</b><b/>"), "t"},
        {nested(256, "<b/>"), "elements are nested deeper than 256"},
        {nested(200'000, ""), "elements are nested deeper than 256"},
        {"<a" + repeat(10'000, " x#='1'") + ">t</a>", "t"},
        {"<a" + repeat(100'000, " x#='1'") + "/>", "an element has more than 10000 attributes"},
        {nested(1, repeat(2000, "<b xmlns='u'/><p:c xmlns:p='v' p:x='1'></p:c>") + "t"), "t"},
        {"<a" + repeat(50'000, " xmlns:p#='u#' p#:x='1'") + "/>", "more than 1024 namespaces are in scope"},
        {"<!DOCTYPE a [<!ATTLIST a" + repeat(257, " x# CDATA ''") + ">]><a/>", tooLong},
        {"<!DOCTYPE a [<!ATTLIST a" + repeat(3, " x# CDATA '" + repeat(85, "v") + "'") + ">]><a/>", tooLong},
        {"<!DOCTYPE a [<!ATTLIST a " + repeat(257, "x") + " CDATA ''>]><a/>", tooLong},
        {"<!DOCTYPE a [<!ELEMENT a (b" + repeat(200'000, ",b") + ")>]><a>t</a>", "t"},
    };
    for (const auto& [document, outcome] : cases) EXPECT_EQ(outcomeOf(document), outcome) << left(document, 60);
}

TEST(SafeReader, ReportsARefusalToTheErrorHandlerWithItsPlace) {
    struct : xercesc::DefaultHandler {
        // This handler returns without throwing, yet parse must still throw and not go on with the
        // document.
        void fatalError(const xercesc::SAXParseException& error) override { line = error.getLineNumber(); }
        XMLFileLoc line = 0;
    } lenient;
    const auto reader = createSafeReader();
    reader->setErrorHandler(&lenient);
    EXPECT_THROW(reader->parse(*createMemorySource("<!DOCTYPE a [\n\n<!ENTITY e 'x'>]><a/>", "test")),
                 xercesc::SAXParseException);
    EXPECT_EQ(lenient.line, 3U);
}

TEST(SafeReader, OutlivesAHostsOwnUseOfXerces) {
    // Xerces counts Initialize against Terminate, so the reader needs a count of its own for the
    // platform to survive the host's Terminate.
    xercesc::XMLPlatformUtils::Initialize();
    EXPECT_EQ(outcomeOf("<a>1</a>"), "1");
    xercesc::XMLPlatformUtils::Terminate();
    EXPECT_EQ(outcomeOf("<a>2</a>"), "2");
}

}  // namespace
}  // namespace zorv::util::xml
