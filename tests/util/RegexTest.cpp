/*
 * Checks that a pattern must cover the whole text, works on Latin-9 bytes, and is refused when
 * malformed.
 */
#include "util/Regex.h"

#include <gtest/gtest.h>

#include "util/Latin9.h"

namespace zorv::util {
namespace {

TEST(Regex, MatchesTheWholeTextOnly) {
    struct Case {
        std::string_view pattern, text;
        bool matches;
    };
    // For a|ab the first alternative matches but leaves b over, so the second must be tried.
    const Case cases[] = {{R"(\d+)", "123", true}, {R"(\d+)", "123a", false},   {"a|ab", "ab", true},
                          {"a*", {}, true},        {"[äö]+"_l9, "öä"_l9, true}, {R"(\w)", "ä"_l9, false}};
    for (const auto& [pattern, text, matches] : cases) {
        EXPECT_EQ(Regex(pattern).matches(text), matches) << pattern << " on " << text;
    }
}

TEST(Regex, CapturesItsGroupsInOrder) {
    const Regex regex(R"((\d+)(-)?([a-z]+))");
    // The group that took no part still yields an empty piece, which keeps later indexes in place.
    EXPECT_EQ(regex.groups("12ab"), (std::vector<std::string_view>{"12", "", "ab"}));
    EXPECT_FALSE(regex.groups("12"));
}

TEST(Regex, RefusesAMalformedPattern) {
    EXPECT_THROW(Regex("(a"), RegexError);
}

TEST(Regex, RepeatsASetOverMegabytes) {
    // A matcher that recursed for each character could exhaust the stack here.
    EXPECT_TRUE(Regex("[0-9]*").matches(std::string(4'000'000, '7')));
}

}  // namespace
}  // namespace zorv::util
