/*
 * Runs the plugin's print operation without producing a PDF. The fixture is itself the print
 * engine and the registry for allocators, so whatever the service hands over ends up in its
 * members, where the tests compare it. Each call of print() creates a new service from the given
 * template bytes, while the records go on growing for the whole test.
 */
#include <gtest/gtest.h>

#include "plugin/Anlagek7vDataProcessingService.h"
#include "plugin/Resources.h"
#include "ruleruntime/interfaces/IMetaDataValidierung.h"
#include "ruleruntime/interfaces/IMetaDatenartVZApp.h"
#include "support/FakeHost.h"
#include "support/PrintJob.h"
#include "util/Concat.h"

namespace zorv::anlagek7v {
namespace {

class PrintOperation : public testing::Test, public print2::IPrintEngine, public print2::IAllocatorRegistry {
protected:
    // An empty block is enough, since the engine below does not look at the data.
    PrintOperation() { job.newList().addNutzdatenblock(std::make_shared<qel2::QELErklDaten>()); }

    IAllocatorRegistry& getAllocatorRegistry() override { return *this; }
    // Only counts. The allocator handed over is destroyed on return.
    void registerAllocator(const char*, std::unique_ptr<print2::ObjectAllocator>) override { ++registered; }

    ReturnCode erzeugePdf(const print2::IPrintRequest& request, IPrintDaten&, std::string_view text, bool,
                          int) override {
        // Takes the count at the moment of the call, which shows that the classes were registered
        // before the engine was asked to print.
        calls.push_back(util::concat(request.getPluginName(), '|', request.getPluginVersion(), '|', registered));
        // Copied, because the view need not stay valid after the call.
        pageDescription = text;
        return ReturnCode::ok;
    }

    ReturnCode print(std::span<const unsigned char> stored) {
        Anlagek7vDataProcessingService service(job.validator, stored, info, std::make_unique<test::FakeHost>());
        return service.print(job.printRequest, job.stammdaten, *this);
    }

    const qel2::Resource& builtIn = resources::printTemplate;
    // Needs builtIn and so is declared after it. The size stays that of the whole template even
    // when a test passes fewer bytes.
    qel2::PluginInfo info = {.inflatedSize = builtIn.inflatedSize};
    test::PrintJob job;
    int registered = 0;
    test::Lines calls;
    std::string pageDescription;
};

TEST_F(PrintOperation, NamesThePluginAndRegistersItsClassesBeforeEachRun) {
    EXPECT_EQ(print(builtIn.stored), ReturnCode::ok);
    EXPECT_EQ(print(builtIn.stored), ReturnCode::ok);
    // Each run registers 13 classes. The registry here is never reset, so the second run arrives
    // at 26.
    EXPECT_EQ(calls, (test::Lines{"checkk7v_2017|27, 4, 4, 0|13", "checkk7v_2017|27, 4, 4, 0|26"}));

    EXPECT_TRUE(pageDescription.starts_with(R"(<?xml version="1.0" encoding="ISO-8859-15"?>)"));
    // Behind the compressed bytes the resource carries a readable text with its compressed and its
    // inflated size, closed by a zero byte. The second size must equal the length of the text that
    // the engine received.
    EXPECT_EQ(
        std::string(builtIn.stored.begin() + builtIn.compressedSize, builtIn.stored.end()),
        util::concat("@(#)DruckVorlage|", builtIn.compressedSize, '|', pageDescription.size(), "|2017_13.xml", '\0'));
}

// The engine passes over a value for which the template has no element.
TEST_F(PrintOperation, HandsOverATemplateWithEveryFieldOfTheSheets) {
    ASSERT_EQ(print(builtIn.stored), ReturnCode::ok);
    for (const auto* field : job.validator.getMetaDaten().getValidierung().getFelder()) {
        // The meta data also describe fields with other paths, and the template need not have
        // these.
        if (!field->pfadName.starts_with("/k7v_")) continue;
        EXPECT_TRUE(test::contains(pageDescription, "<feld id=\"" + field->pfadName + '"')) << field->pfadName;
    }
}

TEST_F(PrintOperation, FailsWithoutTheEngineWhenTheBuiltInTemplateIsDamaged) {
    // 100 bytes are not enough to restore the template. The service has to notice this before it
    // turns to the engine, so no call is recorded.
    EXPECT_EQ(print(builtIn.stored.first(100)), ReturnCode::failed);
    EXPECT_EQ(calls, test::Lines());
}

}  // namespace
}  // namespace zorv::anlagek7v
