/*
 * Checks how PrintUtils::getOutputFileName turns a wanted name and a ticket into a path below the
 * host's data directory, and what it logs when it cannot. The first test runs a table of names
 * against one host; the second makes the same host fail at ever earlier stages.
 */
#include <gtest/gtest.h>

#include "comp/zorvqel2/print/PrintUtils.h"
#include "support/FakeHost.h"

namespace zorv::qel2 {
namespace {

TEST(OutputFileName, TakesTheTicketOnlyForSeveralBlocksAndNeverAsAPath) {
    // With several blocks, %t is replaced, or the ticket is appended before the extension.
    // Separators and control characters in it become underscores. A ticket of dots alone has each
    // dot replaced, so "%t%t" with "." gives "__" and not "..".
    const struct {
        std::string wanted;
        std::string ticket;
        bool several;
        std::string name;
    } cases[] = {
        {"out_%t.pdf", "A1", false, "/daten/out_%t.pdf"},
        {"/tmp/out.pdf", "A1", false, "/tmp/out.pdf"},
        {"%t/out_%t.pdf", "A1", true, "/daten/A1/out_A1.pdf"},
        {"out.pdf", "B.2", true, "/daten/out_B.2.pdf"},
        {"out.pdf", "/../..\\a\n\x7F", true, "/daten/out__.._.._a__.pdf"},
        {"%t/out.pdf", "..", true, "/daten/__/out.pdf"},
        {"%t%t/out.pdf", ".", true, "/daten/__/out.pdf"},
    };
    test::FakeHost host;
    host.textSettings.emplace(setting::dataDir, "/daten");
    for (const auto& [wanted, ticket, several, name] : cases) {
        EXPECT_EQ(PrintUtils::getOutputFileName(&host, wanted, ticket, several), name);
    }
    EXPECT_EQ(host.log, test::Lines{});
}

TEST(OutputFileName, IsEmptyAndSaysWhyWhenTheHostCannotTell) {
    test::FakeHost host;
    const auto expectFailure = [&host](const std::string& line) {
        EXPECT_EQ(PrintUtils::getOutputFileName(&host, "verzeichnis/", "A1", true), "") << line;
        EXPECT_EQ(host.takeLog(), test::Lines{"4 " + line});
    };
    expectFailure("Fehler beim Auslesen der Eigenschaft \"basis.data_dir\"");
    host.textSettings.emplace(setting::dataDir, "/daten");
    expectFailure(
        "Kann Namen der Ausgabedatei fuer den Druck nicht bestimmen: Zerlegung in Pfadbestandteile schlaegt fehl");
    // The settings pile up, and each new failure strikes before those already set. The expected
    // messages thus depend on this order.
    host.answeringNull = {FactoryId::filePath};
    expectFailure("Kann Dateipfad-Objekt nicht instanziieren");
    host.absent = {FactoryId::filePath};
    expectFailure("Factory fuer Dateipfad-Klasse konnte nicht instanziiert werden");
    host.answeringNull = {FactoryId::settings};
    expectFailure("Kann Objekt fuer ZoRV-Einstellungen nicht instanziieren");
    host.absent = {FactoryId::settings};
    expectFailure("Factory fuer ZoRV-Einstellungen koennen nicht instanziiert werden");
}

}  // namespace
}  // namespace zorv::qel2
