/*
 * Drives the log macros, the trace scope and the logger adapter against a FakeHost, whose log
 * holds the lines let through, with the level number in front. The level in host.logLevel is the
 * lowest that passes.
 */
#include "comp/zorvqel2/log/Log.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "comp/zorvqel2/log/QelLoggerAdapter.h"
#include "support/FakeHost.h"

namespace zorv::qel2 {
namespace {

using test::Lines;

TEST(Log, ComposesALineOnlyWhileItsLevelIsOn) {
    test::FakeHost host;
    int composed = 0;
    // Operands behind << run only when the line is wanted: had this line or the next been
    // composed, the counter would no longer be 0.
    ZORV_LOG(info) << ++composed;
    ZORV_LOG_TO(getBulkLogger(), LogLevel::error) << ++composed;
    ZORV_LOG(warn) << "Zahl " << 1234567 << ',' << ReturnCode::hintsOnly;
    EXPECT_EQ(composed, 0);
    EXPECT_EQ(host.log, Lines{"3 Zahl 1234567,610001003"});
}

TEST(TraceScope, LogsTheExitAlsoOfAnException) {
    test::FakeHost host;
    host.logLevel = LogLevel::info;
    const auto traced = [] {
        const TraceScope trace("a::b", LogLevel::info);
        // A trace scope stays silent at level info. The exit line of the other scope comes while
        // the exception unwinds the lambda.
        const TraceScope silent("a::c", LogLevel::trace);
        throw std::runtime_error("");
    };
    EXPECT_THROW(traced(), std::runtime_error);
    EXPECT_EQ(host.log, (Lines{"2 {{ Einstieg >>a::b<< ", "2 }} Ausstieg >>a::b<<"}));
}

TEST(QelLoggerAdapter, MapsTheRuntimesLevelsToTheHosts) {
    using Adapter = QelLoggerAdapter;
    const struct {
        void (Adapter::*write)(std::string_view);
        bool (Adapter::*isEnabled)() const;
        int level;
    } cases[] = {{&Adapter::trace, &Adapter::isTraceEnabled, 0}, {&Adapter::debug, &Adapter::isDebugEnabled, 1},
                 {&Adapter::info, &Adapter::isInfoEnabled, 2},   {&Adapter::warn, &Adapter::isWarnEnabled, 3},
                 {&Adapter::error, &Adapter::isErrorEnabled, 4}, {&Adapter::fatal, &Adapter::isFatalEnabled, 4}};
    test::FakeHost host;
    Adapter adapter;
    for (const auto& [write, isEnabled, level] : cases) {
        // For warn (3), a lowest level of 3 lets the text through and 4 drops it, so two writes
        // leave one line. A fatal text arrives as 4, like an error.
        for (const int lowest : {level, level + 1}) {
            host.logLevel = static_cast<LogLevel>(lowest);
            EXPECT_EQ((adapter.*isEnabled)(), lowest == level) << level;
            (adapter.*write)("Text");
        }
        EXPECT_EQ(host.takeLog(), Lines{std::to_string(level) + " QEL  Text"});
    }
}

}  // namespace
}  // namespace zorv::qel2
