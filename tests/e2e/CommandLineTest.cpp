/*
 * Runs the zorvhost program and checks what its caller sees: exit status, standard output,
 * standard error and the files it leaves. A test gets its arguments to the program through
 * zorvhost(), or through the fixture's check(), which first stores the declaration in a temporary
 * directory. In these tests status 0 stands for an accepted declaration, 1 for one with errors and
 * 2 for a run that failed. Inputs and outputs lie in separate directories, so a refused run can be
 * shown to have written nothing.
 */
#include <algorithm>

#include "e2e/Fixture.h"
#include "files/ReadFile.h"
#include "util/Latin9.h"
#include "util/Strings.h"

namespace zorv::test {
namespace {

// The trailing line feeds go first, since otherwise split would see an empty piece behind the last
// one and back() would not give the last real line.
Lines linesOf(std::string_view text) {
    return util::split(util::trimRight(text, "\n"), "\n");
}

/// The last line on standard error, up to what the code means.
std::string verdictOf(const ProgramRun& run) {
    // The cut is at the last ": ", because the program's name is followed by one as well:
    // "zorvhost: code 0: success" gives "zorvhost: code 0".
    return util::beforeLast(linesOf(run.err).back(), ": ");
}

class CommandLine : public testing::Test {
protected:
    // Every call writes to the same name, declaration.xml, which tests may rely on to find the
    // input again. The subcommand and the file go in front, so that an option at the end of the
    // list keeps its value behind it.
    ProgramRun check(std::string_view declaration, Lines options = {}) const {
        options.insert(options.begin(), {"check", inputs.write("declaration.xml", declaration)});
        return zorvhost(options);
    }

    /// The file into which the valid example's internal form has been written.
    std::string internalForm() const {
        // The file goes to the inputs, because tests that call this also demand that the outputs
        // directory is empty. EXPECT is used since ASSERT cannot stand in a function that returns
        // a value; after a failure the test therefore goes on with the name.
        const std::string file = inputs / "nds";
        EXPECT_EQ(zorvhost({"check", validExample, "--nds", file}).status, 0);
        return file;
    }

    TemporaryDirectory inputs;
    TemporaryDirectory outputs;
};

TEST_F(CommandLine, AcceptsTheValidExampleQuietlyAndWritesItsFiles) {
    const ProgramRun run = zorvhost({"check", validExample, "--result", outputs / "result", "--nds", outputs / "nds"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "zorvhost: code 0: success\n");
    EXPECT_TRUE(contains(host::readFile(outputs / "result"), "<Erfolg>"));
    // The written file is in Latin-9, so the literal has to be converted before its bytes can
    // match. The findings on standard output are compared with plain UTF-8 literals instead.
    EXPECT_TRUE(contains(host::readFile(outputs / "nds"), "Buchwert 18.500 €"_l9));
}

TEST_F(CommandLine, ListsTheErrorsOfTheFaultyExampleAndLeavesTheInternalFormAlone) {
    // The output file exists beforehand with other content. Its survival shows that a declaration
    // with errors does not even truncate it.
    const ProgramRun run = zorvhost({"check", faultyExample, "--nds", outputs.write("nds", "earlier")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(verdictOf(run), "zorvhost: code 610001002");
    EXPECT_EQ(host::readFile(outputs / "nds"), "earlier");

    // The exact count keeps any finding beyond the six below from going unnoticed, as the search
    // for each piece would not reveal one.
    EXPECT_EQ(linesOf(run.out).size(), 6U) << run.out;
    for (const char* finding : {
             "StNr, sheet 1, row 1: error ungueltigeSteuernummer: ",
             "2910061, sheet 1, row 1: error 2900090: ",
             "2910101, sheet 1, row 1: error zahlHatUngueltigeZeichen: ",
             "2910172, sheet 2, row 1: error 102100012: Es wurde angegeben, dass eine Übertragung ",
             "2910192, sheet 2, row 2: error ungueltigeIDNummer: ",
             "2920051, sheet 1, row 1: error 2900055: Auf jeder Anlage k7v ist die Betriebsbezeichnung anzugeben",
         }) {
        EXPECT_TRUE(contains(run.out, finding)) << finding;
    }
}

TEST_F(CommandLine, GivesTheResultDocumentByteForByteInPlaceOfTheFindings) {
    const ProgramRun run = zorvhost({"check", faultyExample, "--result", "-"});
    EXPECT_EQ(run.status, 1);
    // With "-" the document's own Latin-9 bytes reach standard output, not the UTF-8 used for
    // listed findings.
    EXPECT_TRUE(contains(run.out, "Übertragung"_l9));
    zorvhost({"check", faultyExample, "--result", outputs / "result"});
    // Two separate runs are compared, so nothing in this result may change from one run to the
    // next.
    EXPECT_EQ(run.out, host::readFile(outputs / "result"));
}

TEST_F(CommandLine, SaysWhenTheCapWasReached) {
    // Each case holds the number of errors in the declaration, the options, the number of findings
    // listed, and whether a further line must mention the cap. The first case fixes the default
    // cap at 20.
    const std::tuple<int, Lines, std::size_t, bool> cases[] = {
        {21, {}, 20, true},
        {21, {"--max-errors", "22"}, 21, false},
        {3, {"--max-errors", "2", "--max-hints", "0"}, 2, true},
        {1, {"--max-errors", "0"}, 0, true},
    };
    for (const auto& [errors, options, shown, reached] : cases) {
        const ProgramRun run = check(faultyDeclaration(errors).xml(), options);
        EXPECT_EQ(run.status, 1);
        // The first two cases both give 21 lines, once as 20 findings and a notice, once as 21
        // findings. Only the check of the last line tells them apart.
        EXPECT_EQ(linesOf(run.out).size(), shown + (reached ? 1 : 0)) << run.out;
        EXPECT_EQ(contains(linesOf(run.out).back(), "--max-errors"), reached) << run.out;
    }
    // A cap of 0 counts as reached only if there was something to hold back; a valid declaration
    // prints nothing.
    EXPECT_EQ(check(validDeclaration().xml(), {"--max-errors", "0", "--max-hints", "0"}).out, "");
}

TEST_F(CommandLine, PassesItsOptionsOn) {
    Declaration testId = validDeclaration();
    // This number is an error by default and is accepted with --allow-test-ids, so the same
    // declaration gives status 1 and then 0.
    testId.sheets[0].set("2910192", "01234567812");
    EXPECT_EQ(check(testId.xml()).status, 1);
    EXPECT_EQ(check(testId.xml(), {"--allow-test-ids"}).status, 0);
    EXPECT_EQ(check(faultyDeclaration().xml(), {"--first-page"}).status, 0);
    // The leading line feed demands that the message starts a line of its own and is not the first
    // one. The literal is plain UTF-8, which is how log text has to arrive.
    EXPECT_TRUE(contains(check(testId.xml(), {"--log-level", "1"}).err,
                         "\ndebug: Beginne Verarbeitung von Anreicherungen für die k7v\n"));

    // Without any office the run fails with status 2, although the declaration's test number alone
    // would give 1. The result file must not appear either.
    const std::string noOffices =
        inputs.write("none.json", R"({"states": [], "offices": [], "countries": [], "excludedTeleNumbers": []})");
    const ProgramRun run = check(testId.xml(), {"--master-data", noOffices, "--result", outputs / "result"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(verdictOf(run), "zorvhost: code 610001038");
    EXPECT_EQ(outputs.names(), Lines{});
}

TEST_F(CommandLine, AFailureBeforeAnyAnswerIsOneLineAndStatus2) {
    // The stub acts on the bare text of its input, which need not be XML: "throw" and "throw a
    // number" make it throw something that the program must still turn into one line.
    const std::string stub = ZORV_STUB_PLUGIN;
    // Each complaint must be part of the single line on standard error. File names keep letters
    // that Latin-9 lacks, while a line feed, a control character and a line separator each become
    // one blank, hence the three blanks in "a   z.xml".
    const std::pair<Lines, const char*> cases[] = {
        {{}, "subcommand"},
        {{"chekc"}, "chekc"},
        {{"check"}, "FILE"},
        {{"check", validExample, "--max-errors", "-1"}, "--max-errors"},
        {{"check", validExample, "--nds", ""}, "--nds"},
        {{"check", inputs / "Müller.xml"}, "Müller.xml: No such file or directory"},
        {{"check", inputs / "Łódź 税.xml"}, "Łódź 税.xml: No such file or directory"},
        {{"check", inputs / "a\n\xC2\x9B\xE2\x80\xA8z.xml"}, "a   z.xml: No such file or directory"},
        {{"check", inputs.path()}, "Is a directory"},
        {{"check", validExample, "--master-data", validExample}, "valid.xml: parse error"},
        {{"info", "--plugin", inputs / "none.so"}, "none.so"},
        {{"info", "--plugin", ZORV_BUILD_DIR "/lib/libzorvapi.so"}, "no plug-in"},
        {{"select-list", "--plugin", stub}, "offers no service of type 1"},
        {{"schema", "none.xsd"}, "no schema named none.xsd"},
        {{"check", inputs.write("a", "throw"), "--plugin", stub}, "the stub gave up"},
        {{"check", inputs.write("b", "throw a number"), "--plugin", stub}, "unknown exception"},
    };
    for (const auto& [arguments, complaint] : cases) {
        const ProgramRun run = zorvhost(arguments);
        EXPECT_EQ(run.status, 2) << complaint;
        EXPECT_EQ(run.out, "") << complaint;
        EXPECT_TRUE(run.err.starts_with("zorvhost: ") && contains(run.err, complaint)) << run.err;
        EXPECT_EQ(linesOf(run.err).size(), 1U) << run.err;
    }
}

TEST_F(CommandLine, RefusesTheOtherSubcommandsFormInOneLineBeforeThePluginReadsIt) {
    const std::string nds = internalForm();
    // The form data of the external example without its envelope, to show that the external form
    // is also recognised when the envelope is missing.
    const std::string block =
        util::fromFirst(util::before(host::readFile(validExample), "</DatenTeil>"), "<Nutzdatenblock>");
    const std::string internal = "the declaration is in the internal form, which 'zorvhost print' reads";
    const std::string external = "the declaration is in the external form, which 'zorvhost check --pdf' prints";
    const std::pair<Lines, std::string> cases[] = {
        {{"check", nds}, internal},
        // A prefix, and in a comment a tag that is none.
        {{"check", inputs.write("prefixed.xml", R"(<?xml version="1.0"?><!-- <Usb> --><t:Nutzdatenblock )"
                                                R"(xmlns:t="https://zorv.example/TabrelXML/11"><t:Vordruck/>)")},
         internal},
        {{"print", validExample}, external},
        {{"print", inputs.write("block.xml", block)}, external},
    };
    // The arguments are taken by copy, since the loop adds to them. The file is the second
    // argument in each case.
    for (auto [arguments, complaint] : cases) {
        const std::string file = arguments[1];
        // At log level 0 the plug-in would add lines of its own if it began to read. The exact
        // comparison of standard error therefore shows that the refusal comes first.
        arguments.insert(arguments.end(), {"--pdf", outputs / "out.pdf", "--log-level", "0"});
        const ProgramRun run = zorvhost(arguments);
        EXPECT_EQ(run.status, 2) << file;
        EXPECT_EQ(run.out, "") << file;
        EXPECT_EQ(run.err, "zorvhost: " + file + ": " + complaint + "\n");
    }
    EXPECT_EQ(outputs.names(), Lines{});
}

TEST_F(CommandLine, TakesEachFormAlsoBehindADocumentTypeOrInAnEnvelopeWithAnyHeader) {
    const std::string nds = host::readFile(internalForm());
    const std::string eds = host::readFile(validExample);
    const std::string header = "<TransferHeader version=\"11\">";
    // If the header were spelt differently, the replacement below would change nothing and the
    // first case would pass without testing anything.
    ASSERT_TRUE(contains(eds, header));
    // The first and last case put an element typical of the other form into the header, which must
    // not decide the matter. Putting text in front of the internal form works only because that
    // form has no XML declaration, which would have to stand first.
    const std::pair<std::string, std::string> cases[] = {
        {"check", util::replaceAll(eds, header, header + "<Vordruck/>")},
        {"print", "<!DOCTYPE Nutzdatenblock>" + nds},
        {"print", "<Tabrel><TransferHeader><Usb/></TransferHeader><DatenTeil>" + nds + "</DatenTeil></Tabrel>"},
    };
    for (const auto& [subcommand, document] : cases) {
        const ProgramRun run =
            zorvhost({subcommand, inputs.write("document.xml", document), "--pdf", outputs / "out.pdf"});
        EXPECT_EQ(run.status, 0) << document.substr(0, 80) << '\n' << run.err;
    }
}

TEST_F(CommandLine, LeavesABrokenFileAndOneInNeitherFormToThePlugin) {
    const std::string nds = host::readFile(internalForm());
    // The first document breaks off 20 characters from the start of its first sheet, with elements
    // still open. The second is well-formed but has lost every sheet under its proper name.
    const std::pair<std::string, std::string> cases[] = {
        {nds.substr(0, nds.find("<Vordruck") + 20), "zorvhost: code 610301006: the declaration's XML cannot be read"},
        // It reads without a complaint, and would print as an empty declaration.
        {util::replaceAll(nds, "Vordruck", "Blatt"), "no form sheet"},
    };
    for (const auto& [document, verdict] : cases) {
        const std::string file = inputs.write("document.xml", document);
        const ProgramRun run = zorvhost({"print", file, "--pdf", outputs / "out.pdf", "--log-level", "2"});
        EXPECT_EQ(run.status, 2) << verdict;
        // The reader's name in the log shows that the plug-in itself met the problem and that the
        // program did not refuse the file beforehand.
        EXPECT_TRUE(contains(run.err, "ErklaerungssteuerReader::readNds")) << run.err;
        EXPECT_TRUE(contains(linesOf(run.err).back(), verdict)) << run.err;
    }
    EXPECT_EQ(outputs.names(), Lines{});
}

TEST_F(CommandLine, NamesTheRecipientJustBeforeTheCodeFromLogLevel2) {
    // The example is for tax office 7101 (kind "F") of state 71: the plug-in hands the host that state's recipient,
    // which the sample master data name XA, as a state's (kind "L").
    const std::string masterData = util::replaceAll(host::readFile(ZORV_DATA_DIR "/master-data.json"),
                                                    R"("recipient": "XA")", R"("recipient": "Zentralstelle Köln")");
    // Each case gives the declaration, the options and the expected line; an empty text means that
    // no recipient may be named. The umlaut in the replaced name checks its conversion for
    // standard error.
    const std::tuple<std::string, Lines, std::string> cases[] = {
        // The print logs after processing.
        {validExample, {"--log-level", "2", "--pdf", outputs / "out.pdf"}, R"(zorvhost: recipient "XA", kind L)"},
        {validExample,
         {"--log-level", "0", "--master-data", inputs.write("own.json", masterData)},
         R"(zorvhost: recipient "Zentralstelle Köln", kind L)"},
        {validExample, {}, ""},
        // Processing stops before the plug-in names a recipient.
        {inputs.write("broken.xml", "<Tabrel>"), {"--log-level", "2"}, ""},
    };
    for (const auto& [file, options, recipient] : cases) {
        Lines arguments = {"check", file};
        arguments.insert(arguments.end(), options.begin(), options.end());
        const Lines lines = linesOf(zorvhost(arguments).err);
        // Counting comes before looking at the position, so a recipient named twice fails even if
        // one of the lines is in the right place.
        const auto named = std::ranges::count_if(
            lines, [](const std::string& line) { return line.starts_with("zorvhost: recipient "); });
        EXPECT_EQ(named, recipient.empty() ? 0 : 1) << recipient;
        if (!recipient.empty()) {
            // The code is the last line, so the recipient must be at size - 2. With a single line
            // that index wraps round, and at() throws instead of reading outside the list.
            EXPECT_EQ(lines.at(lines.size() - 2), recipient);
        }
    }
}

TEST_F(CommandLine, AFileThatCannotBeWrittenIsNoSuccess) {
    for (const char* option : {"--result", "--nds"}) {
        // The first name cannot be opened, for its directory does not exist. /dev/full can be
        // opened but fails on writing, so errors must also be noticed after a successful open.
        for (const std::string& file : {outputs / "missing/file", std::string("/dev/full")}) {
            const ProgramRun run = zorvhost({"check", validExample, option, file});
            EXPECT_EQ(run.status, 2) << option << ' ' << file;
            EXPECT_TRUE(run.err.starts_with("zorvhost: " + file + ": ")) << run.err;
            EXPECT_EQ(verdictOf(run), "zorvhost: code 610001001");
        }
    }
    // Hints alone end in status 0, as HintsAreListedAndAccepted shows, so the status 2 here comes
    // from the internal form that could not be made.
    const ProgramRun run = check("hints", {"--plugin", ZORV_STUB_PLUGIN, "--nds", outputs / "nds"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(verdictOf(run), "zorvhost: code 610301001");
    EXPECT_EQ(outputs.names(), Lines{});
}

TEST_F(CommandLine, RefusesAnOutputThatWouldReplaceAnInputOrAnotherOutput) {
    const std::string declaration = validDeclaration().xml();
    const std::string file = outputs / "file";
    // "./declaration.xml" differs from FILE as text but not as a file, so names must not be
    // compared by spelling alone. In the third case the template does not exist, yet the clash is
    // what gets reported, so it is checked before the template is read.
    const std::pair<Lines, std::string> cases[] = {
        {{"--pdf", inputs / "./declaration.xml"}, "--pdf: names the same file as FILE"},
        {{"--result", file, "--nds", file}, "--nds: names the same file as --result"},
        {{"--template", file, "--pdf", file}, "--pdf: names the same file as --template"},
        {{"--nds", "-"}, "--nds: only --result can go to standard output"},
    };
    for (const auto& [options, complaint] : cases) {
        const ProgramRun run = check(declaration, options);
        EXPECT_EQ(run.status, 2) << complaint;
        EXPECT_EQ(run.err, "zorvhost: " + complaint + " (see --help)\n");
        EXPECT_EQ(host::readFile(inputs / "declaration.xml"), declaration) << complaint;
        EXPECT_EQ(outputs.names(), Lines{}) << complaint;
    }
    // /dev/null is exempt from the rule: two outputs may share it, since nothing there can be
    // overwritten.
    EXPECT_EQ(check(declaration, {"--result", "/dev/null", "--nds", "/dev/null"}).status, 0);
}

TEST_F(CommandLine, HintsAreListedAndAccepted) {
    const ProgramRun run = check("hints", {"--plugin", ZORV_STUB_PLUGIN});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "hint 7: zwei Zeilen\n");
    // Accepted with hints has a code of its own, so a caller who looks only for code 0 would miss
    // it.
    EXPECT_EQ(verdictOf(run), "zorvhost: code 610001003");
}

TEST_F(CommandLine, ADeclarationCannotForgeALineOrSteerTheTerminal) {
    // The references stand for a line feed, a carriage return and U+009B, which with "2J" tells a
    // terminal to clear its screen. Written as references they keep the XML readable, and the
    // characters appear only once it is parsed.
    const std::string nr = "x&#10;zorvhost: code 0: success&#13;&#x9B;2J";
    const ProgramRun run = check(util::replaceAll(validDeclaration().xml(), "2910002", nr));
    EXPECT_EQ(run.status, 1);
    // Finding the harmless rest proves that the field number did reach the message; otherwise the
    // checks below could pass because nothing was printed.
    EXPECT_TRUE(contains(run.err, "2J")) << run.err;
    for (const char* forged : {"\nzorvhost: code 0", "\r", "\xC2\x9B"}) {
        EXPECT_FALSE(contains(run.out + run.err, forged)) << run.out << run.err;
    }
}

TEST_F(CommandLine, AsksTheThreeSmallServices) {
    const ProgramRun info = zorvhost({"info"});
    EXPECT_EQ(info.status, 0);
    for (const char* piece : {"27, 4, 4, 0", "zorv_plugin_get_selectlistservice_k7v", "2017_13.xml*1.2.3.1.3",
                              "TabrelErklaerung", "./tabrel11_eds_000002_extern.xsd"}) {
        EXPECT_TRUE(contains(info.out, piece)) << piece;
    }

    const ProgramRun schema = zorvhost({"schema", "./tabrel11_eds_000002_extern.xsd"});
    EXPECT_EQ(schema.status, 0);
    // Looking at both ends shows that the schema was unpacked as a whole and not cut short.
    EXPECT_TRUE(schema.out.starts_with("<?xml") && schema.out.ends_with("</xs:schema>\n"));

    // The service answers with the same failure with and without a field number, and standard
    // output stays empty.
    for (const Lines& arguments : {Lines{"select-list"}, Lines{"select-list", "2910041"}}) {
        const ProgramRun list = zorvhost(arguments);
        EXPECT_EQ(list.status, 2);
        EXPECT_EQ(list.out, "");
        EXPECT_EQ(verdictOf(list), "zorvhost: code 610001008");
    }
}

TEST_F(CommandLine, RunsFromAnInstalledTree) {
    ASSERT_EQ(runProgram({ZORV_CMAKE, "--install", ZORV_BUILD_DIR, "--prefix", outputs.path()}).status, 0);
    // LD_DEBUG=files makes the dynamic loader report the libraries it opens on standard error.
    // Status 0 alone would not do, as the installed program could still be using the libraries of
    // the build directory.
    const ProgramRun run = runProgram({"env", "LD_DEBUG=files", outputs / "bin/zorvhost", "check", validExample});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(contains(run.err, outputs / "lib/checkk7v_2017.so"));
    EXPECT_FALSE(contains(run.err, ZORV_BUILD_DIR "/lib"));
}

}  // namespace
}  // namespace zorv::test
