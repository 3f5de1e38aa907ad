/*
 * Prints declarations to PDF and checks the text and word positions extracted from the files. The
 * Printing tests call the plug-in directly: one session checks the request and then prints it. The
 * PrintCommand tests run the zorvhost program and also look at its messages and at what happens to
 * an existing file. For the fullest printout a single table of entries supplies both the
 * declaration and the lines expected on paper, so the two cannot drift apart.
 */
#include <algorithm>
#include <thread>

#include "e2e/Fixture.h"
#include "files/ReadFile.h"
#include "support/PdfText.h"
#include "util/Concat.h"
#include "util/Latin9.h"
#include "util/NumberText.h"

namespace zorv::test {
namespace {

using util::concat;

// These texts tell the kinds of printout apart in MarksEachKindOfPrintout: the note belongs to the
// plain one, the watermark to the signed one and the preview, and the draft mark to the preview
// alone.
constexpr char noteForTheOffice[] = "Ein Ausdruck ist für das Finanzamt bestimmt!";
constexpr char watermark[] = "Ausdruck - nicht für das Finanzamt -";
constexpr char draft[] = "*** Entwurf ***";

/// A field, and how the printout shows it. "#" stands for the person's digit.
struct Entry {
    // Must be 1 or 2, since fullestDeclaration uses it less one as an index into its two sheets.
    int usb;
    std::string nr;
    std::string wert;
    // The number that the printed line starts with.
    int line;
    std::string shown;
    // Empty where the line shows none; the columns for it are then not looked for.
    std::string kennzahl;
    int row = 1;
};

/// All 27 fields of a person. The rules keep the fields of the second sheet off the first.
std::vector<Entry> allFields() {
    // With person 2, the entry "29#0081" becomes field 2920081 with the value 8002, shown as
    // "8.002". The person's digit in a value thus shows whether it was printed under the right
    // person.
    std::vector<Entry> entries = {
        {1, "29#0001", "Nachname#", 1, "Nachname#"},
        {1, "29#0002", "Vorname#", 2, "Vorname#"},
        {1, "29#0041", "3", 4, "Selbständige Arbeit", "11"},
        {1, "29#0051", "Betrieb#", 5, "Betrieb#", "10"},
        {1, "29#0061", "99999999999#", 6, "999.999.999.99#", "20"},
        {1, "29#0071", "700#", 7, "7.00#", "21"},
        {1, "29#0081", "800#", 8, "8.00#", "22"},
        {1, "29#0091", "90#", 9, "90#", "23"},
        {1, "29#0101", "100000#", 10, "1.000.00#", "24"},
        {1, "29#0111", "1100#", 11, "11.00#", "25"},
        {1, "29#0121", "1200#", 12, "12.00#", "26"},
        {1, "29#0131", "13000#", 13, "130.00#", "27"},
        {1, "29#0141", "1400#", 14, "14.00#", "30"},
        {1, "29#0151", "1500#", 15, "15.00#", "31"},
        {1, "29#0161", "Halle#", 16, "Halle#"},
        {1, "29#0171", "1", 17, "1", "35"},
        {1, "29#0172", "0#.07.2017", 17, "0#.07.2017", "14"},
        {1, "29#2401", "2400#", 24, "24.00#", "38"},
        {1, "29#0221", "2500#", 25, "25.00#", "33"},
        {1, "29#0241", "2600#", 26, "26.00#", "36"},
        {1, "29#0251", "2700#", 27, "27.00#", "37"},
        {2, "29#0001", "Zweiter#", 1, "Zweiter#"},
        {2, "29#0041", "1", 4, "Land- und Forstwirtschaft", "11"},
        {2, "29#0051", "Hof#", 5, "Hof#", "10"},
        {2, "29#0191", "1", 20, "1", "34"},
        {2, "29#0201", "1", 21, "1", "34"},
        {2, "29#2201", "1", 22, "1", "34"},
        {2, "29#0211", "1", 23, "1", "34"},
    };
    // Twenty rows of a name and a number each. Only the first row carries the Kennzahl, and the
    // two numbers alternate, so that neighbouring rows differ.
    for (int row = 1; row <= 20; ++row) {
        const std::string name = concat("Erbe#-", row);
        const std::string id = row % 2 == 0 ? "12345678911" : "12131456787";
        entries.push_back({1, "29#0182", name, 18, name, row == 1 ? "40" : "", row});
        entries.push_back({1, "29#0192", id, 19, id, "", row});
    }
    return entries;
}

std::string forPerson(std::string_view text, int person) {
    return util::replaceAll(text, "#", concat(person));
}

Declaration fullestDeclaration() {
    Declaration declaration;
    for (const int person : {1, 2}) {
        // A new pair of sheets for each person, which makes four in the end. The person is told
        // from the third digit of the field numbers, as in 2910001 and 2920001.
        Sheet sheets[] = {{1}, {2}};
        for (const Entry& entry : allFields()) {
            sheets[entry.usb - 1].set(forPerson(entry.nr, person), forPerson(entry.wert, person), entry.row);
        }
        declaration.sheets.insert(declaration.sheets.end(), std::begin(sheets), std::end(sheets));
    }
    return declaration;
}

/// The lines of the text, each with single blanks between its words and one at its end.
Lines linesOf(std::string_view text) {
    Lines lines;
    // A form feed marks a new page and has to separate lines too, or the first line of a page
    // would not begin with its own number.
    for (const std::string& line : util::split(text, "\n\f")) {
        Lines words = util::split(line, " ");
        std::erase(words, "");
        // The blank at the end lets a search for a value between two blanks also succeed when the
        // value comes last on its line.
        if (!words.empty()) lines.push_back(util::join(words, " ") + ' ');
    }
    return lines;
}

// The box around a printed word. The vertical positions grow downwards, so top is the smaller one.
struct Word {
    double left;
    double top;
    double right;
    double bottom;
    std::string text;
};

std::vector<std::vector<Word>> wordsByPage(const std::string& pdf) {
    std::vector<std::vector<Word>> pages;
    for (const std::string& line : util::split(pdfText(pdf, "-bbox"), "\n")) {
        // A page's line comes before those of its words, which is why back() always has a page to
        // add to.
        if (contains(line, "<page ")) pages.emplace_back();
        if (!contains(line, "<word ")) continue;
        // Cut at the quotation marks, the line has its four attribute values at the odd indexes 1
        // to 7. Piece 8 starts with the ">" that ends the tag, followed by the word up to the next
        // "<".
        const Lines parts = util::split(line, "\"");
        pages.back().push_back({util::toDouble(parts[1]), util::toDouble(parts[3]), util::toDouble(parts[5]),
                                util::toDouble(parts[7]), util::before(parts[8].substr(1), "<")});
    }
    return pages;
}

class Printing : public LoadedPlugin {
protected:
    // Prints only what the check accepted; otherwise it returns the code of the check, and no
    // print is tried. Each call has its own request and session, so several threads can call it at
    // once with different files.
    ReturnCode print(const Declaration& declaration, const std::string& file) const {
        host::Request request(declaration.xml(), parameters);
        request.parameters.pdfDateiname = file;
        host::Session service = session();
        const ReturnCode code = service.check(request);
        return host::isAccepted(code) ? service.print(request) : code;
    }

    // Tests set these before they call print, which copies them into its request and adds only the
    // file name.
    host::Parameters parameters;
    TemporaryDirectory outputs;
    // Has to be declared after the outputs, because members are initialised in the order of their
    // declaration.
    std::string pdf = outputs / "out.pdf";
};

TEST_F(Printing, ShowsEveryFieldWithItsLineSachbereichAndKennzahl) {
    ASSERT_EQ(print(fullestDeclaration(), pdf), ReturnCode::ok);
    EXPECT_EQ(log, Lines());

    const std::string text = pdfText(pdf, "-layout");
    // The text up to this heading belongs to person 1 and the rest to person 2, so a value printed
    // under the wrong person is not found.
    const std::size_t second = text.find("Ehefrau / Person B");
    for (const int person : {1, 2}) {
        Lines lines = linesOf(person == 1 ? text.substr(0, second) : text.substr(second));
        for (const Entry& entry : allFields()) {
            // The key of the Sachbereich stands only where that changes: at a person's first Kennzahl.
            const char* key = entry.usb == 1 && entry.line == 4 ? "99 " : "";
            std::string columns = concat(' ', forPerson(entry.shown, person), ' ');
            if (!entry.kennzahl.empty()) {
                util::append(columns, key, person + 1, "0 ", entry.usb, ' ', entry.kennzahl, ' ');
            }
            const auto found = std::ranges::find_if(lines, [&](const std::string& line) {
                return line.starts_with(concat(entry.line, ' ')) && contains(line, columns);
            });
            ASSERT_NE(found, lines.end()) << forPerson(entry.nr, person) << ':' << columns;
            lines.erase(found);
        }
    }
}

TEST_F(Printing, WrapsLongValuesWithoutLossOrOverlapAndEndsNoPageWithAHeading) {
    Declaration declaration = validDeclaration(30);
    std::size_t letters = 0;
    for (Sheet& sheet : declaration.sheets) {
        // The length grows with the Usb number to try many different breaks: 42 characters for 1,
        // and 999 for 30.
        const auto length = static_cast<std::size_t>(sheet.usb) * 33 + 9;
        // None of these values has a blank at which a line could be broken, and "W" is among the
        // widest letters.
        sheet.set("2910001", std::string(length, '@'))
            .set("2910051", std::string(33, 'W'))
            .set("2910061", "999999999999");
        letters += length;
    }
    ASSERT_EQ(print(declaration, pdf), ReturnCode::ok);
    // A lost or doubled character changes the sum. This relies on nothing else in the printout
    // containing an "@".
    EXPECT_EQ(std::ranges::count(pdfText(pdf), '@'), letters);

    for (const std::vector<Word>& page : wordsByPage(pdf)) {
        for (const Word& word : page) {
            // The bounds are the edges of the printable area, so a value that is too long shows up
            // as a word that sticks out.
            EXPECT_TRUE(word.left > 56 && word.right < 556 && word.bottom < 830) << word.text;
            const auto overlaps = [&word](const Word& other) {
                return other.left < word.right && word.left < other.right && other.top < word.bottom &&
                       word.top < other.bottom;
            };
            // Every word overlaps itself, so a count of 1 means that it meets no other. The
            // comparisons are strict, which lets boxes touch.
            EXPECT_EQ(std::ranges::count_if(page, overlaps), 1) << word.text;
        }
    }
    for (const std::string& page : pdfPages(pdf)) {
        for (const char* heading :
             {"Kz-Wert", "Allgemeine Angaben", "Begünstigungsbetrag", "Nachversteuerung", "zum Buchwert", "Absender"}) {
            // A heading as the last text of a page would be parted from the lines that it
            // introduces.
            EXPECT_FALSE(page.ends_with(heading)) << page;
        }
    }
}

TEST_F(Printing, ShowsWhatTheRequestSaysOfTheTransmission) {
    parameters.signiert = true;
    // Fourteen digits from the year down to the second; they must come out as "15.02.2018 um
    // 14:30:00 Uhr", and the date of issue follows them rather than today's date.
    parameters.uebermittlungszeitpunkt = "20180215143000";
    parameters.testmerker = "7";
    parameters.hashcode = "0A1B2C";
    // The plug-in takes Latin-9, whereas the text read from the PDF is compared as UTF-8.
    parameters.fusstext = "Kanzlei Grün"_l9;
    ASSERT_EQ(print(validDeclaration(), pdf), ReturnCode::ok);
    const std::string text = pdfText(pdf);
    for (const char* piece :
         {"15.02.2018 um 14:30:00 Uhr", "Ausgefertigt am 15.02.2018", "Testfall", "0A1B2C", "Kanzlei Grün"}) {
        EXPECT_TRUE(contains(text, piece)) << piece;
    }
    EXPECT_FALSE(contains(text, "Eingangsstempel"));
}

TEST_F(Printing, NamesTheOfficeThatWasCheckedWhenTheHeaderSpansLines) {
    // Blanks and line feeds surround the recipient, as in a header laid out over several lines.
    // The office must still be recognised by its number 7301, and its name printed.
    const Declaration declaration = {
        .empfaengerId = " F", .empfaenger = "\n    7301\n", .steuernummer = "7301012345679", .sheets = {validSheet()}};
    ASSERT_EQ(print(declaration, pdf), ReturnCode::ok);
    EXPECT_TRUE(contains(pdfText(pdf), "Finanzamt Probedorf"));
}

TEST_F(Printing, GivesEachOfEightThreadsItsOwnDeclaration) {
    // Starting from a failure makes a thread that never stored its code visible. Each thread
    // writes only to its own element and the vector keeps its size, so no lock is needed.
    std::vector<ReturnCode> codes(8, ReturnCode::failed);
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        // The loop variable is captured by value, because it moves on while the thread is running.
        threads.emplace_back(
            [&, i] { codes[static_cast<std::size_t>(i)] = print(validDeclaration(i + 1), outputs / concat(i)); });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(codes, std::vector(8, ReturnCode::ok));
    for (int i = 0; i < 8; ++i) {
        const std::string text = pdfText(outputs / concat(i));
        // The number of sheets is the mark of each declaration: the file of thread 2 must have
        // "Anlage Nr. 3" but no "Anlage Nr. 4". Mixed-up data would break one of the two
        // conditions.
        EXPECT_TRUE(contains(text, concat("Anlage Nr. ", i + 1)) && !contains(text, concat("Anlage Nr. ", i + 2))) << i;
    }
}

class PrintCommand : public testing::Test {
protected:
    // Every call prints to the same file, so a test sees the printout of its latest call.
    ProgramRun checkExample(Lines options = {}) const {
        options.insert(options.begin(), {"check", validExample, "--pdf", pdf});
        return zorvhost(options);
    }

    TemporaryDirectory inputs;
    TemporaryDirectory outputs;
    std::string pdf = outputs / "out.pdf";
};

TEST_F(PrintCommand, PrintsTheExampleQuietlyAndItsInternalFormAlike) {
    const ProgramRun run = checkExample({"--nds", inputs / "nds"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "zorvhost: code 0: success\n");
    const std::string text = pdfText(pdf);
    for (const char* piece : {"Anlage k7v 2017", "Finanzamt Musterstadt", "Steuernummer 101/123/45677", "Anlage Nr. 2",
                              "Gewerbebetrieb", "1.234.567", "-3.800", "§ 16 Absatz", "18.500 €", "Müller-Groß",
                              "Steuerbüro Weiß & Söhne", "/k7v_2017 27.4.4", "Seite 2"}) {
        EXPECT_TRUE(contains(text, piece)) << piece;
    }
    // The number is read from the printout and looked up in the internal form of the same run, as
    // both must carry the one that was assigned there.
    const std::string telenummer = util::before(util::afterFirst(text, "Telenummer: "), "\n");
    EXPECT_TRUE(contains(host::readFile(inputs / "nds"), concat("wert=\"", telenummer, '"'))) << telenummer;

    EXPECT_EQ(zorvhost({"print", inputs / "nds", "--pdf", outputs / "again.pdf"}).err, run.err);
    // Midnight may have passed between the two.
    const auto undated = [](std::string printed) {
        // Cuts out the 26 characters of the phrase with its date; the pattern only supplies the
        // length. Without the phrase find gives npos and erase throws, so a missing date does not
        // go unnoticed.
        return printed.erase(printed.find("Ausgefertigt am "), std::string_view("Ausgefertigt am TT.MM.JJJJ").size());
    };
    EXPECT_EQ(undated(pdfText(outputs / "again.pdf")), undated(text));
}

TEST_F(PrintCommand, MarksEachKindOfPrintout) {
    // Each case gives the options, whether the printout is meant for the office, and whether it is
    // a preview. Without an option it is for the office.
    const std::tuple<Lines, bool, bool> cases[] = {
        {{}, true, false}, {{"--signed"}, false, false}, {{"--preview"}, false, true}};
    for (const auto& [options, forTheOffice, preview] : cases) {
        SCOPED_TRACE(util::join(options, " "));
        EXPECT_EQ(checkExample(options).err, "zorvhost: code 0: success\n");
        const Lines pages = pdfPages(pdf);
        // The note is looked for on the first page and the place for a signature on the last,
        // while the watermark and the draft mark are checked on every page.
        EXPECT_EQ(contains(pages.front(), noteForTheOffice), forTheOffice);
        EXPECT_EQ(contains(pages.back(), "Datum, Unterschrift"), forTheOffice);
        for (const std::string& page : pages) {
            // A slanted text is read in pieces.
            EXPECT_EQ(contains(util::removeChars(page, " \n"), util::removeChars(watermark, " ")), !forTheOffice);
            EXPECT_EQ(contains(page, draft), preview);
        }
    }
}

TEST_F(PrintCommand, UsesAnExternalTemplate) {
    // The template is copied with one phrase changed, so finding the new phrase proves that the
    // given file was used and not the built-in one.
    const std::string own = util::replaceAll(host::readFile(ZORV_TEMPLATE), "Ende des Ausdrucks", "Schönen Tag");
    EXPECT_EQ(checkExample({"--template", inputs.write("own.xml", own)}).status, 0);
    EXPECT_TRUE(contains(pdfText(pdf), "- Schönen Tag -"));
}

TEST_F(PrintCommand, SaysWhyItFailsAndLeavesAnExistingFileAsItWas) {
    const std::string nds = inputs / "nds";
    zorvhost({"check", validExample, "--nds", nds});
    // The target exists before all the runs, and each of them must leave it with exactly this
    // content.
    outputs.write("out.pdf", "earlier");
    const std::string unwritable = outputs / "missing/out.pdf";
    // Each case is a whole command line, so that another program can wrap zorvhost. prlimit stops
    // the output at 2000 bytes, which makes writing fail halfway, and the shell feeds the template
    // through a pipe.
    const std::tuple<Lines, int, const char*> cases[] = {
        {{ZORV_HOST, "check", faultyExample, "--pdf", pdf}, 1, "code 610001002"},
        {{ZORV_HOST, "check", validExample, "--pdf", unwritable}, 2, "code 610501004"},
        {{ZORV_HOST, "print", nds, "--pdf", unwritable}, 2, "code 610501004"},
        {{"prlimit", "--fsize=2000", ZORV_HOST, "print", nds, "--pdf", pdf}, 2, "out.pdf: File too large"},
        {{ZORV_HOST, "print", nds, "--pdf", pdf, "--template", inputs.write("broken", "<zorvprint>")},
         2,
         "Die Druckvorlage ist nicht lesbar"},
        {{ZORV_HOST, "print", nds, "--pdf", pdf, "--template", inputs / "missing"}, 2, "missing: No such file"},
        {{ZORV_HOST, "print", nds, "--pdf", pdf, "--template", inputs.write("empty", "")}, 2, "the file is empty"},
        {{"sh", "-c", R"(echo '<zorvprint/>' | "$@")", "sh", ZORV_HOST, "print", nds, "--pdf", pdf, "--template",
          "/dev/stdin"},
         2,
         "cannot come from a pipe"},
        {{ZORV_HOST, "print", validExample, "--pdf", pdf}, 2, "the declaration is in the external form"},
        {{ZORV_HOST, "print", nds}, 2, "--pdf is required"},
    };
    for (const auto& [words, status, reason] : cases) {
        const ProgramRun run = runProgram(words);
        EXPECT_EQ(run.status, status) << reason;
        EXPECT_TRUE(contains(run.err, reason)) << run.err;
        EXPECT_EQ(host::readFile(pdf), "earlier") << reason;
        // No partly written or temporary file may remain beside the old one.
        EXPECT_EQ(outputs.names(), Lines{"out.pdf"}) << reason;
    }
}

}  // namespace
}  // namespace zorv::test
