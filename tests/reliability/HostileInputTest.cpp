// Declarations that are made to exhaust the stack, the memory or the caller's patience. Each must end with its code.

#include <limits>

#include <gtest/gtest.h>

#include "lib/Findings.h"
#include "lib/Session.h"
#include "reliability/WholeRun.h"
#include "support/Declaration.h"
#include "support/TemporaryDirectory.h"
#include "support/Texts.h"
#include "util/Concat.h"
#include "util/Strings.h"

namespace zorv::test {
namespace {

using util::append;
using util::concat;

// Both ends of the range with their neighbours, where adding, subtracting or negating can
// overflow, and small numbers below the first valid index, 1.
constexpr int extremes[] = {std::numeric_limits<int>::min(),     std::numeric_limits<int>::min() + 1, -4, -2, -1, 0,
                            std::numeric_limits<int>::max() - 1, std::numeric_limits<int>::max()};

/// A valid declaration, with that content behind its sheet and that internal subset of a DTD.
std::string declarationWith(std::string_view content, std::string_view dtd = {}) {
    // Should either marker be absent, `insert` throws `std::out_of_range` for the position `npos`,
    // so a declaration never passes without the content that was meant for it.
    std::string xml = validDeclaration().xml();
    xml.insert(xml.find("</Jahressteuererklaerung>"), content);
    return dtd.empty() ? xml : xml.insert(xml.find("<Tabrel"), concat("<!DOCTYPE Tabrel [", dtd, "]>"));
}

// The name goes in unescaped, so that "&e12;" remains a reference to an entity. It must not
// contain a single quote, which would end the attribute.
std::string sheetWithName(std::string_view name) {
    return concat("<Usb nr='2'><Feld nr='2910001' lfdNr='1' index='1' wert='", name, "'/></Usb>");
}

// The session is given the plug-in and the message texts, so both are declared before it and
// outlive it.
class HostileInput : public testing::Test {
protected:
    host::Plugin plugin{ZORV_PLUGIN};
    host::MessageTexts messages;
    host::Session session{plugin, sampleMasterData(), messages};

    /// The first error of a declaration that must have some.
    host::Finding firstError(std::string xml) {
        host::Request request(std::move(xml));
        EXPECT_EQ(session.check(request), ReturnCode::plausibilityErrors);
        // Kept for tests that also look at the size or the number of the findings.
        response = request.response;
        // With no errors at all, `at` throws and the test fails, instead of reading past an empty
        // list.
        return host::readFindings(response).errors.at(0);
    }

    std::string response;
};

TEST_F(HostileInput, WhatWouldStallTheParserIsUnreadableInBothForms) {
    // Each entity holds ten references to the one before, so e1 expands to 20 characters, e2 to
    // 200 and e12 to two trillion, from less than a kilobyte of declarations.
    std::string exponential = "<!ENTITY e0 'ha'>";
    for (int i = 1; i <= 12; ++i)
        append(exponential, "<!ENTITY e", i, " '", repeat(10, concat("&e", i - 1, ';')), "'>");
    // One level of nesting is enough here: 100,000 references to a text of 100,000 characters
    // expand to ten billion, so a limit on the depth alone would not stop it.
    const std::string large = concat("<!ENTITY e '", std::string(100'000, 'a'), "'>");
    const std::string often = repeat(100'000, "&e;");
    // A default applies to each `Feld` that lacks the attribute, so the text takes effect without
    // any added content, and its cost grows with the number of fields.
    const auto asDefault = [](std::string_view text) { return concat("<!ATTLIST Feld alias CDATA '", text, "'>"); };

    // The content models are broken in different ways: one mixes commas and bars within a group,
    // which XML forbids, one closes a single group out of a thousand, and the last is well formed
    // but 200,000 groups deep.
    const std::pair<const char*, std::string> cases[] = {
        {"nested elements", declarationWith(repeat(200'000, "<a>") + repeat(200'000, "</a>"))},
        {"attributes", declarationWith("<a" + repeat(100'000, " a#=''") + "/>")},
        {"exponential entity", declarationWith(sheetWithName("&e12;"), exponential)},
        {"exponential entity in a default", declarationWith("", exponential + asDefault("&e12;"))},
        {"quadratic entity", declarationWith(sheetWithName(often), large)},
        {"quadratic entity in a default", declarationWith("", large + asDefault(often))},
        {"long default for every field", declarationWith("", asDefault(std::string(2000, 'a')))},
        {"broken content model", declarationWith("", "<!ELEMENT a (b" + repeat(1000, ",b") + "|b)>")},
        {"unclosed groups in a content model", declarationWith("", "<!ELEMENT a " + repeat(1000, "(") + ",b)>")},
        {"nested content model",
         declarationWith("", "<!ELEMENT a " + repeat(200'000, "(b,") + 'b' + repeat(200'000, ")") + '>')},
    };
    for (const auto& [name, xml] : cases) {
        host::Request request(xml);
        EXPECT_EQ(session.readEds(request), ReturnCode::xmlUnreadable) << name;
        EXPECT_EQ(session.readNds(request), ReturnCode::xmlUnreadable) << name;
    }
}

TEST_F(HostileInput, AValueOf20MegabytesIsTooLongAndNotEchoed) {
    EXPECT_EQ(firstError(declarationWith(sheetWithName(std::string(20'000'000, 'a')))).id, "wertZuLang");
    // Leaves room for the message itself, while the value alone is 2,000 times as long.
    EXPECT_LT(response.size(), 10'000U);
}

TEST_F(HostileInput, UnknownFieldsAreErrorsUpToTheCap) {
    const std::string fields = repeat(100'000, "<Feld nr='x#' lfdNr='1' index='1' wert='1'/>");
    EXPECT_EQ(firstError(declarationWith(fields)).id, "feldUnbekannt");
    EXPECT_EQ(host::readFindings(response).errors.size(), 20U);
}

TEST_F(HostileInput, ATextThatIsGivenOnceIsNotCopiedWholeIntoEveryFinding) {
    const std::string text(100'000, 'a');
    const std::string field = "<Feld nr='2910001' lfdNr='1' index='1' wert='1'";
    // The long text stands in the number of the sheet, in an alias and, by the replacement below,
    // in the content of an element. The repeated fields share one number and position, to provoke
    // many findings about the same place.
    const std::string xml = declarationWith(
        concat("<Usb nr='", text, "'>", field, " alias='", text, "'/>", repeat(100, field + "/>"), "</Usb>"));
    EXPECT_EQ(firstError(util::replaceAll(xml, ">T1<", concat('>', text, '<'))).id, "keinUsbAngegeben");
    // Even a single whole copy of the text would exceed this.
    EXPECT_LT(response.size(), text.size());
}

TEST_F(HostileInput, AnIndexAtEitherEndOfTheRangeIsAnErrorOfThatField) {
    for (const int index : extremes) {
        // One position at a time takes the extreme value while the others stay at 1, so a failure
        // tells which of them was mishandled.
        for (const char* position : {"<Usb nr='#'><Feld lfdNr='1' index='1'", "<Usb nr='1'><Feld lfdNr='#' index='1'",
                                     "<Usb nr='1'><Feld lfdNr='1' index='#'"}) {
            const std::string start = util::replaceAll(position, "#", std::to_string(index));
            SCOPED_TRACE(start);
            // Completes the open tag. For -4 in the first position this gives a sheet with nr='-4'
            // and an otherwise ordinary field, which the first error must name.
            EXPECT_EQ(firstError(declarationWith(start + " nr='2910182' wert='a'/></Usb>")).field, "2910182");
        }
    }
}

// The form comes from a valid declaration, but the additions are made after the check, so reading
// and printing have to cope with values that `check` never saw.
TEST_F(HostileInput, AnInternalFormThatNobodyCheckedPrintsOrFails) {
    const TemporaryDirectory directory;
    host::Request valid(validDeclaration().xml());
    ASSERT_EQ(session.check(valid), ReturnCode::ok);
    ASSERT_EQ(session.writeNds(valid), ReturnCode::ok);
    // Works on a copy of the valid form, so that each call adds just one field. Returns the code
    // of the print alone; reading must succeed in any case.
    const auto print = [&](std::string_view nr, int lfdNr, int row, int usb, std::string_view value) {
        std::string xml = valid.nds;
        xml.insert(xml.find("</Jahressteuererklaerung>"),
                   concat("<Vordruck lfdNr='", lfdNr, "'><Feld nr='", nr, "' index='", row, "' wert='", value,
                          "'><Kz usb='", usb, "'/></Feld></Vordruck>"));
        host::Request request = requestToPrint(xml, directory / "print.pdf");
        EXPECT_EQ(session.readNds(request), ReturnCode::ok);
        return session.print(request);
    };

    for (const char* nr : {"2910041", "2910051", "2910061", "2910172", "2910192", "unknown"}) {
        // A value far too long for a form, even in a field of unknown number, must not make the
        // print fail.
        EXPECT_EQ(print(nr, 1, 1, 2, std::string(20'000, '9')), ReturnCode::ok) << nr;
    }
    for (const int index : extremes) {
        EXPECT_EQ(print("2910182", index, 1, index, "a"), ReturnCode::ok) << index;
        // The template ends with row 20, and must not lose a value without a word.
        EXPECT_EQ(print("2910182", 1, index, 2, "a"), index > 20 ? ReturnCode::failed : ReturnCode::ok) << index;
    }
}

}  // namespace
}  // namespace zorv::test
