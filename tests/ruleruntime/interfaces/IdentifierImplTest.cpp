/*
 * Covers the identity of a field occurrence, made up of a name, an optional USB and indices: how
 * it is built, ordered and matched against a pattern. Helpers that compare index lists and split
 * field paths are tested as well.
 */
#include "ruleruntime/interfaces/IdentifierImpl.h"

#include <gtest/gtest.h>

namespace tabrelrules_30_0 {
namespace {

TEST(Identifier, ARulesIndexVectorBeginsWithTheUsb) {
    // The vector starts with the USB, so 3 is the USB and 1, 2 are the indices; the constructor in
    // the next line takes the USB last. An empty vector has no USB to give and throws.
    const IdentifierImpl identifier("F", {3, 1, 2}, "", {});
    EXPECT_EQ(identifier, IdentifierImpl("F", 1, 2, 3));
    EXPECT_EQ(vollerIndexVektor(identifier), (IndexVektor{3, 1, 2}));
    EXPECT_EQ(vollerIndexVektorOhneLetzten(identifier), (IndexVektor{3, 1}));
    EXPECT_EQ(letzterIndex(identifier), 2);
    EXPECT_THROW(IdentifierImpl("F", IndexVektor{}, "", {}), std::runtime_error);
}

TEST(Identifier, OrdersByNameThenUsbThenIndices) {
    // Neighbours differ in one rank at a time: ohneUsb sorts before 1 even with the larger indices
    // 9, 9, and a shorter list before its own extension.
    const IdentifierImpl ascending[] = {
        {"A", {9, 9}, 9}, {"B", {9, 9}, ohneUsb}, {"B", {1, 2}, 1}, {"B", {1, 2, 1}, 1}, {"B", {2, 1}, 1}};
    for (std::size_t i = 1; i < std::size(ascending); ++i) EXPECT_LT(ascending[i - 1], ascending[i]) << i;
}

TEST(Identifier, AZeroInAPatternMatchesAnyPosition) {
    struct Case {
        IdentifierImpl identifier;
        bool matches;
    };
    const Case cases[] = {{{"F", {7, 4}, 3}, true},
                          {{"F", {7, 4}, ohneUsb}, true},
                          {{"F", {7, 5}, 3}, false},
                          {{"F", {7, 4, 1}, 3}, false},
                          {{"G", {7, 4}, 3}, false}};
    // The USB 0 is a wildcard, too, and even matches an identifier without one. The number of
    // indices must still agree.
    const IdentifierImpl pattern("F", {0, 4}, 0);
    for (const auto& [identifier, matches] : cases) {
        EXPECT_EQ(pattern.passtAuf(identifier), matches) << testing::PrintToString(vollerIndexVektor(identifier));
    }
    EXPECT_FALSE(IdentifierImpl("F", {0, 4}, 2).passtAuf(cases[0].identifier));
}

TEST(Identifier, IndicesAreComparedFromAPositionInsideThem) {
    EXPECT_TRUE(indicesGleichAb({1, 2, 3}, {9, 2, 3}, 1));
    EXPECT_FALSE(indicesGleichAb({1, 2, 3}, {9, 2, 3}, 0));
    // A start behind the last index gives false, although nothing is left to differ.
    EXPECT_FALSE(indicesGleichAb({1, 2}, {1, 2}, 2));
    EXPECT_FALSE(indicesGleichAb({1, 2}, {1, 2, 3}, 0));
}

TEST(FieldPath, SplitsAtItsSlashes) {
    struct Case {
        std::string_view path, first, last, withoutLast;
    };
    // Without a leading slash the first part is empty, and without any slash all three results
    // are.
    const Case cases[] = {
        {"/a/b/c", "a", "c", "/a/b"}, {"/a", "a", "a", ""}, {"a/b", "", "b", "a"}, {"abc", "", "", ""}};
    for (const auto& [path, first, last, withoutLast] : cases) {
        EXPECT_EQ(ersterPfadteil(path), first) << path;
        EXPECT_EQ(letzterPfadteil(path), last) << path;
        EXPECT_EQ(pfadOhneLetztenTeil(path), withoutLast) << path;
    }
}

}  // namespace
}  // namespace tabrelrules_30_0
