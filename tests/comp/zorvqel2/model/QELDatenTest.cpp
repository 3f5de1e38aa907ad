/*
 * Checks that a block keeps its values sorted by key, and what the declaration block and the list
 * around it add. Adding refuses a key that is present, setting overwrites it, and reading a
 * missing key gives an empty text. A key is the whole identifier, so a different index or Usb
 * addresses another value.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "comp/zorvqel2/log/Log.h"
#include "comp/zorvqel2/model/QELErklDaten.h"
#include "comp/zorvqel2/model/QELNutzdatenListe.h"
#include "ruleruntime/interfaces/IdentifierImpl.h"
#include "support/FakeHost.h"

namespace zorv::qel2 {
namespace {

using test::Lines;

TEST(QELDaten, WalksItsValuesInKeyOrderWhateverOrderTheyCameIn) {
    QELDaten daten("Block");
    for (const std::string wert : {"b2", "a2", "b3", "a1", "b1", "a3", "c1"}) {
        // "b2" becomes the key /b with the indices 2 and 1, and the whole text is its value.
        EXPECT_TRUE(daten.addWert(QELIdentifier("/" + wert.substr(0, 1), {wert[1] - '0', 1}), wert));
    }
    std::string werte;
    for (const auto iterator = daten.createPrintIterator(); iterator->hasNext(); iterator->next()) {
        werte += iterator->getWert();
    }
    EXPECT_EQ(werte, "a1a2a3b1b2b3c1");

    std::string rest;
    // The entry found is a position in the whole block: weiter() goes on past the last /b to c1
    // and does not stop at the end of the name.
    for (auto eintrag = daten.finde(QELIdentifier("/b", {2, 1})); eintrag.istGueltig(); eintrag.weiter()) {
        rest += eintrag.getWert();
    }
    EXPECT_EQ(rest, "b2b3c1");
}

TEST(QELDaten, ReplacesAValueOnlyWithSetWert) {
    QELDaten daten("Block");
    for (const int blatt : {1, 2}) daten.addWert(QELIdentifier("/a/b", {blatt, 1}), "alt");
    // The second round also proves that the keys are separate: sheet 2 still reads "alt" after
    // sheet 1 was set to "neu".
    for (const int blatt : {1, 2}) {
        const tabrelrules_30_0::IdentifierImpl key("/a/b", blatt, 1, ohneUsb);
        EXPECT_FALSE(daten.addWert(QELIdentifier(key), "doppelt"));
        EXPECT_EQ(daten.getWert(key), "alt");
        daten.setWert(key, "neu");
        EXPECT_EQ(daten.getWert(key), "neu");
    }
    // A key with a single index cannot become a QELIdentifier, yet reading with it gives an empty
    // text and does not throw.
    EXPECT_EQ(daten.getWert(tabrelrules_30_0::IdentifierImpl("/a/b", {1}, ohneUsb)), "");
    EXPECT_FALSE(daten.hasWert(QELIdentifier("/a/b", {1, 1}, 1)));
    EXPECT_EQ(daten.getPfad(QELIdentifier("/a/b")), "Block/a[1]/b[1]");
}

TEST(QELDaten, EqualsABlockWithTheSameHeaderAndValues) {
    QELErklDaten links;
    QELErklDaten rechts;
    // An empty value is still an entry. It creates the section and makes the blocks differ until
    // the other side has the same key.
    links.setStNr("");
    EXPECT_FALSE(links == rechts);
    EXPECT_TRUE(hatSektion(links, "Vorsatzdat"));
    EXPECT_FALSE(hatSektion(links, "Vorsatzdaten"));
    rechts.setWert(QELIdentifier("/Vorsatzdat/Vorsatzdaten/StNr"), "");
    EXPECT_TRUE(links == rechts);
    // The values are equal at this point, so only the header can make the blocks differ.
    rechts.setDatenLieferant("x");
    EXPECT_FALSE(links == rechts);
}

TEST(QELErklDaten, KeepsTheFirstPrivateKennnummerOfAKey) {
    QELErklDaten daten;
    const QELIdentifier key("/a/b");
    daten.setPrivateKennnummer(key, "erste");
    // The refused second number must leave the first one in place.
    EXPECT_THROW(daten.setPrivateKennnummer(key, "zweite"), PrivateKennnummerFehler);
    EXPECT_EQ(daten.getPrivateKennnummer(key), "erste");
    EXPECT_EQ(daten.getPrivateKennnummer(QELIdentifier("/a/b", {1, 2})), "");
}

TEST(QELNutzdatenListe, DumpsKeysButNoValues) {
    test::FakeHost host;
    host.logLevel = LogLevel::debug;
    const auto daten = std::make_shared<QELErklDaten>();
    daten->addWert(QELIdentifier("/a/b", {1, 2, 3}, 4), "geheim");
    QELNutzdatenListe liste;
    liste.addNutzdatenblock(daten);

    // Without a logger nothing is written; the lines expected below come from the second call
    // alone.
    liste.dump(nullptr);
    liste.dump(getPluginLogger());
    EXPECT_EQ(
        host.log,
        (Lines{
            "2 QELNutzdatenListe  Nutzdatenliste mit 1 Nutzdatensaetzen:", "1 QELNutzdatenListe  - 1. Nutzdatensatz:",
            "2 QELErklDaten  Nutzdaten eines Erklaerungssteuerfalls inklusive Vorsatzdaten",
            "1 QELDaten  Nutzdaten mit 1 Feldern.", "1 QELDaten  /a/b (1, 2, 3), Usb: 4, Index Lieferung: DEFAULT"}));
    // The dump counts blocks from 1, but the index starts at 0, so with one block both -1 and 1
    // are out of range.
    for (const int index : {-1, 1}) EXPECT_THROW(liste.getNutzdatenblock(index), std::out_of_range);
}

}  // namespace
}  // namespace zorv::qel2
