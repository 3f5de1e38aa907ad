/*
 * Formats single field values through FormatterFactory and checks both results at once: the text
 * to print and the value kept for the Kennzahl. format() builds a field from the given content,
 * wraps it in a context with the year 2017, the render state and the declaration's data, and joins
 * the two results with a bar. The tables show where the two differ, for instance when dates are
 * completed or ranges are cut to the year.
 */
#include "comp/zorvqel2/print/RenderTest.h"
#include "comp/zorvqel2/print/formatters/Formatter.h"
#include "util/Latin9.h"

namespace zorv::print2::businesslogic::formatter {
namespace {

class Formatters : public RenderTest {
protected:
    /// The text and the Kennzahl's value, joined by "|".
    std::string format(const DataField::Content& content) const {
        const DataField field(content);
        FieldContext context(field);
        context.setVeranlagungszeitraum("2017");
        context.setState(&state);
        context.setPrintDaten(service->daten);
        // getFormatter() may overwrite the name it is given, so it gets a copy instead of the
        // content's own name.
        std::string name = content.formatName;
        const FormattedValue value = FormatterFactory::getFormatter(name).format(context);
        return value.text + '|' + value.kennzahlwert;
    }
};

TEST_F(Formatters, GroupNumbersAndAddCents) {
    // With two decimals, digits without a comma count as cents: "5" becomes 0,05 and "123456"
    // becomes 1.234,56. A value with a comma is only padded, so "1,5" becomes 1,50. With 0 or -1
    // the digits are merely grouped.
    const std::tuple<const char*, int, std::string> cases[] = {
        {"0", 0, "0"},
        {"123", 0, "123"},
        {"-123", 0, "-123"},
        {"1234", -1, "1.234"},
        {"+123456", 0, "+123.456"},
        {"-1234.5", 0, "-1.234,5"},
        {"-1234567,89", 2, "-1.234.567,89"},
        {"123,45", 2, "123,45"},
        {"", 2, "0,00"},
        {"5", 2, "0,05"},
        {"55", 2, "0,55"},
        {"100", 2, "1,00"},
        {"123456", 2, "1.234,56"},
        {"-5", 2, "-0,05"},
        {"-55", 2, "-0,55"},
        {"1,5", 2, "1,50"},
        {"1,2345", 4, "1,2345"},
    };
    for (const char* name : {"Zahl", "GeldBetragMitCent", "GeldBetragOhneCent"}) {
        for (const auto& [wert, stellen, text] : cases) {
            EXPECT_EQ(format({.wert = wert, .formatName = name, .nachkommastellen = stellen}), text + '|' + text)
                << name;
        }
    }
    // The digits are split in pairs from the right and missing ones filled up, so 123 becomes
    // 0/01/23. The year format below keeps 2017 ungrouped and gives no Kennzahl value.
    EXPECT_EQ(format({.wert = "12345", .formatName = "Zahl", .zahlenformat = "ha/a/m"}), "1/23/45|1/23/45");
    EXPECT_EQ(format({.wert = "123", .formatName = "Zahl", .zahlenformat = "ha/a/m"}), "0/01/23|0/01/23");
    EXPECT_EQ(format({.wert = "2017", .formatName = "Zahl", .zahlenformat = "JJJJ"}), "2017|");
}

TEST_F(Formatters, CompleteDatesAndLeaveShortOnesAlone) {
    // MM and TT.MM. get the year appended, but for TT.MM. the Kennzahl value keeps just the digits
    // entered. JJJJMMTT is taken apart from six characters on, so "201703" has an empty day; up to
    // five characters stay as they are.
    const std::array<const char*, 3> cases[] = {
        {"MM", "03", "03.2017|03.2017"},         {"MM", "3", "3.2017|3.2017"},
        {"TT.MM.", "01.04.", "01.04.2017|0104"}, {"TT.MM.", "1.4.", "1.4.2017|14"},
        {"JJJJMMTT", "20170315", "15.03.2017|"}, {"TT.MM.JJJJ", "15.03.2017", "15.03.2017|15032017"},
        {"JJJJMMTT", "2017", "2017|2017"},       {"JJJJMMTT", "20170", "20170|20170"},
        {"JJJJMMTT", "201703", ".03.2017|"},     {"JJJJMMTT", "2017031", "1.03.2017|"},
    };
    for (const auto& [datumsformat, wert, expected] : cases) {
        EXPECT_EQ(format({.wert = wert, .formatName = "Datum", .datumsformat = datumsformat}), expected);
    }
}

TEST_F(Formatters, ClampTheDateRangesOfThreeFieldsToTheYear) {
    // Only the Kennzahl value is clamped, never the text. A range outside 2017 gives "keinWert",
    // and one that spans the year gives 01013112. Field 0500704 is not clamped and keeps all its
    // digits, as do ranges whose dates are incomplete.
    const std::array<std::string, 3> cases[] = {
        {"/A/0500703", "01.01.2016-31.03.2016", "keinWert"},
        {"/A/0501903", "01.01.2018-31.03.2018", "keinWert"},
        {"/A/0503903", "01.06.2016-30.06.2018", "01013112"},
        {"/A/0500703", "02.06.2017-30.07.2017", "02063007"},
        {"/A/0500704", "01.01.2016-31.03.2016", "0101201631032016"},
        {"/A/0500703", "01.01.2016-xx.xx.xxxx", "01012016"},
        {"/A/0500703", "01.01.-31.03.", "01013103"},
    };
    for (const auto& [kennung, wert, tage] : cases) {
        EXPECT_EQ(format({.kennung = kennung, .wert = wert, .formatName = "DatumBereich"}), wert + '|' + tage);
    }
}

TEST_F(Formatters, SpellOutYesAndNoOnlyForTheFormsThatStoreTrueAndFalse) {
    // "Ja" replaces "true" alone and lets "false" through, while "JaNein" replaces both. Under
    // /ZMDO/ this holds for the two named fields only, with a capital letter.
    const std::array<std::string, 4> cases[] = {
        {"Ja", "/EUn/x", "true", "ja"},
        {"Ja", "/EUn/x", "false", "false"},
        {"Ja", "/k7v_EM/x", "true", "true"},
        {"JaNein", "/EUn/x", "false", "nein"},
        {"JaNein", "/EUn/x", "1", "1"},
        {"JaNein", "/ZMDO/Allgemeine_Daten/widerruf", "true", "Ja"},
        {"JaNein", "/ZMDO/Allgemeine_Daten/anzeige", "false", "Nein"},
        {"JaNein", "/ZMDO/Allgemeine_Daten/x", "true", "true"},
    };
    for (const auto& [name, kennung, wert, text] : cases) {
        EXPECT_EQ(format({.kennung = kennung, .wert = wert, .formatName = name}), text + '|' + text) << kennung;
    }
}

TEST_F(Formatters, ConvertOnlyTaxNumbersAmongThePredefinedTypes) {
    const auto predefined = [this](const std::string& typ, const char* wert) {
        return format({.wert = wert, .formatName = typ, .vordefinierterTyp = typ});
    };
    EXPECT_EQ(predefined("Steuernummer", "7101012345678"), "101/123/45678|7101012345678");
    EXPECT_EQ(predefined("Steuernummer", "71"), "71|71");
    EXPECT_EQ(predefined("DATUM_TTMMJJ", "01.02.17"), "01.02.17|010217");
    EXPECT_EQ(predefined(std::string("Länderkürzel"_l9), "DE"), "DE|DE");
    // Without the declaration's data the tax number cannot be converted. It is passed on
    // unchanged, and no warning is logged.
    service->daten = nullptr;
    EXPECT_EQ(predefined("Steuernummer", "7101012345678"), "7101012345678|7101012345678");
    EXPECT_EQ(host.takeLog(), Lines());

    // The format name is set but the predefined type is not, which makes the formatter log an
    // error and leave the Kennzahl value empty.
    EXPECT_EQ(format({.kennung = "/a", .wert = "x", .formatName = "IBAN"}), "x|");
    EXPECT_EQ(host.takeLog(), Lines{std::string("4 Illegales Feldformat für VordefiniertFormatter: /a"_l9)});
}

TEST_F(Formatters, ShowAnEnumerationsDisplayTextOnlyOnRequest) {
    const DataField::Content einkunftsart = {
        .kennung = job.key("2910041").getPfad(), .wert = "2", .formatName = "Enumeration"};
    EXPECT_EQ(format(einkunftsart), "2|2");
    // The display text appears when this variable is 0. The Kennzahl value remains the stored "2"
    // in both cases.
    locals->setIntVariable("oberflaechenwertDrucken", 0);
    EXPECT_EQ(format(einkunftsart), "Gewerbebetrieb|2");
}

TEST_F(Formatters, AnUnknownNameWarnsEachTimeAndLeavesTheTextFormatterAlive) {
    std::string string = "String";
    const Formatter* held = &FormatterFactory::getFormatter(string);
    // Names are case-sensitive, so "zahl" is unknown although "Zahl" exists. The loop variable is
    // a fresh copy each time, because the call rewrites it to "String"; the unchanged address
    // shows that the formatter obtained earlier remains valid.
    for (std::string name : {"zahl", "zahl"}) {
        EXPECT_EQ(&FormatterFactory::getFormatter(name), held);
        EXPECT_EQ(name, "String");
        EXPECT_EQ(host.takeLog(), Lines{"4 Unbekanntes Feldformat: zahl. Es wird das Feldformat 'String' verwendet."});
    }
}

}  // namespace
}  // namespace zorv::print2::businesslogic::formatter
