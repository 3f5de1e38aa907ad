/*
 * Checks how the text of a field reference turns into concrete indices. FeldReferenz resolves the
 * text against the indices of the rule, IndexBereich walks from a lower to an upper bound, and an
 * index of the held data can shorten that walk. IndexMuster reads a second notation with brackets,
 * and IndexTabelle stores values by index vector. The walk helpers drain an iterator so that whole
 * sequences can be compared.
 */
#include "ruleruntime/engine/FeldReferenz.h"

#include <climits>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "RunFixture.h"
#include "ruleruntime/engine/IndexMuster.h"

namespace tabrelrules_30_0 {
namespace {

using Vectors = std::vector<IndexVektor>;

Vectors walk(const IndexBereich& range) {
    Vectors all;
    for (IndexBereichIterator it = range.begin(); it.istGueltig();) all.push_back(it.naechsterIndex().alsVektor());
    return all;
}

Texts walk(const FeldReferenz& reference) {
    Texts all;
    for (auto it = reference.iterator(); it.istGueltig();) all.push_back(describe(it.naechsterIdentifier().kopie()));
    return all;
}

TEST(IndexRange, RunsLikeAnOdometerAndAlwaysYieldsItsLowerBound) {
    EXPECT_EQ(walk(IndexBereich({1, 4}, {2, 5})), (Vectors{{1, 4}, {1, 5}, {2, 4}, {2, 5}}));
    // An upper bound below the lower one still yields the lower bound once. The case after it must
    // end at INT_MAX without stepping beyond.
    EXPECT_EQ(walk(IndexBereich({1, 1, 1}, {0, 1, 1})), (Vectors{{1, 1, 1}}));
    EXPECT_EQ(walk(IndexBereich({INT_MAX - 1}, {INT_MAX})), (Vectors{{INT_MAX - 1}, {INT_MAX}}));
}

TEST(IndexRange, CountsItsCombinationsWithoutOverflow) {
    EXPECT_FALSE(IndexBereich({1, 1}, {10, 10}).zuVieleKombinationen());
    // The middle position, from 5 to 0, counts as one, so this makes 10 * 1 * 11 = 110
    // combinations, which is too many, while 100 is not.
    EXPECT_TRUE(IndexBereich({1, 5, 1}, {10, 0, 11}).zuVieleKombinationen());
    const IndexBereich huge({INT_MIN, 1, 1}, {INT_MAX, INT_MAX, INT_MAX});
    EXPECT_TRUE(huge.zuVieleKombinationen());
    EXPECT_EQ(huge.anzahlKombinationen(), INT_MAX);
}

TEST(IndexRange, NarrowsOnlyOpenPositionsAndNeverBelowTheLowerBound) {
    IndexBereich range({5, 1}, {5, 20});
    // Position 0 is fixed at 5 and stays. For position 1, 20 is already the bound and changes
    // nothing, and 0 is raised to the lower bound 1.
    EXPECT_FALSE(range.begrenzeObergrenze(0, 2));
    EXPECT_FALSE(range.begrenzeObergrenze(1, 20));
    EXPECT_TRUE(range.begrenzeObergrenze(1, 0));
    EXPECT_EQ(range.getObergrenze(), (Indizes{5, 1}));
    EXPECT_THROW(range.begrenzeObergrenze(2, 0), std::runtime_error);
}

TEST(IndexRange, AFilterSkipsThePrefixesThatTheDataLacks) {
    IdentifierIndex index;
    for (const Indizes& held : {Indizes{1, 2, 7}, Indizes{1, 9, 1}, Indizes{4, 1, 3}}) index.fuegeHinzu(held);
    // A position restarts at its lower bound when the one before it moves on, so {1, 2, 1} and {4,
    // 1, 1} come out although the index lacks them. {1, 9, 1} is held but lies above the bound 8.
    EXPECT_EQ(walk(IndexBereich({1, 1, 1}, {9, 8, 9}, &index)),
              (Vectors{{1, 1, 1}, {1, 2, 1}, {1, 2, 7}, {4, 1, 1}, {4, 1, 3}}));
    EXPECT_TRUE(index.enthaelt({1, 2}, ohnePlatzhalter));
    EXPECT_FALSE(index.enthaelt({1, 3, 7}, ohnePlatzhalter));
    EXPECT_TRUE(index.enthaelt({1, 3, 7}, 0));
    EXPECT_FALSE(index.enthaelt({1, 3}, 0));
}

TEST(FieldReference, NamesIdentifiersRelativeToTheRule) {
    // An e takes the rule's index at the same position, here 3, 4 or 5. In 1-9-2 the walk ends at
    // 2, not at 9.
    const std::pair<std::string_view, Texts> cases[] = {
        {"F@e@1@2-3", {"F@3@1@2", "F@3@1@3"}},
        {"F@-2@e@e", {"F@-2@4@5"}},
        {"F@1-9-2@-4", {"F@1@-4", "F@2@-4"}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(walk(FeldReferenz(text, {3, 4, 5})), expected) << text;
    EXPECT_EQ(walk(FeldReferenz::ausIdentifier({"F", 2, jederIndex, jederIndex}, {3, 4, 5})), Texts{"F@3@2@5"});
}

TEST(FieldReference, CarriesItsCategoryAndKey) {
    // Inside the quotes, -> and # belong to the key and do not split the text.
    const IdentifierImpl literal = erzeugeIdentifier({3, 1, 1}, R"(x@e@1@1->Kat#"A->#")");
    EXPECT_EQ(literal.getKategoriename(), "Kat");
    EXPECT_EQ(literal.getReferenz().getText(), "A->#");

    const IdentifierImpl keyed = erzeugeIdentifier({3, 1, 1}, "x@e@1@1#y@e@2@1");
    ASSERT_NE(keyed.getReferenz().getIdentifier(), nullptr);
    EXPECT_EQ(describe(*keyed.getReferenz().getIdentifier()), "y@3@2@1");
}

TEST(FieldReference, RefusesPositionsThatItCannotRead) {
    // 2147483648 is one above INT_MAX, and -2 is refused behind the first position. The lone e
    // fails because this rule has no indices at all.
    for (const char* text : {"F@@1", "F@1@", "F@-1", "F@1-x", "F@2147483648", "F@e", "F@1@-2"}) {
        EXPECT_THROW(FeldReferenz(text, {}), boost::bad_lexical_cast) << text;
    }
    EXPECT_THROW(FeldReferenz("F@e@e", {1}), std::runtime_error);
    EXPECT_THROW(Indizes(IndexVektor(Indizes::kapazitaet + 1)), std::runtime_error);
}

TEST(FieldReference, AGroupWalksItsMembersUnderEachLeadVector) {
    // The first reference leads and is not delivered itself; its vectors set the indices of a and
    // b. The fifth call is past the end and gets an identifier without name or sheet.
    const ReferenzListe members = "x@e@1-2@1,a@e@1@1,b@e@1@1";
    FeldReferenzGruppe group(members, first);
    Texts all;
    for (int i = 0; i < 5; ++i) all.push_back(describe(group.naechsterIdentifier().kopie()));
    EXPECT_EQ(all, (Texts{"a@1@1@1", "b@1@1@1", "a@1@2@1", "b@1@2@1", "@-2"}));
}

TEST(IndexPattern, FillsItsOpenPositions) {
    const IndexMuster open = IndexMuster::ausText("x[-1][1,-1,-1]");
    EXPECT_EQ(open.platzhalterPositionen(), (std::set<std::size_t>{1, 2}));
    // Position 0 is fixed at 1, so the 7 goes unused; 4 fills position 1, and position 2 finds no
    // value and stays -1.
    EXPECT_EQ(describe(open.zuIdentifier({7, 4}, 3)), "x@3@1@4@-1");
    EXPECT_EQ(open.zuIdentifier({}, 0).getLfdNr(), ohneUsb);
    EXPECT_EQ(describe(IndexMuster::ausText("x[1,1]").zuIdentifier({7, 4}, 3)), "x@-2@1@1");
    for (const char* text : {"x[", "x[a]", "x[][1]"}) {
        EXPECT_THROW(IndexMuster::ausText(text), boost::bad_lexical_cast) << text;
    }
}

TEST(IndexTable, KeepsEveryVectorApartWhileItGrows) {
    IndexTabelle<int> table;
    for (int i = 1000; i > 0; --i) {
        table[IndexVektor{i}] = i;
        table[IndexVektor{0, i}] = -i;
    }
    for (int i = 1; i <= 1000; ++i) {
        ASSERT_EQ(table[(IndexVektor{0, i})], -table[IndexVektor{i}]);
        ASSERT_EQ(table.finde(IndexVektor{i, 0}), nullptr);
    }
    // The order follows the vectors, not their arrival: {0, 1} with the value -1 comes first,
    // although it was stored last. The size of 2000 also shows that finde adds no entries.
    const std::vector<std::size_t> order = table.schluessel().sortierteNummern();
    ASSERT_EQ(order.size(), 2000U);
    EXPECT_EQ(table.wert(order.front()), -1);
    EXPECT_EQ(table.wert(order.back()), 1000);
}

}  // namespace
}  // namespace tabrelrules_30_0
