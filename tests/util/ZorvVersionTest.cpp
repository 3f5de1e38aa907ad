/*
 * Checks that version texts are read as up to four numbers, written with commas and compared as
 * numbers.
 */
#include "util/ZorvVersion.h"

#include <gtest/gtest.h>

namespace zorv::util {
namespace {

TEST(ZorvVersion, ReadsRunsOfDigitsUpToOneThatIsTooLarge) {
    // Reading stops at 70000 and leaves the later parts 0, though digits follow. A fifth number is
    // ignored.
    const struct {
        const char* text;
        const char* written;
        bool complete;
    } cases[] = {{"26.0.0.0", "26, 0, 0, 0", true},
                 {"v1-2..3, 4.5", "1, 2, 3, 4", true},
                 {"1.2", "1, 2, 0, 0", false},
                 {"1.70000.2.3", "1, 0, 0, 0", false},
                 {"", "", false}};
    // One object serves for the whole table, so nines left over from an earlier value would show.
    ZorvVersion version(9, 9, 9, 9);
    for (const auto& [text, written, complete] : cases) {
        EXPECT_EQ(version.parse(text), complete) << text;
        EXPECT_EQ(version.toString(), written) << text;
    }
}

TEST(ZorvVersion, ComparesByNumbersAlone) {
    // As text, 10 would sort before 3.
    EXPECT_LT(ZorvVersion("1.2.3.4"), ZorvVersion("1.2.10.0"));
    EXPECT_EQ(ZorvVersion("1.2"), ZorvVersion("1.2.0.0"));
    EXPECT_EQ(createFileVersion().compare(createProductVersion()), 1);
}

}  // namespace
}  // namespace zorv::util
