/*
 * Checks which page description a print uses and how the blocks of a declaration reach the print
 * engine. PageDescription compresses a small built-in text and asks getPageDescription what comes
 * back for a given setting. PrintRun is itself the engine that printNutzdaten is given, so each
 * printed block returns to the fixture's erzeugePdf, which notes the call and answers with a code
 * the test chose. Both fixtures read the messages from a FakeHost, whose log grows until takeLog
 * empties it.
 */
#include "comp/zorvqel2/print/PrintUtils.h"

#include <zlib.h>

#include "comp/zorvqel2/print/RenderTest.h"
#include "support/TemporaryDirectory.h"

namespace zorv::qel2 {
namespace {

using test::Lines;

class PageDescription : public testing::Test {
protected:
    PageDescription() {
        // compress reads the capacity from size and writes the stream's length back to it. That
        // length is dropped on purpose: the '@' bytes stay behind the stream, so the reader has to
        // find the end of the stream by itself.
        uLongf size = stored.size();
        compress(stored.data(), &size, reinterpret_cast<const Bytef*>("built in"), 8);
    }

    std::optional<std::string> with(const std::string& setting) {
        // The parameter does not hide the namespace of the same name, because a name before :: is
        // looked up among namespaces and types only.
        host.textSettings[std::string(setting::druckvorlage)] = setting;
        return PrintUtils::getPageDescription(&host, stored, info);
    }

    test::FakeHost host;
    /// The stream, with other bytes behind it.
    std::vector<unsigned char> stored = std::vector<unsigned char>(64, '@');
    // The size has to equal the length of the text compressed in the constructor, or the built-in
    // page description is refused.
    PluginInfo info = {.templateFileName = "t.xml", .inflatedSize = 8};
};

TEST_F(PageDescription, IsTheSettingsTextOrFileAndElseTheBuiltInOne) {
    const test::TemporaryDirectory directory;
    EXPECT_EQ(with(""), "built in");
    // Leading blanks do not turn the text into a path, and it is returned unchanged although it is
    // not a complete document.
    EXPECT_EQ(with("  <?xml x"), "  <?xml x");
    EXPECT_EQ(with(directory.write("own", "from a file")), "from a file");
    EXPECT_EQ(host.takeLog(), Lines());

    // A missing file, a directory and an empty file all count as no page description: one warning
    // each, then the built-in text.
    for (const std::string& path : {directory / "missing", directory.path(), directory.write("empty", "")}) {
        EXPECT_EQ(with(path), "built in");
        EXPECT_EQ(host.takeLog(),
                  Lines{"3 Keine Druckvorlage unter \"" + path + "\" - verwende die eingebaute Druckvorlage"});
    }
}

TEST_F(PageDescription, IsTheBuiltInOneWhenTheHostCannotTell) {
    host.absent = {FactoryId::fileSystemObject};
    EXPECT_EQ(with("/a/path"), "built in");
    // Only the first message is compared, so further ones may follow it.
    EXPECT_EQ(host.takeLog().at(0),
              "4 Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden");
    host.absent = {FactoryId::settings};
    EXPECT_EQ(with("<?xml"), "built in");
    EXPECT_EQ(host.takeLog(), (Lines{"4 Factory fuer ZoRV-Einstellungen koennen nicht instanziiert werden",
                                     "4 Kann Objekt fuer ZoRV-Einstellungen nicht instanziieren"}));
}

TEST_F(PageDescription, IsNothingWhenTheBuiltInOneDoesNotInflateToItsSize) {
    // The text has 8 bytes, so 7 is one too few to hold it and 9 leaves one byte unfilled. Both
    // count as a failure.
    for (const int size : {7, 9}) {
        info.inflatedSize = size;
        EXPECT_EQ(with(""), std::nullopt) << size;
    }
    info.inflatedSize = 8;
    // The size is right again, so this time the single flipped bit in the stream has to cause the
    // failure. That makes three failures and three equal messages.
    stored[4] ^= 1;
    EXPECT_EQ(with(""), std::nullopt);
    EXPECT_EQ(host.takeLog(), Lines(3, "4 Die eingebaute Druckvorlage t.xml konnte nicht entpackt werden"));
}

class PrintRun : public testing::Test, public print2::IPrintEngine {
protected:
    PrintRun() {
        host.textSettings[std::string(setting::dataDir)] = "/d";
        job.request.parameters.pdfDateiname = "out.pdf";
        QELNutzdatenListe& blocks = job.newList();
        // Three blocks put B, at index 1, in the middle: secondAnswer can fail there, and the
        // absence of C shows that the print stopped.
        for (const char* ticket : {"A", "B", "C"}) {
            const auto block = std::make_shared<QELErklDaten>();
            block->setNutzdatenTicket(ticket);
            blocks.addNutzdatenblock(block);
        }
    }

    print2::IAllocatorRegistry& getAllocatorRegistry() override {
        // Throwing makes a call to this method show up as a failure instead of passing unnoticed.
        throw std::logic_error("the driver registers nothing");
    }

    ReturnCode erzeugePdf(const print2::IPrintRequest&, IPrintDaten& daten, std::string_view, bool several,
                          int) override {
        // The call is noted before the answer is asked for, so a block that fails or throws is in
        // calls as well.
        calls.push_back(util::concat(daten.getAusgabedateiname(), ' ', daten.getBlockIndex(), '/',
                                     daten.getBlockAnzahl(), several ? " several" : ""));
        return daten.getBlockIndex() == 1 ? secondAnswer() : ReturnCode::ok;
    }

    ReturnCode print(bool onlyFirstBlock = false) {
        return PrintUtils::printNutzdaten(&host, job.printRequest, *this, job.stammdaten, "", job.validator,
                                          onlyFirstBlock);
    }

    test::FakeHost host;
    test::PrintJob job;
    Lines calls;
    std::function<ReturnCode()> secondAnswer = [] { return ReturnCode::ok; };
};

TEST_F(PrintRun, PrintsEachBlockIntoItsOwnFileOrOnlyTheFirst) {
    EXPECT_EQ(print(), ReturnCode::ok);
    EXPECT_EQ(print(true), ReturnCode::ok);
    // With several blocks the ticket goes in front of the extension, out.pdf becoming out_A.pdf.
    // With only the first block wanted, the name stays as it is and the count is 1, although the
    // list holds three.
    EXPECT_EQ(calls, (Lines{"/d/out_A.pdf 0/3 several", "/d/out_B.pdf 1/3 several", "/d/out_C.pdf 2/3 several",
                            "/d/out.pdf 0/1"}));
}

TEST_F(PrintRun, WarnsOfAFieldThatTheReaderSetAside) {
    const auto block = std::make_shared<QELErklDaten>();
    block->addNotParsableUntersachbereich(job.key("2910001"), "x");
    job.newList().addNutzdatenblock(block);
    EXPECT_EQ(print(), ReturnCode::ok);
    EXPECT_EQ(
        host.takeLog(),
        Lines{
            "3 Feld /k7v_EM/Allgemeine_Angaben/2910001 wird nicht gedruckt: Untersachbereich \"x\" ist nicht lesbar"});
}

TEST_F(PrintRun, EndsWithTheFirstBlockThatFails) {
    secondAnswer = [] { return ReturnCode{17}; };
    EXPECT_EQ(print(), ReturnCode{17});
    secondAnswer = []() -> ReturnCode { throw std::runtime_error("kaputt"); };
    EXPECT_EQ(print(), ReturnCode::failed);
    // Without a list the print fails before it reaches the engine.
    job.request.nutzdaten = nullptr;
    EXPECT_EQ(print(), ReturnCode::failed);

    // The first two prints each get as far as A and B, the third to none: 2 + 2 + 0.
    EXPECT_EQ(calls.size(), 4U);
    EXPECT_EQ(host.takeLog(), (Lines{"4 Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = zorv_fehlercode: [17]",
                                     "4 Es wurde eine Ausnahme beim Druck erzeugt und gefangen: kaputt",
                                     "4 Keine Nutzdaten vorhanden"}));
}

}  // namespace
}  // namespace zorv::qel2
