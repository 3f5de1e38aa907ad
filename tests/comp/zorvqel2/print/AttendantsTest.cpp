/*
 * Checks the two attendants that turn fields into variables for the templates. An attendant is
 * told of the start of groups and fields and writes what it derives into the local scope, while
 * settings such as the year come from the global one. ErklIteratorAttendant formats values and
 * translates keys to names; PropertyPublisherAttendant copies the properties of a data item. The
 * fixture gives each visited field its own scope, so that a test sees just what this field
 * received.
 */
#include "comp/zorvqel2/print/RenderTest.h"
#include "comp/zorvqel2/print/attendants/BasicIteratorAttendant.h"
#include "comp/zorvqel2/print/attendants/PropertyPublisherAttendant.h"
#include "util/Latin9.h"

namespace zorv::print2 {
namespace {

using Item = DataItemSetZoRVData2;

constexpr std::string_view unbekannt = "Schlüssel unbekannt"_l9;

class Attendants : public RenderTest {
protected:
    /// The variables that the attendant gives the field, in a scope of its own.
    VariablesPtr visit(IteratorAttendant& visitor, const DataField& field) {
        // The scope is exchanged before beginField() because the attendant finds its target
        // through the state. Putting locals back afterwards keeps later group calls from writing
        // into the scope of this field.
        const auto own = makeObject<FormatStateVariables>(locals);
        state.setVariables(Scope::local, own);
        visitor.beginField(state, instance, field);
        visitor.endField(state, instance, field);
        state.setVariables(Scope::local, locals);
        return own;
    }

    VariablesPtr publish(const char* exportModus, const AbstractDataItem::Properties& properties) {
        PropertyPublisherAttendant publisher;
        // A null mode leaves the setting absent, which is a case of its own and not the same as an
        // empty text.
        if (exportModus) publisher.getConfiguration().setStringVariable("exportModus", exportModus);
        publisher.beginIteration(state, group);
        // The content of the field stays empty, so the entries published can only stem from the
        // properties.
        return visit(publisher, DataItemDataField({}, makeObject<AbstractDataItem>("", properties), false));
    }

    // Must stay in front of group and instance, which are initialized from it in the order of
    // declaration. Its name comes back as vordruck.name.
    formatting::templates::indexed::FormatTemplate element{"k7v_EM"};
    IteratorAttendant::Group group{element};
    IteratorAttendant::Field instance{element};
    ErklIteratorAttendant attendant;
};

TEST_F(Attendants, GiveAFieldItsFormattedValueAndOnlyTheKeysThatItHas) {
    // The date format has no year, so "31.12." is completed with this one to 31.12.2017, while
    // feld.kzwert keeps only the digits entered, 3112.
    setTexts(*globals, {{"export.meta.veranlagungszeitraum", "2017"}});
    const DataField datum(
        {.wert = "31.12.", .kennzahl = "14", .sachbereich = "20", .formatName = "Datum", .datumsformat = "TT.MM."});
    EXPECT_EQ(textsOf(*visit(attendant, datum)), (Texts{{"feld.wert", "31.12.2017"},
                                                        {"feld.kz", "14"},
                                                        {"feld.kzwert", "3112"},
                                                        {"feld.sb", "20"},
                                                        {"feld.sbkey", "99"}}));
    EXPECT_EQ(textsOf(*visit(attendant, DataField({.wert = "x", .formatName = "String"}))),
              (Texts{{"feld.wert", "x"}, {"feld.sbkey", "99"}}));
    // The second field has no Sachbereich and must not overwrite the one remembered from the
    // first.
    EXPECT_EQ(globals->getStringVariable(CONTEXT_KEY_LETZTER_SB), "20");
    EXPECT_EQ(host.takeLog(), Lines());
}

TEST_F(Attendants, PutSpaceOnlyBeforeTheFirstFieldOfABlockOrARow) {
    const auto space = [this] {
        return textOf(*visit(attendant, DataField({.formatName = "String"})), "haru.platzDavor");
    };
    // The start of a block arms the space and the first field uses it up. Without a setting it is
    // 5; the row below takes the 2 from the layout variable.
    attendant.beginBlock(state, group);
    EXPECT_EQ(space(), "5");
    EXPECT_EQ(space(), "");
    setTexts(*globals, {{"layout.pdf.zeilenabstand.erstesFeldImBlock", "2"}});
    attendant.beginMultiBlock(state, group, 1);
    EXPECT_EQ(space(), "2");
    EXPECT_EQ(space(), "");
}

TEST_F(Attendants, NumberSheetsUntersachbereicheAndRows) {
    // Group calls write straight into the local scope of the state, here locals, since no field is
    // being visited.
    attendant.beginSubArea(state, group, 7);
    attendant.beginPrintout(state, group, 2);
    attendant.beginMultiBlock(state, group, 20);
    EXPECT_EQ(textsOf(*locals), (Texts{{"untersachbereich.aktuellerUSB", "7"},
                                       {"vordrucknr", "2"},
                                       {"vordruck.name", "k7v_EM"},
                                       {"mzibereich.aktuellerMZI", "20"}}));
}

TEST_F(Attendants, GoOnWithoutTheServiceAndWriteNothingWithoutAStore) {
    const DataField field({.wert = "1234", .formatName = "Zahl"});
    removeService();
    EXPECT_EQ(textOf(*visit(attendant, field), "feld.wert"), "1.234");
    EXPECT_EQ(attendant.mapReligion(state, field, 2017), "");
    // A missing service costs only the texts that need it: the number is still grouped to 1.234,
    // and the religion is empty. Taking the log also empties it for the comparison below.
    EXPECT_EQ(host.takeLog().at(1), "4 DataSetService nicht gefunden - wird ignoriert");

    // beginField() is called directly because visit() would install a local scope again.
    state.setVariables(Scope::local, nullptr);
    attendant.beginField(state, instance, field);
    attendant.beginSubArea(state, group, 1);
    EXPECT_EQ(host.takeLog(),
              (Lines{"4 Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch",
                     "4 Kann auf den Variablenspeciher mit Gueltigkeitsbereich 2 nicht zugreifen - wird ignoriert!"}));
}

TEST_F(Attendants, NameLegalForms) {
    // A leading zero is accepted, as in 038. Gaps in the table, text that is no number and a
    // number too large for 32 bits all end in the same fallback and raise no error.
    const std::pair<const char*, std::string_view> cases[] = {
        {"13", "Land- oder Forstwirt"},
        {"038", "Sonstige Kapitalgesellschaft"},
        {"99", "Sonstige ausländische Rechtsform"_l9},
        {"17", unbekannt},
        {"42", unbekannt},
        {"abc", unbekannt},
        {"99999999999", unbekannt},
    };
    for (const auto& [wert, text] : cases) EXPECT_EQ(attendant.mapRechtsform(DataField({.wert = wert})), text) << wert;
}

TEST_F(Attendants, NameReligionsAsTheYearDid) {
    // The rows stand in pairs around the years in which a name changes, appears or ends: 03
    // changes its spelling from 2011 to 2012, 06 is gone in 2012, and 23 begins in 2000. Unlike
    // the legal forms, the key must have its leading zero, so "3" is unknown.
    const std::tuple<const char*, int, std::string_view> cases[] = {
        {"03", 2012, "Römisch-katholisch"_l9},
        {"03", 2011, "römisch-katholisch"_l9},
        {"06", 2011, "evangelisch-uniert"},
        {"06", 2012, unbekannt},
        {"23", 2000, "jüdische Gemeinde Hannover"_l9},
        {"23", 1999, unbekannt},
        {"24", 2006, "jüdische Gemeinde Hamburg"_l9},
        {"24", 2005, unbekannt},
        {"28", 2011, unbekannt},
        {"3", 2017, unbekannt},
        {"10", 2011, "sonstige"},
    };
    for (const auto& [wert, jahr, text] : cases) {
        EXPECT_EQ(attendant.mapReligion(state, DataField({.wert = wert}), jahr), text) << wert << ' ' << jahr;
    }

    // Key 10 is replaced by free text from another field, whose number is 20 higher: 0100402 reads
    // 0100422 and gets "A". Only the last step of a path counts. An empty free text is returned as
    // it is. 0100403 and 0100422 get "Sonstige" although 0100423 and 0100442 are filled.
    service->setValues({{"0100422", "A"}, {"0100441", ""}, {"0101030", "B"}, {"0100423", "C"}, {"0100442", "D"}});
    const Texts freitexte = {{"/E/A/0100402", "A"},   {"0100421", ""},         {"0101010", "B"},
                             {"0101002", "Sonstige"}, {"0100403", "Sonstige"}, {"0100422", "Sonstige"}};
    for (const auto& [kennung, text] : freitexte) {
        EXPECT_EQ(attendant.mapReligion(state, DataField({.kennung = kennung, .wert = "10"}), 2017), text) << kennung;
    }
}

TEST_F(Attendants, ThePublisherMapsNamesOnlyInItsMappingModeAndKeepsTypes) {
    // Each entry stands for one rule: plain names are mapped, a number at the end of a name is set
    // off by a dot (Index2 gives feld.index.2), Mzi is left out in both modes, and a name without
    // a mapping is dropped with an error.
    const AbstractDataItem::Properties properties = {
        {std::string(Item::PROPERTY_WERT), std::string("x")},
        {std::string(Item::PROPERTY_WERTLAENGE), 1U},
        {std::string(Item::PROPERTY_INDEX) + "2", 5},
        {std::string(Item::PROPERTY_MZI), 1.5},
        {"Fremd", 7},
    };
    using Entries = SimplyTypedMap::Entries;
    EXPECT_EQ(publish("Mapping", properties)->getEntries(),
              (Entries{{"feld.wert", "x"}, {"feld.wert.laenge", 1U}, {"feld.index.2", 5}}));
    EXPECT_EQ(
        host.takeLog(),
        (Lines{"3 Property nicht exportiert: Mzi",
               "4 Fehlende Information, worunter die Property [Fremd] veroeffentlicht werden soll - wird ignoriert"}));
    // A missing mode acts like DURCHREICHEN: names stay as they are, so even the foreign property
    // gets through.
    for (const char* modus : {"DURCHREICHEN", static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(publish(modus, properties)->getEntries(),
                  (Entries{{"Wert", "x"}, {"Wertlaenge", 1U}, {"Index.2", 5}, {"Fremd", 7}}));
    }
}

TEST_F(Attendants, ThePublisherSkipsAFieldWithoutADataItem) {
    PropertyPublisherAttendant publisher;
    visit(publisher, DataField({}));
    // The right field type is not enough: with a null item the publisher reports the same error as
    // for a plain DataField.
    visit(publisher, DataItemDataField({}, nullptr, false));
    EXPECT_EQ(
        host.takeLog(),
        Lines(
            2,
            "4 Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit dem neuen Data API benutzt werden!"));
}

}  // namespace
}  // namespace zorv::print2
