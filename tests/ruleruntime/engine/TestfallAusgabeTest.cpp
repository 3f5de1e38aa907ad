/*
 * Checks the debug line that records a validation run, with its mode, data, fields and findings,
 * and the logger that traces rules. The output object is created before the run and writes when it
 * goes out of scope, so it can include what the run reported. It reads those findings from the
 * recorder that is also passed to the command. The remaining tests cover how field paths are
 * written and when rule times are logged.
 */
#include "ruleruntime/engine/TestfallAusgabe.h"

#include <stdexcept>

#include "RunFixture.h"
#include "util/Regex.h"

namespace tabrelrules_30_0 {
namespace {

using Methode = TestfallAusgabe::Methode;

class TestCaseOutput : public RunFixture {
protected:
    TestCaseOutput() {
        // The base fixture switches the logger's levels off, and without debug the output stays
        // silent.
        logger.enabled = {"debug"};
        mode.aktuellesDatumFuerTest = erzeugeTagesnummer(5, 3, 2017);
    }

    const std::string head = "debug: Validierungsergebnis (test_Probe_2017 1.0): ";
    const IMetaDataValidierung& meta = form->getValidierung();
    // Passes findings on to the fixture's result and also counts them by category. As a base class
    // member, result is constructed before this reference to it is taken.
    ErgebnisWrapper recorder{result};
};

// Fails as soon as an iterator is requested, which forces the output into its fallback.
class UnreadableDaten final : public IDaten {
    std::string getWert(const IIdentifier& /*identifier*/) const override { return {}; }
    std::string getPfad(const IIdentifier& /*identifier*/) const override { return {}; }
    std::unique_ptr<IDatenIterator> createIterator() const override { throw std::runtime_error("unlesbar"); }
};

TEST_F(TestCaseOutput, HoldsTheFindingsOfARunThatThrew) {
    const SampleDaten data{{"Gewinn@7@1@1", "4711"}};
    // Set directly instead of through inRule, because the run needs the output object around it
    // and has to report to the recorder.
    rules.instead = [](auto& api) {
        api.setRegel("R", Regelart::fehler, true);
        api.meldeErgebnis("Gewinn", first, "1", "a < b");
        api.setRegel("H", Regelart::hinweis, true);
        api.meldeErgebnis("Name", {ohneUsb, 1, 1}, "2", Kategorie::auslassungsFehler, "c");
        throw std::logic_error("Abbruch");
    };
    const auto runWithOutput = [&] {
        // Has to be declared before the command runs: when the rule throws, unwinding destroys it,
        // and that is when the line is written.
        const TestfallAusgabe output(data, recorder, {}, conditions, mode, &logger, meta, Methode::checkAll);
        CheckCommand(rules, mode, meta, &logger).checkAll(data, conditions, recorder);
    };
    EXPECT_EQ(thrownBy<std::exception>(runWithOutput), "Abbruch");
    // The vector first addresses Usb position 1, and the only Usb number in the data is 7, so the
    // path starts with 7. The data part names the field but omits its value 4711. The first
    // finding was reported without a category and appears as a value error.
    EXPECT_EQ(logger.lines.back(),
              head + R"(<Testfall aktiv="ja" nr="0" beschreibung="" methodName="checkAll">)"
                     R"(<Modus pruefungsart="gesamtPruefung" regelart="ALLE" aktuellesDatumFuerTest="05.03.2017"/>)"
                     R"(<Daten><Feld name="/[7]/Betrieb[1]/Angaben[]/Gewinn[1]"/></Daten><Ergebnis>)"
                     R"(<Fehler name="/[7]/Betrieb[1]/Angaben[]/Gewinn[1]" meldungsart="Fehler" id="1" regel="R")"
                     R"( kategory="WERT_FEHLER" fehlerText="a &lt; b"/>)"
                     R"(<Fehler name="/[]/Kopf[1]/Name[1]" meldungsart="Hinweis" id="2" regel="H")"
                     R"( kategory="AUSLASSUNGS_FEHLER" fehlerText="c"/></Ergebnis></Testfall>)");
    EXPECT_EQ(recorder.anzahlFehler(Kategorie::wertFehler), 1);
    EXPECT_EQ(listed(result.hints), Texts{"2 Name@-2@1@1"});
}

TEST_F(TestCaseOutput, ListsTheArgumentsOfAPartialRunOnce) {
    const SampleDaten data;
    // The quote in the name has to come out escaped, and the Usb number 0 has to be printed rather
    // than left empty.
    const IdentifierImpl field = sampleField(R"(/a"/b@0@1@0)");
    conditions = {{"Frage", nullptr}};
    mode.darstellungsInformation.setze(darstellung::WertWahr, "ja");
    // The explicit call writes the line, and the temporary is then destroyed without writing a
    // second one.
    TestfallAusgabe(data, recorder, {&field}, conditions, mode, &logger, meta, Methode::check).schreibe();
    ASSERT_EQ(logger.lines.size(), 1U);
    EXPECT_NE(logger.lines[0].find(R"(methodName="check"><Feld name="/[0]/a&quot;[1]/b[0]"/><ApplBed appl="Frage"/>)"
                                   R"(<DarstellungsInfo WertWahr="ja" /><Modus )"),
              std::string::npos)
        << logger.lines[0];
}

TEST_F(TestCaseOutput, FallsBackToAFixedLineAndIsSilentWithoutDebug) {
    const UnreadableDaten data;
    const auto write = [&](ILogger* target) {
        const TestfallAusgabe output(data, recorder, {}, conditions, mode, target, meta, Methode::checkAll);
    };
    // Only this call leaves a line; with debug switched off, or without a logger, the same failure
    // stays silent.
    write(&logger);
    logger.enabled.clear();
    write(&logger);
    write(nullptr);
    EXPECT_EQ(logger.lines, Texts{head + "Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: "});
}

TEST_F(TestCaseOutput, SpreadsTheIndicesOverThePath) {
    // Two indices on four levels go to the first and the last level, while three fill the levels
    // from the front and leave the last one empty. For a name without a path, the indices become
    // levels of their own.
    const std::pair<IdentifierImpl, std::string_view> cases[] = {
        {{"/a/b/c", {1, 2, 3}, 4}, "/[4]/a[1]/b[2]/c[3]"},
        {{"/a/b/c/d", {1, 2}, ohneUsb}, "/[]/a[1]/b[]/c[]/d[2]"},
        {{"/a/b/c/d", {1, 2, 3}, 4}, "/[4]/a[1]/b[2]/c[3]/d[]"},
        {{"Feld", {1, 2}, 4}, "/[4]/[1]/[2]"},
        {{"", IndexVektor{}, 4}, "/[4]"},
    };
    for (const auto& [identifier, path] : cases) EXPECT_EQ(testfallPfad(identifier), path);
    // The same three indices as in the third case, but here the last level takes the 2 and the 3
    // does not appear.
    EXPECT_EQ(testfallPfadNachEbenen(cases[2].first), "/[4]/a[1]/b[]/c[]/d[2]");
}

TEST(RunLogger, TracesRunTimesAndRulesOnlyWhileTraceIsOn) {
    RecordingLogger target;
    const ValidationLogger logger(&target);
    // At info level the pass logs nothing, so the three lines come from the trace pass: the rule
    // firing and two run times. Instance 1 is written as plain R, instance 3 as R(3).
    for (const char* level : {"info", "trace"}) {
        target.enabled = {level};
        logger.regelFeuert("R", sampleField("Name@-2@1@1"), SampleDaten());
        for (const int instance : {1, 3}) logger.logRegelLaufzeit("R", instance, logger.starteZeitmessung());
    }
    ASSERT_EQ(target.lines.size(), 3U);
    EXPECT_TRUE(zorv::util::Regex(R"(trace: R: \d{1,7} microsec)").matches(target.lines[1])) << target.lines[1];
    EXPECT_TRUE(target.lines[2].starts_with("trace: R(3): ")) << target.lines[2];
}

}  // namespace
}  // namespace tabrelrules_30_0
