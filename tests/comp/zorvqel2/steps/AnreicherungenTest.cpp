/*
 * Tests the steps that add data to a request before it is processed further: the random
 * TeleNummer, the fields copied from the Rueckuebermittlung, and the recipient derived from the
 * first block. Each test fills the block, master data or request of the shared StepTest fixture,
 * runs one step and compares what the step left behind in them. Cases that need a clean block call
 * process with one of their own, because run works on the fixture's block.
 */
#include "comp/zorvqel2/steps/Anreicherungen.h"

#include <map>

#include "comp/zorvqel2/steps/StepTest.h"
#include "support/TestForm.h"
#include "support/Thrown.h"

namespace zorv::qel2 {
namespace {

using enum ReturnCode;
using Anreichern = StepTest;

TEST_F(Anreichern, DrawsATeleNummerWithoutTheExcludedTexts) {
    // These 24 one-character exclusions leave Q to Z. The letter O and the digit 0 are not
    // excluded here, yet the test below does not accept them either.
    for (const char letter : std::string("123456789ABCDEFGHIJKLMNP"))
        stammdaten.telenummerAusschluesse.emplace(1, letter);
    std::set<std::string> drawn;
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(run(AnreichernTeleNummer()), ok);
        const std::string& nummer = daten.getTeleNummer();
        EXPECT_TRUE(nummer.size() == 3 && nummer.find_first_not_of("QRSTUVWXYZ") == std::string::npos) << nummer;
        EXPECT_EQ(result.getTelenummer(), nummer);
        drawn.insert(nummer);
    }
    // The draw is random, so the test asks only that 20 draws do not all give the same number.
    EXPECT_GT(drawn.size(), 1U);
}

TEST_F(Anreichern, CopiesTheRueckuebermittlungIntoFields) {
    using Felder = std::map<std::string, std::string>;
    const std::string a(999, 'a');
    const std::string b(999, 'b');
    // Version 1 gets only 0100070, even with "ja". The spelling "Ja" is neither "ja" nor "nein",
    // so 0100076 is left out. The key is cut after every 999 characters, but the third field takes
    // all the rest: of the 2998 characters in the last case, 0100073 and 0100074 get 999 each and
    // 0100075 gets 1000.
    const struct {
        std::string version, bescheid, art, adresse, schluessel;
        Felder felder;
    } cases[] = {
        {"1", "ja", "", "", "", {{"0100070", ""}}},
        {"2", "Ja", "", "", a, {{"0100070", ""}, {"0100073", a}}},
        {"2", "nein", "", "", "", {{"0100070", ""}, {"0100076", "2"}}},
        {"2",
         "ja",
         " Art",
         "Adresse",
         a + b + a + "c",
         {{"0100070", ""},
          {"0100071", " Art"},
          {"0100072", "Adresse"},
          {"0100073", a},
          {"0100074", b},
          {"0100075", a + "c"},
          {"0100076", "1"}}},
    };
    for (const auto& c : cases) {
        QELErklDaten block;
        block.setVersion(c.version);
        block.setBescheid(c.bescheid);
        block.setArtRueckuebermittlung(c.art);
        block.setAdresseRueckuebermittlung(c.adresse);
        block.setSchluesselRueckuebermittlung(c.schluessel);
        EXPECT_EQ(AnreichernESt1A(test::testForm()).process(parameter, block, context, result), ok);
        Felder felder;
        for (const auto& [name, feld] : block.getFelder()) {
            // The path is cut off the name, and only the first value of a field is compared.
            felder.emplace(getFeldname(name), feld.werte.begin()->second);
        }
        EXPECT_EQ(felder, c.felder) << "case " << &c - cases;
    }
    // The cases above had no TeleNummer, which is why 0100070 was there but empty. With one set,
    // the field carries it.
    daten.setTeleNummer("ABC");
    run(AnreichernESt1A(test::testForm()));
    EXPECT_EQ(daten.getWert(QELIdentifier("/ESt1A/Angaben/0100070")), "ABC");
}

TEST_F(Anreichern, FailsForAFormWithoutThoseFields) {
    using namespace tabrelrules_30_0;
    // Metadata without a single field makes the lookup of the first target field fail. The message
    // of the inner error is appended to that of the outer one.
    const MetaDatenartVZApp leer(DatenartBeschreibung{.vz = 2017}, {}, {}, {});
    EXPECT_EQ(thrownBy([&] { run(AnreichernESt1A(leer)); }),
              "Es liegen keine entsprechenden Meta-Informationen zum Feld \"0100070\" vor: "
              "Meta-Informationen zum Feld \"0100070\" koennen nicht geladen werden");
}

TEST_F(Anreichern, NamesAStateAsTheRecipient) {
    // The step needs a block to read the recipient from, and none has been set yet.
    EXPECT_EQ(run(AnreichernEmpfaenger()), internalError);
    EXPECT_EQ(host.log, Lines{"4 Es liegen keine Nutzdaten vor"});
    EXPECT_EQ(AnreichernEmpfaenger::anreichern(request, "F", "", stammdaten), invalidRecipient);
    // Neither refusal has set a kind of recipient.
    EXPECT_EQ(parameter.empfaengerArt, "");

    // For "F" the first two digits of the office number choose the state, so 9198 gives Land 91,
    // and a text without a leading number gives Land 0. With the other identifiers the trimmed
    // text is taken as it is. The kind is "L" in all cases, also where the block says "F".
    const struct {
        std::string id, text, empfaenger;
    } cases[] = {{"F", "9198", "Land 91"},
                 {"F", "x1", "Land 0"},
                 {"F", "", "Land 0"},
                 {"L", "09", "09"},
                 // Read as the check reads them: a header written over several lines surrounds both with blanks.
                 {" F\n", "\n   7342\n", "Land 73"},
                 {"X", " 09\t", "09"}};
    for (const auto& [id, text, empfaenger] : cases) {
        QELDaten& block = setBlocks({"T"}).getNutzdatenblock(0);
        block.setEmpfaengerId(id);
        block.setEmpfaenger(text);
        EXPECT_EQ(run(AnreichernEmpfaenger()), ok);
        EXPECT_EQ(parameter.empfaenger, empfaenger);
        EXPECT_EQ(parameter.empfaengerArt, "L");
    }
}

}  // namespace
}  // namespace zorv::qel2
