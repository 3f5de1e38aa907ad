/*
 * Tests the format of the fields one value at a time, with tables that list accepted and refused
 * values on either side of each limit. expectFormat runs a table row against a field through
 * isRefused, which looks only at formal errors. The first test also counts the fields it has
 * covered against the validator's metadata. The second checks that a wrong value in an otherwise
 * valid declaration causes a single error.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "formrules/FormData.h"
#include "util/Latin9.h"

namespace zorv_k7v_2017 {
namespace {

using Texts = std::vector<std::string>;

/// The ends of the two ranges of allowed characters, and the euro sign.
constexpr std::string_view unusualLetters = "! ~¡ÿ€"_l9;

/// Fields of one format, with values on either side of its limits.
struct Format {
    Texts fields;
    Texts right;
    Texts wrong;
};

// For a length of 33, 33 letters pass and 34 are refused. The unusual letters must fit as well, so
// the length may not fall below 6. The refused characters include both edges of the gap between
// the two ranges, 7F and A0.
Format textUpTo(std::size_t length, Texts fields) {
    return {std::move(fields),
            {"x", std::string(length, 'x'), std::string(unusualLetters)},
            {std::string(length + 1, 'x'), "a\tb", "a\nb", "a\x7F", "a\x9F", "a\xA0"}};
}

// The first wrong number differs from the right one only in its last digit, the second is one
// digit short.
Format identificationNumbers(Texts fields) {
    return {std::move(fields), {"12345678995"}, {"12345678990", "1234567899"}};
}

/// By the last four digits of each field.
const Format sheetFormats[] = {
    textUpTo(999, {"0001", "0002", "0161"}),
    textUpTo(33, {"0051", "0182"}),
    {{"0041"}, {"1", "2", "3"}, {"0", "4", "01", "Gewerbebetrieb"}},
    {{"0061"}, {"-999999999999", "0", "999999999999"}, {"-1000000000000", "1000000000000", "01", "1,00"}},
    {{"0071", "0081", "0091", "0101", "0111", "0121", "0131", "0141", "0151", "0221"},
     {"0", "999999999999"},
     {"-1", "1000000000000", "01", "1,00"}},
    {{"2401", "0241", "0251"}, {"1", "999999999999"}, {"0", "-1", "1000000000000", "01", "1,00"}},
    {{"0171"}, {"1", "2"}, {"0", "3"}},
    {{"0172"}, {"01.01.1900", "29.02.2016"}, {"31.12.1899", "29.02.2017", "00.07.2017", "1.7.2017"}},
    {{"0191", "0201", "0211", "2201"}, {"1"}, {"0", "2", "X"}},
    identificationNumbers({"0192"}),
};

const Format vorsatzFormats[] = {
    {{"ordNrArt"}, {"S"}, {"O", "s", "SS"}},
    {{"unterfallart"}, {"13"}, {"10", "1", "013"}},
    {{"vorgang"}, {"01"}, {"1", "02"}},
    {{"Erstelldatum"}, {"20180101", "20181231"}, {"20181301", "20180001", "20180132", "20180100", "180101"}},
    {{"Erstellzeit"}, {"000000", "235959"}, {"240000", "006000", "000060", "2359"}},
    {{"StNr"}, {"7101012345677"}, {"7101012345670", "101/123/45677"}},
    identificationNumbers({"ID", "IDEhefrau"}),
    {{"Zeitraum"}, {"2017"}, {"201", "20170", "201x"}},
    textUpTo(45, {"AbsName"}),
    textUpTo(30, {"AbsStr"}),
    {{"AbsPlz"}, {"01234"}, {"1234", "123456", "1234x"}},
    textUpTo(29, {"AbsOrt"}),
};

/// Whether the field gets a formal error. What the rules make of its value is another matter.
bool isRefused(const std::string& field, std::string_view value, int usb, int row = 1) {
    // The field is set alone, so rules may complain about everything that is absent. Matching the
    // rule name and the full identifier, row included, filters that out.
    return std::ranges::any_of(FormData().set(field, value, usb, row).errors(), [&](const auto& error) {
        return error.regelname == formalePruefung && error.identifier == FormData::identifier(field, usb, row);
    });
}

void expectFormat(const Format& format, const std::string& field, int usb, int rows) {
    SCOPED_TRACE(field);
    // Right values go into the last permitted row and wrong ones into the first. With 20 rows, a
    // right value in row 21 must be refused.
    for (const std::string& value : format.right) EXPECT_FALSE(isRefused(field, value, usb, rows)) << value;
    for (const std::string& value : format.wrong) EXPECT_TRUE(isRefused(field, value, usb)) << value;
    EXPECT_TRUE(isRefused(field, format.right.front(), usb, rows + 1)) << "beyond its last row";
}

TEST(FieldFormat, OfEachFieldOfADeclarationRefusesWhatTheFormDoesNotAllow) {
    std::size_t checked = 0;
    for (const Format& format : sheetFormats) {
        for (const std::string& field : format.fields) {
            const int rows = field == "0182" || field == "0192" ? 20 : 1;
            // The same four digits exist in both persons' forms: 0001 is tried as 2910001 and
            // 2920001, which is why two fields are counted.
            expectFormat(format, "291" + field, 1, rows);
            expectFormat(format, "292" + field, 1, rows);
            checked += 2;
        }
    }
    for (const Format& format : vorsatzFormats) {
        // Header fields belong to no sheet, hence ohneUsb and a single row.
        for (const std::string& field : format.fields) expectFormat(format, field, ohneUsb, 1);
        checked += format.fields.size();
    }
    // Fields that the metadata contains but the tables leave out. The sum must match exactly, so a
    // field added to the form fails here until it is listed.
    constexpr std::size_t inserted = 7;
    EXPECT_EQ(checked + inserted, validator.getMetaDaten().getValidierung().getFelder().size())
        << "a new field belongs in one of the tables above";
}

TEST(FieldFormat, IsAllThatAnOtherwiseValidDeclarationHearsOfAWrongValue) {
    const std::tuple<const char*, int, std::string, std::string> cases[] = {
        {"2910002", 1, std::string(unusualLetters), "a\tb"},
        {"2910051", 1, std::string(33, 'x'), std::string(34, 'x')},
        {"2910061", 1, "-999999999999", "1000000000000"},
        {"2910071", 1, "0", "-1"},
        {"2910241", 1, "1", "0"},
        {"2910191", 1, "1", "2"},
        {"Erstelldatum", ohneUsb, "20181231", "20181301"},
        {"Erstellzeit", ohneUsb, "235959", "240000"},
        {"AbsPlz", ohneUsb, "01234", "1234"}};
    for (const auto& [field, usb, right, wrong] : cases) {
        // The right value must give no findings at all, not merely no formal one, so the wrong
        // value is the sole cause of the error that follows.
        EXPECT_EQ(FormData().addSheet("291", 1).set(field, right, usb).codes(), Texts{}) << field;
        const auto errors = FormData().addSheet("291", 1).set(field, wrong, usb).errors();
        ASSERT_EQ(errors.size(), 1U) << field;
        EXPECT_EQ(errors[0].regelname, formalePruefung) << field;
    }
}

}  // namespace
}  // namespace zorv_k7v_2017
