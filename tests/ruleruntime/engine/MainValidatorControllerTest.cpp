/*
 * Calls the api of the rules from inside a run and checks what comes of it: finding texts with
 * their placeholders filled in, rows chosen by key, and conditions that the application answers.
 * inRule starts a run over the given data and hands the api to the callback; the findings are read
 * from result afterwards. setRegel decides to which rule, and to which of the errors or hints,
 * later findings belong.
 */
#include "ruleruntime/engine/MainValidatorController.h"

#include <stdexcept>

#include "RunFixture.h"
#include "ruleruntime/formats/FehlerLookup.h"
#include "ruleruntime/interfaces/Exceptions.h"
#include "util/Latin9.h"

namespace tabrelrules_30_0 {
namespace {

using Findings = RunFixture;
using RowsByKey = RunFixture;
using Conditions = RunFixture;

// Accounts 3 and 8 differ in Art, the key by which the tests pick a Stand. Sheet 7 is the only
// one, so it is sheet 1 to the rules.
SampleDaten accounts() {
    return {{"Art@-2@1@3@1", "G"},     {"Stand@-2@1@3@1", "30"}, {"Art@-2@1@8@1", "S"},   {"Stand@-2@1@8@1", "80"},
            {"Stand@-2@1@8@150", "1"}, {"Name@-2@1@1", "S"},     {"Gewinn@7@2@1", "1,5"}, {"Titel@-2@1@1", "Bank"}};
}

// Lets the test decide the answer. The arguments are recorded first, so seen is filled even if
// answer throws, and a new call replaces the old record. answer must be set before evaluate runs,
// as an empty std::function throws.
class Condition final : public IApplikationsBed {
public:
    std::function<bool()> answer;
    Texts seen;

    bool evaluate(const IDaten& /*daten*/, const IIdentifier& identifier, const IdentifierMenge& zuPruefen,
                  const IdentifierMenge& formalFehlerhaft, ILogger* /*logger*/) override {
        seen = {describe(identifier)};
        for (const IIdentifier* field : zuPruefen) seen.push_back("checked " + describe(*field));
        for (const IIdentifier* field : formalFehlerhaft) seen.push_back("wrong " + describe(*field));
        return answer();
    }
};

TEST_F(Findings, ReplacePlaceholdersInTheirMessage) {
    // The finding is at {1, 2, 4}, so e gives sheet 1, shown as 7, and then 2. The indices behind
    // the sheet count from 0: #0 is 2 and #1 is 4, while #-1 gives nothing. Neither Entnahme nor
    // Notiz was delivered; one reads as 0, the other as empty. 4 + 2147483647 = 2147483651 does
    // not fit into an int. A key without a row gives a question mark.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"5 $$ und mehr", "5 $ und mehr"},
        {"Feld $Gewinn@e@e@1$.", "Feld $Gewinn@7@2@1$."},
        {"$Gewinn@e@e@1.Wert$ $Entnahme@e@e@1.Wert$ <$Notiz@e@e@1.Wert$>", "1,5 0 <>"},
        {"$Art@-2@1@8@1->Name$<$Art@-2@1@8@1->Farbe$$Gewinn@e@e@1->Name$>", "Sparbuch<>"},
        {"$ #Usb $", "7"},
        {"$#LfdNr.AnlageNBez$", "Ehefrau/Lebenspartner(in) B"},
        {"$#0$ $#1$ <$#2$$#-1$>", "2 4 <>"},
        {"$#2+1$ $#2-6$ $#1+2147483647$", "5 0 2147483651"},
        {R"($#Stand@-2@1@-4#"S"$ $#Stand@-2@1@-4#"T"$)", "8 ?"},
    };
    for (const auto& expected : cases) {
        inRule(accounts(), [&](auto& api) {
            api.setRegel("R", Regelart::fehler, true);
            api.meldeErgebnis("Posten", {1, 2, 4}, "9", expected.first);
        });
        ASSERT_EQ(listed(result.errors), Texts{"9 Posten@7@2@4"}) << expected.first;
        EXPECT_EQ(result.errors[0].meldung, expected.second);
    }
}

TEST_F(Findings, BelongToTheRuleThatWasSetLast) {
    logger.enabled = {"trace"};
    inRule(accounts(), [&](auto& api) {
        api.setRegel("Erste", Regelart::fehler, true);
        api.setRegel("Zweite", Regelart::hinweis, false);
        // Drops what the start of the run and setRegel logged, so that only the two calls below
        // are compared.
        logger.lines.clear();
        api.meldeErgebnis("Gewinn", first, "9", Kategorie::auslassungsFehler, "$Gewinn@e@1@1$");
        api.regelNichtAusgewertet("Darum.");
        EXPECT_EQ(logger.lines, (Texts{std::string("info: Regel 'Zweite' feuert für 'Gewinn@1@1@1'"_l9),
                                       "info: Regel <Zweite> wird nicht ausgewertet. Darum."}));
    });
    // The finding keeps the internal sheet number 1 here, after setRegel with false. Tests that
    // pass true get the delivered 7.
    ASSERT_EQ(listed(result.hints), Texts{"9 Gewinn@1@1@1"});
    EXPECT_EQ(result.hints[0].identifier.getName(), "/Betrieb/Angaben/Gewinn");
    EXPECT_EQ(result.hints[0].regelname, "Zweite");
    EXPECT_EQ(result.hints[0].meldung, "$Gewinn@1@1@1$");
    EXPECT_EQ(result.hints[0].kategorie, Kategorie::auslassungsFehler);
}

TEST_F(Findings, CarryTheFieldsThatTheirRuleRefersTo) {
    const auto report = [](auto& api) {
        api.setRegel("/Liste/Konten", Regelart::fehler, true);
        api.meldeErgebnis("Gewinn", first, "9", "");
    };
    inRule(accounts(), report);
    // Gewinn@7@1@1 is listed although the data hold no such entry, and Stand is resolved to
    // account 8. Without data, below, Stand remains unresolved and keeps its -5.
    EXPECT_EQ(result.errors.at(0).felder, (std::vector{sampleField("Gewinn@7@1@1"), sampleField("Stand@-2@1@8@1")}));
    EXPECT_TRUE(result.errors.at(0).unaufgeloesteFelder.empty());

    inRule(SampleDaten{}, report);
    EXPECT_EQ(result.errors.at(0).unaufgeloesteFelder, std::vector{sampleField("Stand@-2@1@-5@1")});
}

TEST_F(Findings, ARuleThatThrowsIsReportedWordForWordAndTheRunGoesOn) {
    inRule(accounts(), [](auto& api) {
        api.setRegel("Wirft", Regelart::fehler, true);
        // The part between the two $ would look like a placeholder, but an exception text must
        // come through unchanged.
        api.meldeAuswertungsfehler({"Gewinn", first}, "8", std::runtime_error("5 $ bis 6 $"));
        api.setRegel("Danach", Regelart::fehler, true);
        api.meldeErgebnis("Gewinn", first, "9", "");
    });
    ASSERT_EQ(listed(result.errors), (Texts{"8 Gewinn@7@1@1", "9 Gewinn@7@1@1"}));
    EXPECT_EQ(result.errors[0].meldung, "Es trat ein Fehler beim Auswerten der Datenprüfung auf: 5 $ bis 6 $"_l9);
}

TEST_F(Findings, AFieldErrorOfARuleIsFormalAndMakesTheFieldNotEvaluable) {
    inRule(accounts(), [](auto& api) {
        // No rule is set, yet the error gets the name of the formal check. The status of the field
        // changes at once, so later questions in the same run already see it.
        api.meldeFeldfehler("Gewinn", {1, 2, 1}, "zahlIstNull", meldung::istNull, Kategorie::wertFehler);
        EXPECT_EQ(api.feldStatus({"Gewinn", {1, 2, 1}}), FeldStatus::nichtAuswertbar);
    });
    ASSERT_EQ(listed(result.errors), Texts{"zahlIstNull Gewinn@7@2@1"});
    EXPECT_EQ(result.errors[0].regelname, "formalePruefung");
    EXPECT_NE(result.errors[0].meldung.find("$Gewinn@7@2@1$"), std::string::npos);
}

TEST_F(RowsByKey, AreChosenByALiteralOrByAnotherField) {
    inRule(accounts(), [](auto& api) {
        // The -4 asks for the account whose Art equals the key: G finds account 3. The unquoted
        // key below is read from Name, which holds S and so finds account 8.
        EXPECT_EQ(shown(api.getZahl(first, R"(Stand@-2@1@-4@1#"G")")), "30");
        EXPECT_EQ(shown(api.getZahl(first, "Stand@-2@1@-4@1#Name@-2@1@1")), "80");
        EXPECT_EQ(shown(api.getZahl(first, R"(Stand@-2@1@-4@1#"T")")), "0+-");
        EXPECT_EQ(shown(api.getZahl(first, R"(Stand@-2@2@-4@1#"G")")), "0+-");
        // S leads to account 8, where the last index is filled at 1 and at 150.
        EXPECT_EQ(shown(api.anzahlGefuellterFelder(first, R"(Stand@-2@1@-4@1-200#"S")")), "2+");
        EXPECT_EQ(shown(api.getErsterIndex(first, R"(Titel@-2@-4@1#"Bank")")), "1");
        EXPECT_EQ(api.containerVorhanden(first, "Liste", perSchluessel, ohneUsb, R"(Titel@-2@-4@1#"Bank")"), yes);
        EXPECT_EQ(api.containerVorhanden(first, "Liste", 1, ohneUsb, R"(Titel@-2@-4@1#"Kasse")"), no);
    });
}

TEST_F(RowsByKey, AreNotEvaluableWhenTheKeyFieldOrTheValueIsWrong) {
    inRule(SampleDaten{{"Art@-2@1@3@1", "G"}, {"Stand@-2@1@3@1", "+1"}, {"Name@-2@1@1", "~"}}, [](auto& api) {
        // The tilde makes Name formally wrong, so the key itself is not evaluable. In the next
        // call account 3 is found, but its value +1 is wrong. Both give 0! and not the 0+- of a
        // key without a row.
        EXPECT_EQ(shown(api.getZahl(first, "Stand@-2@1@-4@2#Name@-2@1@1")), "0!");
        EXPECT_EQ(shown(api.getZahl(first, R"(Stand@-2@1@-4@1#"G")")), "0!");
    });
}

TEST_F(RowsByKey, AnOnlyRowWithoutKeyGetsTheFirstValueOfTheEnumeration) {
    // Account 4 is the only one under middle index 1 and lacks an Art, so it is treated as G,
    // which the message shows as Giro. Under 2 there are two accounts, and neither gets an Art. In
    // the partial run nothing is filled in, and Art is not evaluable.
    const SampleDaten data{{"Stand@-2@1@4@1", "40"}, {"Stand@-2@2@1@1", "1"}, {"Stand@-2@2@2@1", "2"}};
    inRule(data, [](auto& api) {
        EXPECT_EQ(shown(api.getZahl(first, R"(Stand@-2@1@-4@1#"G")")), "40");
        EXPECT_EQ(api.keinFeldGefuellt(first, "Art@-2@2@1-500@1"), forNow);
        api.meldeErgebnis("Name", {ohneUsb, 1, 1}, "9", "$Art@-2@1@4@1.Wert$");
    });
    EXPECT_EQ(result.errors.at(0).meldung, "Giro");
    inRule(data, {"Stand@-2@0@0@0", "Art@-2@0@0@0"}, [](auto& api) {
        EXPECT_EQ(api.feldStatus({"Art", {ohneUsb, 1, 4, 1}}), FeldStatus::nichtAuswertbar);
    });
}

TEST_F(Conditions, SeeTheRunAsTheCallerNamesIt) {
    Condition condition;
    conditions = {{"Frage", &condition}};
    for (const bool holds : {true, false}) {
        condition.answer = [holds] { return holds; };
        inRule(SampleDaten{{"Gewinn@7@1@1", "+1"}}, {"Gewinn@0@1@1"}, [&](auto& api) {
            EXPECT_EQ(api.pruefeApplikationsbedingung("Frage", {"Entnahme", first}), holds ? yes : no);
        });
        // The identifier and the wrong field arrive with the delivered sheet 7, the relevant field
        // just as the caller wrote it, with its 0.
        EXPECT_EQ(condition.seen, (Texts{"Entnahme@7@1@1", "checked Gewinn@0@1@1", "wrong Gewinn@7@1@1"}));
    }
}

TEST_F(Conditions, ThatAreMissingOrThrowEndTheRule) {
    Condition condition;
    conditions = {{"Frage", &condition}};
    logger.enabled = {"error"};
    inRule(SampleDaten{}, [&](auto& api) {
        api.setRegel("R", Regelart::fehler, true);
        const auto ask = [&](std::string_view name) {
            return thrownBy([&] { api.pruefeApplikationsbedingung(name, {"Gewinn", first}); });
        };
        // The name is not registered, so this fails before evaluate could run, and answer may
        // still be empty.
        EXPECT_EQ(
            ask("Andere"),
            "Fehler für Applikation <test> Datenart <Probe> VeranlagungsJahr <2017>: Applikationsbedingung 'Andere' für Regel 'R' fehlt"_l9);
        condition.answer = []() -> bool { throw std::logic_error("kaputt"); };
        EXPECT_EQ(ask("Frage"), "Applikationsbedingung 'Frage' in Regel 'R' wirft Exception: 'kaputt'.");
        // The return type must be written out: a lambda that only throws returns void and would
        // not fit std::function<bool()>. An int carries no what() text, so the log speaks of an
        // unknown exception.
        condition.answer = []() -> bool { throw 1; };
        EXPECT_THROW(api.pruefeApplikationsbedingung("Frage", {"Gewinn", first}), ValidatorException);
    });
    EXPECT_EQ(logger.lines.back(), "error: Applikationsbedingung 'Frage' in Regel 'R' wirft unbekannte Exception");
}

}  // namespace
}  // namespace tabrelrules_30_0
