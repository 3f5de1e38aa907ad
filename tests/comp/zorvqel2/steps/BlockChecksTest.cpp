#include "comp/zorvqel2/steps/BlockChecks.h"

#include "comp/zorvqel2/steps/RueckuebermittlungChecks.h"
#include "comp/zorvqel2/steps/StepTest.h"
#include "comp/zorvqel2/steps/TextChecks.h"
#include "support/TestForm.h"
#include "util/Latin9.h"

namespace zorv::qel2 {
namespace {

using enum ReturnCode;
using BlockChecks = StepTest;

// Fits checks whose findings all lead to the same code. Tests in which a check can end with
// another code list it per case.
ReturnCode codeFor(const Lines& fehlerIds) {
    return fehlerIds.empty() ? ok : plausibilityErrors;
}

TEST_F(BlockChecks, JudgeVersionAndCopyright) {
    const struct {
        std::string version;
        std::string copyright;
        Lines ids;
        Lines log;
    } cases[] = {
        {" 2 ", std::string(50, 'x'), {}, {}},
        {"3", " ", {"10432", "6"}, {"4 \"VersionsnummerDatensatz\" ist nicht 2", "4 \"Copyright\" ist leer"}},
        {"",
         "x",
         {"10421", "10432"},
         {"4 \"VersionsnummerDatensatz\" ist leer", "4 \"VersionsnummerDatensatz\" ist nicht 2"}},
        {"2",
         std::string(50, 'x') + '\n',
         {"10411", "ZeichenNichtImZeichensatz"},
         {"4 Die Laenge von \"Copyright\" ist nicht kleiner als oder gleich 50",
          "4 \"Copyright\" enthaelt ungueltige Zeichen"}},
    };
    daten.setNutzdatenTicket("T");
    // With "nein" the values of the Rueckuebermittlung may stay empty, so they add no errors to
    // the cases.
    daten.setBescheid("nein");
    for (const auto& [version, copyright, ids, log] : cases) {
        daten.setVersion(version);
        daten.setCopyright(copyright);
        EXPECT_EQ(run(CheckVorsatz(test::testForm())), codeFor(ids)) << version;
        EXPECT_EQ(fehlerIds(), ids);
        EXPECT_EQ(host.takeLog(), log);
    }
    // The result still holds the errors of the last case. The one from the text catalogue carries
    // only ticket, id and text, while the one for the character set also names the field and the
    // rule.
    EXPECT_EQ(textsOf(result.getFehler(0)), (Lines{"T", "", "", "", "", "", "", "10411", "Meldung 10411"}));
    EXPECT_EQ(textsOf(result.getFehler(1)),
              (Lines{"T", "Copyright", "", "", "", "", "formalePruefung", "ZeichenNichtImZeichensatz",
                     std::string("Das Feld '$Copyright$' enthält ein oder mehrere ungültige Zeichen."_l9)}));
}

TEST_F(BlockChecks, CompareALengthByEachRelation) {
    // holdsForLengths lists those of the lengths 0, 1 and 2 that pass against the limit 1. For
    // example "12" means that one and two characters are accepted and the empty text is not.
    const struct {
        Relation relation;
        std::string holdsForLengths;
    } cases[] = {{Relation::kleiner, "0"},         {Relation::kleinerGleich, "01"}, {Relation::gleich, "1"},
                 {Relation::groesserGleich, "12"}, {Relation::groesser, "2"},       {Relation::ungleich, "02"}};
    const auto check = [this](Relation relation) {
        return run(CheckSize("", &QELErklDaten::getCopyright, relation, 1, {}));
    };
    for (const auto& [relation, expected] : cases) {
        std::string lengths;
        for (const std::string text : {"", "x", "xx"}) {
            daten.setCopyright(text);
            if (check(relation) == ok) lengths += std::to_string(text.size());
        }
        EXPECT_EQ(lengths, expected);
    }
    // A value that is none of the six relations must throw instead of counting as passed or
    // failed.
    EXPECT_THROW(check(Relation{6}), std::runtime_error);
}

TEST_F(BlockChecks, JudgeTheValuesOfTheRueckuebermittlungTogether) {
    // A key of 2997 and an address of 290 characters are accepted; one more of either is an error,
    // even if it is all blanks. The art is measured with its blanks too: " INTERNET " has 10
    // characters and passes, "  INTERNET " has 11 and fails. "PK" is accepted only for the
    // hersteller 00200. A version other than 2 brings just its own error, since the remaining
    // values are then not judged. With "send-NoSig" and "ja" a key is required, and a blank does
    // not count as one.
    const struct {
        Lines ids;
        std::string bescheid;
        std::string art;
        std::string schluessel;
        std::string adresse;
        std::string vorgang = "send-Auth";
        std::string hersteller = "12345";
        std::string version = "2";
    } cases[] = {
        {{}, " nein ", " ", " ", ""},
        {{}, "ja", " INTERNET ", std::string(2997, 'x'), std::string(290, 'x')},
        {{}, "ja", "PK", "", "", "send-Auth", "00200"},
        {{"10150"}, "ja", "PK"},
        {{"10150"}, "ja", ""},
        {{"10151", "10152"}, ""},
        {{"10432"}, "", "", "", "", "send-Auth", "12345", "1"},
        {{"10152", "10150"}, "Ja", "INTERNET"},
        {{"10412", "10150"}, "ja", "  INTERNET "},
        {{"10153"}, "ja", "INTERNET", " ", "", "send-NoSig"},
        {{}, "ja", "INTERNET", "Zm9vYmFy", "", "send-NoSig"},
        {{}, "nein", "", "", "", "send-NoSig"},
        {{"10413", "10155", "10414", "10158"}, "nein", "", std::string(2998, ' '), std::string(291, ' ')},
        {{"ZeichenNichtImZeichensatz"}, "ja", "INTERNET", "", "a\tb"},
    };
    // The keys in the table are made up. Without a key checker their content cannot decide a case.
    host.absent = {FactoryId::publicKeyChecker};
    daten.setCopyright("x");
    for (const auto& c : cases) {
        daten.setVersion(c.version);
        daten.setBescheid(c.bescheid);
        daten.setArtRueckuebermittlung(c.art);
        daten.setSchluesselRueckuebermittlung(c.schluessel);
        daten.setAdresseRueckuebermittlung(c.adresse);
        parameter.vorgang = c.vorgang;
        parameter.herstellerId = c.hersteller;
        EXPECT_EQ(run(CheckVorsatz(test::testForm())), codeFor(c.ids)) << "case " << &c - cases;
        EXPECT_EQ(fehlerIds(), c.ids) << "case " << &c - cases;
    }
}

TEST_F(BlockChecks, HaveTheHostJudgeTheKeyOfTheRueckuebermittlung) {
    // A key of exactly five digits is looked up as a hersteller id, and "123456" with its six
    // digits already goes to the key checker. For such an id the hersteller of the request must be
    // known to the host as well: "12345" fails when the request says 54321. A missing key checker
    // costs only a warning, whereas a missing hersteller lookup refuses the key. With "nein" the
    // key is not judged at all.
    const struct {
        std::string schluessel;
        ReturnCode code;
        std::string levels;
        std::set<FactoryId> absent;
        std::string hersteller = "11111";
        std::string bescheid = "ja";
    } cases[] = {
        {" Zm9vYmFy\n", ok, ""},
        {"Zm9vYmFz", failed, "4"},
        {"Zm9v!mFy", invalidPublicKey, "4"},
        {"123456", ok, "3", {FactoryId::publicKeyChecker}},
        {"12345", ok, ""},
        {"54321", invalidPublicKey, "4"},
        {"12345", invalidPublicKey, "4", {}, "54321"},
        {"12345", invalidPublicKey, "24", {FactoryId::hersteller}},
        {"54321", ok, "", {}, "", "nein"},
    };
    // The messages at info level have to reach the log too, or the 2 in the expected "24" would be
    // missing.
    host.logLevel = LogLevel::info;
    host.validKey = "foobar";
    host.validHerstellerIds = {"11111", "12345"};
    for (const auto& c : cases) {
        daten.setBescheid(c.bescheid);
        daten.setSchluesselRueckuebermittlung(c.schluessel);
        parameter.herstellerId = c.hersteller;
        host.absent = c.absent;
        EXPECT_EQ(run(CheckSchluesselRueckuebermittlung()), c.code) << "case " << &c - cases;
        std::string levels;
        // Each log line begins with the digit of its level, so "24" stands for an info message
        // followed by an error.
        for (const std::string& line : host.takeLog()) levels += line.front();
        EXPECT_EQ(levels, c.levels) << "case " << &c - cases;
    }
}

TEST_F(BlockChecks, ReportEachFieldWithAnUnreadableUsb) {
    EXPECT_EQ(run(CheckNotParsableUntersachbereiche()), ok);
    const QELIdentifier key("/Erstes/Teil/101", {2, 3});
    daten.setNutzdatenTicket("T");
    daten.setPrivateKennnummer(key, "meins");
    // The second text looks like a placeholder. It has to appear unchanged both in the entry and
    // within the message.
    for (const char* usb : {"x", "%1"}) daten.addNotParsableUntersachbereich(key, usb);
    EXPECT_EQ(run(CheckNotParsableUntersachbereiche()), plausibilityErrors);
    EXPECT_EQ(textsOf(result.getFehler(1)),
              (Lines{"T", "101", "3", "2", "%1", "meins", "formalePruefung", "keinUsbAngegeben",
                     std::string("Für das Feld '$101/2.3@%1$' wurde kein oder ein ungültiger USB angegeben."_l9)}));
}

TEST_F(BlockChecks, RefuseABlockThatIsNoDeclaration) {
    // The base class is not enough for these checks. They are called directly because run would
    // pass the fixture's own block.
    QELDaten fremd("");
    EXPECT_EQ(CheckVorsatz(test::testForm()).process(parameter, fremd, context, result), internalError);
    EXPECT_EQ(CheckNotParsableUntersachbereiche().process(parameter, fremd, context, result), internalError);
}

TEST_F(BlockChecks, WantTheTaxOfficeOfTheTaxNumberAsRecipient) {
    // With "F" and "S" the office number must equal the first four digits of the tax number: 7101
    // fits 7101012345678 but not 7102012345678. With "O" there is no such comparison, and without
    // an identifier there is none either. invalidRecipient can come without an entry, as for 71a1,
    // and it outranks plausibilityErrors when entries exist, as in the last case.
    const struct {
        std::string id;
        std::string empfaenger;
        std::string ordNrArt;
        std::string stNr;
        ReturnCode code;
        Lines ids;
    } cases[] = {
        {" F ", " 7101 ", "S", " 7101012345678", ok, {}},
        {"F", "7101", "O", "", ok, {}},
        {"F", "7101", "S", "7102012345678", plausibilityErrors, {"10010"}},
        {"", "7102", "S", "7101012345678", ok, {}},
        {"L", "XA", "S", "", plausibilityErrors, {"10422"}},
        {"F", "7102", "O", "", invalidRecipient, {}},
        {"F", "71a1", "O", "", invalidRecipient, {}},
        {"F", "", "S", "7101012345678", invalidRecipient, {"10422", "10010"}},
    };
    for (const auto& c : cases) {
        daten.setEmpfaengerId(c.id);
        daten.setEmpfaenger(c.empfaenger);
        daten.setOrdNrArt(c.ordNrArt);
        daten.setStNr(c.stNr);
        EXPECT_EQ(run(CheckErklEmpfaenger()), c.code) << "case " << &c - cases;
        EXPECT_EQ(fehlerIds(), c.ids) << "case " << &c - cases;
    }
}

TEST_F(BlockChecks, RefuseInsertedFieldsAfterLookingAtEveryValue) {
    for (const int blatt : {1, 2}) {
        // The first name is known and carries no mark, so it stays silent. The second is unknown
        // and brings one warning per value, two in all for the two sheets.
        for (const char* name : {"/Erstes/Teil/101", "999"}) daten.addWert(QELIdentifier(name, {blatt, 1}), "");
    }
    const std::string unbekannt =
        "3 Unbekanntes Feld \"999\" - Meta-Informationen nicht gefunden, evtl. ist der XML-Datensatz nicht korrekt aufgebaut.";
    EXPECT_EQ(run(CheckEingefuegtKennzeichen(test::testForm())), ok);
    EXPECT_EQ(host.takeLog(), Lines(2, unbekannt));

    Lines expected;
    for (const std::string name : {"/ESt1A/Angaben/0100070", "/ESt1A/Angaben/0100071"}) {
        daten.addWert(QELIdentifier(name), "");
        expected.push_back("4 Nutzdaten enthalten das Feld \"" + name +
                           "\" mit dem Eingefuegt-Kennzeichen \"J\" oder \"P\"");
    }
    // The unknown fields come after the marked ones in the log. Their warnings show that the check
    // goes on to the last value after it has found an error.
    expected.insert(expected.end(), 2, unbekannt);
    EXPECT_EQ(run(CheckEingefuegtKennzeichen(test::testForm())), insertedField);
    EXPECT_EQ(host.log, expected);
}

}  // namespace
}  // namespace zorv::qel2
