/*
 * Runs full and partial checks and compares the whole ordered list of "code@sheet" strings, so a
 * finding that is missing, extra or out of order fails the test. Three tests share one faulty
 * declaration, built anew for each call, and a partial run picks from its faults by the fields it
 * is given. The others cover a complete declaration, a run that throws, the form's information by
 * key, and the check of index ranges.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "formrules/FormData.h"
#include "formrules/Meta_zorv_k7v_2017.h"
#include "formrules/R_zorv_k7v_2017.h"
#include "support/RecordingLogger.h"
#include "util/Latin9.h"

namespace zorv_k7v_2017 {
namespace {

using Codes = std::vector<std::string>;

/// Faults for the formal check and for each of the four groups of rules.
FormData faulty() {
    FormData data;
    data.addSheet("291", 3).addSheet("291", 50).addSheet("292", 8);
    // Sheet 3 has a first name but no name, which breaks 2900010 and 2900020. Sheet 50 lacks the
    // name too, and has 0141 without the 0101 that 2900110 wants beside it.
    data.set("2910001", "", 3).set("2910002", "Eva", 3).set("2910001", "", 50).set("2910141", "5", 50);
    // Sheet 8 gives one fault to each of three checks: no 0041 for 2900035, a 2 in 0171 without a
    // date in 0172 for 102150012, and the plus sign for the formal check.
    data.set("2920041", "", 8).set("2920171", "2", 8).set("2920111", "+5", 8);
    return data.set("AbsOrt", "").set("Zeitraum", "2016");
}

TEST(FullRun, AcceptsCompleteSheetsOfBothPersonsWithGapsInTheirNumbers) {
    // The values have to fit together, so changing one can upset a rule on another. 0061 is no
    // less than 0081 plus 0121 (20000 + 75000 = 95000, against 120000), and 0141 equals 0101 at
    // 30000.
    constexpr std::pair<const char*, std::string_view> values[] = {
        {"0002", "Jörg"_l9},     {"0061", "120000"}, {"0071", "0"},     {"0081", "20000"},      {"0091", "1000"},
        {"0101", "30000"},       {"0111", "5000"},   {"0121", "75000"}, {"0131", "120000"},     {"0141", "30000"},
        {"0151", "800"},         {"0161", "Kran"},   {"0171", "1"},     {"0172", "01.01.2018"}, {"0182", "Erbe"},
        {"0192", "12345678995"}, {"0221", "100"},    {"2401", "200"},   {"0241", "300"},        {"0251", "400"}};
    // Both persons use number 2, as their sheets are counted apart. 99999 is the highest number,
    // the one getInfo() gives for "MaxAnzahlUSB".
    const std::pair<std::string, int> sheets[] = {{"291", 2}, {"291", 99999}, {"292", 2}, {"292", 17}};
    FormData data;
    for (const auto& [person, usb] : sheets) {
        data.addSheet(person, usb);
        for (const auto& [field, value] : values) data.set(person + field, value, usb);
    }
    EXPECT_EQ(data.set("AbsPlz", "12345").codes(), Codes{});
}

TEST(FullRun, ReportsFormalErrorsThenGlobalRulesThenSectionBySection) {
    // The order is not by sheet: sheet 3 comes up again after sheet 50, because 2900020 is reached
    // only after 10130. Within one rule the lower sheet comes first, as with 2900010.
    EXPECT_EQ(faulty().codes(), (Codes{"zahlMitPlus@8", "2900010@3", "2900010@50", "2900035@8", "10130@-2", "2900020@3",
                                       "2900110@50", "102150012@8", "109000005@-2"}));
}

TEST(PartialRun, RunsJustTheRulesOfItsFields) {
    const auto field = [](std::string_view name, int usb = ohneUsb) { return FormData::identifier(name, usb); };
    EXPECT_EQ(faulty().codes({field("Zeitraum")}), Codes{"109000005@-2"});
    // 2900020 reads the name as well as the first name, so it stays silent until both are in the
    // run, as in the case with 2910001 and 2910002 below.
    EXPECT_EQ(faulty().codes({field("2910002", 3)}), Codes{});
    EXPECT_EQ(faulty().codes({field("2910141", 50)}), Codes{}) << "a field outside the run is not known to be empty";
    EXPECT_EQ(faulty().codes({field("2910141", 50), field("2910101", 50)}), Codes{"2900110@50"});
    EXPECT_EQ(faulty().codes({field("2910001", 3), field("2910002", 3)}), (Codes{"2900010@3", "2900020@3"}));
    EXPECT_EQ(FormData().codes({field("2910001", 1)}), Codes{}) << "only a full run can miss the sheets";
}

TEST(Run, HasNoHintRules) {
    FormData data = faulty();
    // In an ordinary full run the same data give nine findings. With this kind of rule even the
    // formal zahlMitPlus is absent.
    data.modus.regelart = Regelart::hinweis;
    EXPECT_EQ(data.codes(), Codes{});
    EXPECT_EQ(data.codes({FormData::identifier("Zeitraum")}), Codes{});
}

TEST(Run, ThatThrowsIsLoggedWithItsTestCase) {
    // The empty list makes errors() call checkAll and the other one check, and the log text must
    // name the method that was used.
    const std::pair<std::string, std::vector<IdentifierImpl>> cases[] = {{"checkAll", {}},
                                                                         {"check", {FormData::identifier("Zeitraum")}}};
    for (const auto& [method, only] : cases) {
        RecordingLogger logger;
        FormData data;
        // No enumerator is needed for this value: the number itself has to come back in the logged
        // message.
        data.modus.regelart = Regelart{7};
        data.logger = &logger;
        EXPECT_THROW(data.errors(only), std::runtime_error);
        EXPECT_EQ(logger.count("error: Unerwarteter Fehler in Validator_zorv_k7v_2017::" + method +
                               "(): Regelart 7 wird nicht unterstuetzt."),
                  1);
        EXPECT_EQ(logger.count("<Testfall"), 1);
    }
}

TEST(FormInformation, HasTheExactTypeForEachKey) {
    // boost::any_cast throws unless the stored type matches exactly, so a plain int 99999 or a
    // string "," would fail below. Callers depend on these types as much as on the values.
    EXPECT_EQ(boost::any_cast<std::string>(validator.getInfo("VZ")), "2017");
    EXPECT_EQ(boost::any_cast<std::string>(validator.getInfo("BranchUrsprung")), "");
    EXPECT_EQ(boost::any_cast<long>(validator.getInfo("MaxAnzahlUSB")), 99999);
    EXPECT_EQ(boost::any_cast<char>(validator.getInfo("Dezimaltrenner")), ',');
    EXPECT_TRUE(boost::any_cast<bool>(validator.getInfo("Jahressteuer")));
    // A known key may have no value and then gives an empty any, whereas an unknown key throws.
    // Case counts: "VZ" is known and "vz" is not.
    EXPECT_TRUE(validator.getInfo("AppVersion").empty());
    EXPECT_THROW(validator.getInfo("vz"), std::runtime_error);
}

TEST(IndexRange, IsOpenWhereAValueOrItsUpperBoundIsZero) {
    EXPECT_TRUE(R_zorv_k7v_2017::istIndexImBereich({{2, 3}, {1, 0}}, 3, 9));
    EXPECT_TRUE(R_zorv_k7v_2017::istIndexImBereich({{2, 3}, {1, 5}}, 0, 5));
    EXPECT_FALSE(R_zorv_k7v_2017::istIndexImBereich({{2, 3}, {1, 5}}, 1, 5));
    EXPECT_FALSE(R_zorv_k7v_2017::istIndexImBereich({{2, 3}, {1, 5}}, 2, 6));
}

}  // namespace
}  // namespace zorv_k7v_2017
