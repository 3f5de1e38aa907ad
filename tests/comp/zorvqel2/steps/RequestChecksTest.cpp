/*
 * Checks the return code and log line of the steps that examine a request: whether it holds a
 * single block, whether its tickets differ and whether the PDF target can be written. Tests put
 * blocks and parameters into the StepTest fixture, start a step with run and read the fake host's
 * log. Cases within a test build on the state that earlier ones left, so their order matters.
 */
#include "comp/zorvqel2/steps/RequestChecks.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "comp/zorvqel2/steps/StepTest.h"
#include "files/ReadFile.h"

namespace zorv::qel2 {
namespace {

using enum ReturnCode;
using RequestChecks = StepTest;

TEST_F(RequestChecks, WantOneBlockAndDistinctTickets) {
    const struct {
        std::optional<Lines> tickets;
        ReturnCode sammeldaten;
        ReturnCode eindeutig;
        std::string line;
    } cases[] = {
        {std::nullopt, inconsistentState, inconsistentState,
         "4 Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor"},
        {Lines{}, internalError, internalError, "4 Interner Fehler: Es liegen keine Nutzdaten vor"},
        {Lines{""}, ok, ok, ""},
        {Lines{"a", "A"}, tooManyBlocks, ok,
         "4 Mehr als ein Nutzdatenblock gefunden. Sammeldaten sind bei dieser Datenart nicht erlaubt."},
        {Lines{"a", "b", "a"}, tooManyBlocks, duplicateTicket, "4 Nutzdatenticket a kommt mehrfach vor"},
    };
    for (const auto& [tickets, sammeldaten, eindeutig, line] : cases) {
        // With nullopt nothing is set, which leaves the request without a list. That works in the
        // first row alone, as later rows would still see the blocks of the row before.
        if (tickets) setBlocks(*tickets);
        // The empty entry keeps back() defined when neither step logs. For a, A the last line
        // comes from the first step, for a, b, a from the second.
        host.log = {""};
        EXPECT_EQ(run(NoSammeldatenAllowed()), sammeldaten) << line;
        EXPECT_EQ(run(CheckNutzdatenTickets()), eindeutig) << line;
        EXPECT_EQ(host.log.back(), line);
    }
}

class PrintWriteAccess : public StepTest {
protected:
    PrintWriteAccess() {
        setBlocks({"T"});
        parameter.pdfDateiname = "out.pdf";
        host.textSettings.emplace(setting::dataDir, directory.path());
    }

    void expectFailure(ReturnCode code, const std::string& line) {
        EXPECT_EQ(run(CheckPrintWriteAccess()), code) << line;
        EXPECT_EQ(host.log.empty() ? "" : host.takeLog().back(), "4 " + line);
    }

    test::TemporaryDirectory directory;
};

TEST_F(PrintWriteAccess, LeavesNoFileBehindAndAnExistingOneUnchanged) {
    EXPECT_EQ(run(CheckPrintWriteAccess()), ok);
    EXPECT_EQ(directory.names(), Lines{});

    const std::string file = directory.write("out.pdf", "alt");
    EXPECT_EQ(run(CheckPrintWriteAccess()), ok);
    EXPECT_EQ(zorv::host::readFile(file), "alt");
}

TEST_F(PrintWriteAccess, RefusesALockedFileAndAMissingDirectory) {
    const std::string zweite = directory / "out_B.pdf";
    // A flock belongs to the open file description, so this shared lock also blocks an exclusive
    // one requested in the same process through another open. With two tickets out.pdf becomes
    // out_B.pdf for the second block.
    const int held = ::open(zweite.c_str(), O_CREAT | O_RDWR, 0600);
    ASSERT_EQ(::flock(held, LOCK_SH), 0);
    setBlocks({"A", "B"});
    expectFailure(pdfNotWritable, "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: " + zweite);
    ::close(held);

    // The ticket replaces %t, so block A asks for fehlt/A, whose directory does not exist.
    parameter.pdfDateiname = "fehlt/%t";
    expectFailure(pdfNotWritable, "PDF-Datei fuer Ausdruck kann nicht angelegt werden: " + directory / "fehlt/A");
}

TEST_F(PrintWriteAccess, NeedsTheHostOnlyWhenAPrintIsWanted) {
    // Obstacles are set up from the last check to the first: each expected message must win over
    // the obstacles still in place, and the empty file name at the end skips them.
    host.absent = {FactoryId::settings};
    expectFailure(internalError, "Vollstaendiger PDF-Dateiname kann nicht bestimmt werden");
    host.answeringNull = {FactoryId::fileSystemObject};
    expectFailure(internalError, "Dateisystemobjekt kann nicht instanziiert werden");
    host.absent = {FactoryId::fileSystemObject};
    expectFailure(internalError, "Factory fuer Dateisystemobjekt kann nicht instanziiert werden");
    request.nutzdaten.reset();
    expectFailure(inconsistentState, "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
    parameter.pdfDateiname.clear();
    EXPECT_EQ(run(CheckPrintWriteAccess()), ok);
}

}  // namespace
}  // namespace zorv::qel2
