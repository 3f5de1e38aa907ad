/*
 * Tests the form's rules one by one: a case makes a small change to a declaration, runs the full
 * check and looks for the error code of the rule. Sheet rules come from a table whose rows hold
 * entries that must raise the code and close cases that must not, and a row is run for both
 * persons. Rules on the Vorsatz and on the declaration as a whole have their own tests, and so
 * does a rule that can't be evaluated.
 */
#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

#include "formrules/FormData.h"
#include "support/Texts.h"
#include "util/Latin9.h"

namespace zorv_k7v_2017 {
namespace {

using zorv::test::contains;
using Finding = RecordingErgebnis::Finding;
using Codes = std::vector<std::string>;

// Gives the first finding with this code, or nothing. Other findings are ignored, so a case may
// break further rules without harm. The data come by value because errors() is not const, and the
// caller's object stays as it was.
std::optional<Finding> find(FormData data, std::string_view number) {
    const std::vector<Finding> errors = data.errors();
    const auto error = std::ranges::find(errors, number, &Finding::fehlercode);
    return error == errors.end() ? std::nullopt : std::optional(*error);
}

/// A value on a sheet, by the last four digits of its field.
struct Entry {
    std::string field;
    std::string_view value;
    // Matters for fields that repeat: {"0182", "Erbe", 20} fills the last row the form has, which
    // shows that a rule looks at more than the first.
    int row = 1;
};
using Entries = std::vector<Entry>;

// One rule in its two variants: the A name and number go with fields "291" under /k7v_EM, the B
// ones with "292" under /k7v_EF. `field` is where the finding must point, which need not be the
// field that was changed: 0121 without 0061 is reported at 0061. Each list in `wrong` must raise
// the code by itself, and no list in `right` may.
struct SheetRule {
    std::string container;
    std::string nameA, numberA, nameB, numberB;
    std::string field;
    std::vector<Entries> wrong;
    std::vector<Entries> right;
};

// clang-format off
const SheetRule sheetRules[] = {
    {"Allgemeine_Angaben", "Name_Pflicht_2910001", "2900010", "Name_Pflicht_2920001", "2900015", "0001",
     {{{"0001", ""}}},
     {{}}},
    {"Allgemeine_Angaben", "Einkunftsart_Pflicht_2910041", "2900030", "Einkunftsart_Pflicht_2920041", "2900035", "0041",
     {{{"0041", ""}}},
     {{{"0041", "3"}}, {{"0041", "4"}}}},
    {"Allgemeine_Angaben", "Betriebsbezeichnung_Pflicht_2910051", "2900050",
     "Betriebsbezeichnung_Pflicht_2920051", "2900055", "0051",
     {{{"0051", ""}}},
     {{}}},
    {"Allgemeine_Angaben", "Name_bedingt_Pflicht_2910001", "2900020", "Name_bedingt_Pflicht_2920001", "2900025", "0001",
     {{{"0001", ""}, {"0002", "Eva"}}},
     {{{"0001", ""}}, {{"0002", "Eva"}}}},
    {"Beguenstigungsbetrag", "Beguenstigungsbetrag_2900100", "2900100", "Beguenstigungsbetrag_2900105", "2900105", "0121",
     {{{"0121", "5"}}, {{"0131", "5"}}},
     {{{"0121", "5"}, {"0131", "5"}}, {{"0121", "5"}, {"0151", "1"}}, {{"0121", "5"}, {"0171", "2"}},
      {{"0131", "5"}, {"0221", "1"}}}},
    {"Beguenstigungsbetrag", "Summenpruefung_EM", "2900090", "Summenpruefung_EF", "2900095", "0061",
     {{{"0061", "109"}, {"0081", "60"}, {"0121", "50"}}, {{"0061", "-1"}, {"0081", "0"}, {"0121", "0"}}},
     {{{"0061", "110"}, {"0081", "60"}, {"0121", "50"}}, {{"0061", "10"}, {"0121", "50"}}}},
    {"Beguenstigungsbetrag", "Regel_k7v_EM_2015_102100010", "102100010", "Regel_k7v_EF_2015_102150010", "102150010", "0061",
     {{{"0121", "5"}}},
     {{{"0121", "5"}, {"0061", "0"}}}},
    {"Nachversteuerung", "Nachversteuerung_102100001", "102100001", "Nachversteuerung_102100002", "102100002", "0171",
     {{{"0182", "Erbe", 20}}, {{"0182", "Erbe"}, {"0171", "2"}}},
     {{{"0182", "Erbe", 7}, {"0171", "1"}}, {{"0171", "2"}}}},
    {"Nachversteuerung", "Nachversteuerung_102100003", "102100003", "Nachversteuerung_102100004", "102100004", "0171",
     {{{"0171", "1"}}},
     {{{"0171", "1"}, {"0182", "Erbe", 20}}, {{"0171", "2"}}}},
    {"Nachversteuerung", "Nachversteuerung_102100005", "102100005", "Nachversteuerung_102100006", "102100006", "0171",
     {{{"0172", "01.07.2017"}}},
     {{{"0172", "01.07.2017"}, {"0171", "2"}}}},
    {"Nachversteuerung", "Beguenstigungsbetrag_2900110", "2900110", "Beguenstigungsbetrag_2900115", "2900115", "0141",
     {{{"0141", "400"}}},
     {{{"0141", "400"}, {"0101", "0"}}}},
    {"Nachversteuerung", "Beguenstigungsbetrag_2900120", "2900120", "Beguenstigungsbetrag_2900125", "2900125", "0141",
     {{{"0141", "401"}, {"0101", "400"}}},
     {{{"0141", "400"}, {"0101", "400"}}, {{"0141", "400"}}}},
    {"Nachversteuerung", "Regel_k7v_EM_2015_102100009", "102100009", "Regel_k7v_EF_2015_102150009", "102150009", "0171",
     {{{"0191", "1"}, {"0171", "2"}}, {{"0201", "1"}, {"0221", "5"}}, {{"0211", "1"}, {"2401", "5"}},
      {{"2201", "1"}, {"0221", "5"}}},
     {{{"0191", "1"}, {"0201", "1"}}, {{"0221", "5"}, {"2401", "5"}}}},
    {"Nachversteuerung", "Regel_k7v_EM_2015_102100011", "102100011", "Regel_k7v_EF_2015_102150011", "102150011", "0172",
     {{{"0172", "31.12.2016"}}, {{"0172", "02.01.2018"}}, {{"0172", "01.02.2018"}}, {{"0172", "01.01.2019"}}},
     {{{"0172", "01.01.2017"}}, {{"0172", "31.12.2017"}}, {{"0172", "01.01.2018"}}, {{"0172", "31.02.2019"}}}},
    {"Nachversteuerung", "Regel_k7v_EM_2015_102100012", "102100012", "Regel_k7v_EF_2015_102150012", "102150012", "0172",
     {{{"0171", "2"}}},
     {{{"0171", "2"}, {"0172", "01.07.2017"}}}},
};
// clang-format on

/// The entries on the person's sheet 7, between valid sheets of both persons.
FormData withSheet(const std::string& person, const Entries& entries) {
    FormData data;
    // The neighbours on sheets 2 and 9 are complete. A rule that read its values from one of them
    // would find a name there and miss that it is gone on sheet 7.
    data.addSheet("291", 2).addSheet("292", 9).addSheet(person, 7);
    // Entries go on top of the three basic values: {"0001", ""} takes the name away again, and an
    // empty list leaves the sheet as addSheet() made it.
    for (const auto& [field, value, row] : entries) data.set(person + field, value, 7, row);
    return data;
}

// Runs all cases of one variant. A wrong case must give the code with the right rule path and
// field, and a message that suits the person; a right case must not give the code at all.
void expectSheetRule(const SheetRule& rule, const std::string& person, const std::string& path,
                     const std::string& number) {
    SCOPED_TRACE(path);
    for (const Entries& entries : rule.wrong) {
        const std::optional<Finding> error = find(withSheet(person, entries), number);
        // Stops before the empty optional is read. ASSERT leaves just this function, so the caller
        // goes on with the next rule. The case number is the distance from the start of the
        // vector, which works because `entries` is a reference into it.
        ASSERT_TRUE(error) << "case " << &entries - rule.wrong.data();
        EXPECT_EQ(error->regelname, path);
        EXPECT_EQ(error->identifier, FormData::identifier(person + rule.field, 7));
        // A rule that can't be evaluated also yields a finding under its own code, with a message
        // that begins like this. Without this line such a rule would pass as one that fired.
        EXPECT_FALSE(error->meldung.starts_with("Es trat ein Fehler")) << error->meldung;
        // The two variants differ in the person they speak of, so a message that names the other
        // one belongs to the wrong variant.
        EXPECT_FALSE(contains(error->meldung, person == "291" ? "Person B" : "Person A")) << error->meldung;
    }
    // These lie right beside the wrong cases. For 2900090, 0061 = 110 passes with 60 + 50 = 110,
    // while 109 is an error. For 102100011, 01.01.2018 is the last date to pass and 02.01.2018
    // fails; 31.02.2019 is no calendar date and raises nothing under this code.
    for (const Entries& entries : rule.right) {
        EXPECT_FALSE(find(withSheet(person, entries), number)) << "case " << &entries - rule.right.data();
    }
}

TEST(SheetRule, FiresOnItsSheetAndNotInTheNearestCase) {
    for (const SheetRule& rule : sheetRules) {
        expectSheetRule(rule, "291", "/k7v_EM/" + rule.container + "/" + rule.nameA, rule.numberA);
        expectSheetRule(rule, "292", "/k7v_EF/" + rule.container + "/" + rule.nameB, rule.numberB);
    }
}

TEST(SheetRule, DoesNotWaitForASheetOfTheOtherPerson) {
    // Table cases have sheets of both persons, but here there is just one. The exact list shows
    // that the missing person neither holds the rule back nor adds a finding.
    EXPECT_EQ(FormData().addSheet("291", 4).set("2910141", "5", 4).codes(), Codes{"2900110@4"});
    EXPECT_EQ(FormData().addSheet("292", 4).set("2920141", "5", 4).codes(), Codes{"2900115@4"});
}

TEST(VorsatzRule, FiresAloneForItsChangeToAValidDeclaration) {
    struct Case {
        // Rows without a value leave it empty, and set() then takes the field away. Rows with one
        // add a field that must not be there, such as ID, or change the period to 2016.
        std::string name, number, field, value;
    };
    const Case cases[] = {{"unterfallart_Pflichtfeld_zorv", "10425", "unterfallart"},
                          {"Erstelldatum_Pflichtfeld_zorv", "10428", "Erstelldatum"},
                          {"Erstellzeit_Pflichtfeld_zorv", "10429", "Erstellzeit"},
                          {"AbsName_Pflichtfeld_zorv", "10100", "AbsName"},
                          {"AbsStr_Pflichtfeld_zorv", "10110", "AbsStr"},
                          {"AbsOrt_Pflichtfeld_zorv", "10130", "AbsOrt"},
                          {"ordNrArt_Pflichtfeld_zorv", "10423", "ordNrArt"},
                          {"vorgang_Pflichtfeld_zorv", "10427", "vorgang"},
                          {"Zeitraum_Pflichtfeld", "109000004", "Zeitraum"},
                          {"ID_nicht_erlaubt_zorv", "10079", "ID", "12345678995"},
                          {"IDEhefrau_nicht_erlaubt_zorv", "10080", "IDEhefrau", "12345678995"},
                          {"Zeitraum_VZ", "109000005", "Zeitraum", "2016"},
                          {"ordNrArt_Steuernummer_zorv", "10433", "StNr"}};
    for (const auto& [name, number, field, value] : cases) {
        // The sheet is needed because a declaration without one raises 2900005 as well, and then
        // there would be two findings.
        const std::vector<Finding> errors = FormData().addSheet("291", 1).set(field, value).errors();
        // Ends the whole test, since errors[0] is read next; cases after a failing one are then
        // not run.
        ASSERT_EQ(errors.size(), 1U) << name;
        EXPECT_EQ(errors[0].regelname, "/Vorsatzdat/Vorsatzdaten/Vorsatzdaten_" + name);
        EXPECT_EQ(errors[0].fehlercode, number);
        EXPECT_EQ(errors[0].identifier, FormData::identifier(field));
        // The slash and the bracket enclose the name, so "ID" isn't found inside "IDEhefrau".
        EXPECT_TRUE(contains(errors[0].meldung, '/' + field + '[')) << errors[0].meldung;
    }
    // 10433 depends on ordNrArt. With "S" a missing StNr raises it, as in the table above, but
    // with both fields gone only 10423 is left.
    EXPECT_EQ(FormData().addSheet("291", 1).set("ordNrArt", "").set("StNr", "").codes(), Codes{"10423@-2"});
}

TEST(DeclarationRule, WantsASheetOfEitherPerson) {
    const std::optional<Finding> error = find(FormData(), "2900005");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->regelname, "/ESt1A/Allgemeine_Angaben/VordruckVorhanden_Pflicht_2900005");
    // The finding needs a place although no sheet exists, so it points to the name on sheet 1 of
    // fields "291".
    EXPECT_EQ(error->identifier, FormData::identifier("2910001", 1));
    EXPECT_EQ(FormData().addSheet("291", 4).codes(), Codes{});
    EXPECT_EQ(FormData().addSheet("292", 4).codes(), Codes{});
}

TEST(DeclarationRule, RefusesToFetchTheAssessmentNotice) {
    FormData data;
    data.bescheidGewuenscht = true;
    // The condition alone is not enough: without a sheet the rule stays silent.
    EXPECT_FALSE(find(data, "102100000"));

    const std::optional<Finding> error = find(data.addSheet("292", 1), "102100000");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->regelname, "/ESt1A/Allgemeine_Angaben/Vorsatzdaten_Bescheidabholung_sperren");
    // The field is one of "291" even though the only sheet belongs to "292".
    EXPECT_EQ(error->identifier, FormData::identifier("2910001", 1));
}

TEST(Rule, ThatFailsBecomesItsFindingAndTheRunGoesOn) {
    FormData data;
    data.addSheet("291", 1).set("Zeitraum", "2016").withholdCondition();
    // bescheidGewuenscht is false, so 102100000 would find nothing if it could ask. Its finding
    // comes from the failure alone, and 109000005 after it shows that the run went on.
    EXPECT_EQ(data.codes(), (Codes{"102100000@1", "109000005@-2"}));
    EXPECT_TRUE(data.errors().at(0).meldung.starts_with("Es trat ein Fehler beim Auswerten der Datenprüfung auf: "_l9));
}

}  // namespace
}  // namespace zorv_k7v_2017
