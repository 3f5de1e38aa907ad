/*
 * Checks short dates, e-mail addresses and country codes, each with a single error code for
 * whatever is wrong. The patterns are built on first use and then shared by all calls, and only
 * the country code check consults the master data.
 */
#include "ruleruntime/formats/EinfacheVerifier.h"

#include "ruleruntime/interfaces/IDefdatenSteuernummer.h"
#include "ruleruntime/values/Tagesnummer.h"
#include "ruleruntime/values/Texte.h"
#include "util/Regex.h"

namespace tabrelrules_30_0 {
namespace {

using zorv::util::Regex;

/// The century in which every fourth two-digit year, 00 included, is a leap year.
constexpr int jahrhundert = 2000;

}  // namespace

int DatumMMJJVerifier::verify(std::string_view wert, const IDefdatenSteuernummer* /*stammdaten*/) const {
    static const Regex aufbau(R"((0[1-9]|1[0-2])\.[0-9]{2})");
    return aufbau.matches(wert) ? FehlerId::gueltig : FehlerId::kurzdatum;
}

int DatumTTMMJJVerifier::verify(std::string_view wert, const IDefdatenSteuernummer* /*stammdaten*/) const {
    static const Regex aufbau(R"([0-9]{2}\.[0-9]{2}\.[0-9]{2})");
    const auto zahlAb = [wert](std::size_t position) { return zuInt(wert.substr(position, 2)); };
    // The pattern has to match first, because zahlAb() cuts at fixed positions. 29.02.00 is tested
    // as 29, 2 and 2000.
    const bool gueltig = aufbau.matches(wert) && istTagGueltig(zahlAb(0), zahlAb(3), jahrhundert + zahlAb(6));
    return gueltig ? FehlerId::gueltig : FehlerId::kurzdatum;
}

int EMailVerifier::verify(std::string_view wert, const IDefdatenSteuernummer* /*stammdaten*/) const {
    static const Regex aufbau(R"(^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\.[a-zA-Z]{2,13}$)");
    return aufbau.matches(wert) ? FehlerId::gueltig : FehlerId::email;
}

int LaenderkuerzelVerifier::verify(std::string_view wert, const IDefdatenSteuernummer* stammdaten) const {
    // Without master data there is nothing to compare with, so each code counts as valid.
    return !stammdaten || stammdaten->istGueltigesLaenderkuerzel(wert) ? FehlerId::gueltig : FehlerId::laenderkuerzel;
}

}  // namespace tabrelrules_30_0
