/*
 * Tests QelValidator, which hands a declaration to a form's validator and turns the findings into
 * entries of the result and a return code. FakeValidator takes the place of the rules: it notes
 * the mode, conditions and fields it receives and can run a function of the test that reports
 * findings or throws. The Validation fixture connects the two and registers the condition that
 * every call to checkAll asks for. Further tests address the adapter for findings and the master
 * data directly.
 */
#include "comp/zorvqel2/steps/QelValidator.h"

#include <functional>

#include "comp/zorvqel2/steps/DefdatenSteuernummerImpl.h"
#include "comp/zorvqel2/steps/StepTest.h"
#include "ruleruntime/interfaces/Exceptions.h"
#include "support/TestForm.h"
#include "support/ValidatorWithoutRules.h"

namespace zorv::qel2 {
namespace {

using namespace tabrelrules_30_0;
using enum ReturnCode;

/// Runs a test's own rules, and notes what it was given.
struct FakeValidator final : ValidatorWithoutRules {
    FakeValidator() : ValidatorWithoutRules(test::testForm()) {}

    void checkAll(const IDaten& daten, const ApplikationsBedingungen& bedingungen, IErgebnis& ergebnis,
                  const ValidierungsModus& modus, ILogger* logger) const override {
        regelart = modus.regelart;
        // The condition is looked up by the name under which the fixture registered it; at throws
        // if the step did not pass it on.
        bescheid = bedingungen.at("Bescheid_gewuenscht")->evaluate(daten, QELIdentifier(), {}, {}, logger);
        // Asks for an office number on each run, which shows that the master data reaches the
        // rules.
        EXPECT_TRUE(modus.defdatenSteuernummer->istGueltigeBundesfinanzamtsnummer(7101));
        // A test without rules of its own leaves the function empty, and calling it then would
        // throw.
        if (regeln) regeln(ergebnis);
    }
    void check(const IDaten&, const IdentifierMenge& zuPruefen, const ApplikationsBedingungen&, IErgebnis&,
               const ValidierungsModus&, ILogger*) const override {
        // The notes add up over several runs, because nothing here empties the list.
        for (const IIdentifier* feld : zuPruefen) geprueft.push_back(getPfadMitIndizes(*feld));
    }

    std::function<void(IErgebnis&)> regeln;
    // Mutable because the methods that fill these fields are const in the interface.
    mutable Regelart regelart{};
    mutable bool bescheid = false;
    mutable Lines geprueft;
};

class Validation : public StepTest {
protected:
    Validation() {
        step.addApplikationsbedingung("Bescheid_gewuenscht", std::make_shared<CheckBescheid>());
        daten.setBescheid("nein");
    }

    FakeValidator validator;
    // Built from validator, so that member has to be declared before it.
    QelValidator step{validator};
    const QELIdentifier feld{"/Erstes/Teil/101", {1, 3}, 2};
};

TEST_F(Validation, RunsTheKindsOfRuleWhoseFindingsAreWanted) {
    // When neither errors nor hints are wanted, the error rules run all the same, so the return
    // code can still tell whether the declaration is plausible.
    const struct {
        bool fehler, hinweise;
        Regelart regelart;
    } cases[] = {{true, true, Regelart::alle},
                 {false, true, Regelart::hinweis},
                 {true, false, Regelart::fehler},
                 {false, false, Regelart::fehler}};
    for (const auto& [fehler, hinweise, regelart] : cases) {
        parameter.fehlerGewuenscht = fehler;
        parameter.hinweiseGewuenscht = hinweise;
        EXPECT_EQ(run(step), ok);
        EXPECT_EQ(validator.regelart, regelart) << fehler << hinweise;
    }
}

TEST_F(Validation, CountsErrorsOfBothCategoriesAndCanAllowTestIds) {
    host.logLevel = LogLevel::info;
    // The id is the same three times: two errors of different categories, which both count, and
    // one hint.
    validator.regeln = [this](IErgebnis& ergebnis) {
        ergebnis.fuegeFehlerEin("R", "testIDNummer", feld, "", Kategorie::wertFehler, {}, {}, {});
        ergebnis.fuegeFehlerEin("R", "testIDNummer", feld, "", Kategorie::auslassungsFehler, {}, {}, {});
        ergebnis.fuegeHinweisEin("R", "testIDNummer", feld, "", Kategorie::wertFehler, {}, {}, {});
    };
    EXPECT_EQ(run(step), plausibilityErrors);
    EXPECT_EQ(result.getFehlerAnzahl(), 2U);
    // Now the errors with this id are dropped, but the hint with the same id stays. The code
    // therefore falls from plausibilityErrors to hintsOnly.
    parameter.testIdErlaubt = true;
    EXPECT_EQ(run(step), hintsOnly);
    EXPECT_EQ(result.getFehlerAnzahl(), 0U);
    EXPECT_EQ(result.getHinweisAnzahl(), 1U);
    // The hint was reported in the first run too, but when there are errors only their number is
    // logged.
    EXPECT_EQ(host.log, (Lines{"2 Es wurden 2 Plausibilisierungsfehler gefunden", "2 Es wurden 1 Hinweise gefunden"}));
}

TEST_F(Validation, NamesTheFieldOfAFindingAsTheDeclarationDid) {
    daten.setNutzdatenTicket("T");
    daten.setPrivateKennnummer(feld, "meins");
    const struct {
        bool eindeutig;
        int usb;
        Lines texts;
    } cases[] = {
        {true, 2, {"T", "101", "3", "1", "2", "meins", "Regel", "7", "Text"}},
        {true, usbMinusZwei, {"T", "101", "3", "1", "-2", "", "Regel", "7", "Text"}},
        {false, ohneUsb, {"T", "/Erstes/Teil/101", "3", "1", "", "", "Regel", "7", "Text"}},
    };
    for (const auto& [eindeutig, usb, texts] : cases) {
        QelErgebnisAdapter(parameter, daten, result, eindeutig)
            .fuegeFehlerEin("Regel", "7", QELIdentifier(feld.getName(), {1, 3}, usb), {}, "Text",
                            Kategorie::wertFehler);
        // The adapter adds to the same result in each case, so the newest entry is the last one.
        EXPECT_EQ(textsOf(result.getFehler(result.getFehlerAnzahl() - 1)), texts);
    }
}

TEST_F(Validation, DoesNotCopyAnEndlessTicketIntoEachFinding) {
    daten.setNutzdatenTicket(std::string(100000, 'T'));
    QelErgebnisAdapter(parameter, daten, result, true).fuegeHinweisEin("", "", feld, {}, "", Kategorie::wertFehler);
    // Of 100000 characters the first 128 are kept, and three dots mark the cut.
    EXPECT_EQ(result.getHinweis(0).nutzdatenticket, std::string(128, 'T') + "...");
}

TEST_F(Validation, WantsANoticeOnlyForAnExactYes) {
    for (const std::string bescheid : {"ja", "nein", "Ja", ""}) {
        daten.setBescheid(bescheid);
        run(step);
        EXPECT_EQ(validator.bescheid, bescheid == "ja") << bescheid;
        // "Ja" and the empty text count as no, but unlike "nein" they leave a message in the log.
        EXPECT_EQ(host.takeLog().empty(), bescheid == "ja" || bescheid == "nein") << bescheid;
    }
}

TEST_F(Validation, ChecksOnlyTheFirstPageOnRequest) {
    parameter.ersteSeitePruefung = true;
    EXPECT_EQ(run(step), ok);
    // The fields come from the form's metadata and not from the declaration. The first page is
    // given by index 0 at the form and at the field, with any index allowed in between.
    EXPECT_EQ(validator.geprueft, (Lines{"/ESt1A[0]/Angaben[*]/0100070[0]", "/ESt1A[0]/Angaben[*]/0100080[0]"}));

    const MetaDatenartVZApp leer(DatenartBeschreibung{.vz = 2017}, {}, {}, {});
    validator.form = &leer;
    EXPECT_EQ(run(step), ok);
    // The missing metadata is only logged, and the code stays ok. The escape ends before the r,
    // which is no hexadecimal digit.
    EXPECT_EQ(host.log, Lines{"4 Unerwarteter Fehler: MetaContainer f\xFCr Kontext /ESt1A ist NULL."});
}

TEST_F(Validation, TurnsOnlyAValidatorExceptionIntoACode) {
    validator.regeln = [](IErgebnis&) { throw ValidatorException("", "", "", "kaputt"); };
    EXPECT_EQ(run(step), internalError);
    EXPECT_EQ(host.log, Lines{"4 Aufruf des Validators scheiterte: kaputt"});
    // Any other exception passes through the step, and the caller has to deal with it.
    validator.regeln = [](IErgebnis&) { throw std::runtime_error(""); };
    EXPECT_THROW(run(step), std::runtime_error);
}

TEST_F(Validation, HandsTheHostsMasterDataToTheRuntime) {
    const DefdatenSteuernummerImpl defdaten(stammdaten);
    const IFormatierung& f = defdaten.getFormatierung(71);
    EXPECT_EQ((std::vector{f.getStellenBezirk(), f.getStellenFinanzamt(), f.getZahl3(), f.getStellenUnterscheidung()}),
              (std::vector{3, 2, 1, 4}));
    EXPECT_EQ(f.getPraefix() + f.getTrenner1() + f.getTrenner2() + f.getTrenner3(), "P/-.");
    // The master data of the fixture give back the three arguments as factors, which shows that
    // they arrive complete and in the right order.
    EXPECT_EQ(defdaten.getPruefziffernverfahren(71, 7101, 123).getFaktoren(), (std::vector{71, 7101, 123}));
    EXPECT_EQ(defdaten.getBereiche(71).at(0).first, "7199.*");

    const IFinanzamtAdresse& a = defdaten.getFinanzamtAdresse(7101);
    const auto adresse = [&a] { return Lines{a.getAdresse1(), a.getAdresse2(), a.getAdresse3(), a.getName()}; };
    EXPECT_EQ(adresse(), (Lines{"Amtsweg 1", "12345", "Musterstadt", "Finanzamt Musterstadt"}));
    // An office without data gives four empty texts. The answer goes into the object that a
    // already refers to, so a reference from an earlier call changes with the next one: copy the
    // texts before asking for another office.
    defdaten.getFinanzamtAdresse(7102);
    EXPECT_EQ(adresse(), Lines(4));
}

}  // namespace
}  // namespace zorv::qel2
