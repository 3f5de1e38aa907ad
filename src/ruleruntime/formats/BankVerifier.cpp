/*
 * Checks BIC and IBAN values from coarse to fine and returns the code of the first step that
 * fails: the general shape, then the country, and for an IBAN also the country's own layout and
 * the check digits. The order matters, because the later steps cut the text at fixed positions and
 * rely on the shape having matched.
 */
#include "ruleruntime/formats/BankVerifier.h"

#include <algorithm>

#include "util/Strings.h"

namespace tabrelrules_30_0 {
namespace {

using zorv::util::Regex;

/// Sorted.
constexpr std::string_view bicLaender[] = {"AT", "BE", "BG", "BL", "CH", "CY", "CZ", "DE", "DK", "EE", "ES",
                                           "FI", "FR", "GB", "GF", "GI", "GP", "GR", "HR", "HU", "IE", "IS",
                                           "IT", "LI", "LT", "LU", "LV", "MC", "MF", "MQ", "MT", "NL", "NO",
                                           "PL", "PM", "PT", "RE", "RO", "SE", "SI", "SK", "SM", "YT"};

/// Each begins with its country.
constexpr std::string_view ibanMuster[] = {
    "AT[0-9]{2}[0-9]{5}[0-9]{11}",
    "BE[0-9]{2}[0-9]{3}[0-9]{7}[0-9]{2}",
    "BG[0-9]{2}[A-Z]{4}[0-9]{4}[0-9]{2}[a-zA-Z0-9]{8}",
    "CH[0-9]{2}[0-9]{5}[a-zA-Z0-9]{12}",
    "CY[0-9]{2}[0-9]{3}[0-9]{5}[a-zA-Z0-9]{16}",
    "CZ[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{10}",
    "DE[0-9]{2}[0-9]{8}[0-9]{10}",
    "DK[0-9]{2}[0-9]{4}[0-9]{9}[0-9]{1}",
    "EE[0-9]{2}[0-9]{2}[0-9]{2}[0-9]{11}[0-9]{1}",
    "ES[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{1}[0-9]{1}[0-9]{10}",
    "FI[0-9]{2}[0-9]{6}[0-9]{7}[0-9]{1}",
    "FR[0-9]{2}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{11}[0-9]{2}",
    "GB[0-9]{2}[A-Z]{4}[0-9]{6}[0-9]{8}",
    "GI[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{15}",
    "GR[0-9]{2}[0-9]{3}[0-9]{4}[a-zA-Z0-9]{16}",
    "HR[0-9]{2}[0-9]{7}[0-9]{10}",
    "HU[0-9]{2}[0-9]{3}[0-9]{4}[0-9]{1}[0-9]{15}[0-9]{1}",
    "IE[0-9]{2}[A-Z]{4}[0-9]{6}[0-9]{8}",
    "IS[0-9]{2}[0-9]{4}[0-9]{2}[0-9]{6}[0-9]{10}",
    "IT[0-9]{2}[A-Z]{1}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{12}",
    "LI[0-9]{2}[0-9]{5}[a-zA-Z0-9]{12}",
    "LT[0-9]{2}[0-9]{5}[0-9]{11}",
    "LU[0-9]{2}[0-9]{3}[a-zA-Z0-9]{13}",
    "LV[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{13}",
    "MC[0-9]{2}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{11}[0-9]{2}",
    "MT[0-9]{2}[A-Z]{4}[0-9]{5}[a-zA-Z0-9]{18}",
    "NL[0-9]{2}[A-Z]{4}[0-9]{10}",
    "NO[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{1}",
    "PL[0-9]{2}[0-9]{8}[0-9]{16}",
    "PT[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{11}[0-9]{2}",
    "RO[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{16}",
    "SE[0-9]{2}[0-9]{3}[0-9]{16}[0-9]{1}",
    "SI[0-9]{2}[0-9]{5}[0-9]{8}[0-9]{2}",
    "SK[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{10}",
    "SM[0-9]{2}[A-Z]{1}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{12}",
};

/// ISO 7064 MOD 97-10 as ISO 13616 applies it: the first four characters count last, and a letter as 10 to 35.
bool hatIbanPruefziffern(std::string_view iban) {
    int rest = 0;
    for (const std::string_view teil : {iban.substr(4), iban.substr(0, 4)}) {
        for (const char zeichen : teil) {
            // A digit moves the number by one decimal place, a letter by two, since it stands for
            // two digits. From a rest of 5, '7' gives 57, and 'C' gives 500 + 12 = 512, which
            // leaves 27.
            rest = zorv::util::isDigit(zeichen) ? rest * 10 + (zeichen - '0')
                                                : rest * 100 + (zeichen - (zeichen >= 'a' ? 'a' : 'A') + 10);
            // Reducing after each character keeps the rest at 96 or below, so no step exceeds 96 *
            // 100 + 35 = 9635 and int is wide enough for an IBAN of any length.
            rest %= 97;
        }
    }
    return rest == 1;
}

}  // namespace

int BICVerifier::verify(std::string_view wert, const IDefdatenSteuernummer* /*stammdaten*/) const {
    static const Regex aufbau("[a-zA-Z]{4}([a-zA-Z]{2})[0-9a-zA-Z]{2}([0-9a-zA-Z]{3})?");
    if (!aufbau.matches(wert)) return FehlerId::bicAufbau;
    // The list holds capitals only, so a country in small letters passes the pattern but ends
    // here.
    if (!std::ranges::binary_search(bicLaender, wert.substr(4, 2))) return FehlerId::bicLand;
    return FehlerId::gueltig;
}

IBANVerifier::IBANVerifier() {
    // The keys are views into the constant table and so outlive the map. A second pattern for the
    // same country would be dropped, as emplace keeps the first.
    for (const std::string_view muster : ibanMuster) musterNachLand_.emplace(muster.substr(0, 2), Regex(muster));
}

int IBANVerifier::verify(std::string_view wert, const IDefdatenSteuernummer* /*stammdaten*/) const {
    static const Regex aufbau("([a-zA-Z]{2})[0-9]{2}[0-9a-zA-Z]{1,30}");
    if (!aufbau.matches(wert)) return FehlerId::ibanAufbau;
    const auto land = musterNachLand_.find(wert.substr(0, 2));
    // Small letters in the country code end here too, because the keys are capitals.
    if (land == musterNachLand_.end()) return FehlerId::ibanLand;
    if (!land->second.matches(wert)) return FehlerId::ibanLandesaufbau;
    return hatIbanPruefziffern(wert) ? FehlerId::gueltig : FehlerId::ibanPruefziffer;
}

}  // namespace tabrelrules_30_0
