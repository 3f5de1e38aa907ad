/*
 * Answers questions about date patterns: which parts they contain, in which order, with which
 * separator, and which regular expression reads their values. The functions keep no state and work
 * on the pattern text alone. getTokenReihenfolge and erzeugeDatumsRegex belong together, since the
 * order of the letters tells which part each number group of the expression is.
 */
#include "ruleruntime/values/DatumsMuster.h"

#include <stdexcept>
#include <utility>

#include "ruleruntime/values/Texte.h"
#include "util/Concat.h"

namespace tabrelrules_30_0 {

namespace {

using zorv::util::concat;

constexpr std::size_t npos = std::string_view::npos;

}  // namespace

DatumsTeil DatumsTeil::getDatumsTeil(char buchstabe) {
    switch (buchstabe) {
        case 'J': return jahr;
        case 'M': return monat;
        case 'T': return tag;
        default: throw std::runtime_error(concat("Unerlaubte Eingabe ", buchstabe));
    }
}

std::string getTrenner(std::string_view muster) {
    const std::size_t stelle = muster.find_first_not_of("dMy");
    return stelle == npos ? std::string() : std::string(1, muster[stelle]);
}

bool hatTagUndMonatOhneJahr(std::string_view muster) {
    return DatumsTeil::tag.istImMuster(muster) && DatumsTeil::monat.istImMuster(muster) &&
           !DatumsTeil::jahr.istImMuster(muster);
}

std::string_view monatsMuster(bool kurz) {
    return kurz ? "M" : "MM";
}

std::string_view tagesMuster(bool kurz) {
    return kurz ? "d" : "dd";
}

std::string kurzesDatumsMuster(std::string_view muster) {
    return ersetzeAlle(ersetzeAlle(muster, "dd", "d"), "MM", "M");
}

std::string langesDatumsMuster(std::string_view muster) {
    std::string lang(muster);
    // Replaces only when no long token is there, since "dd" would otherwise grow to "dddd".
    // "d.MM.yyyy" becomes "dd.MM.yyyy".
    if (lang.find("dd") == npos) lang = ersetzeAlle(lang, "d", "dd");
    if (lang.find("MM") == npos) lang = ersetzeAlle(lang, "M", "MM");
    return lang;
}

std::string getTokenReihenfolge(std::string_view muster) {
    constexpr std::pair<std::string_view, std::string_view> tokens[] = {{"dd", "d"}, {"MM", "M"}, {"yyyy", "yyyy"}};
    // Each letter is put at the position of its token in a blank text, and erasing the blanks
    // leaves the order: "yyyy-MM-dd" gives "yMd". A two-digit "yy" is not entered.
    std::string reihenfolge(muster.size(), ' ');
    for (const auto& [lang, kurz] : tokens) {
        std::size_t stelle = muster.find(lang);
        if (stelle == npos) stelle = muster.find(kurz);
        if (stelle != npos) reihenfolge[stelle] = lang.front();
    }
    std::erase(reihenfolge, ' ');
    return reihenfolge;
}

std::size_t findeMusterToken(std::string_view muster, std::string_view token) {
    if (token != "dd" && token != "MM" && token != "yy" && token != JAHR_MUSTER) {
        throw std::invalid_argument(concat("Unbekanntes Token im Datumsmuster: ", token));
    }
    // "yy" is also found inside "yyyy", so a caller that must tell them apart asks for "yyyy"
    // first.
    return muster.find(token);
}

std::string erzeugeDatumsRegex(std::string_view muster) {
    constexpr std::pair<std::string_view, std::string_view> gruppen[] = {
        {"MM", "([0-1][0-9])"}, {"M", "([0-1]?[0-9])"}, {"dd", "([0-3][0-9])"},
        {"d", "([0-3]?[0-9])"}, {"yyyy", "([0-9]{4})"},
    };
    // Separators go first, since a "-" would otherwise also be replaced inside groups such as
    // [0-1]. Long tokens go before short ones, or "MM" would become two groups. The groups only
    // limit the digits roughly: 39.19.2024 still matches "dd.MM.yyyy".
    std::string regex = ersetzeAlle(muster, getTrenner(muster), "(.)");
    for (const auto& [token, gruppe] : gruppen) regex = ersetzeAlle(regex, token, gruppe);
    return regex;
}

}  // namespace tabrelrules_30_0
