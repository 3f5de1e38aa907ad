/*
 * Runs the fixations ErklVorbereitung and BaseFixation2 against a prepared declaration and
 * compares the text variables they leave behind with exact expected values. A test changes the
 * request, the declaration block, the configuration or the field service, then calls evaluate() or
 * one export method on a new map. The target map starts afresh with each evaluate(), but the
 * global variables, the configuration and the host's log last for the whole test. Expectations
 * therefore depend on the order of the calls, and takeLog() marks where the next check of the log
 * begins. Senders builds on the same fixture and squeezes one sender's variables into a single
 * string.
 */
#include "comp/zorvqel2/print/RenderTest.h"
#include "comp/zorvqel2/print/fixations/BaseFixation2.h"
#include "comp/zorvqel2/print/fixations/ErklVorbereitung.h"
#include "support/Thrown.h"
#include "util/Latin9.h"
#include "util/NumberText.h"
#include "util/ZorvDate.h"

namespace zorv::print2::businesslogic {
namespace {

// The baseline is a complete declaration with a tax number, in print mode 2 (exported as LIVE) and
// operating mode 2 (exported as client). Tests vary single settings from there, so a changed
// default here shifts the expectations of many tests.
class Fixations : public RenderTest {
protected:
    Fixations() {
        setPrintMode(2);
        setTexts(*globals, {{"zorv.betriebsmodus", "2"}});
        setTexts(configuration, {{"1030_kurz", "V"},
                                 {"1030_lang", "V. Lang"},
                                 {"1031_kurz", "A"},
                                 {"1031_lang", "A. Lang"},
                                 {"prefix.steuernummer", "StNr "},
                                 {"prefix.ordnungsbegriff", "OB "}});
        block.setEmpfaengerId("F");
        block.setEmpfaenger("7101");
        block.setOrdNrArt("S");
        // The number is printed as 101/123/45678: of 7 101 0 123 45678, the first and the fifth
        // digit are dropped.
        block.setStNr("7101012345678");
        block.setZeitraum("2017");
    }

    /// What a call leaves in a new map.
    template <typename Call>
    static Texts exportedBy(Call call, const Texts& before = {}) {
        // Entries given in before are in the map when the call starts and come back in the result
        // too, so a test that passes some must filter them out or look up single names.
        SimplyTypedMap target;
        setTexts(target, before);
        call(target);
        return textsOf(target);
    }

    // Each call uses a new ErklVorbereitung and a new target, so two calls in one test differ only
    // through what the fixture keeps: state, configuration, globals and log.
    Texts evaluate(const Texts& before = {}) {
        return exportedBy(
            [this](SimplyTypedMap& target) { ErklVorbereitung().evaluate(state, {}, configuration, target); }, before);
    }

    // Both references are aliases into job, so an assignment in a test takes effect in the next
    // evaluate() without any further step.
    qel2::QELErklDaten& block = job.block;
    zorv::host::Parameters& auftrag = job.request.parameters;
    SimplyTypedMap configuration;
    // Needed where a test calls an export method directly, or wants the exception that
    // BaseFixation2::evaluate throws where ErklVorbereitung returns with an empty map.
    BaseFixation2 basis;
};

TEST_F(Fixations, ExportADeclarationAndItsRequest) {
    // The expected program version shows how these are shortened: "checkk7v_2017" loses its
    // leading "check", and of "27, 4, 4, 0" the first three numbers are joined by points to
    // 27.4.4.
    setTexts(*globals, {{"zorv.print.zorvPrintVersion", "3"},
                        {"zorv.print.PluginName", "checkk7v_2017"},
                        {"zorv.print.PluginVersion", "27, 4, 4, 0"}});
    setTexts(configuration, {{"schluesselbereich.prefixFuerSteuerIds", "ID: "}});
    auftrag.herstellerId = "12345";
    auftrag.testmerker = "0001";
    auftrag.hashcode = "HASH";
    auftrag.fusstext = "Fuss";
    auftrag.auftragsname = "Job";
    // One timestamp feeds three variables: 20180215143000 gives 15.02.2018 as date of issue and of
    // transmission, and 14:30:00 as time.
    auftrag.uebermittlungszeitpunkt = "20180215143000";
    auftrag.vorschau = auftrag.ersteSeitePruefung = true;
    job.stammdaten.name2 = "Nord";
    block.setUnterfallart("13");
    block.setVorgang("01");
    block.setTeleNummer("ABC");
    block.setCopyright("(C)");
    // Both IDs end up in the name of the output file, which is put together as 2017, Job,
    // 7101012345678, _1_2 and _Preview.pdf.
    block.setID("1");
    block.setIDEhefrau("2");

    // The whole map is compared, so a variable that is exported additionally fails this test just
    // as a missing one does.
    EXPECT_EQ(evaluate(), (Texts{
                              {"datensatz.testmerker", "0001"},
                              {"export.block1030.unterschriftlinie", ""},
                              {"export.block103031.beschreibung", "V"},
                              {"export.druckmodus", "LIVE"},
                              {"export.druckmodus.hinweis", " "},
                              {"export.hashcode", "HASH"},
                              {"export.ist_erste_seite_druck", "1"},
                              {"export.meta.ausfertigungsdatum", "15.02.2018"},
                              {"export.meta.copyright", "(C)"},
                              {"export.meta.datenuebermittlung.datum", "15.02.2018"},
                              {"export.meta.datenuebermittlung.zeit", "14:30:00"},
                              {"export.meta.finanzamtname", "Finanzamt Musterstadt Nord"},
                              {"export.meta.fusstext", "Fuss"},
                              {"export.meta.programmversion", "gedruckt mit ZoRV-Print 3/k7v_2017 27.4.4"},
                              {"export.meta.telenummer", "ABC"},
                              {"export.meta.unterfallart", "13"},
                              {"export.meta.veranlagungszeitraum", "2017"},
                              {"export.meta.veranlagungszeitraum.kurzform", "17"},
                              {"export.meta.vorgang", "01"},
                              {"export.schluesselbereich.herstellerid", "ID: 12345"},
                              {"export.steuerfall.istTestfall", "ja"},
                              {"steuernummer_oder_ordnungsbegriff_seite1", "StNr 101/123/45678"},
                              {"steuernummer_oder_ordnungsbegriff_seite1_sb", "StNr 101/123/45678"},
                              {"steuernummer_oder_ordnungsbegriff_seite2ff", "StNr 101/123/45678"},
                              {"zorvprint.output.filename", "2017Job7101012345678_1_2_Preview.pdf"},
                          }));
    // The operating mode and the signature answer are written to the global variables, not to the
    // target map, and so need checks of their own.
    EXPECT_EQ(textOf(*globals, "export.zorvprint.betriebsmodus"), "client");
    EXPECT_EQ(textOf(*globals, "export.steuerfall.istSigniert"), "nein");
    EXPECT_EQ(host.takeLog(), Lines());
}

TEST_F(Fixations, LeaveOutWhatTheRequestLacks) {
    auftrag.herstellerId.clear();
    // The date of issue falls back to the current day when no transmission time is given. It is
    // read before and after the run, because midnight may pass in between.
    const std::string before = util::ZorvDate().format("%d.%m.%Y");
    Texts exported = evaluate();
    const std::string datum = exported["export.meta.ausfertigungsdatum"];
    EXPECT_TRUE(datum == before || datum == util::ZorvDate().format("%d.%m.%Y")) << datum;
    // A missing manufacturer ID still yields a variable holding one space, whereas the hash code,
    // the footer and the transmission date get no variable at all.
    EXPECT_EQ(exported["export.schluesselbereich.herstellerid"], " ");
    EXPECT_EQ(exported["zorvprint.output.filename"], "20177101012345678.pdf");
    for (const char* name : {"export.hashcode", "export.meta.fusstext", "export.meta.datenuebermittlung.datum"}) {
        // Looking the name up with [] would insert an empty text and could not tell a missing
        // variable from an empty one, hence contains().
        EXPECT_FALSE(exported.contains(name)) << name;
    }
    // An empty marker and one made up of zeros alone mean no test case. A single other digit is
    // enough for "ja", as "0001" shows in the first test.
    for (const char* merker : {"", "0", "000000000"}) {
        auftrag.testmerker = merker;
        EXPECT_EQ(evaluate()["export.steuerfall.istTestfall"], "nein") << merker;
    }
}

TEST_F(Fixations, NameThePrintModeAndTheOperatingMode) {
    // The last column is the number of error lines that one run logs. Modes 0 and 7 log their hint
    // as an error, while 1 and 3 only export it.
    const std::tuple<int, const char*, const char*, std::size_t> druckmodi[] = {
        {0, "UNKNOWN", "Unbekannter Druckmodus", 1},
        {1, "PREVIEW", "*** Entwurf ***", 0},
        {3, "DEBUG", "*** Debugversion ***", 0},
        {7, "UNGUELTIG", "Ungueltiger Druckmodus", 1},
    };
    for (const auto& [modus, name, hinweis, errors] : druckmodi) {
        setPrintMode(modus);
        EXPECT_EQ(evaluate()["export.druckmodus"], name);
        EXPECT_EQ(host.takeLog(), Lines(errors, std::string("4 ") + hinweis));
        EXPECT_EQ(evaluate()["export.druckmodus.hinweis"], hinweis);
        // The second run has logged the hint once more. Without emptying the log here, the next
        // row would find one line too many.
        host.takeLog();
    }

    // Text that is not a number is reported as mode 0, and a missing variable is taken as client
    // with a warning. The last row shows that an answer already present wins over the mode: "x"
    // stays although mode 1 would give "server".
    const std::tuple<Texts, const char*, Lines> betriebsmodi[] = {
        {{{"zorv.betriebsmodus", "1"}}, "server", {}},
        {{{"zorv.betriebsmodus", "abc"}}, "unbekannt", {"4 Unbekannter Betriebsmodus von zorvprint: 0"}},
        {{}, "client", {"3 Betriebsmodus per Variable zorv.betriebsmodus NICHT angegeben - Annahme: Client - Betrieb"}},
        {{{"zorv.betriebsmodus", "1"}, {"export.zorvprint.betriebsmodus", "x"}}, "x", {}},
    };
    for (const auto& [variables, name, log] : betriebsmodi) {
        // An existing answer is never overwritten, so without the reset every later row would
        // still read "server" from the first one.
        resetVariables();
        setTexts(*globals, variables);
        basis.exportOperatingMode(state, *globals);
        EXPECT_EQ(textOf(*globals, "export.zorvprint.betriebsmodus"), name);
        EXPECT_EQ(host.takeLog(), log);
    }
}

TEST_F(Fixations, ChooseTheDeclarationTextBySignatureAndNotice) {
    // Unsigned declarations take the 1030 texts, and field 0100076 decides: "2" gives the short
    // one, "1" the long one. Signed declarations take the 1031 texts, and the notice decides: "ja"
    // gives the long one even though the field still says "2".
    const std::tuple<bool, const char*, const char*, const char*> cases[] = {
        {false, "", "2", "V"}, {false, "", "1", "V. Lang"}, {true, "nein", "2", "A"}, {true, "ja", "2", "A. Lang"}};
    for (const auto& [signiert, bescheid, feld, text] : cases) {
        auftrag.signiert = signiert;
        block.setBescheid(bescheid);
        service->setValues({{"0100076", feld}});
        EXPECT_EQ(evaluate()["export.block103031.beschreibung"], text);
    }
    // The global was written by the first, unsigned row. The signed rows do not replace it, so it
    // cannot serve to check each row.
    EXPECT_EQ(textOf(*globals, "export.steuerfall.istSigniert"), "nein") << "the first run's answer stays";

    // Relies on the last row above, signed with notice "ja", which selects 1031_lang. The text is
    // cut at a full stop followed by a space: "Zwei.Drei." stays whole, and the space at the end
    // produces an empty third part.
    setTexts(configuration, {{"1031_lang", "Eins. Zwei.Drei. "}});
    Texts exported = evaluate({{"export.dokument.typ", "FZD"}});
    // Keeps just the block texts for the comparison. It thereby also shows that
    // export.block1030.unterschriftlinie, which the unsigned run of the first test exports, is
    // absent here.
    std::erase_if(exported, [](const auto& entry) { return !entry.first.starts_with("export.block"); });
    const std::string name = "export.block103031.beschreibung";
    EXPECT_EQ(exported, (Texts{{name, "-"}, {name + ".1", "Eins."}, {name + ".2", "Zwei.Drei."}, {name + ".3", ""}}));
}

TEST_F(Fixations, PrintAnOrdnungsbegriffOrTheOfficesNumberWhereThereIsNothingBetter) {
    const std::string zeile = "steuernummer_oder_ordnungsbegriff_";
    // "O" selects the Ordnungsbegriff, which is printed as it stands behind its prefix, without
    // the slashes of a tax number. The baseline's "S" selects the tax number.
    block.setOrdNrArt("O");
    block.setStNr("4711");
    EXPECT_EQ(evaluate()[zeile + "seite1"], "OB 4711");
    // With this text configured, 4711 may occur only once in the three lines together. Joining
    // them checks their order along with their contents.
    setTexts(configuration, {{"ordnungsbegriff.text.stb_erste_seite_druck", "folgt"}});
    Texts exported = evaluate();
    EXPECT_EQ(exported[zeile + "seite1"] + exported[zeile + "seite1_sb"] + exported[zeile + "seite2ff"],
              "OB folgt OB 4711");

    // The header may be written over several lines: the office is the one that the check accepted.
    block.setEmpfaengerId(" F\n");
    block.setEmpfaenger("\n    7101\n");
    EXPECT_EQ(evaluate()["export.meta.finanzamtname"], "Finanzamt Musterstadt");

    // With neither kind of number selected, the line is left out and an error is logged. The
    // office cannot be resolved for "L" either, so its bare number 7101, freed of the surrounding
    // white space, stands in for the name.
    block.setOrdNrArt("");
    block.setEmpfaengerId("L");
    exported = evaluate();
    EXPECT_FALSE(exported.contains(zeile + "seite1"));
    EXPECT_EQ(exported["export.meta.finanzamtname"], "7101");
    // The log is read for the first time in this test, so the comparison also proves that the
    // earlier runs logged nothing. The office's error comes before that of the missing number.
    EXPECT_EQ(host.takeLog(), (Lines{"4 Kann Namen fuer Finanzamt mit Nr=7101 nicht ermitteln - vermerke Nummer",
                                     "4 Weder Steuernummer noch Ordnungsbegriff sind verfuegbar!"}));
}

TEST_F(Fixations, ExportTheFieldsThatTheConfigurationNames) {
    // The first list names fields that must have a value, the second fields that may lack one.
    // Each value is exported under the prefix plus the field's ID, such as f.a.
    setTexts(configuration, {{"feldvariablen.feldids", "a,b"},
                             {"feldvariablen.feldids.optional", "c"},
                             {"prefix.feldvariablen", "f."},
                             {"mitwirkung.telefon.feldid", "a"},
                             {"mitwirkung.telefon.prefixWennNumerisch", "Tel. "}});
    service->setValues({{"a", "0301234567"}, {"b", "B"}});
    Texts exported = evaluate();
    EXPECT_EQ(exported["f.a"] + exported["f.b"], "0301234567B");
    EXPECT_FALSE(exported.contains("f.c"));
    EXPECT_EQ(exported["export.mitwirkung.aufbereiteteTelefonNr"], "Tel. 0301234567");

    // The slash makes the value non-numeric, so the "Tel. " prefix is left out. With document type
    // KEeU the result goes to the name ending in .ende.
    service->setValues({{"a", "030/1234567"}, {"b", "B"}});
    EXPECT_EQ(evaluate({{"export.dokument.typ", "KEeU"}})["export.mitwirkung.aufbereiteteTelefonNr.ende"],
              "030/1234567");
    // setValues() drops the earlier values, so b is now missing. As b is on the mandatory list,
    // the run ends with an exception, whereas the missing c was simply skipped.
    service->setValues({{"a", "A"}});
    EXPECT_THROW(evaluate(), PrintException);
}

TEST_F(Fixations, JoinTheTaxpayersNames) {
    setTexts(configuration, {{"feldid.stpfl1.nachname", "n1"},
                             {"feldid.stpfl1.vorname", "v1"},
                             {"feldid.stpfl2.nachname", "n2"},
                             {"feldid.stpfl2.vorname", "v2"}});
    // The surname comes before the first name, and the second person follows after "und". Without
    // any name of the first person nothing is joined, even if the second has one, so "Neu" alone
    // gives an empty text.
    const std::pair<Texts, const char*> cases[] = {
        {{{"n1", "Alt"}, {"v1", "Max"}, {"n2", "Neu"}, {"v2", "Eva"}}, "Alt Max und Neu Eva"},
        {{{"v1", "Max"}, {"v2", "Eva"}}, "Max und Eva"},
        {{{"n1", "Alt"}}, "Alt"},
        {{{"n2", "Neu"}}, ""},
    };
    for (const auto& [values, namen] : cases) {
        service->setValues(values);
        EXPECT_EQ(evaluate()["export.steuernamen"], namen);
    }
    // Repeats the failing last case with the names declared optional. The log then holds one error
    // for all five runs, so this last run added none.
    setTexts(configuration, {{"stpfl.name.optional", "ja"}});
    evaluate();
    EXPECT_EQ(
        host.takeLog(),
        Lines{
            "4 Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder >n1< oder >v1< muss im Nutzdatensatz vorhanden sein."});
}

TEST_F(Fixations, ExportDebugItemsUpToTheFirstGapAndOnlyInTheDebugMode) {
    // Builds a data item with the value "x". The property called "D" supplies the name of the
    // exported variable, so the third item appears as "drei".
    const auto item = [](const AbstractDataItem::Properties& properties) {
        return makeObject<DataItemDataField>(DataField::Content{.wert = "x"},
                                             makeObject<AbstractDataItem>("Item", properties), false);
    };
    // The search counts up from D.1. D.1 is no item and D.2 lacks the property, so neither yields
    // a variable, but the search goes on to D.3. The missing D.4 ends it, and D.5 is never
    // reached.
    service->setValues({{"D.1", "kein Item"}});
    service->fields["D.2"] = item({});
    service->fields["D.3"] = item({{"D", std::string("drei")}});
    service->fields["D.5"] = item({{"D", std::string("fuenf")}});
    const auto debug = [this](SimplyTypedMap& target) { basis.exportDebugVariables(state, target, "D"); };
    // The fixture's print mode 2 exports nothing although a usable item exists. The same call in
    // mode 3 delivers it.
    EXPECT_EQ(exportedBy(debug), Texts());
    setPrintMode(3);
    EXPECT_EQ(exportedBy(debug), (Texts{{"drei", "x"}}));
    EXPECT_EQ(
        host.takeLog().at(1),
        "4 Bei Feld mit ID >D< ist die Eigenschaft >Item< nicht gesetzt.Konnte Wert nicht laden - Feld wird ignoriert");
}

TEST_F(Fixations, StopWhenTheRenderOrTheDeclarationIsIncomplete) {
    // Calls the base class directly to get at the message of its exception. Configuration serves
    // as target as well, which does no harm because the call is expected to throw. The messages
    // are compared including their endings in parentheses.
    const auto abbruch = [this] {
        return thrownBy<PrintException>([this] { basis.evaluate(state, {}, configuration, configuration); });
    };
    // A period of one character surfaces as std::out_of_range and is not converted to a
    // PrintException.
    block.setZeitraum("2");
    EXPECT_THROW(evaluate(), std::out_of_range);
    // From here on each step removes more and nothing is restored: first the globals, then the
    // declaration's known format, then its data, finally the service. Reordering the steps changes
    // which check responds first.
    state.setVariables(Scope::global, nullptr);
    EXPECT_EQ(abbruch(), "Keine globalen Variablen gefunden - BaseFixation wird abgebrochen (BaseFixation2:114)");

    // Plain QELDaten is not the declaration type that the fixation works on. The run logs this and
    // returns an empty map, without throwing even though the globals are still missing.
    const qel2::QELDaten fremd("");
    qel2::PrintDaten fremdeDaten(fremd, 0, 1, job.validator, auftrag, job.stammdaten, "");
    service->daten = &fremdeDaten;
    EXPECT_EQ(evaluate(), Texts());
    EXPECT_EQ(host.takeLog(), Lines{"4 Steuerfalldaten liegen in einem unbekannten Format vor"});

    service->daten = nullptr;
    EXPECT_EQ(evaluate(), Texts());
    EXPECT_EQ(host.takeLog().size(), 1U);
    EXPECT_TRUE(abbruch().ends_with("(BaseFixation2:108)"));

    removeService();
    // Without the service, evaluate() returns empty and logs nothing, while the base class and its
    // single export methods throw.
    EXPECT_EQ(evaluate(), Texts());
    EXPECT_EQ(host.takeLog(), Lines());
    EXPECT_TRUE(abbruch().ends_with("(BaseFixation2:103)"));
    EXPECT_THROW(basis.exportOperatingMode(state, *globals), PrintException);
    EXPECT_THROW(basis.exportIstSigniert(*globals, nullptr), PrintException);
}

TEST_F(Fixations, SpellOutAPeriodAndATaxNumber) {
    SimplyTypedMap target;
    // An empty code and 19 stand for the whole year, 03 and 12 for months, 41 and 44 for the first
    // and fourth quarter. Codes outside these ranges, such as 13 and 45, leave the name empty, so
    // just a space and the year remain.
    const std::pair<const char*, std::string_view> cases[] = {{"", "Kalenderjahr 2017"},
                                                              {"19", "Kalenderjahr 2017"},
                                                              {"03", "März 2017"_l9},
                                                              {"12", "Dezember 2017"},
                                                              {"41", "1. Kalendervierteljahr 2017"},
                                                              {"44", "4. Kalendervierteljahr 2017"},
                                                              {"13", " 2017"},
                                                              {"45", " 2017"}};
    for (const auto& [code, text] : cases) {
        // The answer is true even for the codes without a name. Such a code can be noticed only by
        // the text and by its log line, which is why two lines are expected below.
        EXPECT_TRUE(basis.exportiereAnmeldezeitraumMonatQuartalJahr(target, "z", "2017", code));
        EXPECT_EQ(textOf(target, "z"), text);
    }
    EXPECT_EQ(host.takeLog().size(), 2U);
    EXPECT_THROW(basis.exportiereAnmeldezeitraumMonatQuartalJahr(target, "z", "2017", "x"), boost::bad_lexical_cast);

    EXPECT_TRUE(basis.exportSteuernummer(job.stammdaten, "7101012345678", configuration, target, "s"));
    // A number that cannot be formatted gives false and leaves the variable from the call before
    // untouched.
    EXPECT_FALSE(basis.exportSteuernummer(job.stammdaten, "71", configuration, target, "s"));
    EXPECT_EQ(textOf(target, "s"), "StNr 101/123/45678");
}

class Senders : public Fixations {
protected:
    // The prefixes are put in front of existing values only; a sender without telephone or e-mail
    // gets no such variable rather than a bare prefix.
    Senders() { setTexts(configuration, {{"absender.prefix.telefonnr", "Tel. "}, {"absender.prefix.email", "Mail "}}); }

    /// The variables of sender 2 as heading|name|street|place|telephone|e-mail, with "-" for one that is not set.
    template <typename Call>
    std::string sender(const Texts& values, Call call) {
        service->setValues(values);
        SimplyTypedMap target;
        call(target);
        std::string text;
        // This order fixes the positions in the expected strings. Two bars in a row mean a
        // variable set to an empty text, which "-" keeps apart from one that is not set.
        for (const char* teil : {"ueberschrift", "name", "strasseMitHausNr", "plzort", "telefonnr", "email"}) {
            text += target.getStringVariable(std::string("export.absender.2.") + teil).value_or("-") + '|';
        }
        return text;
    }
};

TEST_F(Senders, FromSingleFields) {
    // The IDs are assigned by position, so their order must match the members of AbsenderFelder.
    const AbsenderFelder felder = {"n1",     "n2",   "n3", "str",   "nr",    "zus",  "plzA", "ort",
                                   "ortzus", "plzB", "pf", "pfplz", "pfort", "plzC", "tel",  "mail"};
    // House number "007" loses its zeros. plzA wins over plzB, and the suffix "Ost" is printed
    // with plzB only. "Postfach 9" replaces the street in the row where pfplz is filled too; with
    // plzC the place comes from pfort instead. A title alone is no name, so nothing is exported.
    const std::pair<Texts, const char*> cases[] = {
        {{{"n1", "Dr."},
          {"n2", "Eva"},
          {"n3", "Alt"},
          {"str", "Weg"},
          {"nr", "007"},
          {"zus", "a"},
          {"plzA", "1"},
          {"plzB", "2"},
          {"ort", "Au"},
          {"ortzus", "Ost"},
          {"tel", "5"},
          {"mail", "e@x.example"}},
         "H|Dr. Eva Alt|Weg 7 a|1 Au|Tel. 5|Mail e@x.example|"},
        {{{"n3", "Alt"}, {"plzB", "2"}, {"ort", "Au"}, {"ortzus", "Ost"}}, "H|Alt|-|2 Au Ost|-|-|"},
        {{{"n2", "Eva"}, {"plzC", "3"}, {"ort", "Au"}, {"pfort", "Bach"}, {"pf", "9"}}, "H|Eva|-|3 Bach|-|-|"},
        {{{"n2", "Eva"}, {"str", "Weg"}, {"pf", "9"}, {"pfplz", "4"}, {"ort", "Au"}}, "H|Eva|Postfach 9|4 Au|-|-|"},
        {{{"n2", "Eva"}, {"str", "Weg"}}, "H|Eva|Weg||-|-|"},
        {{{"n1", "Dr."}}, "-|-|-|-|-|-|"},
    };
    for (const auto& [values, expected] : cases) {
        bool answer = false;
        EXPECT_EQ(sender(values,
                         [&](SimplyTypedMap& target) {
                             answer = basis.exportAbsender(state, configuration, target, 2, "H", felder);
                         }),
                  expected);
        // The method answers true exactly when it has exported a sender, which the expected string
        // shows by starting with the heading.
        EXPECT_EQ(answer, *expected == 'H');
    }
}

TEST_F(Senders, FromGroupsOfFields) {
    // The IDs are only endings: the "p" passed in the call goes in front, so "istr" reads field
    // "pistr".
    const AbsenderGruppen gruppen = {
        .person = {"1", "2", "4", "5", "tel", "mail"},
        .inland = {"istr", "inr", "izus", "iplz", "iort"},
        .ausland = {"astr", "anr", "azus", "aplz", "aort", "land"},
        .postfach = {.plz = "pplz", .ort = "port", .postfach = "pf"},
    };
    // The first column chooses the name parts: 0 joins title, first name and surname, 1 and 3
    // yield "Alt" from p5, 2 takes p2 alone, and 4 takes none. A domestic address wins over a
    // foreign one, and that over a post office box. Unlike with single fields, the heading is
    // exported even without a name.
    const std::tuple<int, Texts, const char*> cases[] = {
        {0,
         {{"p1", "Dr."},
          {"p4", "Eva"},
          {"p5", "Alt"},
          {"pistr", "Weg"},
          {"pinr", "01"},
          {"piplz", "1"},
          {"piort", "Au"},
          {"paplz", "2"},
          {"ptel", "5"}},
         "H|Dr. Eva Alt|Weg 1|1 Au|Tel. 5|-|"},
        {1,
         {{"p5", "Alt"}, {"pland", "CH"}, {"paplz", "2"}, {"paort", "Bern"}, {"ppf", "9"}},
         "H|Alt|-|CH 2 Bern|-|-|"},
        {2, {{"p2", "Firma"}, {"p5", "Alt"}, {"ppf", "9"}, {"pport", "Au"}}, "H|Firma|Postfach 9|Au|-|-|"},
        {3, {{"p5", "Alt"}}, "H|Alt|-||-|-|"},
        {2, {{"p5", "Alt"}}, "H|-|-|-|-|-|"},
        {4, {{"p5", "Alt"}}, "H|-|-|-|-|-|"},
    };
    for (const auto& [art, values, expected] : cases) {
        const auto namensart = static_cast<Namensart>(art);
        EXPECT_EQ(sender(values,
                         [&](SimplyTypedMap& target) {
                             basis.exportAbsender(state, configuration, target, 2, "H", namensart, "p", gruppen);
                         }),
                  expected);
    }
}

TEST_F(Senders, FromTheDataSupplier) {
    const auto lieferant = [this](SimplyTypedMap& target) {
        BaseFixation2::exportAbsenderDatenLieferant(state, configuration, target, 2, "H",
                                                    {"n", "str", "plz", "ort", "tel", "mail"});
    };
    EXPECT_EQ(
        sender({{"n", "Alt"}, {"str", "Weg 1"}, {"plz", "1"}, {"ort", "Au"}, {"tel", "5"}, {"mail", "m"}}, lieferant),
        "H|Alt|Weg 1|1 Au|Tel. 5|Mail m|");
    // Missing name and street become empty texts, but telephone and e-mail stay unset, even if the
    // telephone field exists with an empty value.
    EXPECT_EQ(sender({{"ort", "Au"}, {"tel", ""}}, lieferant), "H|||Au|-|-|");
    removeService();
    // Here the missing service leads to a log line and an untouched target, not to an exception as
    // with exportOperatingMode().
    EXPECT_EQ(sender({}, lieferant), "-|-|-|-|-|-|");
    EXPECT_EQ(host.takeLog(), Lines{"4 Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!"});
}

}  // namespace
}  // namespace zorv::print2::businesslogic
