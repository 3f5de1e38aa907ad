/*
 * Checks what a single field of the model can do with a value: report its properties and lengths,
 * validate, transform the value for another field, and convert it between internal and display
 * form. The table below pairs the fields with different formats, and the tests pick a field by its
 * unique name. Some operations need more than the field itself: tax numbers need master data,
 * display forms need a DarstellungsInformation, and value mappings need the options set on the
 * model beforehand. Failures are compared by their message, which names the path of the field
 * concerned.
 */
#include "ruleruntime/meta/MetaFeld.h"

#include <gtest/gtest.h>

#include "ruleruntime/interfaces/Exceptions.h"
#include "ruleruntime/meta/TestModell.h"
#include "ruleruntime/values/DarstellungsInformation.h"
#include "support/DisplaySettings.h"
#include "support/SampleStammdaten.h"

namespace tabrelrules_30_0 {
namespace {

// The shortest value is not the first one, so a minimum length read from the first entry would be
// wrong.
constexpr std::string_view werte[] = {"CC", "A", "BBB"};
constexpr int zweiBlaetter[] = {1, 2};

// kennzeichen on /A changes the search for a Kennzahl; /B without it serves as the contrast.
constexpr ContainerBeschreibung container[] = {{.pfad = "/A", .maxIndex = 3, .kennzeichen = true},
                                               {.pfad = "/B", .maxIndex = 3}};

// kz is a list of entries split by semicolons, each made of two positions and the number. 'text'
// names position 1,1 twice, and the later entry counts. 'zahl' contains "x" and "3,1", which are
// incomplete and drop out without an error.
constexpr FeldBeschreibung felder[] = {
    {.name = "text",
     .pfad = "/A/Text",
     .format = kurzerText,
     .kz = "1,1,10;1,1,11;4,1,14",
     .vordruckPflichtfeld = aufJedemBlatt,
     .pflichtfeld = zweiBlaetter},
    {.name = "zahl", .pfad = "/B/Zahl", .format = ganzeZahl, .kz = "1,1,11;2,1,12;x;3,1", .sb = "1,2,20"},
    {.name = "betrag", .pfad = "/B/Betrag", .format = betragMitCent},
    {.name = "zeit",
     .pfad = "/B/Zeit",
     .format = StringFormat{.pruefMaxLaenge = 999, .minLaenge = 6, .maxLaenge = 6, .muster = "[0-9]{6}"}},
    {.name = "zeilen", .pfad = "/B/Zeilen", .format = StringFormat{.pruefMaxLaenge = 3, .zeilenumbruch = true}},
    {.name = "frei", .pfad = "/B/Frei", .format = StringFormat{.pruefMaxLaenge = 1, .noValueValidation = true}},
    {.name = "wahl",
     .pfad = "/B/Wahl",
     .format = EnumerationFormat{.fehlertext = "Falsch: $Feld.Wert$", .werte = werte}},
    {.name = "ja", .pfad = "/B/Ja", .format = JaFormat{"X"}},
    {.name = "jaNein", .pfad = "/B/JaNein", .format = JaNeinFormat{"1", "2"}},
    {.name = "datum", .pfad = "/B/Datum", .format = DatumFormat{"dd.MM.yyyy"}},
    {.name = "zeitraum", .pfad = "/B/Zeitraum", .format = DatumBereichFormat{.muster = "dd.MM.yyyy", .trenner = "-"}},
    {.name = "stnr", .pfad = "/B/StNr", .format = steuernummer},
    {.name = "lose", .pfad = "lose"}};

class Field : public testing::Test {
protected:
    const IMetaFeld& feld(std::string_view name) const { return *findeMetaFeld(modell, name); }

    // The five parameters go in as one list. The target has to be a pointer to IMetaFeld, since
    // the type inside boost::any must match exactly.
    std::string transform(std::string_view source, const std::string& value, std::string_view target,
                          const std::string& kind) const {
        return boost::any_cast<std::string>(
            feld(source).getWertParams(KEY_WertTransformation, {value, &feld(target), kind, ""s, false}));
    }

    // Built without rules; setOptionen() is called just in the test that needs a mapping.
    MetaDatenartVZApp modell{testDatenart, felder, {}, container};
    SampleStammdaten sample;
    const IDefdatenSteuernummer* stammdaten = &sample;
};

TEST_F(Field, AnswersItsRecordAndItsFormat) {
    EXPECT_EQ(feld("text").getName(), "Text");
    EXPECT_EQ(feld("lose").getName(), "lose");
    // The form field counts as mandatory because it is set for each sheet, whereas a list of
    // sheets 1 and 2 gives false for KEY_Pflichtfeld.
    EXPECT_TRUE(leseWert<bool>(feld("text"), KEY_VordruckPflichtfeld));
    EXPECT_FALSE(leseWert<bool>(feld("text"), KEY_Pflichtfeld));
    EXPECT_EQ(leseWert<char>(feld("betrag"), KEY_DezimalTrenner), ',');
    EXPECT_EQ(leseText(feld("betrag"), KEY_Feldtyp), "GeldBetragMitCent");
    // A format without a value list answers an empty map, not an empty boost::any.
    EXPECT_TRUE(leseWert<KategorienNachWert>(feld("betrag"), KEY_EnumerationCategoryValues).empty());
    EXPECT_EQ(leseWert<KategorienNachWert>(feld("wahl"), KEY_EnumerationCategoryValues).size(), 3U);
    EXPECT_TRUE(feld("text").getWert(KEY_Zusatzpruefung).empty());
    // The field knows KEY_DezimalTrenner; KEY_Dezimaltrenner, with a small t, is answered by the
    // model and undefined here.
    EXPECT_THROW(feld("text").getWert(KEY_Dezimaltrenner), SchluesselNichtDefiniertException);
}

TEST_F(Field, FindsKennzahlAndSachbereichByPosition) {
    EXPECT_EQ(leseWert<PositionsTexte>(feld("zahl"), KEY_KZ), (PositionsTexte{{{1, 1}, "11"}, {{2, 1}, "12"}}));
    EXPECT_EQ(feld("zahl").getKZ(2, 1), "12");
    EXPECT_EQ(feld("zahl").getKZ(3, 1), "");
    EXPECT_EQ(feld("zahl").getSB(1, 2), "20");
    // On a flagged sheet every instance counts as the first.
    EXPECT_EQ(feld("text").getKZ(3, 1), "11");
    EXPECT_EQ(feld("text").getKZ(4, 1), "14");
    EXPECT_EQ(feld("text").getKZ(0, 1), "");
}

TEST_F(Field, ReportsItsLengthsAlsoUnderDisplaySettings) {
    const auto jaNein = information({{darstellung::WertWahr, "ja"}, {darstellung::WertFalsch, "nein"}});
    // With optional zeros a date takes 8 characters, as in 1.1.2016, to 10, as in 01.01.2016. A
    // range is two dates and the separator: 17 to 21.
    const auto kurzesDatum = information({{darstellung::DatumReihenfolge, "TMJ"},
                                          {darstellung::DatumTrenner, "."},
                                          {darstellung::DatumBereichTrenner, "-"},
                                          {darstellung::DatumNullenOptional, "j"}});
    // 'zeit' reports minLaenge and maxLaenge, not its pruefMaxLaenge of 999, and ignores a
    // parameter of the wrong type. The display texts replace the stored ones in the count: "ja"
    // and "nein" give 2 to 4 where "1" and "2" give 1.
    const struct {
        std::string_view name;
        MetaParameter parameter;
        int min;
        int max;
    } cases[] = {{"wahl", {}, 1, 3},
                 {"zeit", {}, 6, 6},
                 {"zeit", {42}, 6, 6},
                 {"ja", {DarstellungsInformation()}, 1, 1},
                 {"ja", {jaNein}, 2, 2},
                 {"jaNein", {DarstellungsInformation()}, 1, 1},
                 {"jaNein", {jaNein}, 2, 4},
                 {"datum", {kurzesDatum}, 8, 10},
                 {"zeitraum", {kurzesDatum}, 17, 21}};
    for (const auto& [name, parameter, min, max] : cases) {
        EXPECT_EQ(boost::any_cast<int>(feld(name).getWertParams(KEY_MinLaenge, parameter)), min) << name;
        EXPECT_EQ(boost::any_cast<int>(feld(name).getWertParams(KEY_MaxLaenge, parameter)), max) << name;
    }
}

TEST_F(Field, ValidatesOneValue) {
    EXPECT_TRUE(boost::any_cast<bool>(feld("zahl").getWertParams(KEY_Validierung, {"12"s})));
    EXPECT_EQ(thrownBy([&] { feld("zahl").getWertParams(KEY_Validierung, {"1234"s}); }),
              "Der Wert '1234' ist für das Feld '/B/Zahl' nicht gültig."_l9);

    // Without master data a tax number can be neither accepted nor refused. The answer then has
    // the type ValidType::Value instead of bool, so a caller must be ready for both.
    EXPECT_EQ(boost::any_cast<ValidType::Value>(feld("stnr").getWertParams(KEY_Validierung, {"x"s})),
              ValidType::Value::ungeprueft);
    // The two numbers differ in the last digit alone, so it is the master data check that tells
    // them apart.
    EXPECT_TRUE(akzeptiertWert(feld("stnr"), "7101012345677", stammdaten));
    EXPECT_FALSE(akzeptiertWert(feld("stnr"), "7101012345678", stammdaten));
}

TEST_F(Field, TransformsAValueForAnotherField) {
    // The key joins the path of the source field and the last path part of the target with a
    // semicolon.
    modell.setOptionen({{"/B/Wahl;Text", {{"A", "eins"}}}});
    // RUNDEN takes the half upwards: 12,50 becomes 13.
    EXPECT_EQ(transform("betrag", "12,50", "zahl", "RUNDEN"), "13");
    EXPECT_EQ(transform("wahl", "A", "text", "WERTE_ZUORDNUNG"), "eins");
    // What needs master data is not checked against the target.
    EXPECT_EQ(transform("stnr", "7101012345677", "text", ""), "7101012345677");

    // The result is checked, not the input: 1234,00 is rounded first, and the message quotes 1234.
    EXPECT_EQ(thrownBy([&] { transform("betrag", "1234,00", "zahl", "RUNDEN"); }),
              "Der Wert '1234' ist für das Zielfeld '/B/Zahl' nicht gültig."_l9);
    // An empty value is not waved through; it has to be valid for the target like others.
    EXPECT_EQ(thrownBy([&] { transform("text", "", "text", ""); }),
              "Der Wert '' ist für das Zielfeld '/A/Text' nicht gültig."_l9);
    EXPECT_EQ(thrownBy([&] { transform("text", "a", "zahl", "RUNDEN"); }),
              "Der Wert 'a' kann nicht vom Quellfeld '/A/Text' ins Zielfeld '/B/Zahl' transformiert werden.");
    EXPECT_EQ(thrownBy([&] { transform("text", "a", "zahl", "quer"); }),
              "Die Konvertierungsart 'quer' wird nicht unterstützt."_l9);
}

TEST_F(Field, RefusesWrongParameters) {
    constexpr std::string_view reihenfolge =
        "Der zweite Parameter muss drei Referencen in der Reihenfolge [String, IMetaFeld, KonvertierungsInformation] beinhalten.";
    // A wrong count and a wrong type give the same message for KEY_WertTransformation. The last
    // row has the full five parameters, but a string in the place of the target field.
    const struct {
        std::string_view key;
        MetaParameter parameter;
        std::string_view message;
    } cases[] = {
        {KEY_MinLaenge, {1, 2}, "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein"},
        {KEY_MaxLaenge, {1}, "Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation)."},
        {KEY_Validierung, {}, "Unerwarteter Fehler beim Aufruf des internen Schlüssels MetaFeld::KEY_Validierung."_l9},
        {KEY_WertZuordnung, {}, "Anzahl der Parameter muss 1 sein"},
        {KEY_WertTransformation, {"X"s}, reihenfolge},
        {KEY_WertTransformation, {"X"s, "ja"s, ""s, ""s, false}, reihenfolge}};
    for (const auto& c : cases)
        EXPECT_EQ(thrownBy([&] { feld("ja").getWertParams(c.key, c.parameter); }), c.message) << c.key;
}

TEST_F(Field, ConvertsBetweenInternalAndDisplayForm) {
    const auto info = information({{darstellung::DezimalTrenner, "."}, {darstellung::KonvertiereSteuernummer, "j"}});
    // The third argument is the direction: true leads from the internal to the display form, false
    // back.
    EXPECT_EQ(feld("betrag").konvertiere("12,50", &info, true, nullptr), "12.50");
    EXPECT_EQ(feld("betrag").konvertiere("12.50", &info, false, nullptr), "12,50");
    // The part after '@' moves to the front of the internal number, so 71 leads the result.
    EXPECT_EQ(feld("stnr").konvertiere("101/123/45677@71", &info, false, stammdaten), "7101012345677");
    // The limit of this field is 3. "a\nb" fits, while the four characters with the carriage
    // return would not, so the line break has to be reduced. The next field, with
    // noValueValidation, keeps its value as given despite a limit of 1.
    EXPECT_EQ(feld("zeilen").konvertiere("a\r\nb", nullptr, true, nullptr), "a\nb");
    EXPECT_EQ(feld("frei").konvertiere("a\r\nb", nullptr, true, nullptr), "a\r\nb");
}

TEST_F(Field, ConvertsNoInvalidValue) {
    const auto info = information({{darstellung::DezimalTrenner, "."}});
    // The value is read in the form it comes from. Internally the separator is a comma, so the
    // point is an error even though the display form would use it.
    EXPECT_THROW(feld("betrag").konvertiere("12.50", &info, true, nullptr), FormalUngueltigException);
    // The placeholder $Feld.Wert$ in the error text of the format is replaced by the refused
    // value.
    EXPECT_EQ(thrownBy<FormalUngueltigException>([&] { feld("wahl").konvertiere("D", nullptr, false, nullptr); }),
              "Der Wert 'D' ist mit der gegebenen Darstellungsinformation formal ungueltig: Falsch: D");
    // The pattern of this field has no message.
    EXPECT_THROW(feld("zeit").konvertiere("mittags", nullptr, true, nullptr), FormalUngueltigException);
}

}  // namespace
}  // namespace tabrelrules_30_0
