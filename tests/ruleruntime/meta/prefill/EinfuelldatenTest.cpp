/*
 * Drives the prefill queries of a source model and its target model through getWertParams, where
 * arguments and answers travel as boost::any. The fixture holds one TestQuelle, to which a test
 * adds the rules it needs, and one error sink that gathers over all calls within a test. The tests
 * cover what the source model borrows, which target fields are needed, the takeover within one
 * model, and the texts thrown for wrong parameters.
 */
#include "ruleruntime/meta/prefill/Einfuelldaten.h"

#include <optional>

#include <gtest/gtest.h>

#include "ruleruntime/meta/prefill/TestQuelle.h"
#include "support/RecordingErgebnis.h"
#include "support/SampleStammdaten.h"

namespace tabrelrules_30_0 {
namespace {

class Prefill : public testing::Test {
protected:
    // Keeps two kinds of "nothing" apart: std::nullopt for an empty answer, when no rule has a
    // source in the data, and an empty list when the data is found wrong. The reference from
    // any_cast points into the local answer, so the texts are built before the return.
    std::optional<Texts> neededTargets(const Texts& entries) {
        const DatenImpl daten = datenOf(entries);
        const boost::any answer =
            quelle.modell.getWertParams(KEY_ZuordnungBenoetigteZielFelder, {static_cast<const IDaten*>(&daten), sink});
        if (answer.empty()) return std::nullopt;
        return textsOf(boost::any_cast<const IdentifierMenge&>(answer));
    }

    TestQuelle quelle;
    RecordingErgebnis ergebnis;
    // Declared with the interface type because boost::any is unpacked by its exact type: a stored
    // RecordingErgebnis* would not match a cast to IErgebnis*. The same holds for stammdaten
    // below.
    IErgebnis* sink = &ergebnis;
    SampleStammdaten sample;
    IDefdatenSteuernummer* stammdaten = &sample;
    IdentifierMap rejected;
};

TEST_F(Prefill, SourceModelTakesWhatItLacksFromItsTarget) {
    EXPECT_EQ(leseText(quelle.modell, KEY_VZ), "2016");
    // The source description leaves its application out, so "app" can come only from the target,
    // while the year 2016 above is its own.
    EXPECT_EQ(leseText(quelle.modell, KEY_Anwendung), "app");
    EXPECT_EQ(leseWert<const IMetaDatenartVZApp*>(quelle.modell, KEY_ZielDatenart), &quelle.ziel);
    EXPECT_EQ(textsOf(leseWert<IdentifierMenge>(quelle.modell, KEY_ZuordnungReferenzierteQuellfelder)),
              (Texts{"/Q/Lohn[1,1]", "/Q/Vor[2,1]"}));
    EXPECT_FALSE(leseWert<bool>(quelle.modell, KEY_Feldnamen_Eindeutig));
    // TestQuelle gives the source model no containers, and those of the target are not lent to it.
    EXPECT_TRUE(quelle.modell.getWert(KEY_ContainerListe).empty());
    EXPECT_TRUE(quelle.modell.getValidierung().istGeskModus());
}

TEST_F(Prefill, NamesTheTargetsOfTheRulesThatApplyToValidData) {
    // Both rules get an empty map of variants and still name their targets, so this query does not
    // depend on which variants apply.
    quelle.add({.quellEinheiten = {{leseIdentifierListe("/Q/Vor[1,1]")}},
                .benoetigteZielfelder = leseIdentifierListe("name[1,1]"),
                .weitereZielfelder = leseIdentifierListe("euro[1,1]")},
               {});
    quelle.add({.quellEinheiten = {{leseIdentifierListe("/Q/Nach[1,1]")}},
                .benoetigteZielfelder = leseIdentifierListe("name[1,1];name[2,1]")},
               {});

    EXPECT_EQ(neededTargets({"/Q/Vor[7,1]=Eva"}), (Texts{"euro[1,1]", "name[1,1]"}));
    // The value "test" makes the validator report an error, but the rule still counts and nothing
    // reaches the sink. name[1,1] is needed by both rules and appears once.
    EXPECT_EQ(neededTargets({"/Q/Vor[1,1]=test", "/Q/Nach[1,1]=Roth"}), (Texts{"euro[1,1]", "name[1,1]", "name[2,1]"}));
    EXPECT_EQ(neededTargets({"/Q/Lohn[1,1]=1,00"}), std::nullopt);
    EXPECT_TRUE(ergebnis.errors.empty());

    // Invalid data gives an empty list rather than std::nullopt, and its error is passed on. The
    // count of 1 relies on the sink having been empty before.
    EXPECT_EQ(neededTargets({"/Q/Vor[1,1]=falsch"}), Texts());
    EXPECT_EQ(ergebnis.errors.size(), 1U);
}

TEST_F(Prefill, TakesOverWhatFitsAndKeepsTheRestBeyondTheData) {
    // Each entry breaks one rule: a missing, surplus or too large index, an index of 0, a wrong
    // tax number, a value that is no number, or an unknown field. The list is compared in sequence
    // with the rejected entries, so a new one has to stand where entriesOf puts it.
    const Texts unfit = {"/U/StNr[1,1]=7101012345677",
                         "/U/StNr[1][1,1]=7101012345678",
                         "/U/StNr[3][1,1]=7101012345677",
                         "/Z/Euro[0,1]=1",
                         "/Z/Euro[1]=1",
                         "/Z/Euro[1,1]=x",
                         "/Z/Euro[1,1,1]=1",
                         "/Z/Euro[1,2]=1",
                         "/Z/Euro[10,1]=1",
                         "/Z/Euro[1][1,1]=1",
                         "/Z/Fehlt[1,1]=1"};
    Texts entries = unfit;
    // These two sit exactly on the limits of zielContainer, 2 for /U and 9 for /Z, and are taken
    // over; the entries with 3 and 10 above are not.
    entries.insert(entries.end(), {"/U/StNr[2][1,1]=7101012345677", "/Z/Euro[9,1]=12"});
    auto daten = std::make_unique<DatenImpl>(datenOf(entries));

    const boost::any answer = quelle.ziel.getWertParams(KEY_DatenuebernahmeInnerhalbVonVZ,
                                                        {static_cast<IDaten*>(daten.get()), stammdaten, &rejected});
    // The data is destroyed before the answer and the rejected entries are read, so both must own
    // their identifiers and values instead of pointing into it.
    daten.reset();

    // Each accepted value forms a list of its own, with the same field as source and target.
    EXPECT_EQ(linesOf(answer),
              (Texts{"1: /U/StNr[2][1,1] -> /U/StNr[2][1,1]=7101012345677", "", "1: /Z/Euro[9,1] -> /Z/Euro[9,1]=12"}));
    EXPECT_EQ(entriesOf(rejected), unfit);
}

TEST_F(Prefill, SaysWhatIsWrongWithTheParameters) {
    DatenImpl leer;
    IDaten* daten = &leer;
    const boost::any none;
    const IdentifierMap map;
    // The rows also fix the order of the checks: first the number of parameters, then empty ones,
    // then types. {1, none} shows this, for the complaint is about the empty second parameter
    // although the first has the wrong type. A map in place of a pointer to one, or a pointer to a
    // const map, counts as a wrong type, and so does a null pointer in the last row.
    const struct {
        std::string_view key;
        MetaParameter parameter;
        std::string_view message;
    } cases[] = {
        {KEY_ZuordnungEinfuelldaten, {map}, "Anzahl der zusätzlich zum Schlüssel übergebenen Parameter muss 2 sein"_l9},
        {KEY_ZuordnungEinfuelldaten,
         {none, none},
         "Der erste zusätzlich zum Schlüssel übergebene Parameter muss die Quellfelder enthalten und darf nicht empty sein."_l9},
        {KEY_ZuordnungEinfuelldaten,
         {1, none},
         "Der zweite zusätzlich zum Schlüssel übergebene Parameter muss die Zielfelder enthalten und darf nicht empty sein."_l9},
        {KEY_ZuordnungEinfuelldaten,
         {map, &rejected},
         "Die zusätzlich zum Schlüssel übergebenen Parameter müssen vom Typ std::map<PIIdentifier, std::string> sein."_l9},
        {KEY_ZuordnungBenoetigteZielFelder,
         {daten},
         "Anzahl der zusätzlich zum Schlüssel übergebenen Parameter muss zwei oder drei sein."_l9},
        {KEY_ZuordnungBenoetigteZielFelder,
         {1, none},
         "Der zweite zusätzlich zum Schlüssel übergebene Parameter muss eine Instanz von IErgebnis enthalten und darf nicht null sein."_l9},
        {KEY_ZuordnungBenoetigteZielFelder,
         {1, 1},
         "Der erste zusätzlich zum Schlüssel übergebene Parameter muss vom Typ IDaten* sein."_l9},
        {KEY_ZuordnungBenoetigteZielFelder,
         {daten, 1},
         "Der zweite zusätzlich zum Schlüssel übergebene Parameter muss vom Typ IErgebnis* sein."_l9},
        {KEY_ZuordnungBenoetigteZielFelder,
         {daten, sink, 1},
         "Der dritte zusätzlich zum Schlüssel übergebene Parameter muss vom Typ const ILogger* sein."_l9},
        {KEY_EinfuelldatenAusVorjahr,
         {daten},
         "Anzahl der zusätzlich zum Schlüssel übergebenen Parameter muss 4 sein"_l9},
        {KEY_EinfuelldatenAusVorjahr,
         {1, 1, 1, none},
         "Die zum Schlüssel übergebenen Parameter dürfen nicht null sein."_l9},
        {KEY_EinfuelldatenAusVorjahr,
         {daten, map, stammdaten, &rejected},
         "Der zweite zusätzlich zum Schlüssel übergebene Parameter muss vom Typ std::map<PIIdentifier, std::string>* sein."_l9},
        {KEY_EinfuelldatenAusVorjahr,
         {daten, &rejected, 1, 1},
         "Der dritte zusätzlich zum Schlüssel übergebene Parameter muss vom Typ IDefdatenSteuernummer* sein."_l9},
        {KEY_EinfuelldatenAusVorjahr,
         {daten, &rejected, stammdaten, &map},
         "Der vierte zusätzlich zum Schlüssel übergebene Parameter muss vom Typ std::map<PIIdentifier, std::string>* sein."_l9},
        {KEY_DatenuebernahmeInnerhalbVonVZ,
         {daten},
         "Anzahl der zusätzlich zum Schlüssel übergebenen Parameter muss 3 sein."_l9},
        {KEY_DatenuebernahmeInnerhalbVonVZ,
         {daten, 1, 1},
         "Der zweite zusätzlich zum Schlüssel übergebene Parameter muss vom Typ IDefdatenSteuernummer sein."_l9},
        {KEY_DatenuebernahmeInnerhalbVonVZ,
         {daten, stammdaten, static_cast<IdentifierMap*>(nullptr)},
         "Der dritte zusätzlich zum Schlüssel übergebene Parameter muss vom Typ std::map<PIIdentifier, std::string>* sein."_l9}};
    // No rule has been added to quelle, so the parameters are refused before rules matter.
    for (const auto& c : cases)
        EXPECT_EQ(thrownBy([&] { quelle.modell.getWertParams(c.key, c.parameter); }), c.message) << c.key;
}

}  // namespace
}  // namespace tabrelrules_30_0
