
/*
 * Drives the loaded plug-in with complete declarations and compares return codes, response
 * findings, log lines and request parameters with what is expected. A test builds XML from a
 * factory declaration, damages it through set or replaceAll, wraps it in a Request and hands that
 * to check, which leaves its results in the same Request. Some tests go on to writeNds after a
 * successful check, others call readEds, process or writeNds alone to reach a single step. The
 * fixture's context steers the run and its log gathers messages, so a loop that judges the log
 * case by case has to empty it in between.
 */
#include "e2e/Fixture.h"
#include "lib/Factories.h"
#include "util/Concat.h"
#include "util/Latin9.h"
#include "util/Regex.h"
#include "util/Strings.h"

namespace zorv::test {
namespace {

using host::Request;
using util::replaceAll;
using namespace std::string_literals;

using Processing = LoadedPlugin;

// Sets the field in the first sheet only and leaves the rest of the declaration valid, so a
// changed outcome can be put down to this one value.
std::string withField(std::string_view nr, std::string_view wert) {
    Declaration declaration = validDeclaration();
    declaration.sheets[0].set(nr, wert);
    return declaration.xml();
}

/// A notice of assessment is asked for. This form refuses that with the error 102100000, but checks the key first.
std::string withKey(std::string_view key) {
    // A key that gets through its checks therefore ends in 610001002, while a key that fails them
    // ends earlier in 610001048. The tests tell the two outcomes apart by these codes.
    Declaration declaration = validDeclaration();
    declaration.bescheid = "ja";
    declaration.artRueckuebermittlung = "INTERNET";
    declaration.schluesselRueckuebermittlung = key;
    return declaration.xml();
}

// The pair differs in its outcome: with the key checker present, the first reaches the refusal of
// the notice (610001002) and the second stops at 610001048.
constexpr char derKey[] = "MAYCAQUCAQM=";
constexpr char noDerKey[] = "a2VpbiBERVI=";

TEST_F(Processing, AcceptsAValidDeclarationOfEachStateAndNamesItsRecipient) {
    // The recipient follows from the office, which is the first four digits of the tax number:
    // 7301012345679 gives 7301 and so XC.
    const std::pair<std::string, const char*> cases[] = {
        {"7101012345677", "XA"}, {"7201012345673", "XB"}, {"7301012345679", "XC"}, {"7401012345678", "XD"}};
    for (const auto& [steuernummer, recipient] : cases) {
        // The third sheet has the same Usb as the first but belongs to the second person, so two
        // sheets numbered 1 must be accepted side by side.
        const Declaration declaration = {.empfaenger = steuernummer.substr(0, 4),
                                         .steuernummer = steuernummer,
                                         .sheets = {validSheet(1), validSheet(2), validSheet(1, Person::second)}};
        Request request(declaration.xml());
        EXPECT_EQ(session().check(request), ReturnCode::ok) << request.response;
        // The class [\s\S] stands in for a dot because the response may contain line breaks. The
        // three characters between the tags may be digits or capitals, but not zero.
        EXPECT_TRUE(util::Regex(R"([\s\S]*<Erfolg>\s*<Telenummer>[1-9A-Z]{3}<[\s\S]*)").matches(request.response));
        EXPECT_EQ(request.parameters.empfaengerArt, "L");
        EXPECT_EQ(request.parameters.empfaenger, recipient);
        EXPECT_TRUE(request.parsedRange.starts_with("<Nutzdatenblock>"));
        EXPECT_TRUE(request.parsedRange.ends_with("</Nutzdatenblock>"));
    }
    // The log is not emptied inside the loop, so this covers all four runs at once.
    EXPECT_EQ(log, Lines{});
}

TEST_F(Processing, HandsOnTheRecipientAsItWasCheckedWhenTheHeaderSpansLines) {
    // Both the id and the office carry white space here. The recipient must still come out as XC,
    // just as for a plain 7301.
    const Declaration declaration = {
        .empfaengerId = " F", .empfaenger = "\n    7301\n", .steuernummer = "7301012345679", .sheets = {validSheet()}};
    Request request(declaration.xml());
    EXPECT_EQ(session().check(request), ReturnCode::ok) << request.response;
    EXPECT_EQ(request.parameters.empfaenger, "XC");
    EXPECT_EQ(request.parameters.empfaengerArt, "L");
}

// With 130 zeros before the 2 the number has 131 characters. A reader that cut it to 128 before
// converting it would see zero instead of 2. The unreadable variant ends in x, and its finding
// quotes the first 128 characters followed by three dots.
TEST_F(Processing, ReadsAUsbNumberWholeAndCutsOnlyTheTextOfAnUnreadableOne) {
    // The one finding of the faulty sheet names its Usb.
    Request padded(
        replaceAll(faultyDeclaration().xml(), R"(<Usb nr="1">)", R"(<Usb nr=")" + std::string(130, '0') + R"(2">)"));
    EXPECT_EQ(session().check(padded), ReturnCode::plausibilityErrors);
    const std::vector<host::Finding> found = host::readFindings(padded.response).errors;
    ASSERT_EQ(found.size(), 1U) << padded.response;
    EXPECT_EQ(found[0].id, "2900090");
    EXPECT_EQ(found[0].usb, "2");

    const std::string valid = validDeclaration().xml();
    Request unreadable(replaceAll(valid, R"(<Usb nr="1">)", R"(<Usb nr=")" + std::string(130, '0') + R"(x">)"));
    EXPECT_EQ(session().check(unreadable), ReturnCode::plausibilityErrors);
    const host::Finding first = host::readFindings(unreadable.response).errors.at(0);
    EXPECT_EQ(first.id, "keinUsbAngegeben");
    EXPECT_EQ(first.usb, std::string(128, '0') + "...");
}

TEST_F(Processing, RunsEveryCheckAfterAnErrorAndReportsInTheirOrder) {
    Declaration declaration = faultyDeclaration();
    declaration.empfaenger = "7201";
    std::string xml = replaceAll(declaration.xml(), "<Copyright>Beispielprogramm</Copyright>", "");
    xml = replaceAll(xml, "</Usb>", R"(</Usb><Usb nr="x"><Feld nr="2910001" lfdNr="1" index="1" wert="A"/></Usb>)");
    Request request(xml);

    Lines stages;
    // Only the debug lines that announce a stage are kept, cut down to the name of the stage, so
    // other debug output cannot disturb the comparison.
    const host::ScopedLog debug(LogLevel::debug, [&](LogLevel, std::string_view text) {
        if (text.starts_with("Beginne Verarbeitung von ")) stages.push_back(util::afterFirst(text, " von "));
    });
    EXPECT_EQ(session().check(request), ReturnCode::plausibilityErrors);
    EXPECT_EQ(errorIds(request), (Lines{"6", "keinUsbAngegeben", "10010", "2900090"}));
    EXPECT_EQ(host::readFindings(request.response).errors[0].text, messages.texts.at(6));
    EXPECT_EQ(stages, (Lines{"k7v-Verarbeitung", "Allgemeiner Vorsatz-Check",
                             std::string("Spezielle Vorsatz-Checks für die k7v"_l9),
                             std::string("Anreicherungen für die k7v"_l9)}));
    // The recipient is filled in although the check failed, and it follows the declared office
    // 7201 rather than the tax number.
    EXPECT_EQ(request.parameters.empfaenger, "XB");
}

TEST_F(Processing, ASheetIsNumberedByItsUsbAloneAndFrom1To99999) {
    // Each entry is the open beginning of an element that the loop completes with a field number.
    // 0 and 100000 lie just outside the permitted range. The last entry has a good Usb but lfdNr
    // 2, which shows that lfdNr cannot be used to open another sheet.
    const std::pair<const char*, const char*> cases[] = {
        {"<Usb><Feld lfdNr='1'", "keinUsbAngegeben"},
        {"<Usb nr='0'><Feld lfdNr='1'", "zuKleinerUsb"},
        {"<Usb nr='100000'><Feld lfdNr='1'", "zuGrosserUsb"},
        {"<Usb nr='1'><Feld lfdNr='2'", "zuGrosseLfdNummer"},
    };
    const std::string valid = Declaration{.sheets = {validSheet(1), validSheet(1, Person::second)}}.xml();
    for (const auto& [place, error] : cases) {
        // One field number from each person's form, since the numbering must be judged alike for
        // both.
        for (const char* nr : {"2910111", "2920111"}) {
            const std::string field = util::concat(place, " nr='", nr, "' index='1' wert='5'/></Usb>");
            Request request(replaceAll(valid, "</Vorsatz>", "</Vorsatz>" + field));
            EXPECT_EQ(session().check(request), ReturnCode::plausibilityErrors) << field;
            // Exactly one error is expected, so the misplaced field must not set off further
            // rules.
            EXPECT_EQ(errorIds(request), Lines{error}) << field;
        }
    }
}

TEST_F(Processing, ACodeThatEndsItIsLoggedAndLeavesTheResponseAlone) {
    const std::string valid = validDeclaration().xml();
    const std::tuple<const char*, std::string, int> cases[] = {
        {"unknown office", replaceAll(valid, ">7101<", ">7102<"), 610001038},
        {"key that is no DER", withKey(noDerKey), 610001048},
        {"key that is no manufacturer id", withKey("abc"), 610001048},
        {"no XML", "k7v", 610301006},
        {"inserted field", withField("0100070", "ABC"), 610301106},
        {"second Nutzdaten", replaceAll(valid, "</Nutzdaten>", "</Nutzdaten><Nutzdaten/>"), 610301109},
        {"second block", replaceAll(valid, "</DatenTeil>", "<Nutzdatenblock/></DatenTeil>"), 610301110},
    };
    for (const auto& [what, xml, code] : cases) {
        Request request(xml);
        // A recognisable earlier response is put in place, since with an empty one a response that
        // was cleared would go unnoticed.
        request.response = "<ZorvBearbeiteVorgang/>";
        EXPECT_EQ(session().check(request), ReturnCode{code}) << what;
        EXPECT_EQ(request.response, "<ZorvBearbeiteVorgang/>") << what;
        // The exchange reads the log and empties it in one step. Without that, the lines of an
        // earlier case would satisfy the later ones.
        EXPECT_NE(std::exchange(log, {}), Lines{}) << what;
    }
}

TEST_F(Processing, AnUnreadableDeclarationIsLoggedWithItsPosition) {
    const std::string valid = validDeclaration().xml();
    const std::string field = R"(<Feld nr="2910002" lfdNr="1" index="1" wert="Erika"/>)";
    // Lines count from 1, so the line of the field is one more than the number of line breaks
    // before it. The duplicate is inserted after a further line break and is therefore expected
    // one line lower.
    const auto lineOfField = 1 + std::ranges::count(util::before(valid, field), '\n');
    // The binary text needs the s suffix because it contains a zero byte, at which a plain C
    // string would end. It is split after \x7F because the E that follows would otherwise be read
    // as another hex digit. The letter outside the set is written as a character reference, so it
    // shows up only once the reference is resolved. The entity is declared but not used, so the
    // DOCTYPE alone must be enough for a refusal.
    const std::tuple<const char*, std::string, long> cases[] = {
        {"empty", "", 1},
        {"binary",
         "\x7F"
         "ELF\x02\x01\x00\xFF\xFE\x80"s,
         1},
        {"truncated", valid.substr(0, valid.find(field) + 20), lineOfField},
        {"letter outside the set", replaceAll(valid, "\"Erika\"", "\"&#x141;ucja\""), lineOfField},
        {"duplicate field", replaceAll(valid, field, field + "\n" + field), lineOfField + 1},
        {"entity", replaceAll(valid, "<Tabrel", "<!DOCTYPE Tabrel [<!ENTITY e SYSTEM \"/dev/zero\">]><Tabrel"), 2},
    };
    for (const auto& [what, xml, line] : cases) {
        // Needed for the count below, which expects exactly one line for each case.
        log.clear();
        Request request(xml);
        EXPECT_EQ(session().readEds(request), ReturnCode{610301006}) << what;
        // A failed read must not leave half-read data behind that a later step could take for a
        // result.
        EXPECT_EQ(request.nutzdaten, nullptr) << what;
        ASSERT_EQ(log.size(), 1U) << what;
        EXPECT_TRUE(log[0].starts_with("XML Reader: Zeile " + std::to_string(line) + " (Spalte ")) << log[0];
    }
}

TEST_F(Processing, RefusesDataThatAreMissingOrNotItsOwn) {
    // Data of the right interface but another class. The pointer is not null, so the plug-in has
    // to look at the actual type.
    struct ForeignData final : INutzdaten {
        void dump(IHostLogger*) const override {}
    };
    Request request("");
    // The first pass leaves nutzdaten null because readEds was not called, the second supplies the
    // foreign object. Both must give the same pair of codes.
    for (const bool foreign : {false, true}) {
        if (foreign) request.nutzdaten = std::make_unique<ForeignData>();
        EXPECT_EQ(session().process(request), ReturnCode{610001017});
        EXPECT_EQ(session().writeNds(request), ReturnCode{610001001});
    }
}

TEST_F(Processing, TriesThePdfFileWithoutLeavingOne) {
    const TemporaryDirectory directory;
    context.settings.dataDir = directory.path();
    Request request(validDeclaration().xml());

    // The subdirectory does not exist, so the file cannot be created. The expected log line shows
    // that a relative name is resolved against dataDir.
    request.parameters.pdfDateiname = "missing/k7v.pdf";
    EXPECT_EQ(session().check(request), ReturnCode{610501004});
    EXPECT_EQ(log, Lines{"PDF-Datei fuer Ausdruck kann nicht angelegt werden: " + directory / "missing/k7v.pdf"});
    request.parameters.pdfDateiname = "k7v.pdf";
    EXPECT_EQ(session().check(request), ReturnCode::ok);
    // The successful check has tried the same directory, so an empty listing proves that the trial
    // file was removed again.
    EXPECT_EQ(directory.names(), Lines{});
}

TEST_F(Processing, WritesNoMoreErrorsThanTheCapAndNeverASuccess) {
    // A cap that is unset or negative means 20. Zero suppresses the errors but not the failing
    // return code, and 99 yields 25 because the declaration has no more faults than that.
    const std::pair<std::optional<int>, std::size_t> cases[] = {{std::nullopt, 20}, {-1, 20}, {0, 0}, {3, 3}, {99, 25}};
    for (const auto& [cap, count] : cases) {
        context.settings.maxFehler = cap;
        Request request(faultyDeclaration(25).xml());
        EXPECT_EQ(session().check(request), ReturnCode{610001002});
        EXPECT_EQ(errorIds(request), Lines(count, "2900090"));
        EXPECT_FALSE(contains(request.response, "Erfolg")) << count;
    }
}

TEST_F(Processing, TakesOverAnEarlierResultUnderTheSameCaps) {
    // The earlier error counts towards the cap of 2, which leaves room for only one of the two new
    // ones. Of the two earlier hints the second is dropped by the cap of 1.
    context.settings.maxFehler = 2;
    context.settings.maxHinweise = 1;
    Request request(faultyDeclaration(2).xml());
    request.response =
        "<ZorvBearbeiteVorgang>"
        "<FehlerRegelpruefung><FachlicheFehlerId>1</FachlicheFehlerId></FehlerRegelpruefung>"
        "<Hinweis><Text>früh &amp; 5 €</Text></Hinweis><Hinweis><Text>zu viel</Text></Hinweis>"
        "</ZorvBearbeiteVorgang>"_l9;
    EXPECT_EQ(session().check(request), ReturnCode::plausibilityErrors);
    EXPECT_EQ(errorIds(request), (Lines{"1", "2900090"}));
    const host::Findings findings = host::readFindings(request.response);
    ASSERT_EQ(findings.hints.size(), 1U);
    EXPECT_EQ(findings.hints[0].text, "früh & 5 €"_l9);

    // An earlier response that is not well formed reaches the caller as an exception, not as a
    // return code.
    request.response = "<ZorvBearbeiteVorgang>";
    EXPECT_THROW(session().check(request), std::runtime_error);
}

TEST_F(Processing, TheFirstPagePassLeavesTheSheetsUncheckedButNotTheHeader) {
    Declaration declaration = faultyDeclaration();
    // Adds a value that is no number to the faulty sheet, so the pass has to overlook errors of
    // format as well as those of the rules.
    declaration.sheets[0].set("2910101", "keine Zahl");
    Request sheetsFaulty(declaration.xml());
    sheetsFaulty.parameters.ersteSeitePruefung = true;
    EXPECT_EQ(session().check(sheetsFaulty), ReturnCode::ok) << sheetsFaulty.response;

    declaration.empfaenger = "7201";
    // Taking over the parameters keeps ersteSeitePruefung set, so the wrong office is reported
    // while the sheet's faults stay silent.
    Request headerFaulty(declaration.xml(), sheetsFaulty.parameters);
    EXPECT_EQ(session().check(headerFaulty), ReturnCode::plausibilityErrors);
    EXPECT_EQ(errorIds(headerFaulty), Lines{"10010"});
}

TEST_F(Processing, ATestIdentificationNumberPassesOnlyWhenAllowed) {
    // The flag admits only a number whose last digit is right: 01234567812 passes with it,
    // 01234567813 is still invalid. Without the flag the first gets an error of its own, distinct
    // from that of an invalid number.
    const std::tuple<const char*, bool, Lines> cases[] = {
        {"01234567812", false, {"testIDNummer"}},
        {"01234567812", true, {}},
        {"01234567813", true, {"ungueltigeIDNummer"}},
    };
    for (const auto& [id, allowed, errors] : cases) {
        Request request(withField("2910192", id));
        request.parameters.testIdErlaubt = allowed;
        EXPECT_EQ(session().check(request), errors.empty() ? ReturnCode::ok : ReturnCode::plausibilityErrors) << id;
        EXPECT_EQ(errorIds(request), errors) << id;
    }
}

TEST_F(Processing, AFactoryThatIsAbsentOrAnswersNullCostsOnlyWhatNeedsIt) {
    struct Case {
        FactoryId factory;
        std::string xml;
        bool print;
        // The expected code with the factory in place, and below it the one when the factory is
        // absent or answers null. Zero stands for success.
        int with;
        int without;
    };
    const std::string valid = validDeclaration().xml();
    // The settings and file factories matter only when printing. Without the key checker a key
    // that is no DER goes unnoticed and the run gets as far as 610001002, whereas without the
    // manufacturer lookup the key 12345 is refused with 610001048.
    const Case cases[] = {
        {FactoryId::settings, valid, false, 0, 0},
        {FactoryId::settings, valid, true, 0, 610001032},
        {FactoryId::filePath, valid, false, 0, 0},
        {FactoryId::filePath, valid, true, 0, 610001032},
        {FactoryId::fileSystemObject, valid, false, 0, 0},
        {FactoryId::fileSystemObject, valid, true, 0, 610001032},
        {FactoryId::progressCallback, valid, false, 0, 0},
        {FactoryId::publicKeyChecker, withKey(derKey), false, 610001002, 610001002},
        {FactoryId::publicKeyChecker, withKey(noDerKey), false, 610001048, 610001002},
        {FactoryId::hersteller, withKey("12345"), false, 610001002, 610001048},
    };
    const TemporaryDirectory directory;
    context.onProgress = [](ProgressPhase, unsigned, unsigned) {};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &c - cases);
        // Writing is tried only after a successful check, so a code of zero means that both steps
        // succeeded.
        const auto run = [&] {
            Request request(c.xml);
            if (c.print) request.parameters.pdfDateiname = directory / "k7v.pdf";
            const ReturnCode code = session().check(request);
            return code == ReturnCode::ok ? session().writeNds(request) : code;
        };
        EXPECT_EQ(run(), ReturnCode{c.with});
        // The empty factory stands for an absent one, the other is present but returns null.
        for (const host::Factory& factory : {host::Factory(), host::Factory([](void*) { return nullptr; })}) {
            const host::ScopedFactory replaced(c.factory, factory);
            EXPECT_EQ(run(), ReturnCode{c.without});
        }
    }
}

TEST_F(Processing, DoesWithoutALogger) {
    const host::ScopedFactory absent(FactoryId::logger, nullptr);
    // The unreadable input would normally write to the log, so this also covers reporting an error
    // with nowhere to send it.
    Request unreadable("k7v");
    Request valid(validDeclaration().xml());
    EXPECT_EQ(session().check(unreadable), ReturnCode::xmlUnreadable);
    EXPECT_EQ(session().check(valid), ReturnCode::ok);
    EXPECT_EQ(log, Lines{});
}

TEST_F(Processing, ReportsTheEndOfEachPhase) {
    std::vector<std::pair<int, unsigned>> finished;
    context.onProgress = [&](ProgressPhase phase, unsigned done, unsigned total) {
        // Intermediate reports are dropped and only the last of each phase is kept. A phase that
        // reported its end twice would add an entry and fail the comparison.
        if (done == total) finished.emplace_back(static_cast<int>(phase), total);
    };
    Request request(validDeclaration(3).xml());
    ASSERT_EQ(session().check(request), ReturnCode::ok);
    // Phase 20 counts written sheets, so the expected list is complete only after this call. The
    // phase numbers do not give the order: 30 finishes before 20.
    ASSERT_EQ(session().writeNds(request), ReturnCode::ok);
    // The fourth sheet that is written is the inserted ESt1A.
    EXPECT_EQ(finished, (decltype(finished){{10, static_cast<unsigned>(request.input.size())}, {30, 1}, {20, 4}}));
}

}  // namespace
}  // namespace zorv::test
