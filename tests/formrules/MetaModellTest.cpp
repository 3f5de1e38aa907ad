/*
 * Puts questions to the form's metadata by key and checks the answers: which fields exist, which
 * are mandatory for the fields given, and which values can be taken over. Fields are written as
 * text, with path, sheet number and indices; helpers turn them into identifiers, and the answers
 * back into text for comparison. The sets hold identifiers by pointer, so the store that makes
 * them stays in scope for the whole question.
 */
#include <gtest/gtest.h>

#include "formrules/Meta_zorv_k7v_2017.h"
#include "ruleruntime/interfaces/MetaWerte.h"
#include "ruleruntime/meta/prefill/Einfuelldaten.h"
#include "support/IdentifierText.h"
#include "support/SampleStammdaten.h"

namespace zorv_k7v_2017 {
namespace {

using namespace tabrelrules_30_0;

const IMetaDatenartVZApp& form() {
    return Meta_zorv_k7v_2017::getInstance();
}

// Gives the mandatory fields that follow from the fields already present, as text. The cast throws
// if the answer has another type.
Texts mandatoryWith(const Texts& given) {
    IdentifierStore store;
    return textsOf(boost::any_cast<IdentifierSatz>(form().getWertParams(KEY_PflichtFelder, {store.mengeOf(given)})));
}

// A partial run finds the rules of a field by its number.
TEST(FieldTable, GivesEachFieldItsOwnNumberAndTheNameThatEndsItsPath) {
    const IMetaDataValidierung& meta = form().getValidierung();
    for (const FeldInfo* field : meta.getFelder()) {
        // Comparing addresses also finds duplicates: of two fields with the same number the lookup
        // can return just one, and the other fails here.
        EXPECT_EQ(meta.findeFeldNachNummer(field->interneFeldnummer), field) << field->pfadName;
        EXPECT_EQ(field->eindeutigerName, letzterPfadteil(field->pfadName));
    }
}

TEST(MandatoryFields, OfASheetAreNameKindOfIncomeAndBusiness) {
    // The answer stays on sheet 3, the sheet of the field given, and on the same person's fields.
    // Its last index is 0, where the question has 1.
    EXPECT_EQ(mandatoryWith({"2920061[3][1,1]"}),
              (Texts{"/k7v_EF/Allgemeine_Angaben/2920001[3][1,0]", "/k7v_EF/Allgemeine_Angaben/2920041[3][1,0]",
                     "/k7v_EF/Allgemeine_Angaben/2920051[3][1,0]"}));
}

TEST(MandatoryFields, OfSeveralSheetsAreThoseOfTheVorsatz) {
    Texts vorsatz;
    // The names stand in byte order, capitals before small letters, because the final comparison
    // depends on the order.
    for (const std::string name : {"AbsName", "AbsOrt", "AbsStr", "Erstelldatum", "Erstellzeit", "Zeitraum", "ordNrArt",
                                   "unterfallart", "vorgang"}) {
        vorsatz.push_back("/Vorsatzdat/Vorsatzdaten/" + name + "[0,0]");
    }
    // Both fields have sheet number 1 but belong to different persons, so they count as two
    // sheets.
    EXPECT_EQ(mandatoryWith({"2910061[1][1,1]", "2920061[1][1,1]"}), vorsatz);
}

TEST(MandatoryFields, IncludeTheNameButNotTheFirstName) {
    IdentifierStore store;
    const IdentifierMenge both = store.mengeOf({"2910001[2][1,1]", "2910002[2][1,1]"});
    // The question takes two sets: first the fields that are present, then the one whose need is
    // asked about.
    const auto needed = [&](const std::string& field) {
        return boost::any_cast<bool>(form().getWertParams(KEY_PflichtmengenPruefung, {both, store.mengeOf({field})}));
    };
    EXPECT_TRUE(needed("2910001[2][1,1]"));
    EXPECT_FALSE(needed("2910002[2][1,1]"));
}

TEST(Takeover, AcceptsOnlyWhatFitsTheForm) {
    // The second entry sits on both limits, with sheet 99999 and row 20.
    const Texts fit = {"/Vorsatzdat/Vorsatzdaten/StNr[1,1]=7101012345677",
                       "/k7v_EM/Nachversteuerung/2910182[99999][1,20]=Muster"};
    // Among these are a Vorsatz field with a sheet number, a sheet field without one, and row 21
    // and sheet 100000, each one past the limit that the fitting entry reaches.
    const Texts unfit = {
        "/Vorsatzdat/Vorsatzdaten/AbsName[1][1,1]=Muster",  "/k7v_EM/Allgemeine_Angaben/2910001[1,1]=Muster",
        "/k7v_EM/Allgemeine_Angaben/2910041[1][1,1]=4",     "/k7v_EM/Allgemeine_Angaben/2919999[1][1,1]=1",
        "/k7v_EM/Nachversteuerung/2910182[1][1,21]=Muster", "/k7v_EM/Nachversteuerung/2910182[100000][1,1]=Muster"};
    Texts entries = fit;
    entries.insert(entries.end(), unfit.begin(), unfit.end());
    const DatenImpl values = datenOf(entries);
    const SampleStammdaten sample;
    const IDaten* daten = &values;
    const IDefdatenSteuernummer* stammdaten = &sample;
    IdentifierMap unused;
    IdentifierMap rejected;

    const std::pair<std::string_view, MetaParameter> questions[] = {
        {KEY_EinfuelldatenAusVorjahr, {daten, &unused, stammdaten, &rejected}},
        {KEY_DatenuebernahmeInnerhalbVonVZ, {daten, stammdaten, &rejected}}};
    for (const auto& [key, parameter] : questions) {
        // Both questions write to this map through its pointer. Without the clearing, a second
        // question that rejects nothing would still pass on the entries left by the first.
        rejected.clear();
        Texts taken;
        for (const Zuordnungen& liste : boost::any_cast<Einfuelldaten>(form().getWertParams(key, parameter))) {
            // Only the first target of an assignment and its first field are compared. at() throws
            // when either is missing, so an empty answer can't go unnoticed.
            const Zielwert& ziel = leseWert<Zielliste>(*liste.at(0), KEY_Zieleinheit).at(0);
            taken.push_back(textOf(ziel.felder.at(0)) + '=' + ziel.wert);
        }
        EXPECT_EQ(taken, fit) << key;
        EXPECT_EQ(entriesOf(rejected), unfit) << key;
    }
    // Only the first question is given this map. It stays empty because an entry that doesn't fit
    // is reported as rejected, not as unused.
    EXPECT_TRUE(unused.empty());
}

}  // namespace
}  // namespace zorv_k7v_2017
