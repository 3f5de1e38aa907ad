/*
 * Runs the VAT number validators of many countries over one table of ids. The first two characters
 * of an id select the validator in the registry, and only the rest, the body, is handed to
 * isValid. The tests cover wrong check characters, ids that fail for another reason although their
 * check digit is right, and bodies with a wrong length or a stray character.
 */
#include <string>

#include <gtest/gtest.h>

#include "ruleruntime/formats/vat/UstIdNrValidatorRegistry.h"

namespace tabrelrules_30_0 {
namespace {

// Throws when the registry has no validator for the prefix. If the helpers returned false instead,
// the tests that expect an invalid id would pass for a country that is not registered at all.
const IUstIdNrValidator& validatorOf(std::string_view id) {
    const IUstIdNrValidator* validator = UstIdNrValidatorRegistry::getValidator(id.substr(0, 2));
    if (!validator) throw std::logic_error("no validator for " + std::string(id));
    return *validator;
}

bool isValid(std::string_view id) {
    return validatorOf(id).isValid(id.substr(2));
}

struct Form {
    // Only labels the failure message where a country has several forms; it takes no part in the
    // check.
    std::string_view name;
    std::string_view valid;
    std::string_view invalid;
};

// Made-up numbers, worked out from each country's rule.
constexpr Form forms[] = {
    {"", "ATU10990695", "ATU10990690"},
    {"", "BE0186061143", "BE0186061140"},
    {"government", "GBGD055", "GBGD500"},
    {"health", "GBHA519", "GBHA499"},
    {"modulus 9755", "GB716300515", "GB716300510"},
    {"old", "GB374766314", "GB374766310"},
    {"old", "GB511093782460", "GB511093780460"},
    {"modulus 9755", "GB259279948336", "GB259279940336"},
    {"second sum", "BG121571523", "BG121571520"},
    {"first sum", "BG801718488", "BG801718480"},
    {"foreigner", "BG5194090136", "BG5194090130"},
    {"other", "BG2005225690", "BG2005225691"},
    {"person", "BG0321145107", "BG0321145100"},
    {"", "DK58436038", "DK58436030"},
    {"", "DE448771914", "DE448771910"},
    {"", "EE104792861", "EE104792860"},
    {"", "FI42456727", "FI42456720"},
    {"digit key", "FR07665453916", "FR00665453916"},
    {"letter first", "FRR0787559706", "FRR1787559706"},
    {"letter second", "FR9G039657566", "FR9A039657566"},
    {"", "EL530267416", "EL530267410"},
    {"", "IE6818658U", "IE6818658A"},
    {"old", "IE5J49687N", "IE5J49687A"},
    {"", "IE7651380BG", "IE7651380AG"},
    {"", "IT12159460091", "IT12159460090"},
    {"company", "LV99052019628", "LV99052019620"},
    {"person", "LV17129093224", "LV32129093224"},
    {"first sum", "LT004131417", "LT004131410"},
    {"second sum", "LT288037513", "LT288037510"},
    {"second sum", "LT784586140518", "LT784586140510"},
    {"first sum", "LT278585484017", "LT278585484010"},
    {"", "LU12004674", "LU12004670"},
    {"", "MT38442804", "MT38442800"},
    {"", "NL424555244B65", "NL424555240B65"},
    {"", "PL5398961228", "PL5398961220"},
    {"", "PT225580055", "PT225580050"},
    {"", "RO35475", "RO35470"},
    {"", "RO3573800210", "RO3573800211"},
    {"", "SE883253746101", "SE883253746001"},
    {"", "SK3877353546", "SK3877353540"},
    {"", "SI83064753", "SI83064750"},
    {"company", "ESG09851288", "ESG09851280"},
    {"company", "ESC4284963H", "ESC4284963A"},
    {"citizen", "ES16318262S", "ES16318262A"},
    {"foreigner", "ESZ4406612R", "ESZ4406612A"},
    {"minor", "ESL8081776J", "ESL8081776A"},
    {"foreigner", "ESY6100572C", "ESY6100572A"},
    {"foreigner", "ESX3181493H", "ESX3181493A"},
    {"", "CZ80911072", "CZ80911070"},
    {"birth number", "CZ235712226", "CZ545712226"},
    {"special", "CZ602181792", "CZ602181790"},
    {"man", "CZ0405215932", "CZ0405215930"},
    {"woman", "CZ7460109811", "CZ7460109810"},
    {"", "HU29427796", "HU29427790"},
    {"", "CY03172718F", "CY03172718A"},
    {"", "HR13938429208", "HR13938429200"},
};

// Some rows are easy to follow by hand. In LU12004674, 120046 % 89 is 74. The digits of
// GB374766314 weighted 8 to 2 sum to 180, and 180 + 14 is 194, or 2 * 97; GB716300515 reaches 194
// only with 55 added, as 124 + 15 + 55. GBGD500 and GBHA499 fail right at the border of 500.
TEST(VatId, EveryFormOfEveryCountryHasItsCheck) {
    for (const auto& [name, valid, invalid] : forms) {
        EXPECT_TRUE(isValid(valid)) << valid << ' ' << name;
        EXPECT_FALSE(isValid(invalid)) << invalid << ' ' << name;
    }
}

TEST(VatId, ARightCheckDigitDoesNotExcuseAnImpossibleNumber) {
    // Several ids are a valid row with one part changed: GB374766314000 appends 000,
    // SE883253746102 ends in 02 instead of 01, and ESJ4284963H has another first letter.
    // GB000000000 has a weighted sum of 0, which every modulus divides. DK02515253 reaches 88, a
    // multiple of 11, but begins with 0.
    for (const char* id :
         {"BE0022436890", "GB051948460",    "GB950873597",    "GB999563044",  "GB051051271",   "GB374766314000",
          "GB000000000",  "DK02515253",     "DE031636288",    "EE118088406",  "IT92952131016", "LT281348027",
          "MT07247024",   "NL424555244B00", "SE883253746102", "SK2652364528", "SI03650324",    "CZ97625639",
          "CZ5301018404", "CZ7402309596",   "CY12137406H",    "ESJ4284963H",  "ESN09851288"}) {
        EXPECT_FALSE(isValid(id)) << id;
    }
}

TEST(VatId, ABodyOfAnotherLengthOrWithAStrayCharacterIsInvalid) {
    for (const Form& form : forms) {
        const std::string body(form.valid.substr(2));
        const IUstIdNrValidator& validator = validatorOf(form.valid);
        // Eight extra digits exceed every length a country accepts. One or three more could turn a
        // body into another permitted form, since Britain and Lithuania have ids of 9 and of 12
        // digits.
        EXPECT_FALSE(validator.isValid(body + "00000000")) << form.valid;
        // The shortest bodies in the table have five characters, so these lengths, including the
        // empty body, are real cuts for every row.
        for (std::size_t length = 0; length < 5; ++length)
            EXPECT_FALSE(validator.isValid(body.substr(0, length))) << form.valid;
        for (std::size_t i = 0; i < body.size(); ++i) {
            // Each round replaces one character in a new copy, so a validator that skips a single
            // position is found out. A question mark is neither digit nor letter and fits no
            // position.
            EXPECT_FALSE(validator.isValid(std::string(body).replace(i, 1, "?"))) << form.valid << " at " << i;
        }
    }
}

}  // namespace

}  // namespace tabrelrules_30_0
