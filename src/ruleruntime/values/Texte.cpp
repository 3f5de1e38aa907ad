/*
 * Gives the rule runtime its text functions as thin layers over the util helpers and the standard
 * library. The functions keep no state between calls. Changed texts come back as new strings, so
 * the input is never modified. Positions and lengths count bytes, which equal letters in
 * ISO-8859-15.
 */
#include "ruleruntime/values/Texte.h"

#include <algorithm>

#include "util/Latin9.h"
#include "util/NumberText.h"
#include "util/Strings.h"

namespace tabrelrules_30_0 {

namespace util = zorv::util;

std::vector<std::string> splitte(std::string_view text, char trenner) {
    return util::split(text, std::string_view(&trenner, 1));
}

std::string verbindeMitZeichen(const std::vector<std::string>& teile, char trenner) {
    return util::join(teile, std::string_view(&trenner, 1));
}

std::string verbindeMitText(const std::vector<std::string>& teile, std::string_view trenner) {
    return util::join(teile, trenner);
}

std::string ersetzeAlle(std::string_view text, std::string_view gesucht, std::string_view ersatz) {
    return util::replaceAll(text, gesucht, ersatz);
}

std::string ersetzeZeichen(std::string_view text, char gesucht, char ersatz) {
    std::string ergebnis(text);
    std::ranges::replace(ergebnis, gesucht, ersatz);
    return ergebnis;
}

bool beginntMit(std::string_view text, std::string_view anfang) {
    return text.starts_with(anfang);
}

bool endetMit(std::string_view text, std::string_view ende) {
    return text.ends_with(ende);
}

bool beginntMitLeerzeichen(std::string_view text) {
    return text.starts_with(' ') || text.starts_with('\t');
}

bool endetMitLeerzeichen(std::string_view text) {
    return text.ends_with(' ') || text.ends_with('\t');
}

std::string trimme(std::string_view text, std::string_view zeichen) {
    return util::trim(text, zeichen);
}

bool istLeerOderLeerzeichen(std::string_view text) {
    // Each character gets a single pass, in this order. "\t " ends up empty, but "\t \t" leaves a
    // blank that no later pass removes, so the answer is false.
    for (const char zeichen : {' ', '\t', '\n', '\r'}) {
        while (text.starts_with(zeichen)) text.remove_prefix(1);
        while (text.ends_with(zeichen)) text.remove_suffix(1);
    }
    return text.empty();
}

bool istNullOderLeer(std::string_view text) {
    return text.empty() || text == nullText;
}

std::string entferneErstesUndLetztesZeichen(std::string_view text) {
    // The size check comes first because substr(1) on an empty text would throw. "(ab)" gives
    // "ab".
    return text.size() < 2 ? std::string() : std::string(text.substr(1, text.size() - 2));
}

int zaehleZeichen(std::string_view text, char zeichen) {
    return static_cast<int>(std::ranges::count(text, zeichen));
}

int zuInt(std::string_view text) {
    return util::leadingInt(text);
}

std::string ersetzeUmlaute(std::string_view text) {
    // The literal holds one byte per letter, so a position here is also the index into
    // umschrieben. Both lists must keep the same order and length.
    constexpr std::string_view umlaute = "ÄÖÜäöüß"_l9;
    constexpr std::string_view umschrieben[] = {"Ae", "Oe", "Ue", "ae", "oe", "ue", "ss"};
    std::string ergebnis;
    for (const char zeichen : text) {
        if (const std::size_t umlaut = umlaute.find(zeichen); umlaut != std::string_view::npos) {
            ergebnis += umschrieben[umlaut];
        } else {
            // Blanks and punctuation end here too: "Größe 1" becomes "Groesse_1".
            ergebnis += util::isAsciiAlnum(zeichen) ? zeichen : '_';
        }
    }
    return ergebnis;
}

}  // namespace tabrelrules_30_0
