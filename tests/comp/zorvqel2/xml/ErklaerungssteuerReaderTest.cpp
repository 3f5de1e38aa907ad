/*
 * Checks how ErklaerungssteuerReader turns XML into a declaration, in the external form read by
 * readEds and the internal one read by readNds. Small helpers wrap a fragment in the elements
 * around it, read parses it into a new request, and the tests compare the stored values, the
 * messages with their positions masked, the range of the block and the progress reports. Tables of
 * cases separate what is skipped with a warning from what makes the whole read fail and leaves no
 * data in the request.
 */
#include "comp/zorvqel2/xml/ErklaerungssteuerReader.h"

#include <gtest/gtest.h>
#include <xercesc/util/OutOfMemoryException.hpp>

#include "comp/zorvqel2/model/QELNutzdatenListe.h"
#include "lib/Request.h"
#include "support/FakeHost.h"
#include "support/TestForm.h"
#include "util/Concat.h"
#include "util/Latin9.h"
#include "util/Strings.h"

namespace zorv::qel2 {
namespace {

using test::Lines;
using util::concat;

// Selects the entry point. With eds the fields stand directly in the Jahressteuererklaerung or in
// a Usb and carry their own lfdNr; with nds they stand in a Vordruck that carries it, and the Usb
// is given by a Kz inside the field.
enum Form { eds, nds };

// The helpers from here on build on each other and add no line breaks, so a case shows just the
// fragment that matters to it.
std::string inBlock(std::string_view content) {
    return concat("<Nutzdatenblock>", content, "</Nutzdatenblock>");
}

std::string inHeader(std::string_view content) {
    return inBlock(concat("<NutzdatenHeader>", content, "</NutzdatenHeader>"));
}

std::string inErklaerung(std::string_view content) {
    return inBlock(concat("<Nutzdaten><Jahressteuererklaerung>", content, "</Jahressteuererklaerung></Nutzdaten>"));
}

std::string inVorsatz(std::string_view content) {
    return inErklaerung(concat("<Vorsatz>", content, "</Vorsatz>"));
}

// The content may close this Vordruck and open another, as the helper merely joins text; a case
// with a missing lfdNr relies on that.
std::string inVordruck(std::string_view content) {
    return inErklaerung(concat("<Vordruck lfdNr='1' name='Erstes'>", content, "</Vordruck>"));
}

// Stored under 101/1.2, from lfdNr 1 and index 2. Used twice under the same Usb it is a duplicate
// and makes the read fail.
const std::string feld = "<Feld nr='101' lfdNr='1' index='2' wert='x'/>";

class Reader : public ::testing::Test {
protected:
    ReturnCode read(std::string_view xml, Form form = eds) {
        // Replaces the whole request, so nothing of an earlier read remains, and references
        // obtained from daten() end here.
        request = zorv::host::Request(std::string(xml));
        ErklaerungssteuerReader reader(&host);
        return form == eds ? reader.readEds(request, test::testForm()) : reader.readNds(request, test::testForm());
    }

    const QELErklDaten& daten() const {
        // Needs a read that found a block, since a failed one leaves nutzdaten empty. The casts to
        // references throw if list or block has another type.
        return dynamic_cast<QELErklDaten&>(dynamic_cast<QELNutzdatenListe&>(*request.nutzdaten).getNutzdatenblock(0));
    }

    /// Each value as "name short-path=value".
    Lines werte() const {
        Lines lines;
        for (const auto& [name, gespeichert] : daten().getFelder()) {
            for (const auto& [key, wert] : gespeichert.werte) {
                // A field that the form does not know has no section, so its line starts with the
                // blank, as in " 999/1.1=y".
                lines.push_back(concat(getSektion(name), ' ', getKurzPfad(key), '=', wert));
            }
        }
        return lines;
    }

    /// The log, with "@" in place of each position.
    Lines takeMessages() {
        Lines lines = host.takeLog();
        for (std::string& line : lines) {
            const std::size_t start = line.find("Zeile ");
            // Cuts from "Zeile " up to and including the next bracket: "3 Zeile 2 (Spalte 6):
            // Text" becomes "3 @: Text". Lines without a position stay as they are.
            if (start != std::string::npos) line.replace(start, line.find(')', start) + 1 - start, "@");
        }
        return lines;
    }

    test::FakeHost host;
    zorv::host::Request request;
};

TEST_F(Reader, ReadsEveryValueOfAnEnvelopeAndFindsItsBlock) {
    // Holds traps beside the plain values: the StNr given twice, of which the last counts, a
    // NutzdatenTicket and a StNr with the text "no" inside other elements, which must not replace
    // the real ones, and a DatenLieferant made of an entity and a CDATA section that have to be
    // joined to "L&<".
    const std::string_view block = R"(
<Nutzdatenblock xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:schemaLocation="a b">
<NutzdatenHeader version="11"><NutzdatenTicket> T1 </NutzdatenTicket><Empfaenger id="F">7101</Empfaenger><SigUser a="1"/>
<Hersteller><ProduktName>P</ProduktName><ProduktVersion>V</ProduktVersion><NutzdatenTicket>no</NutzdatenTicket></Hersteller>
<DatenLieferant>L&amp;<![CDATA[<]]></DatenLieferant></NutzdatenHeader>
<Nutzdaten><Jahressteuererklaerung version="2"><Vorsatz unterfallart="10" ordNrArt="S" vorgang="01">
<StNr>alt</StNr><StNr>a</StNr><ID>b</ID><IDEhefrau>c</IDEhefrau><Zeitraum>d</Zeitraum><Erstelldatum>e</Erstelldatum>
<Erstellzeit>f</Erstellzeit><AbsName>Müller</AbsName><AbsStr>h</AbsStr><AbsPlz>i</AbsPlz><AbsOrt>j</AbsOrt><Copyright>k</Copyright>
<Rueckuebermittlung bescheid="ja"><ArtRueckuebermittlung>l</ArtRueckuebermittlung><StNr>no</StNr>
<SchluesselRueckuebermittlung>m</SchluesselRueckuebermittlung><AdresseRueckuebermittlung>n</AdresseRueckuebermittlung>
</Rueckuebermittlung></Vorsatz>
<Feld nr="101" lfdNr="2" index="03" wert=" 5 €" alias="meins">ignored</Feld><Feld nr="201" lfdNr="0" index="-1" wert=""/>
</Jahressteuererklaerung></Nutzdaten></Nutzdatenblock>)"_l9;
    ASSERT_EQ(
        read(concat("<?xml version='1.0' encoding='ISO-8859-15'?><Tabrel xmlns='https://zorv.example/TabrelXML/11'>"
                    "<TransferHeader><Empfaenger id='L'>XA</Empfaenger><Feld/></TransferHeader><DatenTeil>",
                    block, "\n</DatenTeil></Tabrel>")),
        ReturnCode::ok);
    // Unused parts such as SigUser, the text inside a field and the envelope's own Feld and
    // Empfaenger must not cause a warning either.
    EXPECT_EQ(host.log, Lines{});
    // The range begins right behind the DatenTeil start tag, so it includes the line break that
    // opens the literal. It ends with the end tag of the block, without the line break added
    // before the end of DatenTeil.
    EXPECT_EQ(request.parsedRange, block);

    const QELErklDaten& d = daten();
    EXPECT_EQ((Lines{d.getNutzdatenHeaderVersion(), d.getNutzdatenTicket(), d.getEmpfaengerId(), d.getEmpfaenger(),
                     d.getProduktName(), d.getProduktVersion(), d.getDatenLieferant(), d.getVersion()}),
              (Lines{"11", " T1 ", "F", "7101", "P", "V", "L&<", "2"}));
    // Values are held in Latin-9, where ü is the single byte FC.
    EXPECT_EQ(
        (Lines{d.getUnterfallart(), d.getOrdNrArt(), d.getVorgang(), d.getStNr(), d.getID(), d.getIDEhefrau(),
               d.getZeitraum(), d.getErstelldatum(), d.getErstellzeit(), d.getAbsName(), d.getAbsStr(), d.getAbsPlz(),
               d.getAbsOrt(), d.getCopyright(), d.getBescheid(), d.getArtRueckuebermittlung(),
               d.getSchluesselRueckuebermittlung(), d.getAdresseRueckuebermittlung()}),
        (Lines{"10", "S", "01", "a", "b", "c", "d", "e", "f", "M\xFCller", "h", "i", "j", "k", "ja", "l", "m", "n"}));
    // Index "03" is read as the number 3, so leading zeros do not matter to the key.
    const QELIdentifier mitAlias("/Erstes/Teil/101", {2, 3});
    const QELIdentifier leer("/Zweites/Teil/201", {0, -1});
    EXPECT_EQ(d.getWert(mitAlias), " 5 €"_l9);
    EXPECT_EQ(d.getPrivateKennnummer(mitAlias), "meins");
    // An empty wert is stored and differs from a missing one; lfdNr 0 and index -1 are accepted as
    // well.
    EXPECT_TRUE(d.hasWert(leer));
    EXPECT_EQ(d.getPrivateKennnummer(leer), "");
}

TEST_F(Reader, KeepsTheRangeInsideTheInput) {
    for (const std::string& xml :
         {inBlock(""), "<a><b/><DatenTeil/><c>" + inBlock("") + "</c></a>", "<a>" + inBlock("") + "</a>"}) {
        ASSERT_EQ(read(xml), ReturnCode::ok) << xml;
        // A block without content gives a range of length zero that still points at its start tag.
        // The difference of the pointers below is meaningful because the range is a view into
        // request.input.
        EXPECT_EQ(request.parsedRange.size(), 0U) << xml;
        EXPECT_EQ(static_cast<std::size_t>(request.parsedRange.data() - request.input.data()),
                  xml.find("<Nutzdatenblock"))
            << xml;
    }
}

TEST_F(Reader, KeysAFieldByItsUsbAndSetsUnreadableOnesAside) {
    std::string content;
    // The same field under five Usb values and once without. 3 and -2 become part of the key, so
    // nothing counts as a duplicate. The others are set aside with their text: x1 is no number,
    // 2147483648 exceeds a 32-bit int, and -2147483648 is not accepted although it would fit.
    for (const char* usb : {"3", "-2", "x1", "-2147483648", "2147483648"})
        util::append(content, "<Usb nr='", usb, "'>", feld, "</Usb>");
    ASSERT_EQ(read(inErklaerung(content + feld + "<Feld nr='999' lfdNr='1' index='1' wert='y'/>")), ReturnCode::ok);
    EXPECT_EQ(werte(), (Lines{"Erstes 101/1.2@-2=x", "Erstes 101/1.2=x", "Erstes 101/1.2@3=x", " 999/1.1=y"}));
    Lines unreadable;
    for (const auto& entry : daten().getNotParsableUntersachbereiche()) unreadable.push_back(entry.second);
    // Fields of the same path keep the order of the input, as sorting by text would put x1 last.
    EXPECT_EQ(unreadable, (Lines{"x1", "-2147483648", "2147483648"}));
    // An unknown field is stored all the same and just causes a warning; the unreadable Usb values
    // cause none.
    EXPECT_EQ(takeMessages(), Lines{"3 @: Feld 999 unbekannt"});
}

TEST_F(Reader, ReadsANumberWholeButKeepsOnlyTheStartOfAnUnreadableOne) {
    // Long enough to expose a limit on the text of a number: if the end were cut off, the deciding
    // last digit would be lost and 2 would be read as 0.
    const std::string nullen(100000, '0');
    ASSERT_EQ(read(inErklaerung(concat("<Usb nr='", nullen, "2'>", feld, "</Usb>"))), ReturnCode::ok);
    EXPECT_EQ(werte(), Lines{"Erstes 101/1.2@2=x"});
    std::string vordrucke;
    // The two sheets differ in nothing but the last digit, so with shortened numbers their fields
    // would share one key.
    for (const char lfdNr : {'1', '2'}) {
        util::append(vordrucke, "<Vordruck lfdNr='", nullen, lfdNr, "'><Feld nr='101' index='1' wert='y'/></Vordruck>");
    }
    ASSERT_EQ(read(inErklaerung(vordrucke), nds), ReturnCode::ok);
    EXPECT_EQ(werte(), (Lines{"Erstes 101/1.1=y", "Erstes 101/2.1=y"}));

    // Unreadable text is kept up to 128 characters and marked with dots beyond that: 128 stay
    // whole, 129 become 128 and "...". In the last row the character that spoils the number lies
    // far behind the part that is kept.
    const struct {
        std::string nr;
        std::string kept;
    } cases[] = {
        {std::string(127, 'x'), std::string(127, 'x')},
        {std::string(128, 'x'), std::string(128, 'x')},
        {std::string(129, 'x'), std::string(128, 'x') + "..."},
        {nullen + 'x', std::string(128, '0') + "..."},
    };
    for (const auto& [nr, kept] : cases) {
        ASSERT_EQ(read(inErklaerung(concat("<Usb nr='", nr, "'>", feld, "</Usb>"))), ReturnCode::ok) << nr.size();
        // Guards the begin() below, which needs an entry.
        ASSERT_EQ(daten().getNotParsableUntersachbereiche().size(), 1U) << nr.size();
        EXPECT_EQ(daten().getNotParsableUntersachbereiche().begin()->second, kept) << nr.size();
    }
}

TEST_F(Reader, WarnsOfWhatItSkips) {
    const auto unknown = [](std::string_view rest) {
        return concat("3 @: Unbekanntes Element ", rest, " wird ignoriert");
    };
    const auto attribute = [](std::string_view rest) { return concat("3 @: Unbekanntes Attribut a in ", rest); };
    // Left open without its closing bracket, so a row can add attributes or content.
    const std::string ndsFeld = "<Feld nr='101' index='1' wert='x'";
    const struct {
        Form form;
        std::string xml;
        // The full list in the order of the log. One element can cause two warnings, as X does
        // inside Nutzdaten.
        Lines warnings;
    } cases[] = {
        {eds, inBlock("<X a='1'/>"), {unknown("X in Nutzdatenblock")}},
        {eds, inHeader("<X/><ProduktName/>"), {unknown("X Nutzdatenheader"), unknown("ProduktName Nutzdatenheader")}},
        {eds,
         inHeader("<RC/><Zusatz/>"),
         {"3 @: Element RC soll nicht gesetzt werden - wird ignoriert", "3 @: Element Zusatz wird ignoriert"}},
        {eds, inHeader("<Hersteller><DatenLieferant/></Hersteller>"), {unknown("DatenLieferant in Hersteller")}},
        {eds, inBlock("<Nutzdaten><X/></Nutzdaten>"), {unknown(": X"), unknown("X in Nutzdaten")}},
        {eds,
         inVorsatz(feld + "<ArtRueckuebermittlung/>"),
         {unknown("Feld in Vorsatz"), unknown("ArtRueckuebermittlung in Vorsatz")}},
        {eds, inVorsatz("<Rueckuebermittlung><X/></Rueckuebermittlung>"), {unknown("X in Rückübermittlung"_l9)}},
        {eds,
         inVorsatz("<TeleNummer>ABC</TeleNummer>"),
         {unknown("TeleNummer in Vorsatz"),
          concat(
              "3 @: Element TeleNummer wird von ZoRV gebildet und darf nicht übergeben werden. Wert ABC wird nicht verwendet."_l9)}},
        {eds,
         inErklaerung("<Vordruck/><Feld nr='101' lfdNr='1' index='1' wert='' a=''><Kz/></Feld>"),
         {unknown("Vordruck"), "3 @: Unbekanntes Feldattribut a  wird ignoriert", unknown("Kz in Feld")}},
        {eds,
         inBlock("<NutzdatenHeader a=''><Empfaenger a=''/><Hersteller a=''/></NutzdatenHeader>"),
         {attribute("Element Nutzdatenheader"), attribute("Element Empfaenger"),
          attribute("Hersteller wird ignoriert")}},
        {eds,
         inErklaerung("<Vorsatz a=''><StNr a=''/></Vorsatz><Usb a=''/>"),
         {attribute("Element Vorsatz"), attribute("StNr wird ignoriert"), attribute("Element Usb")}},
        {nds, inVorsatz("<TeleNummer a=''/>"), {attribute("TeleNummer wird ignoriert")}},
        {nds, inErklaerung("<Usb/>" + feld), {unknown("Usb in Jahressteuer"), unknown("Feld in Jahressteuer")}},
        {nds,
         inVordruck("<X/>" + ndsFeld + "><X/><Kz><X/></Kz></Feld>"),
         {unknown("X in Vordruck"), unknown("X in Feld"), unknown("X in Kennzahl")}},
        {nds,
         inErklaerung("<Vordruck lfdNr='1' a=''>" + ndsFeld +
                      " alias=''><Kz a='' nr='' sb='' wert=''/></Feld></Vordruck>"),
         {"3 Unbekanntes Attribut a in Vordruck wird ignoriert", "3 Unbekanntes Feldattribut alias wird ignoriert",
          "3 Unbekanntes Attribut a in Kennzahl wird ignoriert"}},
    };
    for (const auto& [form, xml, warnings] : cases) {
        EXPECT_EQ(read(xml, form), ReturnCode::ok) << xml;
        EXPECT_EQ(takeMessages(), warnings) << xml;
        // Holds in particular for the eds row with the value ABC, which must be dropped and not
        // merely warned of. The nds form does take a TeleNummer, but its row gives it no text.
        EXPECT_EQ(daten().getTeleNummer(), "") << xml;
    }
}

TEST_F(Reader, RefusesAWrongStructureAndHandsOverNothing) {
    // An unreadable Usb cannot tell the two fields apart, so their aliases meet under the bare
    // path and the second is refused. Without an alias such fields may repeat.
    const std::string unreadableUsb = "<Usb nr='x'><Feld nr='101' lfdNr='1' index='1' wert='' alias='a'/></Usb>";
    const struct {
        Form form;
        std::string xml;
        std::string message;
        // Holds for rows that name no code. A second block and a second Nutzdaten have codes of
        // their own, while a second Vorsatz or Kz falls under this one.
        ReturnCode code = ReturnCode::xmlUnreadable;
    } cases[] = {
        {eds, "<a>" + inBlock("") + inBlock("") + "</a>",
         "@: Mehr als ein Nutzdatenblock gefunden. Sammeldaten sind bei dieser Datenart nicht erlaubt.",
         ReturnCode::tooManyBlocks},
        {eds, inBlock("<Nutzdaten/><Nutzdaten/>"), "@: Zu Viele Nutzdaten Elemente gefunden",
         ReturnCode::tooManyElements},
        {eds, inBlock(inBlock("")), "@: Element Nutzdatenblock darf nicht verschachtelt werden"},
        {eds, inErklaerung("<Usb><Usb/></Usb>"), "@: Element Usb darf nicht verschachtelt werden"},
        {eds, inErklaerung("<Vorsatz/><Vorsatz/>"), "@: Zu Viele Vorsatz Elemente gefunden"},
        {eds, inErklaerung(feld + "<Feld wert=''/>"), "@: Feld 101 hat kein Attribut index."},
        {eds, inErklaerung("<Feld nr='7' index='1'/>"), "@: Feld 7 hat kein Attribut lfdNr."},
        {eds, inErklaerung("<Feld lfdNr='1' index='1'/>"), "@: Feld hat kein Attribut nr."},
        {eds, inErklaerung("<Feld nr='7' lfdNr='1' index='1'/>"), "@: Feld 7 hat kein Attribut wert."},
        {eds, inErklaerung("<Feld nr='7' lfdNr='2147483648' index='' wert=''/>"), "@: lfdNr in Feld 7 nicht numerisch"},
        {eds, inErklaerung("<Feld nr='7' lfdNr='1' index='1 ' wert=''/>"), "@: Index in Feld 7 nicht numerisch"},
        {eds, inErklaerung(feld + feld), "@: Feld 101 lfdNr 1 Index 2 doppelt vorhanden"},
        {eds, inErklaerung("<Usb nr='3'>" + feld + feld + "</Usb>"),
         "@: Feld 101Usb 3 lfdNr 1 Index 2 doppelt vorhanden"},
        {eds, inErklaerung(unreadableUsb + unreadableUsb),
         "Unter /Erstes/Teil/101 ist bereits eine private Kennnummer hinterlegt worden"},
        {nds, inVordruck("<Feld nr='7' index='1'/>"), "@: Feld 7 hat kein Attribut wert."},
        {nds, inVordruck("<Feld nr='101' index='1' wert=''><Kz/><Kz/></Feld>"), "@: Zu Viele Kz Elemente gefunden"},
        {nds, inVordruck("</Vordruck><Vordruck><Feld nr='101' index='1' wert=''/>"),
         "@: lfdNr in Feld 101 nicht numerisch"},
    };
    for (const auto& [form, xml, message, code] : cases) {
        EXPECT_EQ(read(xml, form), code) << xml;
        // The error must be the sole message, so field 7, which lacks an attribute, is not
        // reported as unknown too.
        EXPECT_EQ(takeMessages(), Lines{"4 XML Reader: " + message}) << xml;
        // The range is tested by its pointer, as a length of zero also occurs after a successful
        // read.
        EXPECT_FALSE(request.nutzdaten || request.parsedRange.data()) << xml;
    }
}

TEST_F(Reader, RefusesWhatIsNoSafeXmlInItsCharacterSetAndSaysWhere) {
    std::string deep;
    // Gives 257 nested elements, well formed but too deep for the reader.
    for (int i = 0; i < 257; ++i) deep = concat("<a>", deep, "</a>");
    // Messages from the parser have a blank before the colon, those about transcoding have none.
    // Only the start is compared, since the parser's own wording follows.
    const std::string parser = "4 XML Reader: @ : ";
    const std::string transcoding = "4 XML Reader: @: Fehler beim Transkodieren";
    const struct {
        // A std::string, so that the row starting with a zero byte can state its length of 4 and
        // is not cut to nothing. The last three rows are proper XML whose characters have no place
        // in Latin-9: the Greek delta, once as a reference and once in UTF-8, and the currency
        // sign A4, which gave way to the euro there.
        std::string xml;
        std::string start;
    } cases[] = {
        {"", parser},
        {"<Nutzdatenblock><Nutzdaten>", parser},
        {std::string("\0\xFF\x01<", 4), parser},
        {"<?xml version='1.0' encoding='unknown'?><a/>", parser},
        {"<!DOCTYPE a [<!ENTITY e 'x'>]><a/>", parser},
        {deep, parser},
        {"<?xml version='1.1'?>" + inHeader("<NutzdatenTicket>&#1;</NutzdatenTicket>"), parser},
        {"<a>&#x394;</a>", transcoding},
        {"<?xml version='1.0'?><\xCE\x94/>", transcoding},
        {"<Nutzdatenblock a='&#xA4;'/>", transcoding},
    };
    for (const auto& [xml, start] : cases) {
        for (const Form form : {eds, nds}) {
            EXPECT_EQ(read(xml, form), ReturnCode::xmlUnreadable) << xml;
            EXPECT_EQ(util::join(takeMessages(), "|").substr(0, start.size()), start) << xml;
        }
    }
}

TEST_F(Reader, FollowsNeitherADtdNorASchemaHint) {
    const test::TemporaryDirectory directory;
    // Not well formed, so the read would fail if the parser opened the file for the DTD or for the
    // schema hint. The result ok also shows that a document without any Nutzdatenblock is no
    // error.
    const std::string file = directory.write("broken", "<!broken");
    EXPECT_EQ(read(concat("<!DOCTYPE a SYSTEM '", file, "'><a xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' ",
                          "xsi:noNamespaceSchemaLocation='", file, "'/>")),
              ReturnCode::ok);
}

TEST_F(Reader, TakesTheInternalFormForLatin9UnlessItSaysOtherwise) {
    // The same text in UTF-8, which the reader must recognise by the declaration or by the byte
    // order mark. The stylesheet instruction in the second input starts like an XML declaration
    // but is none, so Latin-9 still applies.
    const std::string utf8 = inVorsatz("<AbsName>ü€</AbsName>");
    for (const std::string& xml :
         {inVorsatz("<AbsName>ü€</AbsName>"_l9), "<?xml-stylesheet a?>" + inVorsatz("<AbsName>ü€</AbsName>"_l9),
          "<?xml version='1.0' encoding='UTF-8'?>" + utf8, "\xEF\xBB\xBF" + utf8}) {
        ASSERT_EQ(read(xml, nds), ReturnCode::ok) << xml;
        EXPECT_EQ(daten().getAbsName(), "ü€"_l9) << xml;
    }
}

TEST_F(Reader, ReportsProgressEvery128FieldsAndTheEndOnlyOnSuccess) {
    std::string content;
    // lfdNr comes last so that a text such as '1'/> occurs just at the end of the field with that
    // number; index='1' is followed by a blank.
    for (int i = 1; i <= 300; ++i) util::append(content, "<Feld nr='101' index='1' wert='' lfdNr='", i, "'/>");
    const std::string xml = inErklaerung(content);
    const auto total = static_cast<unsigned>(xml.size());
    const auto behind = [&xml](std::string_view text) { return static_cast<unsigned>(xml.find(text) + text.size()); };
    // Progress is given in bytes of input. After the start come fields 1, 129 and 257; the next
    // would be 385, beyond the 300 given. The last entry marks the end.
    decltype(host.progress) expected = {{10, 0, total},
                                        {10, behind("'1'/>"), total},
                                        {10, behind("'129'/>"), total},
                                        {10, behind("'257'/>"), total},
                                        {10, total, total}};
    ASSERT_EQ(read(xml), ReturnCode::ok);
    EXPECT_EQ(host.progress, expected);

    host.progress.clear();
    expected.pop_back();
    // Swapping the last bracket for another character keeps the length, so total still fits, and
    // all fields have been reported before the error shows. Just the closing entry is missing.
    EXPECT_EQ(read(util::dropRight(xml, 1) + '!'), ReturnCode::xmlUnreadable);
    EXPECT_EQ(host.progress, expected);

    // The progress callback is optional: without it the read still succeeds.
    host.absent = {FactoryId::progressCallback};
    EXPECT_EQ(read(xml), ReturnCode::ok);
}

TEST_F(Reader, LogsAndPassesOnWhatNoCodeDescribes) {
    // Not derived from std::exception, so it can be caught by its own type or by a catch-all
    // alone.
    struct Foreign {};
    const auto readThrowingAtTheFirstField = [this](auto exception) {
        host.progress.clear();
        host.onProgress = [this, exception] {
            // The first report is made at the start with 0 bytes, the second at the first field,
            // so the exception passes through the running parser. This count needs the clear()
            // above.
            if (host.progress.size() == 2) throw exception;
        };
        read(inErklaerung(feld));
    };
    const std::string method = "zorv::qel2::ErklaerungssteuerReader::readErklXmlDaten";
    // The parser's own exception for lack of memory reaches the caller as std::bad_alloc, while
    // the foreign one below arrives unchanged. Both are logged with the name of the method first.
    EXPECT_THROW(readThrowingAtTheFirstField(xercesc::OutOfMemoryException()), std::bad_alloc);
    EXPECT_EQ(host.takeLog(), Lines{"4 " + method + ": Nicht genuegend Arbeitsspeicher "});
    EXPECT_THROW(readThrowingAtTheFirstField(Foreign()), Foreign);
    EXPECT_EQ(host.takeLog(), Lines{"4 Exception in " + method});
    EXPECT_FALSE(request.nutzdaten);
}

TEST_F(Reader, TracesItsMethodsAroundAWarningWithItsPosition) {
    host.logLevel = LogLevel::info;
    read("<Nutzdatenblock>\n <X/></Nutzdatenblock>", nds);
    // Exits are logged in reverse order of the entries, with the warning inside the inner pair.
    // Entry lines end in a blank, exit lines do not.
    EXPECT_EQ(host.log, (Lines{"2 {{ Einstieg >>zorv::qel2::ErklaerungssteuerReader::readNds<< ",
                               "2 {{ Einstieg >>zorv::qel2::ErklaerungssteuerReader::readErklXmlDaten<< ",
                               "3 Zeile 2 (Spalte 6): Unbekanntes Element X in Nutzdatenblock wird ignoriert",
                               "2 }} Ausstieg >>zorv::qel2::ErklaerungssteuerReader::readErklXmlDaten<<",
                               "2 }} Ausstieg >>zorv::qel2::ErklaerungssteuerReader::readNds<<"}));
}

}  // namespace
}  // namespace zorv::qel2
