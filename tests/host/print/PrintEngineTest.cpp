// The template language, on small templates. tests/e2e has the built-in one.

#include "print/PrintEngine.h"

#include <gtest/gtest.h>

#include "comp/zorvqel2/print/Allocators.h"
#include "files/ReadFile.h"
#include "support/FakeHost.h"
#include "support/PdfText.h"
#include "support/PrintJob.h"
#include "support/TemporaryDirectory.h"
#include "support/Thrown.h"
#include "util/Concat.h"
#include "util/Latin9.h"

namespace zorv::host {
namespace {

using test::Lines;
using util::concat;

/// Its pages hold four lines of the standard size, each of ten "x". "@1" stands for the running data, "@2" for further
/// format templates.
constexpr std::string_view frame = R"(<?xml version="1.0"?>
<zorvprint>
  <registrierklasse klassenname="XMLHaruDruckText" elementname="Text"/>
  <registrierklasse klassenname="XMLHaruLaufdatenbereich" elementname="Bereich"/>
  <registrierklasse klassenname="XMLHaruTabellenZeile" elementname="Zeile"/>
  <registrierklasse klassenname="XMLHaruDruckSpalte" elementname="Spalte"/>
  <registrierklasse klassenname="XMLHaruDruckSpalteDef" elementname="SpalteDef"/>
  <registrierklasse klassenname="XMLHaruDruckVerfuegung" elementname="Verfuegung"/>
  <konfigurationen><konfiguration typ="pdf" klienten="swhersteller">
    <komponente name="R" klasse="FormatTemplateRendererIndexed"><variable name="benutzeKomponenten" wert="A"/></komponente>
    <komponente name="A" klasse="ErklIteratorAttendant"/>
  </konfiguration></konfigurationen>
  <fixierungen><ausgabe template="seite"/></fixierungen>
  <laufdaten>@1</laufdaten>
  <formatvorlagen>
    <vorlage id="seite"><Bereich x="50" y="50" breite="46" hoehe="46"/><SpalteDef name="s" x="0" breite="46"/></vorlage>
    <vorlage id="wert"><Text>${feld.wert}</Text></vorlage>
    <vorlage id="text"><Text>${text}</Text></vorlage>
    @2
  </formatvorlagen>
</zorvprint>)";

// Prints the value of 2910001 as plain text. Most tests below change that value and keep this
// entry.
constexpr std::string_view name = R"(<feld id="/k7v_EM/Allgemeine_Angaben/2910001" template="wert"/>)";

std::string templateWith(std::string_view runningData, std::string_view formatTemplates = "") {
    return util::replaceAll(util::replaceAll(frame, "@1", runningData), "@2", formatTemplates);
}

class Engine : public testing::Test {
protected:
    // The frame names its classes for elements and conditions, so the allocators must be
    // registered before the first template is read.
    Engine() { print2::registerAllocators(engine->getAllocatorRegistry()); }

    // Takes the values that job holds at the time of the call, so a test can set others and print
    // again into the same file.
    ReturnCode print(std::string_view pageDescription) {
        qel2::PrintDaten daten = job.printDaten(pdf);
        return engine->erzeugePdf(job.printRequest, daten, pageDescription, false, 0);
    }

    /// The pages, with "|" between their lines.
    Lines pages(std::string_view runningData, std::string_view formatTemplates = "") {
        // Not an ASSERT, which gtest allows only in functions that return void.
        EXPECT_EQ(print(templateWith(runningData, formatTemplates)), ReturnCode::ok);
        Lines texts = test::pdfPages(pdf);
        for (std::string& text : texts) text = util::replaceAll(text, "\n", "|");
        return texts;
    }

    // Page breaks look like line breaks here. Tests that care where a page ends compare pages()
    // instead.
    std::string printed(std::string_view runningData, std::string_view formatTemplates = "") {
        return util::join(pages(runningData, formatTemplates), "|");
    }

    test::FakeHost host;
    test::TemporaryDirectory directory;
    // Uses directory and so has to be declared after it.
    std::string pdf = directory / "out.pdf";
    test::PrintJob job;
    std::unique_ptr<print2::IPrintEngine> engine = createPrintEngine(nullptr);
};

TEST_F(Engine, WalksUntersachbereicheSheetsAndRowsInTheirOrderAndSkipsWhatIsEmpty) {
    // The numbers after the value are Untersachbereich, sheet and row. They are set out of order
    // on purpose: 10 comes before 2 here and must come after it in print, which a comparison as
    // text would get wrong.
    job.set("2910001", "u10", 10);
    job.set("2910001", "u2s2", 2, 2);
    job.set("2910001", "none", qel2::ohneUsb);
    job.set("2910182", "a3", 2, 1, 3);
    job.set("2910192", "b1", 2, 1, 1);
    job.set("2910192", "b3", 2, 1, 3);
    job.set("2910182", "", 10);
    // The template has no element for this field, so its value does not appear in the output.
    job.set("2920001", "other");
    // The values without an Untersachbereich come first, then 2, then 10, and the sheet number
    // after "#" starts again in each. Sheet 1 of 2 has b1 in row 1, nothing in row 2, and a3 and
    // b3 in row 3. The heading H is printed only there, since a block without rows is left out as
    // a whole.
    EXPECT_EQ(printed(concat(R"(<untersachbereich><vordruck name="v" template="blatt">)", name, R"(
        <block><statischerinhalt template="text" text="H"/><mzi max="3">
          <feld id="/k7v_EM/Nachversteuerung/2910182" template="wert"/>
          <feld id="/k7v_EM/Nachversteuerung/2910192" template="wert"/>
        </mzi></block></vordruck></untersachbereich><vorlagentrigger template="text" text="end"/>)"),
                      R"(<vorlage id="blatt"><Text>#${vordrucknr}</Text></vorlage>)"),
              "#1|none|#1|H|b1|a3|b3|#2|u2s2|#1|u10|end");
}

TEST_F(Engine, NeverShowsTheVariablesOfOneFieldInTheNext) {
    // The first field has a feld.kz of 10 and the attribute own, the second has neither. If one of
    // them outlived its field, the second line would read "kz 10" or "own" instead of "neither".
    job.set("2910051", "x");
    job.set("2910002", "y");
    EXPECT_EQ(printed(R"(<feld id="/k7v_EM/Allgemeine_Angaben/2910051" template="kz" own="1"/>
                         <feld id="/k7v_EM/Allgemeine_Angaben/2910002" template="kz"/>)",
                      R"(<bedingtevorlage id="kz">
                           <bedingung auswerten="Bedingung_istGesetzt" variable="feld.kz"><Text>kz ${feld.kz}</Text></bedingung>
                           <bedingung auswerten="Bedingung_istGesetzt" variable="own"><Text>own</Text></bedingung>
                           <bedingung auswerten="Bedingung_istWahr"><Text>neither</Text></bedingung>
                         </bedingtevorlage>)"),
              "kz 10|neither");
}

TEST_F(Engine, OutputsTheFirstBranchWhoseConditionHolds) {
    std::string runningData;
    // The first 1 uses up the condition that holds once, the second 1 gets to "one", and 6 is
    // greater than 5. The 5 itself is not, and x is no number, so these two print nothing.
    for (const char* n : {"1", "1", "5", "6", "x"})
        util::append(runningData, R"(<statischerinhalt template="t" n=")", n, "\"/>");
    EXPECT_EQ(printed(runningData, R"(<bedingtevorlage id="t">
        <bedingung auswerten="Bedingung_einmaligWahr"><Text>once</Text></bedingung>
        <bedingung auswerten="Bedingung_variablenWert" variable="n" wert="1"><Text>one</Text></bedingung>
        <bedingung auswerten="Bedingung_arithmetisch" variable="n" groesserAls="5"><aufruf template="text" text="${n}!"/></bedingung>
      </bedingtevorlage>)"),
              "once|one|6!");
}

TEST_F(Engine, PrintsAValueAsItIsAndBreaksItWhereItMust) {
    // A placeholder in a value is not replaced again, and control bytes become question marks; the
    // length 4 is given because the text holds a zero byte. Two words of four fit into ten with
    // their space, a third would need 14. A word of twelve starts a new line and is cut after ten.
    // "§" would still fit on the first line but stays with its number. "\r\n" is one line break,
    // as is "\r" alone.
    const std::pair<std::string_view, const char*> cases[] = {
        {"${text}", "${text}"},
        {"(\\) <&", "(\\) <&"},
        {"äß§€ŠŒ\nšœŽžŸ"_l9, "äß§€ŠŒ|šœŽžŸ"},
        {{"a\0b\x85", 4}, "a?b?"},
        {"xxxx xxxx xxxx", "xxxx xxxx|xxxx"},
        {"xxxxxxxxxx x", "xxxxxxxxxx|x"},
        {"x xxxxxxxxxxxx", "x|xxxxxxxxxx|xx"},
        {"xxxxxxx § 12"_l9, "xxxxxxx|§ 12"},
        {"a\r\nb\rc", "a|b|c"},
    };
    for (const auto& [value, expected] : cases) {
        job.set("2910001", value);
        // One expected text means one page, so no value may spill over onto a second.
        EXPECT_EQ(pages(name), Lines{expected});
    }
}

TEST_F(Engine, KeepsAHeadingWithItsRowAndRepeatsTheHeadOfASheetUntilItEnds) {
    // A page holds four lines. K1, a and b leave room for one, but H must not stand without its
    // row c, so both move on beneath the repeated head. The five lines of the second
    // Untersachbereich are split 3 and 2 for the same head. "ff" shows only where the head is
    // repeated.
    job.set("2910001", "a\nb", 1);
    job.set("2910002", "c", 1);
    job.set("2910001", "1\n2\n3\n4\n5", 2);
    // The character reference gives a real line feed, which a parser would turn into a space if it
    // stood in the attribute as it is. The text after the sheets is printed without K2, since the
    // repetition ends with its sheet.
    EXPECT_EQ(pages(concat(R"(<untersachbereich><vordruck name="v" template="kopf">)", name, R"(
        <block template="titel"><feld id="/k7v_EM/Allgemeine_Angaben/2910002" template="wert"/></block>
        </vordruck></untersachbereich><vorlagentrigger template="text" text="y&#10;z"/>)"),
                    R"(<vorlage id="kopf"><Zeile zusammenhalten="ja" wiederholen="ja">
             <Spalte name="s">K${untersachbereich.aktuellerUSB}</Spalte>
             <Spalte name="s" ausrichtung="rechts" fortsetzung="ja">ff</Spalte>
           </Zeile></vorlage>
           <vorlage id="titel"><Text zusammenhalten="ja">H</Text></vorlage>)"),
              (Lines{"K1|a|b", "K1 ff|H|c", "K2|1|2|3", "K2 ff|4|5", "y|z"}));
}

TEST_F(Engine, RefusesABrokenTemplateWithItsPlaceAndLeavesTheFileAlone) {
    // Row 3, for the case below whose table allows only 2 rows.
    job.set("2910001", "x", 1, 1, 3);
    // Puts the content into a template that the running data call, so faults that show only during
    // output are found too.
    const auto calling = [](std::string_view content) {
        return templateWith(R"(<vorlagentrigger template="t"/>)", concat(R"(<vorlage id="t">)", content, "</vorlage>"));
    };
    // The template is never called: a faulty condition must already be refused when the template
    // is read.
    const auto asking = [](std::string_view attributes) {
        return templateWith(
            "", concat(R"(<bedingtevorlage id="t"><bedingung auswerten=)", attributes, "/></bedingtevorlage>"));
    };
    const std::pair<std::string, const char*> cases[] = {
        {"", "ist nicht lesbar"},
        {templateWith("<block>"), "(Druckvorlage:14)"},
        {calling("<Text>&#x2013;</Text>"), "ist nicht lesbar"},
        {"<!DOCTYPE a [<!ENTITY e SYSTEM 'file'>]><a/>", "ist nicht lesbar"},
        {"<html/>", "das Wurzelelement muss <zorvprint> sein"},
        {"<zorvprint/>", "<formatvorlagen> muss genau einmal vorkommen"},
        {templateWith("<tabelle/>"), "<tabelle>: das Element wird in <laufdaten> nicht unterstuetzt (Druckvorlage:14)"},
        {templateWith(R"(<feld template="wert"/>)"), "das Attribut \"id\" fehlt"},
        {templateWith(R"(<block template="x"/>)"), "die Vorlage \"x\" gibt es nicht"},
        {templateWith("", R"(<vorlage id="wert"/>)"), "die Vorlage \"wert\" gibt es schon"},
        {templateWith(concat(R"(<mzi max="2">)", name, "</mzi>")), "die Daten haben eine Zeile 3"},
        {calling("<Verfuegung/>"), "das Element wird nicht unterstuetzt"},
        {calling("Text"), "darf keinen Text enthalten"},
        {calling(R"(<Text farbe="rot"/>)"), "das Attribut \"farbe\" wird nicht unterstuetzt"},
        {calling(R"(<Text groesse="0"/>)"), "\"groesse\" muss eine Zahl von 1 bis 300 sein"},
        {calling(R"(<Text fett="true"/>)"), "\"fett\" muss ja oder nein sein"},
        {calling(R"(<Text groesse="99">x</Text>)"), "zu klein fuer eine Zeile"},
        {calling("<Text>${x}</Text>"), "die Variable \"x\" ist nicht gesetzt"},
        {calling("<Text>${x</Text>"), "folgt kein"},
        {calling(R"(<aufruf template="t"/>)"), "ohne Ende"},
        {calling(R"(<Spalte name="s"/>)"), "nicht unmittelbar in den Laufdaten"},
        {calling("<Zeile><Text/></Zeile>"), "nicht in einer Tabellenzeile"},
        {calling(R"(<Zeile><Spalte name="x"/></Zeile>)"), "die Spalte \"x\" ist nicht definiert"},
        {asking("'Bedingung_x'"), "die Klasse \"Bedingung_x\" ist nicht registriert"},
        {asking("'ErklVorbereitung'"), "kann hier nicht stehen"},
        {asking("'Bedingung_istGesetzt'"), "das Attribut \"variable\" fehlt"},
        {util::replaceAll(templateWith(""), "<Bereich", "<Text/><Bereich"), "nicht in einer <ausgabe>"},
        {util::removeAll(templateWith(""), R"(<ausgabe template="seite"/>)"), "Laufdatenbereich der Seite 1"},
    };
    directory.write("out.pdf", "earlier");
    for (const auto& test : cases) {
        // One engine serves all cases, so a refused template must not leave anything behind that
        // disturbs the next.
        const std::string message = thrownBy<print2::PrintException>([&] { print(test.first); });
        EXPECT_NE(message.find(test.second), std::string::npos) << message << "\nlacks: " << test.second;
    }
    EXPECT_EQ(readFile(pdf), "earlier");
    // The same engine still prints after all the refusals. White space before the XML declaration,
    // which XML itself forbids, is accepted here.
    EXPECT_EQ(print("\n  " + templateWith("")), ReturnCode::ok);
    EXPECT_EQ(directory.names(), Lines{"out.pdf"});
}

TEST_F(Engine, PrintsMorePagesThanOnePdfArrayHolds) {
    // At four lines a page, 32800 line feeds fill 8200 pages and put "last" on page 8201. That is
    // more than the 8191 entries that the known implementation limits of PDF allow in an array, so
    // the pages cannot all hang on a single one.
    job.set("2910001", std::string(4 * 8200, '\n') + "last");
    // Stops here on failure, as there would be no file to read below.
    ASSERT_EQ(print(templateWith(name)), ReturnCode::ok);
    // Reads from page 8201 to the end, so the comparison also shows that no further text follows.
    // The trim takes off the form feed that pdftotext writes after a page.
    EXPECT_EQ(util::trim(test::runProgram({"pdftotext", "-f", "8201", pdf, "-"}).out, "\n\f"), "last");
}

}  // namespace
}  // namespace zorv::host
