/*
 * Fixes the order of the keys, their copying from other identifiers and the texts made from them.
 * The order decides how a sorted block is walked, and the copy rules guarantee at least two
 * indices, the first and last of which the path texts use.
 */
#include "comp/zorvqel2/model/QELIdentifier.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "ruleruntime/interfaces/IdentifierImpl.h"

namespace zorv::qel2 {
namespace {

TEST(QELIdentifier, IsOrderedByNameUsbIndicesAndContext) {
    // Usb outranks the indices, so {9, 9} without Usb comes before {1, 2} with Usb 2. The context
    // decides only between equal indices, and a shorter list precedes its extension. The last name
    // shows that bytes compare as unsigned: 0xE4 follows 'b'.
    const QELIdentifier ascending[] = {
        QELIdentifier("/a", {9, 9}, usbMinusZwei),
        QELIdentifier("/a", {9, 9}),
        QELIdentifier("/a", {5, 5}, 1),
        QELIdentifier("/a", {1, 2}, 2, "ANDERER"),
        QELIdentifier("/a", {1, 2}, 2),
        QELIdentifier("/a", {1, 2, 0}, 2),
        QELIdentifier("/a", {2, 1}, 2),
        QELIdentifier("/b"),
        QELIdentifier("/\xE4"),
    };
    for (const QELIdentifier& links : ascending) {
        for (const QELIdentifier& rechts : ascending) {
            // The array is sorted, so the order of two addresses in it is the order expected of
            // the keys.
            const auto expected = &links <=> &rechts;
            EXPECT_TRUE((links <=> rechts) == expected) << &links - ascending << ", " << &rechts - ascending;
            EXPECT_TRUE((links <=> *rechts.clone()) == expected) << &links - ascending << ", " << &rechts - ascending;
        }
    }
}

TEST(QELIdentifier, CopiesAnyIdentifierWithAtLeastTwoIndices) {
    const tabrelrules_30_0::IdentifierImpl zwei("/a", 3, 4, 5);
    const tabrelrules_30_0::IdentifierImpl einer("/a", {3}, 5);
    QELIdentifier key(static_cast<const IIdentifier*>(nullptr));
    EXPECT_TRUE(key == QELIdentifier("", {1, 1}, -2, "DEFAULT"));
    key = zwei;
    // The failed assignment must not touch the key, which is still compared with the values of
    // zwei at the end.
    EXPECT_THROW(key = einer, std::invalid_argument);
    EXPECT_THROW(QELIdentifier("/a", {1}, ohneUsb), std::invalid_argument);
    EXPECT_TRUE(key == QELIdentifier("/a", {3, 4}, 5));
}

TEST(QELIdentifier, HasPathTexts) {
    const struct {
        QELIdentifier key;
        std::string sektion;
        std::string mitIndizes;
        // The first index belongs to the first step and the last index to the last step. With {1,
        // 3} the middle step of /A/B/7 has none and shows [*]; with {1, 2, 3} it shows [2]. A
        // single step takes the last index, and a name without a slash has no path.
        std::string kurz;
    } cases[] = {
        {QELIdentifier("/A/B/7", {1, 3}), "A", "/A[1]/B[*]/7[3]", "7/1.3"},
        {QELIdentifier("/A/B/7", {1, 2, 3}, 2), "A", "/A[1]/B[2]/7[3]", "7/1.3@2"},
        {QELIdentifier("/A/B", {2, 5}, usbMinusZwei), "A", "/A[2]/B[5]", "B/2.5@-2"},
        {QELIdentifier("/A", {2, 5}), "", "/A[5]", "A/2.5"},
        {QELIdentifier("7"), "", "", "7/1.1"},
        {QELIdentifier(), "", "", "/1.1"},
    };
    for (const auto& [key, sektion, mitIndizes, kurz] : cases) {
        EXPECT_EQ(getSektion(key.getName()), sektion) << kurz;
        EXPECT_EQ(getPfadMitIndizes(key), mitIndizes) << kurz;
        EXPECT_EQ(getKurzPfad(key), kurz);
    }
}

}  // namespace
}  // namespace zorv::qel2
