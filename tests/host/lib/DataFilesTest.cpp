/*
 * Checks the readers of the master data and the message texts on the files in ZORV_DATA_DIR, and
 * the conversion between UTF-8 and Latin-9. The faulty master data are made from the good file by
 * exchanging one piece of text, so those pieces must match its wording and spacing exactly. A
 * change to that file may therefore need a change to the table of cases.
 */
#include "lib/DataFiles.h"

#include <gtest/gtest.h>

#include "files/ReadFile.h"
#include "lib/Utf8.h"
#include "support/TemporaryDirectory.h"
#include "support/Thrown.h"
#include "util/Latin9.h"
#include "util/Strings.h"

namespace zorv::host {
namespace {

constexpr char sampleFile[] = ZORV_DATA_DIR "/master-data.json";

TEST(MasterData, ShowsATaxNumberAsItsStateDoes) {
    // The first two digits choose the state and with it the grouping: 7201012345673 becomes
    // 201/1234/5673, 7301012345679 becomes 01/123/4567-9. The last three have an unknown state,
    // one digit too few and a letter.
    const std::pair<const char*, const char*> cases[] = {
        {"7101012345677", "101/123/45677"},
        {"7201012345673", "201/1234/5673"},
        {"7301012345679", "01/123/4567-9"},
        {"7401012345678", "001 12345678"},
        {"9901012345678", ""},
        {"710101234567", ""},
        {"71010123456x7", ""},
    };
    const MasterData data = readMasterData(sampleFile);
    for (const auto& [number, expected] : cases) {
        std::string shown;
        // The expected text decides both checks. With one, the call must succeed; without one, it
        // must fail and leave shown as it was.
        EXPECT_EQ(data.konvertiereSteuernummer(number, shown) == ReturnCode::ok, *expected != '\0') << number;
        EXPECT_EQ(shown, expected) << number;
    }
}

TEST(MasterData, AreHeldInLatin9AndAnswerForUnknownStates) {
    const MasterData data = readMasterData(sampleFile);
    // "Süd" takes four bytes in UTF-8 and three in Latin-9, so a name left unconverted would
    // differ.
    EXPECT_EQ(data.offices.at(7201).name[1], "Süd"_l9);
    EXPECT_EQ(data.getLandEmpfaenger(0), "");
    // An unknown state still gets an object, so the result can be used without a check for null.
    EXPECT_NE(data.getFormatierung(99), nullptr);
    EXPECT_EQ(data.getPruefziffernverfahren(99, 9901, 1)->getName(), "");
}

TEST(MasterData, AnUnusableFileIsRefusedWithThePlaceOfItsFault) {
    // The text good of the sample is replaced by bad. The complaint is only the beginning of what
    // must follow the file name.
    struct Case {
        const char* good;
        const char* bad;
        std::string complaint;
    };
    // Places count from 0, so states[1] is the second state. 4294967368 is 2^32 + 72 and would
    // pass as 72 if it were cut to 32 bits. With serialDigits 3 the format has the 7 digits it
    // needs, so 4 makes them 8.
    const Case cases[] = {
        {R"("offices": [)", R"("offices": [,)", "parse error at line"},
        {R"("countries")", R"("Countries")", R"(the document has no "countries")"},
        {R"(["DE"])", R"("DE")", "countries is no list"},
        {R"("key": 72)", R"("key": "72")", "states[1].key is no whole number from 10 to 99"},
        {R"("key": 72)", R"("key": 4294967368)", "states[1].key is no whole number from 10 to 99"},
        {R"("key": 72)", R"("key": 71)", "states[1].key is there twice"},
        {R"("serialDigits": 3)", R"("serialDigits": 4)", "states[1].format needs 7 district and serial digits"},
        {R"("11er-Verfahren-NRW")", R"("12er")", "states[1].checkDigit.method is none of: 11er-Verfahren, "},
        {"[0, 3, 2, 1, 0,", "[3, 2, 1, 0,", "states[1].checkDigit.factors does not have 12 numbers"},
        {"[0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1]", "[]", "states[3].checkDigit.summands does not have 12 numbers"},
        {"71010999[0-9]", "(7[0-9]", "states[0].refusedPatterns[0] is no regular expression"},
        {R"("7301")", R"("9901")", "offices[2].number does not begin with the key of a state"},
        {R"("Amtsweg 1", )", "", "offices[0].address does not have 3 texts"},
        {"Süd", "Łódź", "offices[1].name[1] has a letter outside ISO-8859-15"},
    };
    const test::TemporaryDirectory directory;
    for (const Case& c : cases) {
        // Where the sample lacks the text to be replaced, the file stays good and the case fails,
        // so an outdated case is noticed.
        const std::string file = directory.write("data.json", util::replaceAll(readFile(sampleFile), c.good, c.bad));
        const std::string complaint = thrownBy([&] { readMasterData(file); });
        EXPECT_TRUE(complaint.starts_with(file + ": " + c.complaint)) << c.bad << " gave " << complaint;
    }
}

TEST(MessageTexts, HaveEveryMessageThatAPluginMayAskFor) {
    const MessageTexts messages = readMessageTexts(ZORV_DATA_DIR "/messages.json");
    for (const int number :
         {6, 10010, 10150, 10151, 10152, 10153, 10155, 10158, 10411, 10412, 10413, 10414, 10421, 10422, 10432}) {
        EXPECT_TRUE(messages.texts.contains(number)) << number;
    }
    std::string text;
    // A number outside the list above: the text must name it, so that a reader can tell which
    // message was asked for.
    messages.getText(text, Meldungsnummer{4711});
    EXPECT_NE(text.find("4711"), std::string::npos);
}

TEST(Utf8, ConvertsBothWaysAndRefusesWhatLatin9Lacks) {
    // Latin-9 has € and Œ at other codes than Unicode, while ß and § keep theirs, so both kinds
    // are converted.
    EXPECT_EQ(encodeUtf8(decodeLatin9("Aß § 5 € Œÿ"_l9)), "Aß § 5 € Œÿ");
    EXPECT_EQ(fromUtf8("Aß § 5 € Œÿ"), "Aß § 5 € Œÿ"_l9);
    // Latin-9 gave the places of ¤ and ½ in Latin-1 to € and œ. The byte strings are a lone first
    // byte, a € cut short, a zero in the overlong form and a continuation byte without a
    // beginning.
    for (const char* text : {"¤", "½", "Ł", "😀", "\xE4", "\xE2\x82", "\xC0\x80", "\x80"}) {
        EXPECT_EQ(fromUtf8(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace zorv::host
