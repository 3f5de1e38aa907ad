/*
 * Checks which fields become mandatory once certain fields are given, and whether one field out of
 * a subset has to be filled. The answers combine two sources: the flags in the field table and the
 * dependencies that setPflichtInfos() adds to the finished model. Given fields are written as
 * text, turned into identifiers by the store and passed to the model, which answers with
 * identifiers again. In those texts the optional first brackets hold the Usb number and the last
 * ones the indices. An empty answer means that the question does not apply to the given fields.
 */
#include "ruleruntime/meta/Pflichtfelder.h"

#include <optional>

#include <gtest/gtest.h>

#include "ruleruntime/meta/TestModell.h"

namespace tabrelrules_30_0 {
namespace {

// 'ort' is mandatory on these sheets alone, 'name' on each one.
constexpr int blaetterZweiUndDrei[] = {2, 3};

// The maxIndex of 3 on /A/Gruppe decides which group instances can be answered at all.
constexpr ContainerBeschreibung container[] = {
    {.pfad = "/A", .maxIndex = 5, .maxUsb = 9}, {.pfad = "/A/Gruppe", .maxIndex = 3}, {.pfad = "/V", .maxIndex = 1}};

constexpr FeldBeschreibung felder[] = {
    {.name = "name", .pfad = "/A/Name", .vordruckPflichtfeld = aufJedemBlatt},
    {.name = "ort", .pfad = "/A/Ort", .vordruckPflichtfeld = blaetterZweiUndDrei},
    {.name = "betrag", .pfad = "/A/Betrag", .maxZeile = 9},
    {.name = "grund", .pfad = "/A/Grund", .maxZeile = 9},
    {.name = "x", .pfad = "/A/X"},
    {.name = "y", .pfad = "/A/Y"},
    {.name = "konto", .pfad = "/A/Gruppe/Konto"},
    {.name = "bank", .pfad = "/A/Gruppe/Bank"},
    {.name = "jahr", .pfad = "/V/Jahr", .vordruckPflichtfeld = aufJedemBlatt, .globalesPflichtfeld = true},
    {.name = "p", .pfad = "/V/P"},
    {.name = "q", .pfad = "/V/Q"},
    {.name = "r", .pfad = "/V/R"}};

std::vector<IndexMuster> muster(const Texts& texts) {
    std::vector<IndexMuster> alle;
    for (const std::string& text : texts) alle.push_back(IndexMuster::ausText(text));
    return alle;
}

class MandatoryFields : public testing::Test {
protected:
    // The four lists are split by kind: single fields that follow from others, sets of which one
    // field is needed, single fields of a sheet, and sets of a sheet. The patterns refer to fields
    // of modell, so it has to be built first.
    MandatoryFields() {
        // -1 takes over the number of the given field. The two ranges limit sheet and row:
        // betrag[7][1,3] demands grund[7][1,3], while row 4 lies outside 1-3 and demands nothing.
        const MetaLokalePflichtInfo betragBrauchtGrund(modell, muster({"betrag[-1][-1,-1]"}),
                                                       muster({"grund[-1][-1,-1]"}), "1-5", "1-3");
        // The first list holds the fields that may be given, the second what follows from them. p
        // alone demands r, but p together with q does not, since q is not in the first list.
        const MetaLokalePflichtInfo pBrauchtR(modell, muster({"p[1,1]", "r[1,1]"}), muster({"r[1,1]"}), "", "");
        // No condition and the final true make this set apply globally: one of p and q is needed.
        const MetaLokalePflichtInfo immerPOderQ(modell, {}, muster({"p[1,1]", "q[1,1]"}), "", "", true);
        const MetaLokalePflichtInfo xBrauchtYOderOrt(modell, muster({"x[-1][4,0]", "y[-1][4,0]", "ort[-1][4,0]"}),
                                                     muster({"y[-1][4,1]", "ort[-1][4,1]"}), "", "");
        const MetaLokalePflichtInfo name(modell, muster({"name[-1][-1,1]"}), "A", "1-5");
        const MetaLokalePflichtInfo xOderY(modell, muster({"x[-1][1,1]", "y[-1][1,1]"}), "A", "0-0");
        modell.setPflichtInfos({betragBrauchtGrund, pBrauchtR}, {immerPOderQ, xBrauchtYOderOrt}, {name}, {xOderY});
    }

    std::optional<Texts> pflichtFelder(const Texts& given) {
        const boost::any answer = modell.getWertParams(KEY_PflichtFelder, {store.mengeOf(given)});
        // An empty answer is kept apart from an empty list, so the tests can tell "does not apply"
        // from "nothing is mandatory".
        if (answer.empty()) return std::nullopt;
        return textsOf(boost::any_cast<const IdentifierSatz&>(answer));
    }

    MetaDatenartVZApp modell{testDatenart, felder, {}, container};
    IdentifierStore store;
};

TEST_F(MandatoryFields, FollowFromTheSheetAndTheGivenFields) {
    // An index of 0 leaves the position open. One common sheet is filled in, as in Name[7][1,0].
    // With sheets 1 and 4 given, Name gets 0 for the sheet, and Ort appears for both of its
    // sheets, 2 and 3. Fields from /A and /V together leave just the global Jahr[0,0]. Two
    // different Usb numbers or an unknown field end the question without an answer.
    const std::pair<Texts, std::optional<Texts>> cases[] = {
        {{"x[7][1,1]"}, Texts{"/A/Name[7][1,0]"}},
        {{"/A/X[7][2,1]"}, Texts{"/A/Name[7][2,0]", "/A/Ort[7][2,0]"}},
        {{"x[7][1,1]", "y[7][4,1]"}, Texts{"/A/Name[7][0,0]", "/A/Ort[7][2,0]", "/A/Ort[7][3,0]"}},
        {{"x[7][1,1]", "p[1,1]"}, Texts{"/V/Jahr[0,0]"}},
        {{"betrag[7][1,3]"}, Texts{"/A/Grund[7][1,3]", "/A/Name[7][1,0]"}},
        {{"betrag[7][1,4]"}, Texts{"/A/Name[7][1,0]"}},
        {{"p[1,1]"}, Texts{"/V/Jahr[1,0]", "/V/R[1,1]"}},
        {{"p[1,1]", "q[1,1]"}, Texts{"/V/Jahr[1,0]"}},
        {{}, std::nullopt},
        {{"x[1][1,1]", "y[2][1,1]"}, std::nullopt},
        {{"unbekannt[1,1]"}, std::nullopt}};
    for (const auto& [given, expected] : cases)
        EXPECT_EQ(pflichtFelder(given), expected) << testing::PrintToString(given);

    // Missing or wrongly typed parameters give an empty answer here; KEY_PflichtmengenPruefung
    // throws for them.
    EXPECT_TRUE(modell.getWertParams(KEY_PflichtFelder, {}).empty());
    EXPECT_TRUE(modell.getWertParams(KEY_PflichtFelder, {42}).empty());
}

TEST_F(MandatoryFields, DecideWhetherOneOfASubsetMustBeGiven) {
    // The answer is true if the asked fields are all of the given ones, or if they cover a
    // mandatory field or a complete set. Half a set gives false, because the other half could be
    // filled instead. Nothing is answered if the asked fields are not among the given ones or the
    // Usb numbers differ.
    const struct {
        std::string_view why;
        Texts given;
        Texts asked;
        std::optional<bool> expected;
    } cases[] = {{"the same set", {"x[7][2,1]"}, {"x[7][2,1]"}, true},
                 {"a global field", {"jahr[0,0]", "q[1,1]"}, {"jahr[0,0]"}, true},
                 {"a global set", {"p[1,1]", "q[1,1]", "x[7][2,1]"}, {"p[1,1]", "q[1,1]"}, true},
                 {"half a global set", {"p[1,1]", "q[1,1]"}, {"p[1,1]"}, false},
                 {"a field of the sheet", {"name[7][2,1]", "x[7][2,1]"}, {"name[7][2,1]"}, true},
                 {"the same, on two sheets", {"name[7][2,1]", "q[1,1]"}, {"name[7][2,1]"}, false},
                 {"a set of the sheet", {"x[7][1,1]", "y[7][1,1]", "ort[7][1,1]"}, {"x[7][1,1]", "y[7][1,1]"}, true},
                 {"half a set of the sheet", {"x[7][1,1]", "y[7][1,1]"}, {"x[7][1,1]"}, false},
                 {"a dependent field", {"p[1,1]", "r[1,1]"}, {"r[1,1]"}, true},
                 {"a dependent set", {"x[7][4,1]", "y[7][4,1]", "ort[7][4,1]"}, {"y[7][4,1]", "ort[7][4,1]"}, true},
                 {"half a dependent set", {"x[7][4,1]", "y[7][4,1]"}, {"y[7][4,1]"}, false},
                 {"no subset", {"x[7][1,1]"}, {"y[7][1,1]"}, std::nullopt},
                 {"two Usb numbers", {"x[7][1,1]", "y[8][1,1]"}, {"x[7][1,1]"}, std::nullopt}};
    for (const auto& [why, given, asked, expected] : cases) {
        const boost::any answer =
            modell.getWertParams(KEY_PflichtmengenPruefung, {store.mengeOf(given), store.mengeOf(asked)});
        EXPECT_EQ(answer.empty() ? std::nullopt : std::optional(boost::any_cast<bool>(answer)), expected) << why;
    }
}

TEST_F(MandatoryFields, SubsetQuestionFailsForWrongParametersAndMissingLists) {
    constexpr std::string_view count = "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 2 sein";
    const IdentifierMenge beide = store.mengeOf({"p[1,1]", "q[1,1]"});
    EXPECT_EQ(thrownBy([&] { modell.getWertParams(KEY_PflichtmengenPruefung, {beide}); }), count);
    // A second parameter of the wrong type is reported with the message for the wrong count.
    EXPECT_EQ(thrownBy([&] { modell.getWertParams(KEY_PflichtmengenPruefung, {beide, 42}); }), count);
    EXPECT_EQ(thrownBy<std::invalid_argument>([&] {
                  modell.getWertParams(KEY_PflichtmengenPruefung, {beide, store.mengeOf({"z[1,1]"})});
              }),
              "Feld <z> in Regelmenge nicht definiert");

    // Without a call of setPflichtInfos() even correct parameters are refused with that message,
    // and KEY_PflichtFelder stays empty although jahr is flagged in the table.
    const MetaDatenartVZApp ohneListen(testDatenart, felder, {}, container);
    EXPECT_EQ(thrownBy([&] {
                  ohneListen.getWertParams(KEY_PflichtmengenPruefung, {beide, store.mengeOf({"p[1,1]"})});
              }),
              count);
    EXPECT_TRUE(ohneListen.getWertParams(KEY_PflichtFelder, {beide}).empty());
}

TEST_F(MandatoryFields, PassOverInstancesThatAGroupCannotHave) {
    // 0 in the condition accepts any group, and -1 in the result copies its number.
    const MetaLokalePflichtInfo kontoBrauchtBank(modell, muster({"konto[-1][1,0,1]"}), muster({"bank[-1][1,-1,1]"}), "",
                                                 "");
    modell.setPflichtInfos({kontoBrauchtBank}, {}, {}, {});
    // Groups 2 and 3 exist, so Bank follows for them. The smallest and largest int lie outside 1
    // to 3 and are passed over, without an error and without spoiling the valid ones.
    EXPECT_EQ(
        pflichtFelder({"konto[7][1,-2147483648,1]", "konto[7][1,2,1]", "konto[7][1,3,1]", "konto[7][1,2147483647,1]"}),
        (Texts{"/A/Gruppe/Bank[7][1,2,1]", "/A/Gruppe/Bank[7][1,3,1]", "/A/Name[7][1,0]"}));
}

TEST_F(MandatoryFields, RefuseAMalformedRange) {
    // No separator, one too many, and no numbers. The type of the exception is left open on
    // purpose of the check, which accepts anything derived from std::exception.
    for (const std::string_view range : {"5", "1-2-3", "a-b"}) {
        EXPECT_THROW(MetaLokalePflichtInfo(modell, {}, "A", range), std::exception) << range;
    }
}

}  // namespace
}  // namespace tabrelrules_30_0
