#pragma once

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/PrintReturnCode.h"
#include "support/TemporaryDirectory.h"
#include "support/Texts.h"
#include "zorvapi/HostObjects.h"

namespace zorv::test {

/// The host's factories for a test that links parts of the plug-in: while one lives, getFactoryFuncById serves it.
/// It is also the host context. Its file objects are the stand-in's, and work on the real file system.
class FakeHost final : public IHostContext {
public:
    FakeHost();
    ~FakeHost() override;

    /// Takes the lines logged so far, each as level, blank and text: "4 Keine Nutzdaten vorhanden".
    Lines takeLog();

    /// The lowest level that is logged.
    LogLevel logLevel = LogLevel::warn;
    Lines log;

    /// Factories that are not offered, and factories that answer null. The logger is always there.
    std::set<FactoryId> absent;
    std::set<FactoryId> answeringNull;

    std::map<std::string, int, std::less<>> intSettings;
    std::map<std::string, std::string, std::less<>> textSettings;

    /// Each report as phase, done and total.
    std::vector<std::array<unsigned, 3>> progress;
    /// Called after each report, if set.
    std::function<void()> onProgress;

    /// The decoded key that the checker accepts; it answers failed for any other.
    std::string validKey;
    std::set<std::string, std::less<>> validHerstellerIds;
};

}  // namespace zorv::test
