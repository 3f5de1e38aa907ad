/*
 * Feeds small sets of field entries through the validation and compares the errors, hints and log
 * lines that come out. run takes the data and, for a partial run, the patterns of the relevant
 * fields; inRule also hands a callback the api that rules use. Tests set mode, form and logger
 * before the call and read result after it. The first position of a field is its sheet number,
 * with -2 for none; rules see sheets renumbered from 1, while findings carry the delivered number.
 */
#include "ruleruntime/engine/CheckCommand.h"

#include <climits>

#include "RunFixture.h"
#include "ruleruntime/engine/FeldWerteIteratorWrapper.h"
#include "util/Latin9.h"
#include "util/Regex.h"

namespace tabrelrules_30_0 {
namespace {

using FormalCheck = RunFixture;
using ValidationRun = RunFixture;
using PartialRun = RunFixture;

// Expects exactly one error per entry, from the first check that fails: number of positions, lower
// bounds, upper bounds, sheet number, then the value. Gewinn@0@3@0 also has sheet 0, a 3 above the
// upper bound and an empty value, yet yields only zuKleineZeile. 100000 characters are too long,
// while 99999 pass on to the check of the character set.
TEST_F(FormalCheck, NamesTheFirstThingWrongWithAnEntry) {
    struct Case {
        std::string_view field;
        std::string value;
        std::string_view key;
    };
    const Case cases[] = {
        {"Gewinn@0@0", "", "falscheAnzahlIndices"},
        {"Gewinn@0@0@0", "", "zuKleineLfdNummer"},
        {"Gewinn@0@3@0", "", "zuKleineZeile"},
        {"Stand@-2@1@-2147483648@0", "", "zuKleineKontextnummer"},
        {"Gewinn@0@3@2", "", "zuGrosseLfdNummer"},
        {"Gewinn@0@2@2", "", "zuGrosseZeile"},
        {"Stand@-2@1@501@201", "", "zuGrosseKontextnummer"},
        {"Name@3@1@1", "", "usbAngegebenBeiMaxUsbNull"},
        {"Gewinn@-2@1@1", "", "keinUsbAngegeben"},
        {"Gewinn@0@1@1", "", "zuKleinerUsb"},
        {"Gewinn@100000@1@1", "", "zuGrosserUsb"},
        {"Name@-2@1@1", std::string(100000, '~'), "wertZuLang"},
        {"Name@-2@1@1", std::string(99999, '~'), "ZeichenNichtImZeichensatz"},
        {"Name@-2@1@1", "", "feldLeer"},
        {"Gewinn@99999@2@1", " 5 ", "fuehrendesBlank"},
        {"Gewinn@1@2@1", "5\t", "nachfolgendesBlank"},
        {"Gewinn@1@2@1", "+5", "zahlMitPlus"},
    };
    for (const auto& [field, value, key] : cases) {
        run(SampleDaten{{field, value}});
        EXPECT_EQ(listed(result.errors), Texts{zorv::util::concat(key, ' ', field)});
    }
}

// Zwei arrives first and twice, but is reported once and after Eins. An unknown field is named
// with its indices set to 0, in the shape of its first entry: Zwei@4@1@2 gives Zwei@0@0@0,
// although Zwei@-2@7 has one position less. The -2 stays in Eins@-2@0.
TEST_F(FormalCheck, ReportsInTheOrderOfTheDataAndUnknownFieldsLastOncePerName) {
    run(SampleDaten{{"/X/Zwei@4@1@2", "a"},
                    {"Name@-2@1@1", ""},
                    {"/X/Eins@-2@5", "a"},
                    {"/X/Zwei@-2@7", "a"},
                    {"Gewinn@1@1@2", "1"}});
    EXPECT_EQ(listed(result.errors), (Texts{"feldLeer Name@-2@1@1", "zuGrosseZeile Gewinn@1@1@2",
                                            "feldUnbekannt Eins@-2@0", "feldUnbekannt Zwei@0@0@0"}));
}

TEST_F(FormalCheck, PutsThePathIntoTheMessageAndLogsAllButTheLowerBounds) {
    logger.enabled = {"info"};
    run(SampleDaten{{"Name@-2@1@1", ""}, {"Stand@-2@1@0@1", "1"}});
    ASSERT_EQ(result.errors.size(), 2U);
    EXPECT_EQ(result.errors[0].regelname, "formalePruefung");
    EXPECT_EQ(result.errors[0].meldung, "Der Wert des Feldes '$Name@-2@1@1$' darf kein Leerstring sein.");
    EXPECT_EQ(result.errors[0].felder, std::vector{sampleField("Name@-2@1@1")});
    EXPECT_EQ(
        result.errors[1].meldung,
        "Die Instanznummer für Kontext '/Liste/Konto' wurde mit 0 spezifiziert, es sind aber nur Zahlen größer 0 erlaubt."_l9);
    // The log line keeps the template with <fieldName>, while the result holds the resolved name.
    // The context number 0 is missing here, so the start of the rules follows at once.
    EXPECT_EQ(
        logger.lines,
        (Texts{
            "info: Feld <Name@-2@1@1> hat formalen Fehler feldLeer: Der Wert des Feldes '$<fieldName>$' darf kein Leerstring sein.",
            "info: Starte alleRegeln"}));
}

TEST_F(FormalCheck, HandsRulesTheInternalFormOfAValue) {
    mode.darstellungsInformation.setze(darstellung::DezimalTrenner, ".");
    // The caller's decimal point becomes a comma, and a line break becomes a single \n. Geheim
    // reads as X and raises no error, although a tilde is refused in Name.
    inRule(SampleDaten{{"Name@-2@1@1", "a\r\nb"}, {"Geheim@-2@1@1", " ~"}, {"Gewinn@1@1@1", "1.50"}}, [](auto& api) {
        EXPECT_EQ(api.getString(first, "Name@-2@1@1").getWert(), "a\nb");
        EXPECT_EQ(api.getString(first, "Geheim@-2@1@1").getWert(), "X");
        EXPECT_EQ(api.getString(first, "Gewinn@e@1@1").getWert(), "1,50");
    });
    EXPECT_EQ(listed(result.errors), Texts{});
}

// Entnahme without Gewinn would add the error of rule 1 in a full run; its absence shows that
// formalePruefung alone starts no rules.
TEST_F(FormalCheck, CanRunAloneAndWithoutALogger) {
    const SampleDaten data{{"Name@-2@1@1", ""}, {"Entnahme@1@1@1", "5"}};
    CheckCommand(rules, form->getValidierung(), nullptr, data).formalePruefung(result);
    EXPECT_EQ(listed(result.errors), Texts{"feldLeer Name@-2@1@1"});
}

TEST_F(FormalCheck, RefusesToReadBeyondTheData) {
    logger.enabled = {"error"};
    // Without entries the iterator is invalid from the start, so the first read throws, and the
    // thrown text is also logged.
    const SampleDaten empty;
    const FeldWerteIteratorWrapper entries(&logger, empty.createIterator());
    const std::string message = thrownBy([&] { entries.getIdentifier(); });
    EXPECT_TRUE(message.ends_with(" abzufragen, aber dieser iterator ist nicht gueltig.")) << message;
    EXPECT_EQ(logger.lines, Texts{"error: " + message});
}

TEST_F(ValidationRun, TheModeDecidesWhatIsReportedInFullAndPartialRuns) {
    using enum Pruefungsart;
    const std::string formal = "feldLeer Name@-2@1@1";
    const std::string error = "1 Gewinn@5@1@1";
    const std::string hint = "2 Gewinn@9@1@1";
    struct Case {
        Pruefungsart check;
        Regelart kind;
        Texts errors;
        Texts hints;
    };
    // Formal errors count as errors. If only hints are asked for, they are neither reported nor
    // able to stop the rules: gesamtPruefungMitAbbruchBeiFormalenFehlern gives the hint for
    // hinweis, but only the formal error for alle.
    const Case cases[] = {
        {nurFormalOhnePflichtFeldPruefung, Regelart::fehler, {formal}, {}},
        {nurFormalOhnePflichtFeldPruefung, Regelart::hinweis, {}, {}},
        {nurFormalOhnePflichtFeldPruefung, Regelart::alle, {formal}, {}},
        {gesamtPruefungMitAbbruchBeiFormalenFehlern, Regelart::fehler, {formal}, {}},
        {gesamtPruefungMitAbbruchBeiFormalenFehlern, Regelart::hinweis, {}, {hint}},
        {gesamtPruefungMitAbbruchBeiFormalenFehlern, Regelart::alle, {formal}, {}},
        {gesamtPruefung, Regelart::fehler, {formal, error}, {}},
        {gesamtPruefung, Regelart::hinweis, {}, {hint}},
        {gesamtPruefung, Regelart::alle, {formal, error}, {hint}},
    };
    const SampleDaten data{{"Name@-2@1@1", ""}, {"Entnahme@5@1@1", "10"}, {"Gewinn@9@1@1", "-3"}};
    for (const Case& expected : cases) {
        mode.pruefungsart = expected.check;
        mode.regelart = expected.kind;
        // The patterns cover all of the data, with 0 for any index, so the partial run must report
        // the same as the full one.
        for (const Texts& fields : {Texts{}, Texts{"Name@-2@1@1", "Entnahme@0@1@1", "Gewinn@0@0@0"}}) {
            SCOPED_TRACE(
                zorv::util::concat(textName(expected.check), ' ', textName(expected.kind), ' ', fields.size()));
            run(data, fields);
            EXPECT_EQ(listed(result.errors), expected.errors);
            EXPECT_EQ(listed(result.hints), expected.hints);
        }
    }
}

TEST_F(ValidationRun, LogsItsStepsInOrder) {
    logger.enabled = {"trace", "debug", "info"};
    // Addresses and durations change from run to run, so the lines are matched by pattern.
    const std::string_view patterns[] = {
        "debug: Starte die formale Pruefung",
        "trace: Neuer FeldWerteIteratorWrapper fuer iterator @0x[0-9a-f]+",
        "trace: Aktuelles Element des FeldWerteIterators @0x[0-9a-f]+ liefert <0x[0-9a-f]+>[.]",
        "debug:  Formatpruefung fuer Feld Entnahme@5@1@1",
        "trace: FeldWerteIterator @0x[0-9a-f]+ wird weitergeschaltet[.]",
        "trace: Die formale Prüfung benötigt : [0-9]+ microsec"_l9,
        "info: Starte alleRegeln",
        "debug: Fuege Fehler ein",
        "info: Regel 'Entnahme_ohne_Gewinn' feuert für 'Gewinn@5@1@1'"_l9,
        "trace: Die Validierung der neuen Schnittstelle benötigt : [0-9]+ microsec"_l9,
    };
    run(SampleDaten{{"Entnahme@5@1@1", "10"}});
    ASSERT_EQ(logger.lines.size(), std::size(patterns)) << testing::PrintToString(logger.lines);
    for (std::size_t i = 0; i < logger.lines.size(); ++i) {
        EXPECT_TRUE(zorv::util::Regex(patterns[i]).matches(logger.lines[i])) << logger.lines[i];
    }
}

// The mode stops at formal errors, but this one is reported and the rules still run: init is
// called once and rule 1 fires.
TEST_F(ValidationRun, ATestIdentificationNumberDoesNotStopTheRules) {
    mode.pruefungsart = Pruefungsart::gesamtPruefungMitAbbruchBeiFormalenFehlern;
    run(SampleDaten{{"IdNr@-2@1@1", "02476291358"}, {"Entnahme@1@1@1", "10"}});
    EXPECT_EQ(listed(result.errors), (Texts{"testIDNummer IdNr@-2@1@1", "1 Gewinn@1@1@1"}));
    EXPECT_EQ(rules.initCalls, 1);
}

// On sheet 4 the value +1 makes Gewinn not evaluable, so rule 1 stays silent. On sheet 6 the value
// sits in row 2, above the bound, so Gewinn@6@1@1 counts as missing and rule 1 fires.
TEST_F(ValidationRun, AWrongValueIsNotEvaluableButOneAtAWrongPositionIsAbsent) {
    run(SampleDaten{{"Entnahme@4@1@1", "1"}, {"Gewinn@4@1@1", "+1"}, {"Entnahme@6@1@1", "1"}, {"Gewinn@6@1@2", "1"}});
    EXPECT_EQ(listed(result.errors),
              (Texts{"zahlMitPlus Gewinn@4@1@1", "zuGrosseZeile Gewinn@6@1@2", "1 Gewinn@6@1@1"}));
}

// Sheet 99999 arrives first and becomes 1 for the rules; sheet 5 becomes 2, although its number is
// smaller. Satz is therefore read as Satz@1@2@1, and its middle index gives getMaxLfdNr its 2.
TEST_F(ValidationRun, CountsUsbNumbersInTheirOrderOfArrivalAndReportsTheDeliveredOnes) {
    const SampleDaten data{{"Entnahme@99999@1@1", "1"}, {"Entnahme@5@1@1", "2"}, {"Satz@99999@2@1", "3"}};
    run(data);
    EXPECT_EQ(listed(result.errors), (Texts{"1 Gewinn@99999@1@1", "1 Gewinn@5@1@1"}));
    inRule(data, [](auto& api) {
        EXPECT_EQ(api.getMaxLfdNr(), 2);
        EXPECT_EQ(shown(api.anzahlUsb()), "2+");
        EXPECT_EQ(shown(api.getZahl(first, "Satz@1@2@1")), "3");
        EXPECT_EQ(shown(api.getZahl(first, "Entnahme@2@1@1")), "2");
    });
}

// Sheets 3 and 8 both hold Nummer 42, at middle index 1 and 2, so they merge into internal sheet
// 1, with 100 + 200 = 300. Sheet 6 repeats 42 at index 1, which is taken, and becomes sheet 2;
// anzahlUsb does not count it, and its #Usb is 0.
TEST_F(ValidationRun, AUsbIndexFieldJoinsSheetsThatWereDeliveredUnderDifferentNumbers) {
    form = &sampleFormWithUsbIndex();
    const SampleDaten data{{"Gewinn@8@2@1", "200"}, {"Gewinn@3@1@1", "100"}, {"Nummer@3@1@1", "42"},
                           {"Nummer@8@2@1", "42"},  {"Nummer@6@1@1", "42"},  {"Gewinn@6@1@1", "300"}};
    inRule(data, [](auto& api) {
        EXPECT_EQ(shown(api.summe(first, "Gewinn@e@1-2@1")), "300");
        EXPECT_EQ(shown(api.getZahl(first, "Gewinn@2@1@1")), "300") << "a repeated number gets a sheet of its own";
        EXPECT_EQ(shown(api.anzahlUsb()), "1+");
        EXPECT_TRUE(api.pruefeUsbIndizes());
        api.setRegel("R", Regelart::fehler, true);
        // The way back to the delivered number depends on the middle index too: {1, 1, 1} leads to
        // 3, but {1, 2, 1} to 8.
        for (const Indizes& at : {first, Indizes{1, 2, 1}, Indizes{2, 1, 1}}) {
            api.meldeErgebnis("Gewinn", at, "7", "$#Usb$");
        }
    });
    EXPECT_EQ(listed(result.errors), (Texts{"7 Gewinn@3@1@1", "7 Gewinn@8@2@1", "7 Gewinn@6@1@1"}));
    EXPECT_EQ(result.errors.at(1).meldung, "42");
    EXPECT_EQ(result.errors.at(2).meldung, "0");

    inRule(SampleDaten{{"Nummer@3@1@1", "x"}}, [](auto& api) { EXPECT_FALSE(api.pruefeUsbIndizes()); });
}

TEST_F(ValidationRun, DoesNotWalkUpToAHugeIndex) {
    inRule(SampleDaten{{"Posten@1@1@7", "1"}, {"Posten@1@1@2147483647", "1"}}, [](auto& api) {
        EXPECT_EQ(api.getMaxLetzterIndex(), INT_MAX);
        // The range has 99999 * 2 * 2147483647 combinations, far too many to try one by one, so
        // the answer has to come from the two entries held.
        EXPECT_EQ(shown(api.anzahlGefuellterFelder(first, "Posten@1-99999@1-2@1-2147483647")), "2+");
        EXPECT_EQ(api.einFeldGefuellt(first, "Satz@e@1@1-2147483647"), no);
        EXPECT_EQ(api.doppelterWert(first, "Posten@e@1@1-2147483647"), yes);
    });
}

// The +1 on sheet 1 and the empty Name are passed over because no pattern names them. Name@-2@2@1
// matches no pattern either, but a wrong position is reported all the same. The unknown field
// stems from the relevant fields, not from the data.
TEST_F(PartialRun, ChecksOnlyRelevantValuesButEveryPosition) {
    run(SampleDaten{{"Gewinn@1@1@1", "+1"}, {"Gewinn@2@1@1", "+1"}, {"Name@-2@1@1", ""}, {"Name@-2@2@1", "a"}},
        {"Gewinn@2@1@1", "/X/Fremd@1@1@1"});
    EXPECT_EQ(listed(result.errors),
              (Texts{"zahlMitPlus Gewinn@2@1@1", "zuGrosseLfdNummer Name@-2@2@1", "feldUnbekannt Fremd@0@0@0"}));
    EXPECT_EQ(rules.initCalls, 0);
}

TEST_F(PartialRun, LogsItsFormalErrorsAndWhyNoRuleRuns) {
    using enum Pruefungsart;
    const std::pair<Pruefungsart, std::string_view> cases[] = {
        {nurFormalOhnePflichtFeldPruefung, "info: Ende der Plausibilitaetspruefung, da nur formale Pruefung."},
        {gesamtPruefungMitAbbruchBeiFormalenFehlern,
         "info: Ende der Plausibilitätsprüfung, da Fehlern in der formalen Prüfung"_l9}};
    logger.enabled = {"info"};
    for (const auto& [check, reason] : cases) {
        mode.pruefungsart = check;
        // Sheet 0 is a formal error in the data but a wildcard in the relevant fields. Each round
        // expects just two lines, so run has to start with an empty log.
        run(SampleDaten{{"Gewinn@0@1@1", "1"}}, {"Gewinn@0@1@1", "Entnahme@0@1@1"});
        EXPECT_EQ(
            logger.lines,
            (Texts{std::string("info: Ende der formalen Überprüfung für relevante Felder - 1 Fehler gefunden."_l9),
                   std::string(reason)}));
    }
}

// Gewinn is relevant only on sheet 9. On sheet 5 the run cannot say whether it is missing, so rule
// 1 stays silent there.
TEST_F(PartialRun, AFieldOutsideItIsNotEvaluable) {
    const SampleDaten data{{"Entnahme@5@1@1", "1"}, {"Entnahme@9@1@1", "1"}};
    run(data, {"Entnahme@0@1@1", "Gewinn@9@1@1"});
    EXPECT_EQ(listed(result.errors), Texts{"1 Gewinn@9@1@1"});
}

TEST_F(PartialRun, HandsRulesOnePatternPerFieldWithInternalNumbers) {
    run(SampleDaten{{"Posten@7@1@1", "1"}}, {"Posten@7@1@1", "Posten@7@1@2", "Satz@7@2@3", "Satz@8@2@3"});
    EXPECT_EQ(rules.lastRelevant.size(), 2U);
    // The constructor takes the sheet number last. An index in which the patterns differ becomes
    // 0: the rows 1 and 2 of Posten, the sheets 7 and 8 of Satz. Posten keeps its sheet, as
    // internal 1 instead of 7.
    EXPECT_EQ(rules.lastRelevant.at("Posten"), IdentifierImpl("Posten", 1, 0, 1));
    EXPECT_EQ(rules.lastRelevant.at("Satz"), IdentifierImpl("Satz", 2, 3, 0));
}

TEST_F(PartialRun, AnswersForARangeOnlyWhenItCoversIt) {
    struct Case {
        std::string pattern;
        ReferenzListe refs;
        std::string_view sum;
        std::string_view count;
        Antwort noneFilled;
    };
    // Delivered sheet 4 is sheet 1 to the rules. A pattern for any sheet covers 1-9, the one for
    // sheet 4 covers only e. A covered range without values gives 0+- and forNow; one that is not
    // fully covered gives 0!, the mark for not evaluable, and keinFeldGefuellt answers no even if
    // nothing is filled.
    const Case cases[] = {
        {"Posten@0@1@0", "Posten@1-9@1@1-20", "3+-", "2+", no},
        {"Posten@4@1@0", "Posten@e@1@1-20", "3+-", "2+", no},
        {"Posten@4@1@0", "Posten@1-9@1@1-20", "0!", "0!", no},
        {"Posten@4@1@0", "Posten@e@1@3-20", "0+-", "0+", forNow},
        {"Posten@4@1@3", "Posten@e@1@3-20", "0!", "0!", no},
        {"Satz@4@1@0", "Posten@e@1@3-20", "0!", "0!", no},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        inRule(SampleDaten{{"Posten@4@1@1", "1"}, {"Posten@4@1@2", "2"}}, {expected.pattern}, [&](auto& api) {
            EXPECT_EQ(shown(api.summe(first, expected.refs)), expected.sum);
            EXPECT_EQ(shown(api.anzahlGefuellterFelder(first, expected.refs)), expected.count);
            EXPECT_EQ(api.keinFeldGefuellt(first, expected.refs), expected.noneFilled);
        });
    }
}

// Only one field is relevant, so counts over the whole data come back as 0!, and the questions
// whether something is missing are answered with no.
TEST_F(PartialRun, CannotTellWhatTheWholeDataLacks) {
    inRule(SampleDaten{{"Gewinn@4@1@1", "1"}}, {"Gewinn@4@1@1"}, [](auto& api) {
        EXPECT_EQ(api.containerNichtVorhanden("Liste", 0, 0), no);
        EXPECT_EQ(shown(api.anzahlUsb()), "0!");
        EXPECT_EQ(shown(api.anzahlInstanzen("Betrieb", 1)), "0!");
        EXPECT_EQ(shown(api.anzahlWert("1", first, "Gewinn@1-9@1@1")), "0!");
        EXPECT_EQ(shown(api.anzahlGefuellterZeilen(first, "x@e@1-2,Gewinn@e@1@1,Satz@e@1@1")), "0!");
        EXPECT_FALSE(api.sammleWerte(first, "Gewinn@1-9@1@1"));
        EXPECT_EQ(api.usbNummernNichtFortlaufend(first, "Betrieb", 0, 0), no);
    });
}

}  // namespace
}  // namespace tabrelrules_30_0
