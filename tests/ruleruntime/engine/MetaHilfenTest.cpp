/*
 * Checks the helpers that answer questions from a form's validation tables, and the check of input
 * values. Both parts work on the shared sample form: the first asks about limits and index
 * patterns by field name, the second passes one field and value at a time and compares how the
 * thrown message starts.
 */
#include "ruleruntime/engine/MetaHilfen.h"

#include "RunFixture.h"
#include "ruleruntime/interfaces/Exceptions.h"
#include "util/Latin9.h"

namespace tabrelrules_30_0 {
namespace {

TEST(MetaQuestions, AreAnsweredFromTheFormsTables) {
    const IMetaDataValidierung& meta = sampleForm().getValidierung();
    EXPECT_EQ(getMaxUsb(meta, "/Betrieb/Angaben/Gewinn"), 99999);
    EXPECT_EQ(getMaxUsb(meta, "/Kopf/Name"), ohneUsb);
    // Positions count from zero: Stand has three indices, so position 2 is the last one and
    // position 3 throws.
    EXPECT_EQ(getMaxIndex(meta, "Stand", getAnzahlIndices(meta, "Stand") - 1), 200);
    EXPECT_THROW(getMaxIndex(meta, "Stand", 3), std::out_of_range);
    EXPECT_THROW(werfeValidatorException(meta, "Grund"), ValidatorException);
    EXPECT_EQ(describe(IdentifierImpl(meta, "Stand", ohneUsb, 3)), "Stand@-2@3@1@1");
}

TEST(MetaQuestions, AnIndexThatCanOnlyBeOneMatchesAnyIndex) {
    const IMetaDataValidierung& meta = sampleForm().getValidierung();
    const IdentifierImpl pattern("Gewinn", 1, 1, beliebigerWert);
    // The index 0 passes against the pattern's 1 because that index cannot exceed one. The same
    // difference in the Usb number is a mismatch.
    EXPECT_TRUE(pattern.passtAufMitMaxima(IdentifierImpl("Gewinn", 1, 0, 7), meta));
    EXPECT_FALSE(pattern.passtAufMitMaxima(IdentifierImpl("Gewinn", 0, 1, 7), meta));
}

TEST(InputValues, AreRefusedForTheFirstThingWrongWithThem) {
    struct Case {
        std::string_view field;
        std::string value;
        std::string_view messageStart;
    };
    // The first two cases share an unknown field, so they show that a blank value is reported
    // before the field name is looked at.
    const Case cases[] = {
        {"/X/Fremd@-2@1@1", "   ", "Für das Feld /X/Fremd wurde ein ungültiger Wert übergeben. Der Leerstring"_l9},
        {"/X/Fremd@-2@1@1", "a", "Feld /X/Fremd unbekannt."},
        {"Name@-2@1", "a", "Anzahl der Indizes für Feld /Kopf/Name muss 2 sein."_l9},
        {"Name@-2@1@1", "a", "nothing thrown"},
    };
    for (const Case& expected : cases) {
        const std::string message = thrownBy([&] {
            pruefeEingabewerte({{sampleField(expected.field), expected.value}}, sampleForm());
        });
        EXPECT_TRUE(message.starts_with(expected.messageStart)) << message;
    }
    EXPECT_THROW(pruefeEingabewerte({{sampleField("Gewinn@1@1@1"), "a"}}, sampleForm()), std::runtime_error);
}

}  // namespace
}  // namespace tabrelrules_30_0
