/*
 * Checks that Base64 text decodes to the expected bytes, both through a returned string and into a
 * caller's buffer. Malformed text must throw std::runtime_error instead of giving a partial
 * result.
 */
#include "util/Base64.h"

#include <gtest/gtest.h>

namespace zorv::util {
namespace {

TEST(Base64, DecodesTheVectorsOfRfc4648) {
    const std::pair<const char*, const char*> cases[] = {{"", ""},
                                                         {"Zg==", "f"},
                                                         {"Zm8=", "fo"},
                                                         {"Zm9v", "foo"},
                                                         {"Zm9vYg==", "foob"},
                                                         {"Zm9vYmE=", "fooba"},
                                                         {"Zm9vYmFy", "foobar"},
                                                         {"FPucA9l+", "\x14\xFB\x9C\x03\xD9\x7E"}};
    for (const auto& [text, bytes] : cases) EXPECT_EQ(decodeBase64(text), bytes) << text;
}

TEST(Base64, SkipsLineEndsAndRefusesEverythingElse) {
    // A line end may split a group of four, even ahead of its padding: TWFu gives Man, and //8=
    // gives two bytes of 0xFF.
    EXPECT_EQ(decodeBase64("TW\r\nFu//8\n=\r\n"), "Man\xFF\xFF");
    // The refused texts are an incomplete group, a space, a byte above 0x7F, letters after
    // padding, and padding that stands too early.
    for (const char* text : {"TWF", "TW u", "TW\xC4u", "TQ==TWFu", "TQ=u", "T===", "===="}) {
        EXPECT_THROW(decodeBase64(text), std::runtime_error) << text;
    }
}

TEST(Base64, DecodesIntoABuffer) {
    std::string buffer(decodedLength(8), '.');
    // Eight characters reserve six bytes, padding included; only the return value tells that four
    // were written, and the last two bytes stay untouched.
    EXPECT_EQ(decodeBase64(buffer.data(), "Zm9vYg==", 8), 4U);
    EXPECT_EQ(buffer, "foob..");
    EXPECT_THROW(decodeBase64(nullptr, "Zm9v", 4), std::runtime_error);
}

}  // namespace
}  // namespace zorv::util
