/*
 * Checks that what() keeps the bare text while getMeldung wraps it, naming data kind and year in
 * the opposite order to the constructor's arguments.
 */
#include "ruleruntime/interfaces/Exceptions.h"

#include <gtest/gtest.h>

#include "util/Latin9.h"

namespace tabrelrules_30_0 {
namespace {

TEST(RuntimeFailure, NamesTheDataKindBeforeTheYear) {
    const ValidatorException failure("zorv", "2017", "k7v", "kaputt");
    EXPECT_STREQ(failure.what(), "kaputt");
    EXPECT_EQ(failure.getMeldung(), "Fehler für Applikation <zorv> Datenart <k7v> VeranlagungsJahr <2017>: kaputt"_l9);
}

}  // namespace
}  // namespace tabrelrules_30_0
