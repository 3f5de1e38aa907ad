/*
 * Provides the surroundings in which print classes can be tested without real form data.
 * FakeDataSetService answers field lookups from a map that the test fills, and RenderTest
 * registers it in a FormatState next to a global and a local variable store. The local store is
 * built on top of the global one, so resetVariables replaces the two together. setTexts and
 * textsOf convert between a store and a plain map, which makes expectations easy to write and
 * compare.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "comp/zorvqel2/print/StateLookup.h"
#include "support/FakeHost.h"
#include "support/PrintJob.h"

namespace zorv::print2 {

using test::Lines;
using Texts = std::map<std::string, std::string>;

struct FakeDataSetService final : DataSetServiceZoRVDataImpl {
    IPrintDaten* getPrintDaten() const override { return daten; }
    BaseIntrusivePtr<DataField> findDataField(std::string_view id) const override {
        const auto entry = fields.find(id);
        return entry == fields.end() ? nullptr : entry->second;
    }
    BaseIntrusivePtr<DataField> getCurrentField() const override { return current; }

    /// Replaces all fields.
    void setValues(const Texts& values) {
        fields.clear();
        for (const auto& [id, wert] : values) fields[id] = makeObject<DataField>(DataField::Content{.wert = wert});
    }

    IPrintDaten* daten = nullptr;
    // The transparent std::less<> lets find take a string_view without building a string for it.
    std::map<std::string, BaseIntrusivePtr<DataField>, std::less<>> fields;
    BaseIntrusivePtr<DataField> current;
};

inline void setTexts(SimplyTypedMap& variables, const Texts& texts) {
    for (const auto& [name, text] : texts) variables.setStringVariable(name, text);
}

/// The object's own text variables.
inline Texts textsOf(const SimplyTypedMap& variables) {
    Texts texts;
    for (const auto& [name, value] : variables.getEntries()) {
        // Variables of other types are skipped, so a test that compares the map does not see a
        // number set beside the texts.
        if (const auto* text = std::get_if<std::string>(&value)) texts[name] = *text;
    }
    return texts;
}

/// A render as a print class finds it: a data-set service over an empty declaration, and both stores.
class RenderTest : public testing::Test {
protected:
    RenderTest() {
        service->daten = &daten;
        state.setService(DataSetServiceZoRVDataImplName, service);
        resetVariables();
    }

    void resetVariables() {
        globals = makeObject<FormatStateVariables>();
        // The local store takes the global one as its parent, so globals has to be created first.
        locals = makeObject<FormatStateVariables>(globals);
        state.setVariables(Scope::global, globals);
        state.setVariables(Scope::local, locals);
    }

    void setPrintMode(int mode) { globals->setIntVariable(ZORVPRINT2_CONTEXT_PRINT_MODE, mode); }
    // An object of another type takes over the service's name, so a lookup by that name still
    // finds something, but not a data-set service.
    void removeService() { state.setService(DataSetServiceZoRVDataImplName, makeObject<SimplyTypedMap>()); }

    test::FakeHost host;
    test::PrintJob job;
    // Built from job, which therefore has to be declared above it.
    qel2::PrintDaten daten = job.printDaten();
    BaseIntrusivePtr<FakeDataSetService> service = makeObject<FakeDataSetService>();
    VariablesPtr globals;
    VariablesPtr locals;
    FormatState state;
};

}  // namespace zorv::print2
