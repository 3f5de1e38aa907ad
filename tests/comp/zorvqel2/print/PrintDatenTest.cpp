/*
 * Queries PrintDaten for what the meta model knows about a field and for the values stored in the
 * declaration block. The first tests read descriptions and display texts, including the answers
 * for unknown fields; the later ones store values through job and look them up by path. Lookups
 * that fail return a neutral answer, and the log shows whether a warning went with it.
 */
#include "comp/zorvqel2/print/RenderTest.h"
#include "ruleruntime/meta/MetaDatenartVZApp.h"
#include "support/ValidatorWithoutRules.h"

namespace zorv::qel2 {
namespace {

using namespace tabrelrules_30_0;
using test::Lines;
using PrintDatenTest = print2::RenderTest;

TEST_F(PrintDatenTest, DescribesAFieldFromTheMetaModel) {
    const QELIdentifier betrag = job.key("2920061");
    const QELIdentifier datum = job.key("2910172");
    EXPECT_EQ(daten.getKennzahl(betrag) + ' ' + daten.getSachbereich(betrag), "20 30");
    EXPECT_EQ(daten.getKennzahl(job.key("2910182", 1, 1, 2)), "");
    EXPECT_EQ(daten.getFormat(betrag) + '|' + daten.getFormat(datum), "|TT.MM.JJJJ");
    // An amount without cents has 0 decimals, while -1 marks a field such as a date for which
    // decimals do not apply.
    EXPECT_EQ(daten.getNachkommastellen(betrag), 0);
    EXPECT_EQ(daten.getNachkommastellen(datum), -1);
    EXPECT_FALSE(daten.getErsteSeiteFeld(betrag));
    EXPECT_TRUE(daten.getErsteSeiteFeld(job.key("0100070")));

    // Hiding affects the Kennzahl and the Sachbereich; the field type is still answered.
    daten.setKennzahlenAusblenden(true);
    EXPECT_EQ(daten.getKennzahl(betrag) + daten.getSachbereich(betrag), "");
    EXPECT_EQ(daten.getFeldtyp(betrag), "GeldBetragOhneCent");
    EXPECT_EQ(host.takeLog(), Lines());
}

TEST_F(PrintDatenTest, AnswersNothingButAWarningForAnUnknownField) {
    const QELIdentifier fremd("/a/b/c");
    EXPECT_EQ(daten.getKennzahl(fremd) + daten.getSachbereich(fremd) + daten.getFeldtyp(fremd) +
                  daten.getFormat(fremd) + daten.getSonderdruck(fremd),
              "");
    EXPECT_EQ(daten.getNachkommastellen(fremd), 0);
    EXPECT_FALSE(daten.getErsteSeiteFeld(fremd));
    EXPECT_EQ(daten.getOberflaechenwert("/a/b/c", "1"), "1");
    // Eight queries were made above, and each logs its own warning, so repeated ones are not
    // suppressed.
    EXPECT_EQ(host.takeLog(), Lines(8, "3 Meta-Informationen zum Feld /a/b/c nicht gefunden"));
}

TEST_F(PrintDatenTest, GivesTheDisplayTextOfAnEnumerationValue) {
    EXPECT_EQ(daten.getOberflaechenwert("2910041", "1"), "Land- und Forstwirtschaft");
    // A value missing from the enumeration comes back unchanged and without a log line. A field
    // that has no display texts, as below, gives an empty text and an error.
    EXPECT_EQ(daten.getOberflaechenwert("2910041", "4"), "4");
    EXPECT_EQ(daten.getOberflaechenwert("2910061", "1"), "");
    EXPECT_EQ(host.takeLog(), Lines{"4 Oberflaechenwerte konnte nicht bestimmt werden, Feldname: 2910061"});
}

TEST_F(PrintDatenTest, FindsAValueOnlyOnTheFirstSheetOutsideAnyUntersachbereich) {
    job.set("2910001", "A", ohneUsb);
    job.set("2910002", "B", 1);
    std::string pfad;
    ASSERT_TRUE(daten.konvertiereFeldname("2910001", pfad));
    EXPECT_FALSE(daten.konvertiereFeldname("999", pfad));
    // The failed conversion of "999" has left the earlier result in pfad, which the lookups below
    // go on to use.
    EXPECT_EQ(pfad, "/k7v_EM/Allgemeine_Angaben/2910001");

    std::shared_ptr<IPrintDatenIterator> iterator;
    ASSERT_TRUE(daten.findeWert(pfad, iterator));
    EXPECT_TRUE(daten.hatWert(pfad));
    // "B" was stored under Untersachbereich 1, so the search by path does not find it, although
    // the iterator reaches it as the next value.
    EXPECT_FALSE(daten.hatWert(job.key("2910002").getPfad()));
    EXPECT_FALSE(daten.findeWert("x", iterator));
    // The failed search for "x" has not touched the iterator, which still stands on "A".
    EXPECT_EQ(iterator->getWert(), "A");
    iterator->next();
    EXPECT_EQ(daten.getWert(iterator->getIdentifier()), "B");
    EXPECT_EQ(daten.getPfad(iterator->getIdentifier()), "2910002/1.1@1");
}

TEST_F(PrintDatenTest, CountsTheLevelsOfAPathWhereFieldNamesRepeat) {
    // With field names that are not unique, a value is addressed by its full path and one index
    // per level, here three for /a/b/c. The name "c" alone then finds nothing, and the fixture's
    // own daten, built on another model, does not find the path either.
    const MetaDatenartVZApp model({.datenart = "Test", .vz = 2017, .feldnamenEindeutig = false}, {}, {}, {});
    const ValidatorWithoutRules validator(model);
    job.block.setWert(QELIdentifier("/a/b/c", {1, 1, 1}), "x");
    const PrintDaten mehrdeutig(job.block, 0, 1, validator, job.request.parameters, job.stammdaten, "");
    EXPECT_TRUE(mehrdeutig.hatWert("/a/b/c"));
    EXPECT_FALSE(mehrdeutig.hatWert("c"));
    EXPECT_FALSE(daten.hatWert("/a/b/c"));
}

}  // namespace
}  // namespace zorv::qel2
