/*
 * Tests how a ProcessingResult becomes the XML answer and how it is read back from one. The tests
 * put errors, hints or success details into the fixture's result, set in the parameters and host
 * settings what is wanted, and look at the document that toXml produces. Entries make the round
 * trip through the constructor that takes a document, which must give back equal texts or throw an
 * XmlError.
 */
#include "comp/zorvqel2/steps/StepTest.h"
#include "util/Latin9.h"
#include "util/Strings.h"

namespace zorv::qel2 {
namespace {

class Result : public StepTest {
protected:
    std::string toXml() { return ProcessingResult::toXml(&host, parameter, result); }

    /// What the root element holds, without indentation.
    std::string body() {
        // Indentation and line ends go first, so expectations can be written as one string. Texts
        // that contain such characters themselves would be changed as well.
        const std::string xml = util::removeChars(toXml(), "\r\n\t");
        const std::string_view start =
            R"(<?xml version="1.0" encoding="ISO-8859-15"?>)"
            R"(<ZorvBearbeiteVorgang xmlns="https://zorv.example/ZorvXML/1.0/ZorvBearbeiteVorgang">)";
        EXPECT_TRUE(xml.starts_with(start)) << xml;
        return util::before(util::dropLeft(xml, start.size()), "</ZorvBearbeiteVorgang>");
    }
};

// Removes all occurrences and divides the lost length by that of the search text: 18 characters
// lost for the 9 of "<Hinweis>" are 2 hits. The search text must not be empty, or this divides by
// zero.
int count(std::string_view text, std::string_view search) {
    return static_cast<int>((text.size() - util::replaceAll(text, search, "").size()) / search.size());
}

TEST_F(Result, WritesTheTextsOfEachEntryInOrderAndLeavesOutEmptyOnes) {
    result.addFehlerEintrag({"1", "2", "3", "4", "5", "6", "7", "8", "<9>"});
    // Added between two errors but written behind both, because all errors precede the hints.
    result.addHinweisEintrag({.fachlicheFehlerId = "H"});
    // An empty ticket given here is written as "-", whereas the hint above, added as a finished
    // entry, simply has no ticket element.
    result.addFehlerAusTextkatalog("", Meldungsnummer::versionLeer, context);
    EXPECT_EQ(body(),
              "<FehlerRegelpruefung><Nutzdatenticket>1</Nutzdatenticket><Feldidentifikator>2</Feldidentifikator>"
              "<Mehrfachzeilenindex>3</Mehrfachzeilenindex><LfdNrVordruck>4</LfdNrVordruck>"
              "<Untersachbereich>5</Untersachbereich><PrivateKennnummer>6</PrivateKennnummer><RegelName>7</RegelName>"
              "<FachlicheFehlerId>8</FachlicheFehlerId><Text>&lt;9&gt;</Text></FehlerRegelpruefung>"
              "<FehlerRegelpruefung><Nutzdatenticket>-</Nutzdatenticket><FachlicheFehlerId>10421</FachlicheFehlerId>"
              "<Text>Meldung 10421</Text></FehlerRegelpruefung>"
              "<Hinweis><FachlicheHinweisId>H</FachlicheHinweisId></Hinweis>");
}

TEST_F(Result, WritesWhatIsWantedUpToTheCapsAndNoSuccessBesideWantedErrors) {
    // Without a setting, or with a negative one, at most 20 entries of a kind are written; 22
    // raises the cap and 0 writes none. Errors held back by a cap of 0 still prevent a success.
    // Unwanted errors prevent it while hints are wanted and present, but not when hints are
    // unwanted too. In the last case there are no errors and the cap hides both hints, so the
    // success appears.
    const struct {
        int fehler, hinweise;
        bool fehlerWanted, hinweiseWanted;
        std::optional<int> maxFehler, maxHinweise;
        std::array<int, 3> written;  // errors, hints, successes
    } cases[] = {
        {25, 25, true, true, {}, {}, {20, 20, 0}}, {25, 25, true, true, -1, 22, {20, 22, 0}},
        {3, 0, true, true, 0, {}, {0, 0, 0}},      {3, 2, false, true, {}, {}, {0, 2, 0}},
        {3, 2, false, false, {}, {}, {0, 0, 1}},   {0, 2, true, true, 0, 0, {0, 0, 1}},
    };
    for (const auto& c : cases) {
        result = ProcessingResult();
        for (int i = 0; i < c.fehler; ++i) result.addFehler("T", i, "");
        for (int i = 0; i < c.hinweise; ++i) result.addHinweisEintrag({"T"});
        parameter.fehlerGewuenscht = c.fehlerWanted;
        parameter.hinweiseGewuenscht = c.hinweiseWanted;
        // emplace does not overwrite an existing entry, so the caps of the previous case have to
        // be removed first.
        host.intSettings.clear();
        if (c.maxFehler) host.intSettings.emplace(setting::maxFehler, *c.maxFehler);
        if (c.maxHinweise) host.intSettings.emplace(setting::maxHinweise, *c.maxHinweise);
        const std::string xml = toXml();
        // The search text "<Erfolg" is left open so that it matches both the empty element and one
        // with content.
        EXPECT_EQ((std::array{count(xml, "<FehlerRegelpruefung>"), count(xml, "<Hinweis>"), count(xml, "<Erfolg")}),
                  c.written)
            << "case " << &c - cases;
    }
}

TEST_F(Result, ShowsSuccessDetailsOnlyOnRequest) {
    // The document must also be written when the host has no settings to offer.
    host.absent = {FactoryId::settings};
    parameter.ordnungsbegriffGewuenscht = false;
    EXPECT_EQ(body(), "<Erfolg/>");
    result.setTelenummer("ABC");
    EXPECT_EQ(body(), "<Erfolg><Telenummer>ABC</Telenummer></Erfolg>");
    parameter.telenummerGewuenscht = false;
    EXPECT_EQ(body(), "<Erfolg/>");
    // telenummerGewuenscht is still false, yet the Telenummer returns: whoever asks for the
    // Ordnungsbegriff gets both.
    parameter.ordnungsbegriffGewuenscht = true;
    result.setOrdnungsbegriff("O");
    EXPECT_EQ(body(), "<Erfolg><Telenummer>ABC</Telenummer><Ordnungsbegriff>O</Ordnungsbegriff></Erfolg>");
}

TEST_F(Result, TakesOverTheEntriesOfAnEarlierDocument) {
    // The text has blanks at both ends, characters that XML must escape, and characters outside
    // ASCII. All of them have to survive writing and reading.
    const ErgebnisEintrag voll{"1", "2", "3", "4", "5", "6", "7", "8", std::string(" Größe <5 €> & "_l9)};
    // The fields left empty here are not written, and they must come back as empty texts.
    const ErgebnisEintrag knapp{.nutzdatenticket = "T", .text = "x"};
    for (const auto& eintrag : {knapp, voll}) result.addFehlerEintrag(eintrag);
    result.addHinweisEintrag(voll);

    const ProcessingResult next(toXml());
    ASSERT_EQ(next.getFehlerAnzahl(), 2U);
    EXPECT_EQ(textsOf(next.getFehler(0)), textsOf(knapp));
    EXPECT_EQ(textsOf(next.getFehler(1)), textsOf(voll));
    EXPECT_EQ(textsOf(next.getHinweis(0)), textsOf(voll));
    EXPECT_THROW(next.getHinweis(1), std::out_of_range);
}

TEST_F(Result, RefusesAnEarlierDocumentThatItCannotRead) {
    // The causes in turn: a root element that is not closed, an encoding other than ISO-8859-15, a
    // character that this encoding does not have, and a namespace with a character beyond the
    // 16-bit range. Each ends in the same exception and a single message.
    for (
        const char* response :
        {"<ZorvBearbeiteVorgang>", "<?xml version='1.0' encoding='UTF-8'?><ZorvBearbeiteVorgang/>",
         "<?xml version='1.0' encoding='ISO-8859-15'?><ZorvBearbeiteVorgang><Hinweis><Text>&#446;</Text></Hinweis></ZorvBearbeiteVorgang>",
         "<?xml version='1.0' encoding='ISO-8859-15'?><ZorvBearbeiteVorgang xmlns='&#x10000;'/>"}) {
        EXPECT_THROW(ProcessingResult{response}, XmlError) << response;
        EXPECT_EQ(host.takeLog(), Lines{"4 Fehler beim Einlesen des Ergebnis-XML-Dokuments"});
    }
}

}  // namespace
}  // namespace zorv::qel2
