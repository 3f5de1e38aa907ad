/*
 * Checks the project's ISO-8859-15 conversion against the one Xerces finds by name, then its
 * handling of lengths, zeros, null and letters outside the set.
 */
#include "util/xml/Transcoding.h"

#include <gtest/gtest.h>
#include <xercesc/util/TransService.hpp>

#include "support/Thrown.h"
#include "util/Latin9.h"
#include "util/xml/SafeReader.h"

namespace zorv::util::xml {
namespace {

TEST(Transcoding, AgreesWithXercesOnEveryByte) {
    // Xerces must be initialised before any of its transcoding classes is used.
    ensureXmlPlatform();
    std::string bytes;
    // Zero is left out because it ends a text.
    for (int byte = 1; byte < 256; ++byte) bytes += static_cast<char>(byte);
    const auto* raw = reinterpret_cast<const XMLByte*>(bytes.data());
    const xercesc::TranscodeFromStr ours(raw, bytes.size(), &getTranscoder());
    const xercesc::TranscodeFromStr theirs(raw, bytes.size(), "ISO-8859-15");

    EXPECT_EQ(std::u16string_view(ours.str()), theirs.str());
    EXPECT_EQ(std::u16string_view(Utf16Text(bytes).data()), theirs.str());
    EXPECT_EQ(StrX(theirs.str()).str(), bytes);
}

TEST(Transcoding, StopsAtTheLengthOrTheFirstZero) {
    EXPECT_EQ(StrX(u"a€bc", 2).str(), "a€"_l9);
    EXPECT_EQ(StrX(u"a\0b", 3).str(), "a");
    EXPECT_EQ(StrX(nullptr).str(), "");
}

TEST(Transcoding, RefusesOrReplacesLettersOutsideTheSet) {
    EXPECT_EQ(StrX(u"aä", StrX::Mode::lenient).str(), "aä"_l9);
    // One letter outside the set changes the whole result: even ä, kept in the line above, becomes
    // a question mark.
    EXPECT_EQ(StrX(u"aä½", StrX::Mode::lenient).str(), "a??");
    std::string output = "kept";
    const std::string message = thrownBy([&] { appendLatin9(output, u"a½"); });
    EXPECT_TRUE(message.starts_with("Fehler beim Transkodieren von Unicode zu ISO-8859-15. Nachricht: \""));
    // BD is the code point of ½, so the message names the letter that failed.
    EXPECT_NE(message.find("BD"), std::string_view::npos) << message;
    // The a before it could be encoded, yet nothing is appended when a later letter fails.
    EXPECT_EQ(output, "kept");
}

}  // namespace
}  // namespace zorv::util::xml
