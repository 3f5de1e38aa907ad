/*
 * Covers the objects through which a validation meets its caller: the data container, the result
 * object that passes findings on to a sink, and the logger that hands messages to the caller's
 * logger or writes them to standard error.
 */
#include <gtest/gtest.h>

#include "ruleruntime/meta/ErgebnisFacade.h"
#include "ruleruntime/meta/GeskLoggerImpl.h"
#include "ruleruntime/meta/LoggerImpl.h"
#include "ruleruntime/meta/prefill/GeskErgebnisImpl.h"
#include "support/IdentifierText.h"

namespace tabrelrules_30_0 {
namespace {

TEST(DatenImpl, KeepsTheFirstValueOfAnIdentifier) {
    const DatenImpl daten = datenOf({"b[1,1]=zwei", "a[2][1,1]=eins", "b[1,1]=drei"});
    // Entries come back in identifier order, not in the order given, and the later "drei" does not
    // replace "zwei". An unknown identifier reads as an empty text.
    EXPECT_EQ(entriesOf(daten), (Texts{"a[2][1,1]=eins", "b[1,1]=zwei"}));
    EXPECT_EQ(daten.getWert(identifierOf("a[2][1,1]")), "eins");
    EXPECT_EQ(daten.getWert(identifierOf("a[1][1,1]")), "");
}

TEST(DatenImpl, WritesThePathWithTheIndicesThatItCanPlace) {
    // The USB leads, followed by one index per name. With fewer indices than names, the last index
    // goes to the last name and the gap stays empty: [1,3] on a/b/c gives a[1], b[], c[3]. A
    // leading slash counts as an empty name and takes the 4; a surplus index is dropped.
    const std::pair<std::string_view, std::string_view> cases[] = {{"a/b/c[2][1,2,3]", "/[2]/a[1]/b[2]/c[3]"},
                                                                   {"a/b/c[1,3]", "/[]/a[1]/b[]/c[3]"},
                                                                   {"/a/b[4,5]", "/[]/[4]/a[]/b[5]"},
                                                                   {"a[4,5]", "/[]/a[4]"}};
    for (const auto& [identifier, path] : cases) EXPECT_EQ(DatenImpl().getPfad(identifierOf(identifier)), path);
}

TEST(GeskErgebnis, DropsFindingsAboutTestIdentificationNumbers) {
    // Declared first, because the result object refers to it and forwards the findings there.
    ErgebnisFacade sink;
    GeskErgebnisImpl ergebnis(sink);
    for (const std::string_view key : {"testIDNummer", "anderer"}) {
        ergebnis.fuegeFehlerEin("regel", key, identifierOf("a[1,1]"), "Fehler", Kategorie::wertFehler, {}, {}, {});
        ergebnis.fuegeHinweisEin("regel", key, identifierOf("a[1,1]"), "Hinweis", Kategorie::wertFehler, {}, {}, {});
    }
    // Of four findings, the error and the hint with the key testIDNummer are gone.
    ASSERT_EQ(sink.getEintraege().size(), 2U);
    EXPECT_EQ(sink.getEintraege()[0].fehlercode, "anderer");
    EXPECT_EQ(sink.getEintraege()[0].art, ErgebnisEintrag::Art::fehler);
    EXPECT_EQ(sink.getEintraege()[1].art, ErgebnisEintrag::Art::hinweis);
    // This sink counts its hints, too.
    EXPECT_EQ(ergebnis.anzahlFehler(Kategorie::wertFehler), 2);
    EXPECT_EQ(ergebnis.anzahlFehler(Kategorie::auslassungsFehler), 0);
}

std::string standardErrorOf(ILogger& logger) {
    testing::internal::CaptureStderr();
    // Pointers to the interface's methods still dispatch virtually, so the logger's own overrides
    // run, in the order listed here.
    for (const auto write :
         {&ILogger::debug, &ILogger::info, &ILogger::trace, &ILogger::warn, &ILogger::error, &ILogger::fatal}) {
        (logger.*write)("x");
    }
    return testing::internal::GetCapturedStderr();
}

TEST(GeskLogger, WritesWarningsAndWorseToStandardErrorWithoutALogger) {
    GeskLoggerImpl logger(nullptr);
    EXPECT_EQ(standardErrorOf(logger), "WARN::x\nERROR::x\nFATAL::x\n");
}

TEST(GeskLogger, LeavesTheDecisionToTheCallersLogger) {
    // Overrides debug alone and inherits the rest, so one "x" is collected from six calls. It
    // arrives although isDebugEnabled answers false: the wrapper does not filter by level itself.
    struct : LoggerImpl {
        void debug(std::string_view meldung) override { lines += meldung; }
        std::string lines;
    } callers;
    GeskLoggerImpl logger(&callers);
    EXPECT_EQ(standardErrorOf(logger), "");
    EXPECT_EQ(callers.lines, "x");
    EXPECT_FALSE(logger.isDebugEnabled() || logger.isErrorEnabled());
}

}  // namespace
}  // namespace tabrelrules_30_0
