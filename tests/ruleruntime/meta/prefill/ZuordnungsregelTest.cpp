/*
 * Checks how mapping rules turn source values into target values: spreading over groups, joining,
 * converting, summing and refusing. Small builders put a rule together, mapped runs it through a
 * TestQuelle, and the result is compared as the lines of linesOf. Most inputs are chosen so that
 * one number or one missing line shows which path was taken. A few tests call the condition, the
 * sum or the conversion directly.
 */
#include "ruleruntime/meta/prefill/Zuordnungsregel.h"

#include <gtest/gtest.h>

#include "ruleruntime/meta/prefill/TestQuelle.h"

namespace tabrelrules_30_0 {
namespace {

using enum Wiederholungsart;

// Lets datenOf parse the entries and copies them over. The identifiers are cloned because daten
// ends with this function while the map lives on.
IdentifierMap mapOf(const Texts& entries) {
    IdentifierMap map;
    const DatenImpl daten = datenOf(entries);
    for (const auto entry = daten.createIterator(); entry->istGueltig(); entry->weiter()) {
        map.emplace(entry->getIdentifier().clone(), entry->getWert());
    }
    return map;
}

QuellEinheit from(std::string_view fields, Wiederholungsart art) {
    return {.vorlagen = leseIdentifierListe(fields), .wiederholungsart = art};
}

// Overwrites the zielfelder of the given entry, so callers set just its other members, such as the
// conversion or the condition.
Zielfeldgruppe to(std::string_view fields, Zielfeldeintrag eintrag = {}) {
    eintrag.zielfelder = leseIdentifierListe(fields);
    return {.eintraege = {eintrag}};
}

ZuordnungsregelBeschreibung lohnAs(Wiederholungsart art) {
    return {.quellEinheiten = {from("/Q/Lohn[1,1]", art)}, .zielGruppenVarianten = {{to("summe[1,1]")}}};
}

ZuordnungsregelBeschreibung lohnTo(const Zielfeldgruppe& ziel) {
    return {.quellEinheiten = {from("/Q/Lohn[1,1]", jeNummer)}, .zielGruppenVarianten = {{ziel}}};
}

const Texts loehne = {"/Q/Lohn[1,1]=10,50", "/Q/Lohn[3,1]=2,25"};

Texts mapped(const TestQuelle& quelle, const Texts& quellwerte, const Texts& zielwerte = {}) {
    return linesOf(quelle.modell.getWertParams(KEY_ZuordnungEinfuelldaten, {mapOf(quellwerte), mapOf(zielwerte)}));
}

// Builds a fresh TestQuelle for each call, so rules of earlier calls cannot interfere. The lines
// are plain strings and outlive it.
Texts mapped(ZuordnungsregelBeschreibung regel, std::map<int, std::vector<int>> varianten, const Texts& quellwerte,
             const Texts& zielwerte = {}) {
    TestQuelle quelle;
    quelle.add(std::move(regel), std::move(varianten));
    return mapped(quelle, quellwerte, zielwerte);
}

TEST(Mapping, SpreadsValuesOverGroupsByRepetitionKind) {
    // All kinds get the same groups 1, 2 and 3 and the same two amounts. jeNummer skips group 2,
    // which has no value, and summe adds 10,50 and 2,25 to 12,75 under the number of the first.
    const std::pair<Wiederholungsart, Texts> cases[] = {
        {ersteNummer, {"1: /Q/Lohn[1,1] -> summe[1,1]=10,50"}},
        {jeNummer, {"1: /Q/Lohn[1,1] -> summe[1,1]=10,50", "3: /Q/Lohn[3,1] -> summe[1,1]=2,25"}},
        {alleGruppen, {"1: /Q/Lohn[1,1] -> summe[1,1]=10,50"}},
        {nurErsteGruppe, {"1: /Q/Lohn[1,1] -> summe[1,1]=10,50"}},
        {summe, {"1: /Q/Lohn[1,1] /Q/Lohn[3,1] -> summe[1,1]=12,75"}}};
    for (const auto& [art, expected] : cases) {
        EXPECT_EQ(mapped(lohnAs(art), {{0, {1, 2, 3}}}, loehne), expected) << static_cast<int>(art);
    }
    EXPECT_EQ(thrownBy([] {
                  mapped(lohnAs(static_cast<Wiederholungsart>(5)), {{0, {1}}}, loehne);
              }),
              "Unbekannte Wiederholungsart 5");
}

TEST(Mapping, TakesTheSmallestNumberOfTheDataForTheFirst) {
    EXPECT_EQ(mapped(lohnAs(ersteNummer), {{0, {5, 3}}}, {"/Q/Lohn[3,1]=1,00", "/Q/Lohn[5,1]=2,00"}),
              Texts{"3: /Q/Lohn[3,1] -> summe[1,1]=1,00"});
}

TEST(Mapping, GivesACommonValueToTheFirstGroupOrToAll) {
    const Texts werte = {"/Q/Lohn[2,1]=2,00", "/Q/Lohn[5,1]=5,00", "/Q/Vor[2,1]=Eva"};
    // Source units and target groups are paired by position: Lohn goes to summe, Vor to name. Both
    // variants are alike, so splitting the numbers between them must not change the result.
    const auto regel = [](Wiederholungsart art, bool inAlle) {
        const std::vector ziele = {to("summe[1,1]"), to("name[1,1]")};
        return ZuordnungsregelBeschreibung{.quellEinheiten = {from("/Q/Lohn[1,1]", jeNummer), from("/Q/Vor[2,1]", art)},
                                           .zielGruppenVarianten = {ziele, ziele},
                                           .wertInAlleGruppen = inAlle};
    };
    const auto with = [](const Texts& last) {
        Texts lines = {"2: /Q/Lohn[2,1] -> summe[1,1]=2,00", "2: /Q/Vor[2,1] -> name[1,1]=Eva",
                       "5: /Q/Lohn[5,1] -> summe[1,1]=5,00"};
        lines.insert(lines.end(), last.begin(), last.end());
        return lines;
    };
    // One variant with both numbers, then a variant for each.
    for (const auto& varianten : {std::map<int, std::vector<int>>{{0, {2, 5}}}, {{0, {5}}, {1, {2}}}}) {
        SCOPED_TRACE(varianten.size());
        // Group 5 gets an entry with an empty value here, the full value with wertInAlleGruppen,
        // and no entry at all with nurErsteGruppe.
        EXPECT_EQ(mapped(regel(alleGruppen, false), varianten, werte), with({"5: /Q/Vor[2,1] -> name[1,1]="}));
        EXPECT_EQ(mapped(regel(alleGruppen, true), varianten, werte), with({"5: /Q/Vor[2,1] -> name[1,1]=Eva"}));
        EXPECT_EQ(mapped(regel(nurErsteGruppe, false), varianten, werte), with({}));
    }
}

TEST(Mapping, JoinsSeveralSourcesAndCutsThemToTheTarget) {
    Zielfeldgruppe ziel = to("name[-1,1];name[-1,-1]");
    ziel.benutzerEntscheidet = true;
    // Both sources stand in one unit and are joined with a space. "Eva Muster" has ten characters
    // and is cut to the eight of kurzerText, "Eva Must". The text "null" counts as no value, so
    // "Roth" stands alone without a leading space.
    EXPECT_EQ(
        mapped({.quellEinheiten = {from("/Q/Vor[1,1];/Q/Nach[1,1]", jeNummer)}, .zielGruppenVarianten = {{ziel}}},
               {{0, {1, 2}}}, {"/Q/Vor[1,1]=Eva", "/Q/Nach[1,1]=Muster", "/Q/Vor[2,1]=null", "/Q/Nach[2,1]=Roth"}),
        (Texts{"1: /Q/Vor[1,1] /Q/Nach[1,1] -> name[4,1] name[4,-1]=Eva Must?",
               "2: /Q/Vor[2,1] /Q/Nach[2,1] -> name[4,1] name[4,-1]=Roth?"}));
}

TEST(Mapping, AppliesTheConditionAndConversionOfATarget) {
    const Konvertierung negiere(Konvertierungsart::RUNDEN_UND_VORZEICHEN_WECHSEL);
    // Rounding turns 10,50 into 11 and 2,25 into 2 before the sign changes. The condition "less
    // than 10" lets only 2,25 through, and the fixed text then replaces it. With fehlerIgnorieren
    // both amounts are dropped, since euro takes no decimals.
    const std::pair<Zielfeldgruppe, Texts> cases[] = {
        {to("euro[1,1]", {.konvertierung = negiere}),
         {"1: /Q/Lohn[1,1] -> euro[1,1]=-11", "3: /Q/Lohn[3,1] -> euro[1,1]=-2"}},
        {to("euro[1,1]", {.konvertierung = negiere, .negativAufNull = true}),
         {"1: /Q/Lohn[1,1] -> euro[1,1]=0", "3: /Q/Lohn[3,1] -> euro[1,1]=0"}},
        {to("name[1,1]",
            {.konvertierung = Konvertierung("klein"), .bedingung = {IfCondition::Operator::kleiner, "10"}}),
         {"3: /Q/Lohn[3,1] -> name[1,1]=klein"}},
        {to("euro[1,1]", {.fehlerIgnorieren = true}), {}},
        {to("summe[-1,1]", {.nurBeiAenderung = true}), {"3: /Q/Lohn[3,1] -> summe[4,1]=2,25"}}};
    for (const auto& [ziel, expected] : cases) {
        // The existing value 10,50 in summe[4,1] matters just for nurBeiAenderung: an equal value
        // is left out, and 2,25 is reported.
        EXPECT_EQ(mapped(lohnTo(ziel), {{0, {1, 3}}}, loehne, {"summe[4,1]=10,50"}), expected);
    }
}

TEST(Mapping, ComparesAConditionAsNumbers) {
    using enum IfCondition::Operator;
    // Each sign string gives the outcome for "keine", "100,00" and "150" in turn against "100".
    // "100,00" equals "100", which a comparison of texts would deny, and "keine" ranks below it.
    const std::pair<IfCondition::Operator, std::string_view> cases[] = {
        {groesser, "--+"}, {groesserGleich, "-++"}, {kleiner, "+--"}, {kleinerGleich, "++-"},
        {gleich, "-+-"},   {ungleich, "+-+"},       {immer, "+++"}};
    for (const auto& [vergleich, expected] : cases) {
        std::string met;
        for (const std::string_view wert : {"keine", "100,00", "150"})
            met += IfCondition{vergleich, "100"}.erfuellt(wert) ? '+' : '-';
        EXPECT_EQ(met, expected) << static_cast<int>(vergleich);
    }
}

TEST(Mapping, MergesJustTheSumsThatShareATarget) {
    // The three summe variants differ in their line, but count as one target and are reported
    // under summe[1,1]. Their amounts are 10,50, 2,25 and 10,50, together 23,25, and the source
    // used twice is named once. rest stays apart although it shares group 1.
    ZuordnungsregelBeschreibung regel{.quellEinheiten = {from("/Q/Lohn[1,1]", summe)},
                                      .zielGruppenVarianten = {{to("rest[1,1]")},
                                                               {to("summe[1,1]")},
                                                               {to("euro[1,1]", {.konvertierung = Konvertierung("7")})},
                                                               {to("summe[2,1]")},
                                                               {to("summe[3,1]")}}};
    EXPECT_EQ(mapped(regel, {{0, {1}}, {1, {1}}, {2, {3}}, {3, {3}}, {4, {1}}}, loehne),
              (Texts{"1: /Q/Lohn[1,1] -> rest[1,1]=10,50", "1: /Q/Lohn[1,1] /Q/Lohn[3,1] -> summe[1,1]=23,25",
                     "3: /Q/Lohn[3,1] -> euro[1,1]=7"}));

    // Each amount fits the five digits of the target and their sum does not, so the format is
    // checked again after merging.
    EXPECT_EQ(thrownBy([&] {
                  mapped(regel, {{1, {1}}, {3, {3}}}, {"/Q/Lohn[1,1]=99999,00", "/Q/Lohn[3,1]=1,00"});
              }),
              "Der Wert '100000,00' ist für das Feld '/Z/Summe' nicht gültig."_l9);
}

TEST(Mapping, RefusesASumThatOverflows) {
    const TestQuelle quelle;
    // Each value fits a signed 64-bit number, but the total of 18000000000000000000 is beyond its
    // limit of about 9.22e18.
    const Texts werte(20, "900000000000000000");
    EXPECT_EQ(thrownBy([&] { summiere(werte, getZuordnungsFeld(quelle.ziel, "euro")); }),
              "Die Summe für das Feld '/Z/Euro' ist zu groß."_l9);
}

TEST(Mapping, CutsNothingForATargetWithoutALength) {
    // A maxLaenge of -1 means no limit, so all ten characters stay, where kurzerText would cut
    // after eight.
    constexpr FeldBeschreibung felder[] = {
        {.name = "frei", .pfad = "/Z/Frei", .format = StringFormat{.maxLaenge = -1}}};
    const MetaDatenartVZApp modell(testDatenart, felder, {}, zielContainer);
    EXPECT_EQ(to("frei[1,1]").eintraege.front().konvertiere({}, modell, modell, "Eva Muster", true), "Eva Muster");
}

TEST(Mapping, AnswersOneListForEachRuleWithResults) {
    TestQuelle quelle;
    // The second rule has no variant to apply, and the third has neither a source value nor a
    // variant 9. Neither leaves an empty list behind, which linesOf would show as an extra blank
    // line.
    quelle.add(lohnTo(to("summe[1,1]")), {{0, {1}}});
    quelle.add(lohnTo(to("euro[1,1]")), {});
    quelle.add({.quellEinheiten = {from("/Q/Vor[1,1]", jeNummer)}}, {{9, {1}}});
    quelle.add(lohnTo(to("rest[1,1]")), {{0, {3}}});
    EXPECT_EQ(mapped(quelle, loehne),
              (Texts{"1: /Q/Lohn[1,1] -> summe[1,1]=10,50", "", "3: /Q/Lohn[3,1] -> rest[1,1]=2,25"}));
}

TEST(Mapping, AnswersNothingWhenARuleFailsInTheMiddle) {
    TestQuelle quelle;
    // The first rule succeeds for both groups and the second for group 1, before 1000 breaks the
    // three digits of euro. The exception then discards those results too.
    quelle.add(lohnTo(to("summe[1,1]")), {{0, {1, 3}}});
    quelle.add(lohnTo(to("euro[1,1]", {.konvertierung = Konvertierung(Konvertierungsart::ABRUNDEN)})), {{0, {1, 3}}});
    EXPECT_EQ(thrownBy([&] {
                  mapped(quelle, {"/Q/Lohn[1,1]=1,00", "/Q/Lohn[3,1]=1000,00"});
              }),
              "Der Wert '1000' ist für das Zielfeld '/Z/Euro' nicht gültig."_l9);

    // fehlerIgnorieren covers values that do not fit, not a target field that does not exist.
    EXPECT_EQ(thrownBy([] {
                  mapped(lohnTo(to("fehlt[1,1]", {.fehlerIgnorieren = true})), {{0, {1}}}, loehne);
              }),
              "Feld fehlt unbekannt.");
}

TEST(Mapping, ChecksBothSetsOfValuesFirst) {
    // Without any rule the values are still checked, each set against its own model: /Q/Lohn is
    // known in the source and unknown in the target.
    const TestQuelle quelle;
    EXPECT_EQ(thrownBy([&] { mapped(quelle, {"/Q/Lohn[1,1]=viel"}); }),
              "Der Wert 'viel' ist für das Feld '/Q/Lohn' nicht gültig."_l9);
    EXPECT_EQ(thrownBy([&] { mapped(quelle, loehne, loehne); }), "Feld /Q/Lohn unbekannt.");
}

}  // namespace
}  // namespace tabrelrules_30_0
