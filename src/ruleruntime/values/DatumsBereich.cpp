/*
 * Splits a date range into its two ends and finds the year of each when the pattern has only day
 * and month. zerlegeDatumBereich cuts the text, lets ergaenzeBereichsjahre choose the years by
 * comparing the raw ends, and only then completes each end. The cut ends are views, so the value
 * must outlive them.
 */
#include "ruleruntime/values/DatumsBereich.h"

#include <stdexcept>

namespace tabrelrules_30_0 {
namespace {

DatumsString bereichsdatum(std::string_view wert, std::string_view muster, bool angleichen, int jahr) {
    DatumsString datum(wert, muster);
    ergaenzeBereichsdatum(datum, muster, angleichen, jahr);
    return datum;
}

}  // namespace

std::pair<std::string_view, std::string_view> teileBereich(std::string_view wert, std::string_view trenner) {
    const std::size_t stelle = trenner.empty() ? wert.size() / 2 : wert.find(trenner);
    if (stelle == std::string_view::npos) return {wert, wert};
    return {wert.substr(0, stelle), wert.substr(stelle + trenner.size())};
}

void ergaenzeBereichsdatum(DatumsString& datum, std::string_view muster, bool angleichen, int jahr) {
    // Aligning comes first because the year goes at the very end: "15.12" with "dd.MM." becomes
    // "15.12." and then "15.12.2024". Unaligned it would become "15.122024" and no longer match
    // its pattern.
    if (angleichen) datum.gleicheTrennerAn();
    if (hatTagUndMonatOhneJahr(muster)) datum.ergaenzeJahr(jahr);
}

bool istBereichUeberJahreswechsel(std::string_view von, std::string_view bis, std::string_view muster, bool angleichen,
                                  Jahreswechsel jahreswechsel) {
    if (jahreswechsel == Jahreswechsel::keiner) return false;
    // Ends without a year both get the same leap year, so day and month alone decide and 29.02.
    // remains a valid end.
    constexpr int schaltjahr = 2000;
    try {
        return parseDatumStreng(bereichsdatum(bis, muster, angleichen, schaltjahr)) <
               parseDatumStreng(bereichsdatum(von, muster, angleichen, schaltjahr));
    } catch (const std::runtime_error&) {
        // An end that cannot be read counts as no wrap, so both ends keep the given year.
        return false;
    }
}

std::pair<int, int> ergaenzeBereichsjahre(std::string_view muster, std::string_view von, std::string_view bis,
                                          Jahreswechsel jahreswechsel, int jahr, bool angleichen) {
    if (istBereichUeberJahreswechsel(von, bis, muster, angleichen, jahreswechsel)) {
        // For 15.12.-15.01. and the year 2024 this gives 2023 and 2024; endeImFolgejahr gives 2024
        // and 2025.
        if (jahreswechsel == Jahreswechsel::anfangImVorjahr) return {jahr - 1, jahr};
        if (jahreswechsel == Jahreswechsel::endeImFolgejahr) return {jahr, jahr + 1};
    }
    return {jahr, jahr};
}

std::pair<DatumsString, DatumsString> zerlegeDatumBereich(std::string_view wert, std::string_view trenner,
                                                          std::string_view muster, bool angleichen, int jahr,
                                                          Jahreswechsel jahreswechsel) {
    const auto [von, bis] = teileBereich(wert, trenner);
    const auto [vonJahr, bisJahr] = ergaenzeBereichsjahre(muster, von, bis, jahreswechsel, jahr, angleichen);
    return {bereichsdatum(von, muster, angleichen, vonJahr), bereichsdatum(bis, muster, angleichen, bisJahr)};
}

}  // namespace tabrelrules_30_0
