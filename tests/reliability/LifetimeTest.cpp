// The library from loading to unloading. Much of what these tests look for only the sanitizers can see.

#include <future>
#include <latch>
#include <vector>

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/SAXParser.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include "lib/Logger.h"
#include "lib/Session.h"
#include "reliability/WholeRun.h"
#include "support/Declaration.h"
#include "support/TemporaryDirectory.h"
#include "util/Concat.h"

namespace zorv::test {
namespace {

using xercesc::XMLPlatformUtils;

const host::MessageTexts messages;

Outcome run(const host::Plugin& plugin, const Declaration& declaration) {
    const TemporaryDirectory directory;
    host::Request request = requestToPrint(declaration.xml(), directory / "print.pdf");
    return outcomeOf(runWhole(host::Session(plugin, sampleMasterData(), messages), request), request);
}

bool isLoaded() {
    void* library = dlopen(ZORV_PLUGIN, RTLD_NOW | RTLD_NOLOAD);
    if (library) dlclose(library);
    return library != nullptr;
}

/// One that is accepted and one that is not, each unlike those of any other number.
std::vector<Declaration> declarationsOf(int number) {
    constexpr const char* taxNumbers[] = {"7101012345677", "7201012345673", "7301012345679", "7401012345678"};
    std::vector<Declaration> declarations = {validDeclaration(number + 1), faultyDeclaration(number + 1)};
    declarations[1].sheets[0].set("2910172", util::concat(32 + number, ".07.2017"));
    for (Declaration& declaration : declarations) {
        declaration.ticket = util::concat('T', number);
        declaration.steuernummer = taxNumbers[number % 4];
        declaration.empfaenger = declaration.steuernummer.substr(0, 4);
    }
    return declarations;
}

/// The outcomes of eight workers on a newly loaded plug-in, who either start at once or work one after the other.
std::vector<Outcome> runEight(std::launch policy) {
    constexpr int count = 8;
    const host::Plugin plugin(ZORV_PLUGIN);
    std::latch start(policy == std::launch::async ? count : 0);
    std::vector<std::future<std::vector<Outcome>>> workers;
    for (int number = 0; number < count; ++number) {
        workers.push_back(std::async(policy, [&, declarations = declarationsOf(number)] {
            if (policy == std::launch::async) start.arrive_and_wait();
            return std::vector{run(plugin, declarations[0]), run(plugin, declarations[1])};
        }));
    }
    std::vector<Outcome> outcomes;
    for (auto& worker : workers) std::ranges::move(worker.get(), std::back_inserter(outcomes));
    return outcomes;
}

TEST(Threads, FromAColdStartGetTheResultsOfASingleThread) {
    // Without a log, whose lock would order the threads and so hide a race.
    const std::vector<Outcome> together = runEight(std::launch::async);
    ASSERT_FALSE(isLoaded());
    const std::vector<Outcome> alone = runEight(std::launch::deferred);
    for (std::size_t i = 0; i < alone.size(); ++i) {
        EXPECT_EQ(alone[i].code, i % 2 == 0 ? ReturnCode::ok : ReturnCode::plausibilityErrors) << alone[i];
        EXPECT_EQ(together[i], alone[i]);
    }

    const host::ScopedLog logging(LogLevel::trace, [](LogLevel, std::string_view) {});
    EXPECT_EQ(runEight(std::launch::async), alone);
}

TEST(Reloading, LeavesNothingBehindAndGivesTheSameResults) {
    const host::ScopedLog logging(LogLevel::trace, [](LogLevel, std::string_view) {});
    std::vector<Outcome> outcomes;
    for (int round = 0; round < 4; ++round) {
        {
            const host::Plugin plugin(ZORV_PLUGIN);
            ASSERT_TRUE(isLoaded());
            std::string list;
            plugin.selectList()->getSelectList("", list);
            EXPECT_EQ(run(plugin, faultyDeclaration()).code, ReturnCode::plausibilityErrors);
            outcomes.push_back(run(plugin, validDeclaration()));
        }
        ASSERT_FALSE(isLoaded());
        EXPECT_EQ(outcomes.back().code, ReturnCode::ok);
        EXPECT_EQ(outcomes.back(), outcomes.front());
    }
}

/// Without a print, since the stand-in's engine would keep Xerces initialised for good.
void check(const host::Plugin& plugin) {
    host::Request request(validDeclaration().xml());
    EXPECT_EQ(host::Session(plugin, sampleMasterData(), messages).check(request), ReturnCode::ok);
}

void parseAsTheHost() {
    const XMLByte document[] = "<a b='&#228;'/>";
    xercesc::SAXParser parser;
    parser.parse(xercesc::MemBufInputSource(document, sizeof document - 1, "document"));
    EXPECT_EQ(parser.getErrorCount(), 0);
}

TEST(Reloading, SharesXercesWithTheHostInAnyOrder) {
    // The host loads and unloads the plug-in and checks a declaration; it initialises, terminates and parses.
    for (const std::string_view steps : {"lcu", "ilcupt", "ilctcu", "lciptcu", "lciuplcupt", "ilptcu", "lcuipt"}) {
        SCOPED_TRACE(steps);
        const bool initialisedBefore = XMLPlatformUtils::fgTransService != nullptr;
        std::unique_ptr<host::Plugin> plugin;
        for (const char step : steps) {
            if (step == 'l') plugin = std::make_unique<host::Plugin>(ZORV_PLUGIN);
            if (step == 'u') plugin.reset();
            if (step == 'c') check(*plugin);
            if (step == 'i') XMLPlatformUtils::Initialize();
            if (step == 't') XMLPlatformUtils::Terminate();
            if (step == 'p') parseAsTheHost();
        }
        EXPECT_FALSE(isLoaded());
        EXPECT_EQ(XMLPlatformUtils::fgTransService != nullptr, initialisedBefore);
    }
}

}  // namespace
}  // namespace zorv::test
