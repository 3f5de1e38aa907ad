/*
 * Checks the metadata model of a data type from outside: its answers by key, the search for
 * fields, containers and rules, and the validation view that getValidierung() hands out. One small
 * model is built per test from the constexpr tables below; expected paths and limits come from
 * those tables, while descriptor values such as the year come from testDatenart. Answers arrive as
 * boost::any, so the exact type of an answer is part of what is tested. Pointers are compared to
 * prove that a field reached by path, name, container or rule is the same object.
 */
#include "ruleruntime/meta/MetaDatenartVZApp.h"

#include <set>

#include <boost/date_time/gregorian/greg_date.hpp>
#include <gtest/gtest.h>

#include "ruleruntime/interfaces/Exceptions.h"
#include "ruleruntime/meta/TestModell.h"

namespace tabrelrules_30_0 {
namespace {

// The paths alone make the tree: /A/Kopf and /A/Posten lie in /A. /A/Kopf states no limit and so
// adds no index to its fields. indexFelder mixes a name relative to the container, Art, with a
// full path, and both must resolve to a field.
constexpr ContainerBeschreibung container[] = {
    {.pfad = "/A", .maxIndex = 9, .maxUsb = 2, .usbIndexFeld = "/A/Kopf/Kennung"},
    {.pfad = "/A/Kopf"},
    {.pfad = "/A/Posten", .maxIndex = 5, .indexFelder = "Art,/A/Posten/Ort"},
    {.pfad = "/B", .maxIndex = 1}};

// For the fields inside containers the unique name differs in case from the last path part, so a
// search that mixes up the two is noticed. The path of 'lose' has no slash, so it lies in no
// container and its row is its single index.
constexpr FeldBeschreibung felder[] = {{.nummer = 10, .name = "kennung", .pfad = "/A/Kopf/Kennung"},
                                       {.nummer = 11, .name = "art", .pfad = "/A/Posten/Art", .maxZeile = 4},
                                       {.nummer = 12, .name = "ort", .pfad = "/A/Posten/Ort"},
                                       {.nummer = 13, .name = "wert", .pfad = "/A/Posten/Wert"},
                                       {.nummer = 14, .name = "name", .pfad = "/B/Name"},
                                       {.nummer = 15, .name = "lose", .pfad = "lose"}};

// Becomes kennung[2][1,1]: lfdNr fills the first brackets, indices the second.
constexpr RegelFeldReferenz schluesselFeld = {.feldnummer = 10, .indices = "1,1", .lfdNr = 2};
// Each entry probes one case. In "1,x,3" the part that is no number drops out, giving
// wert[1][1,3]. Number 99 belongs to no field, so the entry appears neither among the fields of
// the rule nor among its identifiers. The last entry has both a text and a reference, and the text
// wins: its key is Miete, not kennung.
constexpr RegelFeldReferenz referenzen[] = {
    {.feldnummer = 13, .indices = "1,x,3", .lfdNr = 1, .referenz = &schluesselFeld},
    {.feldnummer = 99, .indices = "1,1"},
    {.feldnummer = 11, .indices = "1,1,1", .referenzText = "Miete", .referenz = &schluesselFeld}};
constexpr RegelBeschreibung regeln[] = {
    {.name = "Summe", .pfad = "/A/Posten/Summe", .fehlercode = "100", .felder = referenzen, .fehlerfeld = "wert"}};

class MetaModel : public testing::Test {
protected:
    const IMetaFeld* feld(std::string_view name) const { return modell.findeFeldNachName(name); }

    // Must stay before view: members are initialised in the order of their declaration, and view
    // is taken from modell.
    MetaDatenartVZApp modell{testDatenart, felder, regeln, container};
    const IMetaDataValidierung& view = modell.getValidierung();
};

TEST_F(MetaModel, AnswersItsDescriptorInTheStatedTypes) {
    EXPECT_EQ(modell.getName(), "app_test_2017_30.1");
    EXPECT_EQ(leseText(modell, KEY_VZ), "2017");
    EXPECT_EQ(leseText(modell, KEY_BranchUrsprung), "");
    EXPECT_EQ(leseWert<char>(modell, KEY_Dezimaltrenner), ',');
    // boost::any converts nothing, so a caller that asks for int where a long is stored gets
    // bad_any_cast.
    EXPECT_EQ(leseWert<long>(modell, KEY_MaxAnzahlUSB), 2);
    // The date is 1 January 2016, while getJahrFuerDatumsergaenzung() below gives 2017, so the one
    // cannot stand in for the other.
    EXPECT_TRUE(leseWert<boost::gregorian::date>(modell, KEY_VZFuerDatumsErgaenzung) ==
                boost::gregorian::date(2016, 1, 1));
    // Lists the last part of the path, Kennung, and not the unique name kennung.
    EXPECT_EQ(leseWert<Texts>(modell, KEY_UsbIndexFelderNamen), Texts{"Kennung"});
    // The same key answers a bool on the model but a pointer to a field list on a container, so
    // the cast depends on the object asked.
    EXPECT_TRUE(leseWert<bool>(modell, KEY_IndexFields));
    EXPECT_EQ(boost::any_cast<std::string>(modell.getWertParams(KEY_Version, {1, 2})), "1.2");

    EXPECT_EQ(view.getAktuellesDatum(), erzeugeTagesnummer(1, 1, 2016));
    EXPECT_EQ(view.getJahrFuerDatumsergaenzung(), 2017);
    // The view lets the exception of the failed cast through and puts no default in its place.
    EXPECT_THROW(view.getAppVersion(), boost::bad_any_cast);
}

TEST_F(MetaModel, LeavesOpenWhatTheDescriptorLeavesOpen) {
    // Without vzBasiert the year is empty but its separator stays, which gives the double
    // underscore in a_d__k.
    const MetaDatenartVZApp leer({.datenart = "d", .anwendung = "a", .vzBasiert = false, .ktVersion = "k"}, {}, {}, {});
    EXPECT_EQ(leer.getName(), "a_d__k");
    for (const std::string_view key :
         {KEY_VZ, KEY_AppVersion, KEY_MaxAnzahlUSB, KEY_Pflichtfeld, KEY_AdditivPflichtfeld, KEY_ZielDatenart}) {
        // A value left open is an empty boost::any and no exception, so callers have to test
        // empty() before casting.
        EXPECT_TRUE(leer.getWert(key).empty()) << key;
    }
    // 2000 is the fallback when the descriptor has no year. A year of 17 is not completed to 2017;
    // the constructor refuses it.
    EXPECT_EQ(leer.getValidierung().getJahrFuerDatumsergaenzung(), 2000);
    EXPECT_THROW(MetaDatenartVZApp({.jahrFuerDatumsErgaenzung = 17}, {}, {}, {}), std::out_of_range);
}

TEST_F(MetaModel, ListsTheMappingKeysOnlyWhereTheyApply) {
    // The plain model offers 42 keys, mitQuellZuordnung brings three more and istQuelldatenart
    // five. A newly added key shifts these counts.
    EXPECT_EQ(modell.getSchluessel().size(), 42U);
    EXPECT_EQ(MetaDatenartVZApp({.mitQuellZuordnung = true}, {}, {}, {}).getSchluessel().size(), 45U);
    EXPECT_EQ(MetaDatenartVZApp({.istQuelldatenart = true}, {}, {}, {}).getSchluessel().size(), 47U);
    EXPECT_EQ(feld("art")->getSchluessel().size(), 43U);
}

TEST_F(MetaModel, FindsFieldsByPathOrName) {
    // KEY_MetaFeld takes a full path or a unique name, the other two keys just the unique name.
    // "Art" is merely the end of a path, so it misses. A miss is a null pointer of type const
    // IMetaFeld* and not an empty answer, which any_cast would reject.
    const struct {
        std::string_view key;
        std::string text;
        const IMetaFeld* expected;
    } cases[] = {{KEY_MetaFeld, "/A/Posten/Art", feld("art")},
                 {KEY_MetaFeld, "art", feld("art")},
                 {KEY_MetaFeld, "Art", nullptr},
                 {KEY_MetaFeld, "/art", nullptr},
                 {KEY_MetaFeld, "", nullptr},
                 {KEY_Felder, "art", feld("art")},
                 {KEY_Felder, "/A/Posten/Art", nullptr},
                 {KEY_MetaFeldUnique, "art", feld("art")},
                 {KEY_MetaFeldUnique, "/A/Posten/Art", nullptr}};
    // With a null here, the rows that expect a hit would also pass for a failed search.
    ASSERT_NE(feld("art"), nullptr);
    for (const auto& [key, text, expected] : cases) {
        EXPECT_EQ(boost::any_cast<const IMetaFeld*>(modell.getWertParams(key, {text})), expected) << key << ' ' << text;
    }
    // Without a parameter the key answers the whole map instead of one field, so the number of
    // parameters decides the type to cast to.
    EXPECT_EQ(boost::any_cast<FelderNachName>(modell.getWertParams(KEY_Felder, {})).size(), std::size(felder));
}

TEST_F(MetaModel, SaysWhatIsWrongWithAQuestion) {
    // Strings carry the s suffix because a bare literal would be stored as a character pointer,
    // not as std::string. 42 stands for a parameter of the right count but the wrong type.
    const struct {
        std::string_view key;
        MetaParameter parameter;
        std::string_view message;
    } cases[] = {
        {KEY_Name, {}, "Unbekannter Schluessel 'Name' beim Zugriff auf die Metadatenschnittstelle."},
        {KEY_Felder,
         {"a"s, "b"s},
         "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein"},
        {KEY_MetaRegel, {}, "Anzahl der Parameter muss 1 sein"},
        {KEY_Felder, {42}, "Falscher Datentyp fuer Parameter (erwartet: std::string als Feldnamen)."},
        {KEY_MetaFeld, {42}, "Falscher Datentyp fuer Parameter (erwartet: std::string als Feldpfad)."},
        {KEY_MetaRegel, {42}, "Falscher Datentyp fuer Parameter (erwartet: std::string als Regelpfad)."},
        {KEY_MetaContainer, {42}, "Falscher Datentyp fuer Parameter (erwartet: std::string als Pfadname)."},
        {KEY_MetaFeldUnique, {42}, "Falscher Datentyp fuer Parameter (erwartet: std::string als UniqueName)."},
        {KEY_ZuordnungEinfuelldaten,
         {},
         "Der Schlüssel 'ZuordnungEinfuelldaten' darf nur für Quelldatenarten und nur auf den Quelldatenartmetadaten aufgerufen werden."_l9},
        {KEY_ZuordnungReferenzierteQuellfelder,
         {},
         "Der Schlüssel 'ZuordnungReferenzierteQuellfelder' darf nur für Quelldatenarten und nur auf den Quelldatenartmetadaten aufgerufen werden."_l9}};
    for (const auto& c : cases)
        EXPECT_EQ(thrownBy([&] { modell.getWertParams(c.key, c.parameter); }), c.message) << c.key;

    // The key exists but needs a parameter, and the message says so under the name of the
    // constant. An unknown key such as "vz" gets its own exception type.
    EXPECT_EQ(
        thrownBy([&] { modell.getWert("MetaFeldEindeutig"); }),
        "Für den Schlüssel 'KEY_MetaFeldUnique' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams()."_l9);
    EXPECT_THROW(modell.getWert("vz"), SchluesselNichtDefiniertException);
}

TEST_F(MetaModel, WiresContainersFieldsAndRules) {
    const IMetaContainer* blatt = findeMetaContainer(modell, "/A");
    const IMetaContainer* kopf = findeMetaContainer(modell, "/A/Kopf");
    const IMetaContainer* posten = findeMetaContainer(modell, "/A/Posten");
    // The model lists just the outermost containers; /A/Kopf and /A/Posten appear when /A itself
    // is asked.
    EXPECT_EQ(leseWert<MetaContainerListe>(modell, KEY_ContainerListe),
              (MetaContainerListe{blatt, findeMetaContainer(modell, "/B")}));
    EXPECT_EQ(leseWert<MetaContainerListe>(*blatt, KEY_ContainerListe), (MetaContainerListe{kopf, posten}));
    EXPECT_EQ(leseWert<const IMetaFeld*>(*blatt, KEY_USBIndexFeld), feld("kennung"));
    EXPECT_EQ(leseWert<long>(*blatt, KEY_MaxUSB), 2);
    // The limits of /A are not repeated on its child: asked directly, /A/Kopf has none.
    EXPECT_TRUE(kopf->getWert(KEY_MaxIndex).empty() && kopf->getWert(KEY_MaxUSB).empty());

    EXPECT_EQ(posten->getName(), "Posten");
    EXPECT_EQ(leseWert<MetaFelder>(*posten, KEY_FelderListe), (MetaFelder{feld("art"), feld("ort"), feld("wert")}));
    EXPECT_EQ(*leseWert<const MetaFelder*>(*posten, KEY_IndexFields), (MetaFelder{feld("art"), feld("ort")}));
    EXPECT_EQ(leseWert<MetaRegeln>(*posten, KEY_RegelListe), MetaRegeln{findeMetaRegel(modell, "Summe")});
}

TEST_F(MetaModel, BuildsTheIdentifiersThatARuleRefersTo) {
    const IMetaRegel& regel = *findeMetaRegel(modell, "/A/Posten/Summe");
    EXPECT_EQ(boost::any_cast<std::string>(regel.getWertParams(KEY_Fehlercode, {1})), "100");
    EXPECT_EQ(leseWert<const IMetaFeld*>(regel, KEY_Fehlerfeld), feld("wert"));
    // The fields are grouped under a text that is empty here, in the order of the references.
    EXPECT_EQ(leseWert<FelderNachVordruck>(regel, KEY_RefFelder),
              (FelderNachVordruck{{"", {feld("wert"), feld("art")}}}));

    // A set keeps the comparison independent of the order of the identifiers. The part after '#'
    // is the key: another identifier if there is one, otherwise the plain text.
    std::set<std::string> mitSchluessel;
    for (const IIdentifier* identifier : view.getReferenzierteIdentifier("Summe")) {
        const IdentifierReferenz& key = dynamic_cast<const IdentifierImpl&>(*identifier).getReferenz();
        mitSchluessel.insert(textOf(*identifier) + '#' +
                             (key.getIdentifier() ? textOf(*key.getIdentifier()) : std::string(key.getText())));
    }
    EXPECT_EQ(mitSchluessel, (std::set<std::string>{"art[1,1,1]#Miete", "wert[1][1,3]#kennung[2][1,1]"}));
    EXPECT_TRUE(view.getReferenzierteIdentifier("keine").empty());
}

TEST_F(MetaModel, ViewKnowsTheLimitsOfEachField) {
    // maxIndices holds one limit for each enclosing container that states maxIndex, from the
    // outside in, and then the rows: art has 9 from /A, 5 from /A/Posten and 4 rows. maxUsb is
    // taken from /A even for fields deeper down. kennung is the usbIndexFeld of /A, yet that does
    // not make it an index field.
    const struct {
        std::string_view name;
        std::vector<long> maxIndices;
        int maxUsb;
        bool istIndexFeld;
    } cases[] = {{"kennung", {9, 1}, 2, false},
                 {"art", {9, 5, 4}, 2, true},
                 {"wert", {9, 5, 1}, 2, false},
                 {"name", {1, 1}, ohneUsb, false},
                 {"lose", {1}, ohneUsb, false}};
    for (const auto& [name, maxIndices, maxUsb, istIndexFeld] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(view.getMaxIndices(name), maxIndices);
        EXPECT_EQ(view.getMaxZeile(name), maxIndices.back());
        EXPECT_EQ(view.getMaxUSB(name), maxUsb);
        EXPECT_EQ(view.istIndexFeld(name), istIndexFeld);
        const FeldInfo& info = view.getFeld(name);
        // Number and position must both lead back to the very same FeldInfo, not to an equal copy.
        EXPECT_EQ(view.findeFeldNachNummer(view.getInterneFeldnummer(name)), &info);
        EXPECT_EQ(view.getFelder().at(info.position), &info);
    }
}

TEST_F(MetaModel, ViewTellsFieldsFromContainersAndUnknownNames) {
    EXPECT_EQ(view.getPfadName("art"), "/A/Posten/Art");
    EXPECT_EQ(view.getEindeutigerName("/A/Posten/Art"), "art");
    EXPECT_EQ(view.getPfadName("/A"), "/A");
    EXPECT_FALSE(view.istIndexFeld("/A/Posten"));

    // For an unknown name these three calls give a neutral value, while the next three throw. The
    // last two also accept container paths, which is why their message speaks of a container.
    EXPECT_EQ(view.getMaxUSB("x"), ohneUsb);
    EXPECT_EQ(view.getMaxZeile("x"), 0);
    EXPECT_EQ(view.getFormatDefinition("x"), nullptr);
    EXPECT_EQ(thrownBy<std::invalid_argument>([&] { view.getMaxIndices("x"); }),
              "Feld <x> in Regelmenge nicht definiert");
    EXPECT_EQ(thrownBy<std::invalid_argument>([&] { view.getPfadName("x"); }),
              "Container <x> in Regelmenge nicht definiert");
    EXPECT_EQ(thrownBy<std::invalid_argument>([&] { view.istIndexFeld("x"); }),
              "Container <x> in Regelmenge nicht definiert");
}

TEST_F(MetaModel, KeepsItsXmlReader) {
    EXPECT_EQ(leseWert<IXMLReader*>(modell, KEY_XMLReader), nullptr);
    auto reader = std::make_unique<IXMLReader>();
    // Taken before the move, which leaves reader null. The model then owns the reader and hands
    // out a plain pointer to it.
    const IXMLReader* address = reader.get();
    modell.setXMLReader(std::move(reader));
    EXPECT_EQ(leseWert<IXMLReader*>(modell, KEY_XMLReader), address);
}

}  // namespace
}  // namespace tabrelrules_30_0
