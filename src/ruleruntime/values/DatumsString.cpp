/*
 * Reads, completes and writes dates given as a text with its pattern. Reading runs from the
 * regular expression through zerlegeNachMuster, which pairs numbers with pattern letters, and
 * verteileDatumsteile, which fills gaps, to a day number; the parse functions differ in how they
 * treat unreadable text and impossible dates. Completion changes value and pattern together so
 * that they still match, and the year has to be there before the month's last day is sought.
 * istGueltigesDatum goes its own way and looks at fixed positions instead.
 */
#include "ruleruntime/values/DatumsString.h"

#include <optional>
#include <stdexcept>

#include "ruleruntime/values/Texte.h"
#include "util/Concat.h"
#include "util/Latin9.h"
#include "util/RegexCache.h"
#include "util/Strings.h"

namespace tabrelrules_30_0 {
namespace {

using zorv::util::append;
using zorv::util::concat;
using zorv::util::isDigits;

/// The texts of the tokens and separators; nothing when the value does not match or the pattern is unusable.
std::optional<std::vector<std::string_view>> leseGruppen(std::string_view wert, std::string_view muster) {
    // Kept across calls, so the expression of a pattern can be reused.
    static zorv::util::RegexCache cache(erzeugeDatumsRegex);
    try {
        return cache.get(muster).groups(wert);
    } catch (const zorv::util::RegexError&) {
        return std::nullopt;
    }
}

Kalenderdatum leseDatum(const DatumsString& datum) {
    return verteileDatumsteile(zerlegeNachMuster(datum.getWert(), datum.getFormat()));
}

Tagesnummer parseDatumOhneFehler(const DatumsString& datum) {
    const Kalenderdatum gelesen = leseDatum(datum);
    return erzeugeTagesnummer(gelesen.tag, gelesen.monat, gelesen.jahr);
}

// Differs from an absent token, which gives nullopt, and cannot clash with a number read from
// digits.
constexpr int unlesbar = -1;

/// The number at the token's position in a value as long as the pattern; nothing when the pattern lacks the token.
std::optional<int> zahlBeimToken(std::string_view wert, std::string_view muster, std::string_view token) {
    const std::size_t stelle = findeMusterToken(muster, token);
    if (stelle == std::string_view::npos) return std::nullopt;
    // Relies on the caller having compared the lengths; a shorter value could make substr throw.
    const std::string_view ziffern = wert.substr(stelle, token.size());
    return isDigits(ziffern) ? zuInt(ziffern) : unlesbar;
}

}  // namespace

bool DatumsString::ergaenzeJahr(int jahr) {
    if (DatumsTeil::jahr.istImMuster(format_)) return true;
    std::string trenner = getTrenner(format_);
    // A pattern that already ends with its separator gets no second one: "dd.MM." becomes
    // "dd.MM.yyyy", and so does "dd.MM". Only the pattern is tested, so the value must end the
    // same way; see gleicheTrennerAn.
    if (format_.ends_with(trenner)) trenner.clear();
    append(format_, trenner, JAHR_MUSTER);
    append(wert_, trenner, jahr);
    return false;
}

void DatumsString::ergaenzeMonatUndTag(DatumsGrenze grenze) {
    const std::string trenner = getTrenner(format_);
    if (!DatumsTeil::monat.istImMuster(format_)) {
        format_ = concat("MM", trenner, format_);
        wert_ = concat(grenze.getMonatText(), trenner, wert_);
    }
    if (!DatumsTeil::tag.istImMuster(format_)) {
        format_ = concat("dd", trenner, format_);
        wert_ = concat("01", trenner, wert_);
        // The day starts as "01" so that the text can be parsed, then its two digits are replaced:
        // "02.2024" becomes "01.02.2024" and then "29.02.2024". This needs the month and year in
        // place; without a year parseDatum assumes 1970 and February would end on the 28th.
        if (grenze == DatumsGrenze::ENDE) wert_.replace(0, 2, letzterTagDesMonats(*this));
    }
}

void DatumsString::gleicheTrennerAn() {
    const std::string trenner = getTrenner(format_);
    // Without a separator both sides end with the empty text, so nothing is changed.
    if (wert_.ends_with(trenner) == format_.ends_with(trenner)) return;
    (wert_.ends_with(trenner) ? format_ : wert_) += trenner;
}

Datumsteile zerlegeNachMuster(std::string_view wert, std::string_view muster) {
    const auto gruppen = leseGruppen(wert, muster);
    if (!gruppen) return {};

    const std::string reihenfolge = getTokenReihenfolge(muster);
    const std::string trenner = getTrenner(muster);
    Datumsteile teile;
    teile.reserve(reihenfolge.size());
    for (const std::string_view gruppe : *gruppen) {
        if (gruppe == trenner) continue;
        // Another character in a separator's place fails the digit test. A digit there is taken
        // for a part, and the surplus number is then caught by the size test.
        if (!isDigits(gruppe) || teile.size() == reihenfolge.size()) return {};
        teile.emplace_back(reihenfolge[teile.size()], zuInt(gruppe));
    }
    if (teile.size() != reihenfolge.size()) return {};
    return teile;
}

Kalenderdatum verteileDatumsteile(const Datumsteile& teile) {
    Kalenderdatum datum{.jahr = 1970, .monat = 1, .tag = 1};
    for (const auto& [buchstabe, zahl] : teile) {
        if (buchstabe == 'd') datum.tag = zahl;
        if (buchstabe == 'M') datum.monat = zahl;
        if (buchstabe == 'y') datum.jahr = zahl;
    }
    return datum;
}

bool sindDatumsteileGueltig(const Datumsteile& teile) {
    // No parts at all would pass as 1 January 1970, so parseDatumStreng tests for an empty list
    // beforehand.
    const Kalenderdatum datum = verteileDatumsteile(teile);
    return istTagGueltig(datum.tag, datum.monat, datum.jahr) && datum.jahr >= 1400 && datum.jahr <= 9999;
}

bool istNachMusterLesbar(const DatumsString& datum) {
    // Only the shape counts: 31.02.2024 is readable with "dd.MM.yyyy".
    return !zerlegeNachMuster(datum.getWert(), datum.getFormat()).empty();
}

Tagesnummer parseDatum(const DatumsString& datum) {
    return alsTagesnummer(leseDatum(datum));
}

Tagesnummer parseDatumStreng(const DatumsString& datum) {
    const Datumsteile teile = zerlegeNachMuster(datum.getWert(), datum.getFormat());
    if (teile.empty()) throw std::runtime_error("ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.");
    if (!sindDatumsteileGueltig(teile)) {
        throw std::runtime_error(
            std::string("ParserFehler - Die einzelnen Werte fuer Tag, Monat und Jahr sind ungültig."_l9));
    }
    return alsTagesnummer(verteileDatumsteile(teile));
}

Tagesnummer parseDatumMitJahr(DatumsString datum, int jahr) {
    // Works on its own copy, so the caller's date remains without the year.
    datum.ergaenzeJahr(jahr);
    return parseDatumOhneFehler(datum);
}

Tagesnummer parseDatumMitReferenz(DatumsString datum, DatumsGrenze grenze, int jahr) {
    datum.ergaenzeJahr(jahr);
    datum.ergaenzeMonatUndTag(grenze);
    return parseDatumOhneFehler(datum);
}

bool istGueltigesDatum(std::string_view wert, std::string_view muster) {
    if (wert.size() != muster.size()) return false;
    const std::optional<int> tag = zahlBeimToken(wert, muster, "dd");
    const std::optional<int> monat = zahlBeimToken(wert, muster, "MM");
    // "yyyy" is looked up before "yy", which would match its first half and read 20 from 2024.
    std::optional<int> jahr = zahlBeimToken(wert, muster, JAHR_MUSTER);
    if (!jahr) {
        jahr = zahlBeimToken(wert, muster, "yy");
        if (jahr && jahr != unlesbar) jahr = vierstelligesJahr(*jahr);
    }

    if (jahr == unlesbar) return false;
    // Without a month only a year may stand alone; a day with no month is refused.
    if (!monat) return jahr && !tag;
    // A missing year counts as no leap year, so 29.02. is not accepted without one.
    constexpr int keinSchaltjahr = 1;
    return istTagGueltig(tag.value_or(1), *monat, jahr.value_or(keinSchaltjahr));
}

std::string formatiereDatum(Tagesnummer tagesnummer, std::string_view muster) {
    const Kalenderdatum datum = zerlegeTagesnummer(tagesnummer);
    const std::string trenner = getTrenner(muster);
    std::string text;
    for (const char buchstabe : getTokenReihenfolge(muster)) {
        if (!text.empty()) text += trenner;
        const int zahl = buchstabe == 'd' ? datum.tag : buchstabe == 'M' ? datum.monat : datum.jahr;
        append(text, buchstabe != 'y' && zahl < 10 ? "0" : "", zahl);
    }
    // For a pattern with none of the known tokens, day, month and year are written in this order
    // without leading zeros.
    if (text.empty()) text = concat(datum.tag, trenner, datum.monat, trenner, datum.jahr);
    // The loop sets separators only between the parts; this adds the closing one, as "dd.MM."
    // needs for "15.05.".
    if (muster.ends_with(trenner)) text += trenner;
    return text;
}

std::string letzterTagDesMonats(const DatumsString& datum) {
    // Any day of the month will do as input, and the result has two digits, which
    // ergaenzeMonatUndTag relies on when it replaces "01".
    return concat(zerlegeTagesnummer(endeDesMonats(parseDatum(datum))).tag);
}

}  // namespace tabrelrules_30_0
