/*
 * Takes declarations through the plug-in from the external to the internal form and back in, and
 * checks that nothing is lost or wrongly accepted on the way. Each call of session() makes a new
 * service, so the Request carries the declaration from one step to the next. The text that
 * writeNds leaves in one Request becomes the input of a second, which readNds reads.
 */
#include "e2e/Fixture.h"
#include "util/Latin9.h"
#include "util/xml/XmlReader.h"

namespace zorv::test {
namespace {

using host::Request;
using InternalForm = LoadedPlugin;

/// Each field of an internal form as "Usb number/row=value".
std::multiset<std::string> fieldsOf(const std::string& nds) {
    using util::xml::XPathNode;
    XPathNode feld("/Nutzdatenblock//Feld", XPathNode::unlimited);
    // The order of these children fixes the indexes used below: 0 is the Usb number, 1 the field
    // number, 2 the row and 3 the value.
    for (const char* path : {"Kz/@usb", "@nr", "@index", "@wert"}) feld.addChild({path, XPathNode::unlimited});
    std::multiset<std::string> fields;
    const auto document = util::xml::readXml(nds, XPathNode::rootOf(feld), {}, nullptr, "ISO-8859-15");
    for (const auto& field : document.getGroupResults(0)) {
        // Fields without a Usb number are left out, because the expected list is made from the
        // declaration's sheets, where each field has one.
        if (!field.hasValues(0)) continue;
        // Going through a number drops leading zeros, so that "02" and "2" would count as the same
        // row.
        const std::string row = std::to_string(std::stoi(field.getValue(2)));
        fields.insert(field.getValue(0) + ' ' + field.getValue(1) + '/' + row + '=' + field.getValue(3));
    }
    return fields;
}

TEST_F(InternalForm, ReadsBackWithTheSameValues) {
    // Markup characters, both kinds of quotes, a double blank, "]]>" and two characters that
    // Latin-9 has and Latin-1 lacks: each could be lost by wrong escaping, trimming or conversion.
    constexpr std::string_view awkward = "Größe <Ä> & \"Œ\" 'ß'  für 5 € ]]>"_l9;
    Declaration declaration = {.absName = std::string(awkward),
                               .sheets = {validSheet(1), validSheet(99999, Person::second)}};
    // Each of the 999 ampersands takes five characters once escaped, so the written value is 4995
    // long and must still come back as 999.
    declaration.sheets[0].set("2910001", awkward).set("2910182", awkward, 20).set("2910161", std::string(999, '&'));
    std::multiset<std::string> expected;
    for (const Sheet& sheet : declaration.sheets) {
        for (const Field& field : sheet.fields) {
            // Built in the form that fieldsOf returns, for example "1 2910182/20=..." for row 20
            // on a sheet with Usb number 1.
            expected.insert(std::to_string(sheet.usb) + ' ' + field.nr + '/' + std::to_string(field.row) + '=' +
                            field.wert);
        }
    }

    Request external(declaration.xml());
    ASSERT_EQ(session().check(external), ReturnCode::ok) << external.response;
    ASSERT_EQ(session().writeNds(external), ReturnCode::ok);
    Request internal(external.nds);
    ASSERT_EQ(session().readNds(internal), ReturnCode::ok);
    ASSERT_EQ(session().writeNds(internal), ReturnCode::ok);

    // Writing again what was read must give the same bytes, which also covers the order of the
    // fields and everything that fieldsOf passes over.
    EXPECT_EQ(internal.nds, external.nds);
    EXPECT_EQ(fieldsOf(internal.nds), expected);
    EXPECT_TRUE(contains(internal.nds, "<AbsName>Größe &lt;Ä&gt; &amp; \"Œ\" 'ß'  für 5 € ]]&gt;</AbsName>"_l9));
    EXPECT_FALSE(contains(internal.nds, "Vorsatzdat"));
    EXPECT_EQ(log, Lines{});
}

TEST_F(InternalForm, HoldsTheInsertedFieldsAndSoIsNotProcessedAgain) {
    Request external(validDeclaration().xml());
    ASSERT_EQ(session().check(external), ReturnCode::ok);
    ASSERT_EQ(session().writeNds(external), ReturnCode::ok);
    // The number is taken from the response, as it is not known before the check. It must then
    // appear in the internal form twice, as an element and as a field.
    const std::string telenummer =
        util::xml::readXmlValue(external.response, "/ZorvBearbeiteVorgang/Erfolg/Telenummer");
    EXPECT_TRUE(contains(external.nds, "<TeleNummer>" + telenummer + "</TeleNummer>"));
    EXPECT_TRUE(contains(external.nds, R"(nr="0100070" wert=")" + telenummer + '"'));

    Request internal(external.nds);
    ASSERT_EQ(session().readNds(internal), ReturnCode::ok);
    // The inserted fields are already there, so processing is refused with a code of its own
    // instead of adding them again.
    EXPECT_EQ(session().process(internal), ReturnCode{610301106});
}

TEST_F(InternalForm, IsNotWrittenWithAFieldThatTheFormLacks) {
    Declaration declaration = validDeclaration();
    declaration.sheets[0].set("2919999", "1");
    Request request(declaration.xml());
    // Reading accepts the unknown field number. Only the later steps object: writing fails and
    // leaves the text empty, while processing reports it as an error of the declaration.
    ASSERT_EQ(session().readEds(request), ReturnCode::ok);
    EXPECT_EQ(session().writeNds(request), ReturnCode{610301001});
    EXPECT_EQ(request.nds, "");
    EXPECT_EQ(session().process(request), ReturnCode::plausibilityErrors);
}

}  // namespace
}  // namespace zorv::test
