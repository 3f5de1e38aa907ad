/*
 * Checks VAT ids in stages and returns the error code of the first stage that fails. Length and
 * form come first; the country's own rule, reached by both classes through giltImLand, comes last.
 */
#include "ruleruntime/formats/vat/UStIdNrVerifier.h"

#include "ruleruntime/formats/Ziffern.h"
#include "ruleruntime/formats/vat/UstIdNrValidatorRegistry.h"
#include "util/Regex.h"

namespace tabrelrules_30_0 {
namespace {

constexpr std::string_view deutschland = "DE";

// Of the body, which follows the prefix
constexpr std::size_t deutscheLaenge = 9;
constexpr std::size_t minLaenge = 5;
constexpr std::size_t maxLaenge = 12;

// A prefix without a validator counts as not valid and gets no error code of its own.
bool giltImLand(std::string_view land, std::string_view rumpf) {
    const IUstIdNrValidator* validator = UstIdNrValidatorRegistry::getValidator(land);
    return validator && validator->isValid(rumpf);
}

}  // namespace

int UStIdNrVerifier::verify(std::string_view wert, const IDefdatenSteuernummer* /*stammdaten*/) const {
    static const zorv::util::Regex aufbau("[A-Z]{2}[a-zA-Z0-9]*");
    // Must come first: the two letters it demands make both substr calls below valid.
    if (!aufbau.matches(wert)) return FehlerId::ustIdAufbau;

    const std::string_view land = wert.substr(0, 2);
    const std::string_view rumpf = wert.substr(2);
    // Stands before the general limits, so a German body of 4 characters reports the German length
    // error, not "too short".
    if (land == deutschland && rumpf.size() != deutscheLaenge) return FehlerId::ustIdLaengeDeutschland;
    if (rumpf.size() < minLaenge) return FehlerId::ustIdZuKurz;
    if (rumpf.size() > maxLaenge) return FehlerId::ustIdZuLang;
    return giltImLand(land, rumpf) ? FehlerId::gueltig : FehlerId::ustIdUngueltig;
}

int DeutscheUStIdNrVerifier::verify(std::string_view wert, const IDefdatenSteuernummer* /*stammdaten*/) const {
    if (wert.size() != deutscheLaenge) return FehlerId::deutscheUstIdLaenge;
    const Ziffern d(wert);
    // Ziffern is empty if a character is no digit, so the size must be tested before d[1] is read.
    if (d.size() != deutscheLaenge || d[1] == 0) return FehlerId::deutscheUstIdAufbau;
    return giltImLand(deutschland, wert) ? FehlerId::gueltig : FehlerId::deutscheUstIdPruefziffer;
}

}  // namespace tabrelrules_30_0
