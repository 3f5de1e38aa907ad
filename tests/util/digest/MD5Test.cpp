/*
 * Checks MD5 against known digests, with each message fed in two portions, and checks the order of
 * finished digests. An MD5 object gathers bytes through update, and digest adds the last ones,
 * returns the result and keeps it for compare.
 */
#include "util/digest/MD5.h"

#include <gtest/gtest.h>

#include "util/NumberText.h"

namespace zorv::digest {
namespace {

std::string hex(const MD5::Digest& digest) {
    std::string text;
    // The loop variable is unsigned since %02x reads an unsigned int from the variable arguments.
    for (const unsigned byte : digest) text += util::formatText(2, "%02x", byte);
    return text;
}

TEST(MD5, GivesTheDigestsOfRfc1321WhereverTheMessageIsDivided) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [message, expected] : cases) {
        // The head runs from empty to the whole message. The message of 80 characters is longer
        // than a block of 64 bytes, so the division falls before, on and behind the block's edge.
        for (std::size_t head = 0; head <= message.size(); ++head) {
            MD5 md5;
            md5.update(message.data(), 0, head);
            EXPECT_EQ(hex(md5.digest(message.data(), head, message.size() - head)), expected) << message << head;
        }
    }
}

TEST(MD5, ComparesDigestsAsUnsignedBytes) {
    MD5 low;
    MD5 high;
    low.digest("a", 0, 1);
    high.digest("abc", 0, 3);
    // The digests start with 0x0C and 0x90; as signed bytes the second would be negative and the
    // order reversed.
    EXPECT_EQ(low.compare(high), -1);
    EXPECT_EQ(high.compare(low), 1);
    EXPECT_EQ(low.compare(low), 0);
}

}  // namespace
}  // namespace zorv::digest
