// One fault of the host at a time. The run may end with any other code or with the host's own exception,
// but if it ends with ok, it must have produced all that it does without the fault.

#include <cstdio>
#include <map>
#include <optional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "lib/Logger.h"
#include "reliability/FailingHost.h"
#include "reliability/WholeRun.h"
#include "support/Declaration.h"
#include "support/TemporaryDirectory.h"

namespace zorv::test {
namespace {

/// The kind that the plug-in catches for reasons of its own, and one that it knows nothing of.
struct StandardFault : std::runtime_error {
    StandardFault() : runtime_error("the host failed") {}
};
struct ForeignFault {};

struct Scenario {
    const char* name;
    ReturnCode code;
    std::string steuernummer = Declaration().steuernummer;
    std::string schluessel;
    /// Prints the internal form, with a template from a file, over an earlier PDF file.
    bool reprint = false;
};

void PrintTo(const Scenario& scenario, std::ostream* stream) {
    *stream << scenario.name;
}

const Scenario scenarios[] = {
    {.name = "accepted", .code = ReturnCode::ok},
    {.name = "reprinted", .code = ReturnCode::ok, .reprint = true},
    {.name = "wrongCheckDigit", .code = ReturnCode::plausibilityErrors, .steuernummer = "7101012345670"},
    {.name = "badPublicKey", .code = ReturnCode::invalidPublicKey, .schluessel = "a2VpbiBERVI="},
    {.name = "manufacturerKey", .code = ReturnCode::plausibilityErrors, .schluessel = "12345"},
};

class HostFault : public testing::TestWithParam<Scenario> {
protected:
    HostFault() {
        Declaration declaration = validDeclaration();
        declaration.steuernummer = GetParam().steuernummer;
        declaration.schluesselRueckuebermittlung = GetParam().schluessel;
        if (!GetParam().schluessel.empty()) declaration.bescheid = "ja";
        input_ = declaration.xml();
        context_.onProgress = [](ProgressPhase, unsigned, unsigned) {};
        if (GetParam().reprint) {
            context_.settings.druckvorlage = ZORV_TEMPLATE;
            input_ = internalForm();
            reload();
        }
    }

    /// The plug-in asks for its loggers only once.
    void reload() {
        plugin_.reset();
        plugin_.emplace(ZORV_PLUGIN);
    }

    /// Nothing when the listener's exception came out of the plug-in.
    /// \param replaced a factory that `replacement` stands in for
    std::optional<Outcome> run(CallListener listener, std::optional<FactoryId> replaced = {},
                               const host::Factory& replacement = {}) {
        std::remove(pdf_.c_str());
        if (GetParam().reprint) directory_.write("print.pdf", "stale");
        host::Request request = requestToPrint(input_, pdf_);
        FailingHost host(*plugin_, context_, std::move(listener));
        std::optional<host::ScopedFactory> factory;
        if (replaced) factory.emplace(*replaced, replacement);
        try {
            if (!GetParam().reprint) return outcomeOf(runWhole(host, request), request);
            const ReturnCode code = host.readNds(request);
            return outcomeOf(code == ReturnCode::ok ? host.print(request) : code, request);
        } catch (const StandardFault&) {
        } catch (const ForeignFault&) {
        }
        return std::nullopt;
    }

    template <typename Fault>
    std::optional<Outcome> runThrowingAt(std::string_view name, int occurrence) {
        if (name == "logger factory") reload();
        int seen = 0;
        auto outcome = run([&](std::string_view call) {
            if (call == name && ++seen == occurrence) throw Fault();
        });
        EXPECT_GE(seen, occurrence);
        return outcome;
    }

private:
    /// The request holds data of the plug-in, so it must be gone before the next reload.
    std::string internalForm() {
        host::Request request = requestToPrint(input_, pdf_);
        runWhole(FailingHost(*plugin_, context_, [](std::string_view) {}), request);
        return request.nds;
    }

    host::ScopedLog logging_{LogLevel::trace, [](LogLevel, std::string_view) {}};
    std::optional<host::Plugin> plugin_{ZORV_PLUGIN};
    host::HostContext context_;
    TemporaryDirectory directory_;
    std::string pdf_ = directory_ / "print.pdf";
    std::string input_;
};

void expectWholeIfOk(const std::optional<Outcome>& outcome, const Outcome& undisturbed) {
    if (outcome && outcome->code == ReturnCode::ok) {
        EXPECT_EQ(*outcome, undisturbed);
    }
}

TEST_P(HostFault, ACallThatThrowsNeverPassesForASuccess) {
    std::map<std::string, int> calls;
    const Outcome undisturbed = run([&](std::string_view call) { ++calls[std::string(call)]; }).value();
    ASSERT_EQ(undisturbed.code, GetParam().code) << undisturbed;

    for (const auto& [name, count] : calls) {
        // Only the logger is called so often that a sample has to do.
        const int stride = 1 + count / 16;
        for (int occurrence = 1; occurrence <= count; occurrence += stride) {
            SCOPED_TRACE(testing::Message() << name << ", call " << occurrence << " of " << count);
            expectWholeIfOk(runThrowingAt<StandardFault>(name, occurrence), undisturbed);
            expectWholeIfOk(runThrowingAt<ForeignFault>(name, occurrence), undisturbed);
        }
    }
    EXPECT_EQ(run([](std::string_view) {}), undisturbed);
}

TEST_P(HostFault, AMissingFactoryNeverPassesForASuccess) {
    const auto ignore = [](std::string_view) {};
    const Outcome undisturbed = run(ignore).value();
    const host::Factory absent;
    const host::Factory answeringNull = [](void*) { return nullptr; };
    for (int id = static_cast<int>(FactoryId::settings); id <= static_cast<int>(FactoryId::hersteller); ++id) {
        SCOPED_TRACE(testing::Message() << "factory " << id);
        for (const host::Factory& replacement : {absent, answeringNull}) {
            if (FactoryId{id} == FactoryId::logger) reload();
            expectWholeIfOk(run(ignore, FactoryId{id}, replacement), undisturbed);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, HostFault, testing::ValuesIn(scenarios));

}  // namespace
}  // namespace zorv::test
