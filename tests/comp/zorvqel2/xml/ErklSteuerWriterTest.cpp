/*
 * Checks how a declaration is written as NDS XML: the grouping of its fields, the escaping of its
 * values, the default date and the refusals. The fixture holds one declaration in the request; a
 * test changes it, calls write and examines request.nds, the host's log or its progress reports.
 * One test feeds the result to ErklaerungssteuerReader, which ties writer and reader to the same
 * format.
 */
#include "comp/zorvqel2/xml/ErklSteuerWriter.h"

#include <gtest/gtest.h>

#include "comp/zorvqel2/model/QELNutzdatenListe.h"
#include "comp/zorvqel2/xml/ErklaerungssteuerReader.h"
#include "lib/Request.h"
#include "support/FakeHost.h"
#include "support/TestForm.h"
#include "util/Concat.h"
#include "util/Latin9.h"
#include "util/Strings.h"

namespace zorv::qel2 {
namespace {

using test::Lines;

class Writer : public ::testing::Test {
protected:
    Writer() {
        // The writer parses date and time and puts the present in place of a missing date, so
        // fixed values are needed for a document that can be compared as text.
        daten->setErstelldatum("20180203");
        daten->setErstellzeit("040506");
        // The list shares the block with daten, so a test can go on changing daten without calling
        // setBlocks again.
        setBlocks({daten});
    }

    void setBlocks(const std::vector<std::shared_ptr<QELDaten>>& blocks) {
        auto liste = std::make_unique<QELNutzdatenListe>();
        for (const auto& block : blocks) liste->addNutzdatenblock(block);
        request.nutzdaten = std::move(liste);
    }

    ReturnCode write(const ErklSteuerWriter::ExtraSections& extraSections = {{"Vorsatzdat", ""}}) {
        return ErklSteuerWriter::write(&host, request, test::testForm(), extraSections);
    }

    /// Without its indentation.
    std::string document() const { return util::removeChars(request.nds, "\r\n\t"); }

    void expectFailure(ReturnCode code, std::string_view line) {
        EXPECT_EQ(write(), code) << line;
        // Compares the whole log, so a second message would fail too. Taking the log empties it
        // for the next call within the same test.
        EXPECT_EQ(host.takeLog(), Lines{util::concat("4 ", line)});
        EXPECT_EQ(request.nds, "") << line;
    }

    test::FakeHost host;
    zorv::host::Request request;
    std::shared_ptr<QELErklDaten> daten = std::make_shared<QELErklDaten>();
};

TEST_F(Writer, GroupsFieldsByUsbSheetAndRunningNumber) {
    daten->setEmpfaenger("7101");
    // Does not reach the document: the expected Jahressteuererklaerung has version 1, not 2.
    daten->setVersion("2");
    // The pair holds the running number of the sheet and the index of the field, the third
    // argument the Usb. So {2, 12} becomes lfdNr 2 and index 12, while {1, 1} has its index padded
    // to 01. The values are added out of order to show that the writer sorts them: fields without
    // Usb come first, then those of Usb 3.
    daten->addWert(QELIdentifier("/Erstes/Teil/101", {1, 1}, 3), "a");
    daten->addWert(QELIdentifier("/Erstes/Teil/101", {2, 12}), "b");
    daten->addWert(QELIdentifier("/Erstes/Teil/101", {1, -1}), "c");
    daten->addWert(QELIdentifier("/Erstes/Teil/102", {1, 2}), "d");
    daten->addWert(QELIdentifier("/Zweites/Teil/201", {5, 1}), "e");
    daten->addWert(QELIdentifier("/Zweites/Teil/201", {1, 1}, 3), "f");
    // The pair renames the sheet Zweites to Anderes. The order follows the written name, as
    // Anderes stands before Erstes even with running number 5 against 1.
    ASSERT_EQ(write({{"Vorsatzdat", ""}, {"Zweites", "Anderes"}}), ReturnCode::ok);
    EXPECT_EQ(
        document(),
        R"(<Nutzdatenblock><NutzdatenHeader version=""><NutzdatenTicket/><Empfaenger id="">7101</Empfaenger>)"
        R"(</NutzdatenHeader><Nutzdaten><Jahressteuererklaerung version="1">)"
        R"(<Vorsatz ordNrArt="" unterfallart="" vorgang=""><Zeitraum/><Erstelldatum>20180203</Erstelldatum>)"
        R"(<Erstellzeit>040506</Erstellzeit><AbsName/><AbsStr/><AbsPlz/><AbsOrt/><Copyright/><TeleNummer/></Vorsatz>)"
        R"(<Vordruck lfdNr="5" name="Anderes"><Feld format="D" index="01" nr="201" wert="e"/></Vordruck>)"
        R"(<Vordruck lfdNr="1" name="Erstes"><Feld format="N" index="-1" nr="101" wert="c"/>)"
        R"(<Feld format="C" index="02" nr="102" wert="d"/></Vordruck>)"
        R"(<Vordruck lfdNr="2" name="Erstes"><Feld format="N" index="12" nr="101" wert="b"/></Vordruck>)"
        R"(<Vordruck lfdNr="1" name="Anderes"><Feld format="D" index="01" nr="201" wert="f"><Kz usb="3"/></Feld>)"
        R"(</Vordruck>)"
        R"(<Vordruck lfdNr="1" name="Erstes"><Feld format="N" index="01" nr="101" wert="a"><Kz usb="3"/></Feld>)"
        R"(</Vordruck></Jahressteuererklaerung></Nutzdaten></Nutzdatenblock>)");
    // Progress counts sheets, not fields: the six values fall into five Vordruck elements, which
    // gives the steps 0 to 5 of 5.
    EXPECT_EQ(host.progress,
              (decltype(host.progress){{20, 0, 5}, {20, 1, 5}, {20, 2, 5}, {20, 3, 5}, {20, 4, 5}, {20, 5, 5}}));
}

TEST_F(Writer, WritesWhatReadsBackAsTheSameBlock) {
    using D = QELErklDaten;
    const std::initializer_list<void (D::*)(std::string_view)> setters = {&D::setNutzdatenTicket,
                                                                          &D::setNutzdatenHeaderVersion,
                                                                          &D::setEmpfaengerId,
                                                                          &D::setEmpfaenger,
                                                                          &D::setProduktName,
                                                                          &D::setProduktVersion,
                                                                          &D::setDatenLieferant,
                                                                          &D::setOrdNrArt,
                                                                          &D::setUnterfallart,
                                                                          &D::setVorgang,
                                                                          &D::setStNr,
                                                                          &D::setID,
                                                                          &D::setIDEhefrau,
                                                                          &D::setZeitraum,
                                                                          &D::setAbsName,
                                                                          &D::setAbsStr,
                                                                          &D::setAbsPlz,
                                                                          &D::setAbsOrt,
                                                                          &D::setCopyright,
                                                                          &D::setTeleNummer};
    // Each call ends in a new number, 1 to 20 for the setters and 21 to 26 for the fields, so two
    // swapped values cannot pass unnoticed. The text has a leading blank, characters that XML must
    // escape, and a tab and line break that a parser would normalise if they were written as they
    // are.
    auto next = [n = 0]() mutable { return util::concat(" Größe <5 €>\t&\r\n\"'"_l9, ++n); };
    for (const auto setter : setters) (*daten.*setter)(next());
    // Same path, running number and indices under three Usb values, so the fields stay apart only
    // if the Usb survives writing and reading.
    for (const int usb : {usbMinusZwei, ohneUsb, 1}) {
        for (const int zeile : {1, 2}) daten->addWert(QELIdentifier("/Erstes/Teil/101", {1, zeile}, usb), next());
    }
    host.intSettings.emplace(setting::schemaGeneration, 11);
    ASSERT_EQ(write(), ReturnCode::ok);

    // Takes nds itself and not document(), which would also remove the tabs and line breaks inside
    // the values.
    zorv::host::Request again(request.nds);
    ASSERT_EQ(ErklaerungssteuerReader(&host).readNds(again, test::testForm()), ReturnCode::ok);
    const auto& read = dynamic_cast<D&>(dynamic_cast<QELNutzdatenListe&>(*again.nutzdaten).getNutzdatenblock(0));
    EXPECT_TRUE(read == *daten) << again.input;
    // Compared one by one, so that the test does not depend on operator== covering these two.
    EXPECT_EQ(read.getCopyright(), daten->getCopyright());
    EXPECT_EQ(read.getTeleNummer(), daten->getTeleNummer());
    EXPECT_EQ(host.log, Lines{});
}

TEST_F(Writer, TakesThePresentForAMissingCreationDate) {
    daten->setErstelldatum("");
    ASSERT_EQ(write(), ReturnCode::ok);
    const std::string date = util::before(util::afterFirst(document(), "<Erstelldatum>"), "<");
    // Dates of eight digits sort as text in the order of time. The bound is the fixture's own
    // date, so writing that one would fail as well.
    EXPECT_TRUE(util::isDigits(date) && date.size() == 8 && date > "20180203") << date;
}

TEST_F(Writer, RefusesAnythingButOneDeclaration) {
    request.nutzdaten.reset();
    expectFailure(ReturnCode::failed, "Nutzdatenliste entspricht nicht dem richtigen Typ");
    setBlocks({daten, daten});
    expectFailure(ReturnCode::failed, "Falsche Anzahl an Nutzdaten Elementen in der Nutzdatenliste");
    // A single block passes the check of the count, but its type is the base class and not
    // QELErklDaten.
    setBlocks({std::make_shared<QELDaten>("")});
    expectFailure(ReturnCode::failed, "Nutzdatenblock entspricht nicht dem richtigen Typ");
}

TEST_F(Writer, RefusesADeclarationThatItCannotWrite) {
    const auto expectError = [this](std::string_view text) {
        expectFailure(ReturnCode::ndsWriteFailed, util::concat("Fehler beim Schreiben der NDS-XML: ", text));
    };
    // Faults pile up in the same block, so each new message also shows which check comes first.
    daten->addWert(QELIdentifier("999"), "");
    expectError("Metainformationen für Feld \"999\" nicht gefunden"_l9);
    daten->addWert(QELIdentifier("/Erstes/Teil/101"), "");
    // Three indices where two are required. Field 999 is still in the block, yet this fault is the
    // one reported.
    daten->addWert(QELIdentifier("/Erstes/Teil/101", {1, 1, 1}), "");
    expectError("IIdentifier indices Größe != 2!"_l9);
    // An unreadable date is reported ahead of both faulty fields, and the message speaks of
    // Erstellzeit.
    daten->setErstelldatum("gestern");
    expectError("Erstellzeit ist falsch und kann im ErklSteuerWriter nicht geparst werden");
}

}  // namespace
}  // namespace zorv::qel2
