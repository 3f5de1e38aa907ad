/*
 * Checks the print conditions, which decide from the state whether a part of the printout applies.
 * They combine global variables (operating mode, signature, document type, last Sachbereich) with
 * the current field of the data service. Most tests create every registered condition through its
 * allocator and compare the list of those that hold, so a condition that holds by mistake shows up
 * as well. The others call one condition directly to pin down its errors and its log.
 */
#include "comp/zorvqel2/print/expressions/Bedingungen.h"

#include "comp/zorvqel2/print/Allocators.h"
#include "comp/zorvqel2/print/RenderTest.h"
#include "support/Thrown.h"

namespace zorv::print2 {
namespace {

/// Keeps the allocators in the order of their registration.
struct Registry final : IAllocatorRegistry {
    void registerAllocator(const char* name, std::unique_ptr<ObjectAllocator> allocator) override {
        // Takes over the allocator and copies the name. A vector keeps the order, which both the
        // registration test and the texts of holding() depend on.
        allocators.emplace_back(name, std::move(allocator));
    }

    std::vector<std::pair<std::string, std::unique_ptr<ObjectAllocator>>> allocators;
};

class Bedingungen : public RenderTest {
protected:
    Bedingungen() { registerAllocators(registry); }

    /// The conditions that hold, each made by its allocator, in the order of their registration.
    std::string holding() {
        std::string names;
        for (const auto& [name, allocator] : registry.allocators) {
            const auto object = allocator->create();
            // Attendants and the fixation are registered too and drop out here, as they are no
            // conditions.
            auto* bedingung = dynamic_cast<Basic_Bedingung*>(object.get());
            // Cuts at the first underscore only: AllocatorBedingung_hatUSB_hatKennzahl gives
            // "hatUSB_hatKennzahl". Each name is followed by a blank, the last one too.
            if (bedingung && bedingung->evaluate(state, nullptr)) names += name.substr(name.find('_') + 1) + ' ';
        }
        return names;
    }

    void setField(const DataField::Content& content, bool usb = false) {
        // The data item is null, so conditions see just the content and the Usb flag. The type
        // still has to be DataItemDataField, which the conditions on the Untersachbereich insist
        // on.
        service->current = makeObject<DataItemDataField>(content, nullptr, usb);
    }

    Registry registry;
};

TEST_F(Bedingungen, AreRegisteredBehindTheAttendantsAndTheFixationUnderTheirClassNames) {
    const char* classes[] = {
        "PropertyPublisherAttendant",
        "ErklIteratorAttendant",
        "ErklVorbereitung",
        "Bedingung_fuerFABestimmt",
        "Bedingung_nichtFuerFABestimmt",
        "Bedingung_hatKennzahl_istSachbereichswechsel",
        "Bedingung_hatKennzahl_keinSachbereichswechsel",
        "Bedingung_hatMZI_1",
        "Bedingung_hatMZI_1_istSachbereichswechsel",
        "Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel",
        "Bedingung_hatUSB",
        "Bedingung_hatUSB_hatKennzahl",
        "Bedingung_mitSendAuthVersendet",
    };
    // Has to stop the test on a mismatch, because the loop would otherwise read past the end of a
    // shorter registry.
    ASSERT_EQ(registry.allocators.size(), std::size(classes));
    for (std::size_t i = 0; i < std::size(classes); ++i) {
        EXPECT_EQ(registry.allocators[i].first, std::string("Allocator") + classes[i]);
    }
}

TEST_F(Bedingungen, SayForWhomThePrintoutIsMeant) {
    struct Case {
        const char* betriebsmodus;
        std::optional<int> druckmodus;
        const char* signiert;
        const char* dokument;
        const char* holding;
        std::size_t warnings = 0;
    };
    // For a client, print mode 2 without a signature means the tax office, while mode 1 or a
    // signature means someone else. On a server and for the document type FZD neither holds; KEeU
    // changes nothing. Values that are missing or unknown are logged, and as both conditions read
    // them, one gap can count twice: without the signature there are 2 warnings.
    const Case cases[] = {
        {"client", 2, "nein", nullptr, "fuerFABestimmt "},
        {"client", 2, "ja", nullptr, "nichtFuerFABestimmt "},
        {"client", 1, "nein", nullptr, "nichtFuerFABestimmt "},
        {"client", 1, "nein", "FZD", ""},
        {"client", 1, "nein", "KEeU", "nichtFuerFABestimmt "},
        {"server", 2, "nein", nullptr, ""},
        {"server", 1, "ja", nullptr, ""},
        {"client", {}, "ja", nullptr, "nichtFuerFABestimmt ", 1},
        {"client", 2, nullptr, nullptr, "", 2},
        {"unbekannt", 1, "ja", nullptr, "fuerFABestimmt nichtFuerFABestimmt ", 2},
        {nullptr, {}, nullptr, nullptr, "fuerFABestimmt ", 4},
    };
    // An empty field keeps the conditions on Kennzahl, Mzi and Usb false, so that only the two
    // examined here can appear.
    setField({});
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        // Without this a variable of the previous row would stay set where the next one leaves it
        // out.
        resetVariables();
        if (test.betriebsmodus) globals->setStringVariable("export.zorvprint.betriebsmodus", test.betriebsmodus);
        if (test.druckmodus) setPrintMode(*test.druckmodus);
        if (test.signiert) globals->setStringVariable("export.steuerfall.istSigniert", test.signiert);
        if (test.dokument) globals->setStringVariable("export.dokument.typ", test.dokument);
        EXPECT_EQ(holding(), test.holding);
        EXPECT_EQ(host.takeLog().size(), test.warnings);
    }
}

TEST_F(Bedingungen, ACaseWasSentWithAuthenticationWhenItIsSignedAndHasAnyTransmissionDate) {
    setTexts(*globals, {{"export.steuerfall.istSigniert", "ja"}});
    EXPECT_FALSE(Bedingung_mitSendAuthVersendet().evaluate(state, nullptr));
    // The date counts as soon as the variable exists, even with an empty text. It stays set below,
    // so the last result depends on the signature alone.
    setTexts(*globals, {{"export.meta.datenuebermittlung.datum", ""}});
    EXPECT_TRUE(Bedingung_mitSendAuthVersendet().evaluate(state, nullptr));
    setTexts(*globals, {{"export.steuerfall.istSigniert", "nein"}});
    EXPECT_FALSE(Bedingung_mitSendAuthVersendet().evaluate(state, nullptr));
}

TEST_F(Bedingungen, DescribeTheCurrentField) {
    // On a server both conditions on the tax office are false and stay out of the lists below.
    setTexts(*globals, {{"export.zorvprint.betriebsmodus", "server"}});
    setField({.kennzahl = "11", .sachbereich = "20"});
    // No Sachbereich has been remembered yet, so the first one counts as a change.
    EXPECT_EQ(holding(), "hatKennzahl_istSachbereichswechsel ");

    globals->setStringVariable(CONTEXT_KEY_LETZTER_SB, "20");
    // All rows are compared with the remembered 20. Evaluating does not update it, which is why 30
    // is a change in the last two rows alike. A field without a Sachbereich is no change, and an
    // Mzi of 2 does not satisfy hatMZI_1.
    const std::tuple<DataField::Content, bool, const char*> cases[] = {
        {{}, false, ""},
        {{.sachbereich = "30", .mzi = 2}, true, "hatUSB "},
        {{.kennzahl = "11"}, false, "hatKennzahl_keinSachbereichswechsel "},
        {{.kennzahl = "11", .sachbereich = "20", .mzi = 1},
         true,
         "hatKennzahl_keinSachbereichswechsel hatMZI_1 hatUSB hatUSB_hatKennzahl "},
        {{.sachbereich = "30", .mzi = 1}, false, "hatMZI_1 hatMZI_1_istSachbereichswechsel "},
        {{.sachbereich = "30", .mzi = 1},
         true,
         "hatMZI_1 hatMZI_1_istSachbereichswechsel hatUSB_hatMZI_1_istSachbereichswechsel hatUSB "},
    };
    for (const auto& [content, usb, expected] : cases) {
        setField(content, usb);
        EXPECT_EQ(holding(), expected);
    }
    // The field of the last row is still current; this document type switches off the conditions
    // on Usb and leaves the others.
    setTexts(*globals, {{"export.dokument.typ", "KEeU"}});
    EXPECT_EQ(holding(), "hatMZI_1 hatMZI_1_istSachbereichswechsel ");
}

TEST_F(Bedingungen, ThoseOnTheUntersachbereichRefuseAFieldWithoutADataItem) {
    service->current = makeObject<DataField>(DataField::Content());
    // The reference binds to the temporary condition without slicing it, so evaluate() of the
    // derived class runs.
    const auto thrown = [this](Basic_Bedingung&& bedingung) {
        return thrownBy<IllegalStateException>([&] { bedingung.evaluate(state, nullptr); });
    };
    const std::string message = "DataField scheint nicht vom Typ DataItemDataField zu sein! ";
    EXPECT_EQ(thrown(Bedingung_hatUSB()), message + "(Bedingung_hatUSB:64)");
    EXPECT_EQ(thrown(Bedingung_hatUSB_hatKennzahl()), message + "(Bedingung_hatUSB_hatKennzahl:52)");
    service->current = nullptr;
    EXPECT_EQ(thrown(Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel()),
              message + "(Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel:52)");
    // Conditions that do not ask for the Usb take a missing field as false and do not throw.
    EXPECT_FALSE(Bedingung_hatMZI_1().evaluate(state, nullptr));
    setTexts(*globals, {{"export.dokument.typ", "FZD"}});
    // The document type is tested before the field, so even the null field causes no exception
    // here.
    EXPECT_FALSE(Bedingung_hatUSB().evaluate(state, nullptr));
}

TEST_F(Bedingungen, AreFalseAfterOneLineEachWithoutTheServiceOrTheStore) {
    setField({.kennzahl = "11", .sachbereich = "20"}, true);
    // The field alone would satisfy hatUSB, so the result false is due to the missing store.
    state.setVariables(Scope::global, nullptr);
    EXPECT_FALSE(Bedingung_hatUSB().evaluate(state, nullptr));
    EXPECT_EQ(
        host.takeLog(),
        Lines{
            "4 Kann auf den Variablenspeciher mit Gueltigkeitsbereich 1 nicht zugreifen - Bedingung wird ignoriert!"});

    // The global store has to be back first, otherwise its absence would be logged in place of
    // that of the service.
    resetVariables();
    removeService();
    EXPECT_EQ(holding(), "");
    EXPECT_EQ(
        host.takeLog(),
        Lines(
            10,
            "4 Kann Service DataSetServiceZoRVDataImpl zum Zugriff auf ZoRVData nicht auffinden - Bedingung wird ignoriert"));
}

TEST_F(Bedingungen, AreTracedAndStopAtTheFirstTestThatDecides) {
    // Without an Mzi the first test fails. The Sachbereich 20 would be a change, but no scope for
    // that second test appears in the trace. The inner scope closes before the outer one.
    setField({.sachbereich = "20"});
    host.logLevel = LogLevel::trace;
    Bedingung_hatMZI_1_istSachbereichswechsel().evaluate(state, nullptr);
    EXPECT_EQ(host.takeLog(),
              (Lines{"0 {{ Einstieg >>zorv::print2::Bedingung_hatMZI_1_istSachbereichswechsel::evaluate<< ",
                     "0 {{ Einstieg >>zorv::print2::Basic_Bedingung::hatMZI_1<< ", "1 kein Mzi",
                     "0 }} Ausstieg >>zorv::print2::Basic_Bedingung::hatMZI_1<<",
                     "0 }} Ausstieg >>zorv::print2::Bedingung_hatMZI_1_istSachbereichswechsel::evaluate<<"}));
}

}  // namespace
}  // namespace zorv::print2
