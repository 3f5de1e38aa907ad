#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "lib/DataFiles.h"
#include "lib/Findings.h"
#include "lib/Logger.h"
#include "lib/Session.h"
#include "support/Declaration.h"
#include "support/PrintReturnCode.h"
#include "support/RunProgram.h"
#include "support/TemporaryDirectory.h"
#include "support/Texts.h"

namespace zorv::test {

inline constexpr char validExample[] = ZORV_EXAMPLES_DIR "/valid.xml";
inline constexpr char faultyExample[] = ZORV_EXAMPLES_DIR "/faulty.xml";

inline ProgramRun zorvhost(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), ZORV_HOST);
    return runProgram(std::move(arguments));
}

/// The built plug-in, loaded anew for each test, with the sample data of the stand-in.
class LoadedPlugin : public testing::Test {
protected:
    /// A new service with the context as it is now.
    host::Session session() const { return {plugin, masterData, messages, context}; }

    /// The numbers or keys of the errors in the request's result document.
    static Lines errorIds(const host::Request& request) {
        Lines ids;
        for (const host::Finding& error : host::readFindings(request.response).errors) ids.push_back(error.id);
        return ids;
    }

    /// The warnings and errors logged so far.
    Lines log;
    host::ScopedLog logging{LogLevel::warn, [this](LogLevel, std::string_view text) { log.emplace_back(text); }};
    host::HostContext context;
    host::MasterData masterData = host::readMasterData(ZORV_DATA_DIR "/master-data.json");
    host::MessageTexts messages = host::readMessageTexts(ZORV_DATA_DIR "/messages.json");
    host::Plugin plugin{ZORV_PLUGIN};
};

}  // namespace zorv::test
