/*
 * Checks random codes for their alphabet, excluded texts and use from several threads, and random
 * integers for their half-open range.
 */
#include "util/RandomGenerator.h"

#include <thread>

#include <gtest/gtest.h>

namespace zorv::util {
namespace {

TEST(RandomGenerator, DrawsCodesFromItsWholeAlphabetOnSeveralThreads) {
    std::string codes[4];
    {
        // The jthreads join when this block ends, so the codes are complete before they are read
        // below.
        std::vector<std::jthread> threads;
        for (std::string& code : codes) {
            threads.emplace_back([&code] { code = getRandomGenerator().createRandomString(5000); });
        }
    }
    for (const std::string& code : codes) {
        const std::set<char> used(code.begin(), code.end());
        // The set sorts the characters it met; 5000 draws from 34 make a missing one practically
        // impossible.
        EXPECT_EQ(std::string(used.begin(), used.end()), "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ");
    }
}

TEST(RandomGenerator, AvoidsExcludedTextsOrGivesUp) {
    RandomGenerator generator(1);
    std::set<std::string> drawn;
    // Without AA and BB only ABA and BAB remain; the empty text must be ignored, as it occurs in
    // any code.
    for (int i = 0; i < 100; ++i) drawn.insert(generator.createRandomString(3, "AB", {"", "AA", "BB"}));
    EXPECT_EQ(drawn, (std::set<std::string>{"ABA", "BAB"}));
    // Without A only BBB is left, which contains BB, so drawing must end in an exception.
    EXPECT_THROW(generator.createRandomString(3, "AB", {"A", "BB"}), std::runtime_error);
    EXPECT_EQ(generator.createRandomString(0), "");
}

TEST(RandomGenerator, LeavesOutTheUpperBound) {
    RandomGenerator generator(1);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(generator.randomInt(5, 6), 5);
    EXPECT_THROW(generator.randomInt(5, 5), std::range_error);
}

}  // namespace
}  // namespace zorv::util
