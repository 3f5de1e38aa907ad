/*
 * Checks the tax number verifier against sample master data that each test gets fresh from the
 * fixture. verify yields 0 or an error code, while convert and convertBack translate between the
 * 13-digit internal form and a display form ending in '@' and the state number. Some tests alter
 * the entry of one state first, to see how the verifier reacts to it.
 */
#include "ruleruntime/formats/SteuernummerVerifier.h"

#include "ruleruntime/formats/FormatCheck.h"
#include "support/SampleStammdaten.h"

namespace tabrelrules_30_0 {
namespace {

class TaxNumber : public testing::Test {
protected:
    int verify(std::string_view value) const { return verifier.verify(value, &masterData); }

    SteuernummerVerifier verifier;
    SampleStammdaten masterData;
};

// The text after '@' is the first two digits of the internal form, and the last eight digits keep
// their order: 7101012345677 ends in 12345677, shown as 123/45677.
constexpr std::pair<std::string_view, std::string_view> oneOfEachMethod[] = {
    {"7101012345677", "101/123/45677@71"},
    {"7201012345673", "201/1234/5673@72"},
    {"7301012345679", "01/123/4567-9@73"},
    {"7401012345678", "001 12345678@74"},
};

TEST_F(TaxNumber, HasExactlyOneCheckDigitUnderEachMethod) {
    for (const auto& [valid, displayed] : oneOfEachMethod) {
        std::string number(valid);
        // Counts the last character up in place, so the ten candidates share their first twelve
        // digits; the loop stops at the character after '9'.
        for (number.back() = '0'; number.back() <= '9'; ++number.back())
            EXPECT_EQ(verify(number), number == valid ? 0 : 1005) << number;
    }
}

// Divided by 11, 122 leaves 1 and 98 leaves 10. Both 11 - 1 and 10 come to ten, which no single
// digit can express, so all ten endings must get 1005.
TEST_F(TaxNumber, HasNoCheckDigitWhenTheMethodAsksForTen) {
    // The weighted sums are 122 and 98.
    for (const std::string start : {"710101234588", "720101234598"}) {
        for (char digit = '0'; digit <= '9'; ++digit) EXPECT_EQ(verify(start + digit), 1005) << start << digit;
    }
}

TEST_F(TaxNumber, AsksForTheMethodOfItsOfficeAndDistrict) {
    verify("7201012345673");
    // The question consists of state, office and district: 7201012345673 gives 72, 7201 and, after
    // the fifth digit, 1234. The federal verifier below puts -1 in the place of the office. Only
    // the latest question is compared, so each check must directly follow its call.
    EXPECT_EQ(masterData.lastQuestion, (std::array{72, 7201, 1234}));
    BundessteuernummerVerifier().verify("9116012345688", &masterData);
    EXPECT_EQ(masterData.lastQuestion, (std::array{91, -1, 123}));
}

TEST_F(TaxNumber, IsNeverAcceptedOnBrokenMasterData) {
    const auto failure = [this] { return thrownBy([this] { verify("7401012345678"); }); };
    // A reference, so the damage adds up, and each step shows a check that comes before the
    // previous one: an unknown method hides the short summands, wrong factors are noticed despite
    // the unknown method, and a bad pattern is reported before the factors.
    SampleStammdaten::State& state = masterData.states[74];
    state.summands.pop_back();
    EXPECT_EQ(failure(),
              "Der Array mit den im Prüfziffernverfahren notwendigen Summanden hat nicht die erwartete Länge 12."_l9);
    state.method = "unbekannt";
    EXPECT_EQ(verify("7401012345678"), 1005);
    state.factors.push_back(1);
    EXPECT_EQ(failure(),
              "Der Array mit den im Prüfziffernverfahren notwendigen Faktoren hat nicht die erwartete Länge 12."_l9);
    state.refused = {{"(", ""}};
    EXPECT_EQ(failure(), "Das Negativmuster \"(\" hat eine ungültige Syntax."_l9);
}

TEST_F(TaxNumber, ConvertsToItsDisplayFormAndBack) {
    for (const auto& [internal, displayed] : oneOfEachMethod) {
        EXPECT_EQ(verifier.convertBack(internal, &masterData).wert, displayed);
        const KonvertierterWert converted = verifier.convert(displayed, &masterData);
        EXPECT_EQ(converted.wert, internal);
        EXPECT_EQ(converted.fehlertext, "");
    }
}

TEST_F(TaxNumber, StaysAsItIsWhenItDoesNotConvert) {
    // With an entry for state 7, "@07" is refused although that number exists. The last value
    // below starts with the bracket that is now the prefix of state 73; it must give the ordinary
    // error text, not an exception.
    masterData.states.try_emplace(7);
    masterData.states[73].prefix = "(";
    for (const char* value : {"101/123/45677@", "101/123/45677@7x", "101/123/45677@07", "101/123/45677@99",
                              "101/123/4567@71", "201/123/45677@71", "(01/123/4567-9@73"}) {
        const KonvertierterWert converted = verifier.convert(value, &masterData);
        EXPECT_EQ(converted.wert, value);
        EXPECT_EQ(converted.fehlertext, "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben."_l9)
            << value;
    }
    // Ends in 8 where 7 would be right. convertBack hands the number back unchanged, with a
    // different text from that of convert.
    const KonvertierterWert displayed = verifier.convertBack("7101012345678", &masterData);
    EXPECT_EQ(displayed.wert, "7101012345678");
    EXPECT_EQ(displayed.fehlertext, "Konvertiere nur gültige Steuernummmern."_l9);
}

TEST_F(TaxNumber, CannotBeConvertedWithoutStateOrMasterData) {
    EXPECT_TRUE(thrownBy([this] {
                    // Without any '@' the value raises an exception, whereas "101/123/45677@" in
                    // the test above only brings an error text.
                    verifier.convert("101", &masterData);
                }).starts_with("Der übergebene String \"101\" muss neben"_l9));
    EXPECT_THROW(verifier.convert("101/123/45677@71", nullptr), std::runtime_error);
    EXPECT_THROW(verifier.convertBack("7101012345677", nullptr), std::runtime_error);
}

}  // namespace

}  // namespace tabrelrules_30_0
