/*
 * Rewrites dates and ranges from one pattern into another, in both directions, by way of a day
 * number. The constructor reads the display settings and refuses combinations that do not fit
 * together; the other methods rely on these rules. getAnzeigeMuster derives the display pattern
 * from the internal one, and the conversions to and from the display differ only in which of the
 * two is source and which is target. Ranges are cut, given a year for each end, and then converted
 * end by end with the same wandleDatum.
 */
#include "ruleruntime/values/DatumsDarstellung.h"

#include <algorithm>

#include "ruleruntime/values/TeilbekanntesDatum.h"
#include "ruleruntime/values/Texte.h"
#include "util/Concat.h"
#include "util/Latin9.h"

namespace tabrelrules_30_0 {
namespace {

using zorv::util::concat;

template <typename... Teile>
[[noreturn]] void lehneAb(const Teile&... meldung) {
    throw UngueltigeDarstellungsInformationException(concat(meldung...));
}

std::vector<DatumsTeil> leseReihenfolge(std::string_view wert) {
    // An empty order means that none is set; pruefeTrenner and getAnzeigeMuster test for that.
    if (wert == nullText) return {};
    // A permutation has each letter exactly once, so getDatumsTeil below cannot meet an unknown
    // letter and no part is doubled or lost.
    if (!std::ranges::is_permutation(wert, std::string_view("JMT"))) {
        lehneAb("Ungueltige Reihenfolge '", wert, "' fuer Datumsbestandteile.");
    }
    std::vector<DatumsTeil> reihenfolge;
    for (const char buchstabe : wert) reihenfolge.push_back(DatumsTeil::getDatumsTeil(buchstabe));
    return reihenfolge;
}

bool leseNullenOptional(std::string_view wert) {
    if (wert != nullText && wert != "j" && wert != "n") {
        lehneAb("Schlüssel 'DatumNullenOptional' hat unzulässigen Wert '"_l9, wert, "'");
    }
    return wert == "j";
}

std::string wandleDatum(DatumsString quelle, std::string_view zielmuster, bool teilbekannt, int jahr) {
    // The unknown parts are collected from the source as it was written, before separator and year
    // are added, and are handed to setzeTeileZurueck once the target text exists.
    const std::vector<DatumsTeil> unbekannt = teilbekannt ? ergaenzeUnbekannteTeile(quelle) : std::vector<DatumsTeil>();
    quelle.gleicheTrennerAn();
    // A day and month need a year to become a day number. "15.05." with the year 2024 is read as
    // "15.05.2024", and for the target "MM-dd" it is written as "05-15", so the added year drops
    // out again.
    if (hatTagUndMonatOhneJahr(quelle.getFormat())) quelle.ergaenzeJahr(jahr);

    DatumsString ziel(formatiereDatum(parseDatum(quelle), zielmuster), zielmuster);
    setzeTeileZurueck(ziel, unbekannt);
    return ziel.getWert();
}

int laenge(std::string_view text) {
    return static_cast<int>(text.size());
}

}  // namespace

DatumsDarstellung::DatumsDarstellung(const DarstellungsInformation& information, int jahr)
    : datumTrenner_(information.get(darstellung::DatumTrenner)),
      datumBereichTrenner_(information.get(darstellung::DatumBereichTrenner)),
      reihenfolge_(leseReihenfolge(information.get(darstellung::DatumReihenfolge))),
      nullenOptional_(leseNullenOptional(information.get(darstellung::DatumNullenOptional))),
      jahr_(jahr) {
    // The checks compare the settings with each other, so they run after all fields are filled; a
    // bad order or zero setting has already thrown by then.
    pruefeTrenner();
}

void DatumsDarstellung::pruefeTrenner() const {
    const bool mitTrenner = datumTrenner_ != nullText;
    const bool mitBereichTrenner = datumBereichTrenner_ != nullText;
    if (datumTrenner_ == " ") lehneAb("Datumstrenner darf nicht das Leerzeichen sein");
    // An empty date separator passes: dates are then written without one, as in "ddMMyyyy". The
    // range separator must have exactly one character.
    if (mitTrenner && datumTrenner_.size() > 1) {
        lehneAb("Datumstrenner darf nur ein Zeichen umfassen ('", datumTrenner_, "')");
    }
    if (mitBereichTrenner && datumBereichTrenner_.size() != 1) {
        lehneAb("DatumsBereichtrenner darf nur ein Zeichen umfassen");
    }
    // Both separators and the order are set together or not at all. With both separators but no
    // order, mitTrenner and empty() are both true, which is refused.
    if (mitTrenner != mitBereichTrenner || mitTrenner == reihenfolge_.empty()) {
        lehneAb(
            "Wenn für einen der Schlüssel 'DatumTrenner', 'DatumBereichTrenner' oder 'DatumReihenfolge' ein Wert spezifiziert wird, muss für die anderen Schlüssel auch ein Wert spezifiziert werden."_l9);
    }
    // Without a separator, digits of varying number could not be told apart: 111 might be 1.11. or
    // 11.1.
    if (nullenOptional_ && istNullOderLeer(datumTrenner_)) {
        lehneAb("DatumNullenOptional gewählt, aber keinen DatumTrenner spezifiziert."_l9);
    }
    // teileBereich cuts at the first match, so an equal separator would cut inside the first date.
    if (mitTrenner && datumTrenner_ == datumBereichTrenner_) {
        lehneAb("DatumTrenner und DatumBereichTrenner müssen verschieden sein."_l9);
    }
}

std::string DatumsDarstellung::getBereichsTrenner(std::string_view trenner) const {
    return datumBereichTrenner_ == nullText ? std::string(trenner) : datumBereichTrenner_;
}

std::string DatumsDarstellung::getAnzeigeMuster(std::string_view muster) const {
    // The order comes with both separators or not at all, and optional zeros need a separator.
    if (reihenfolge_.empty()) return std::string(muster);

    std::vector<std::string> tokens;
    // Takes the parts in display order but keeps only those of the internal pattern. With the
    // order JMT and "-", "dd.MM.yyyy" becomes "yyyy-MM-dd", and "dd.MM." becomes "MM-dd" without a
    // closing separator; with optional zeros the latter is "M-d".
    for (const DatumsTeil teil : reihenfolge_) {
        if (!teil.istImMuster(muster)) continue;
        if (teil == DatumsTeil::jahr) tokens.emplace_back(JAHR_MUSTER);
        if (teil == DatumsTeil::monat) tokens.emplace_back(monatsMuster(nullenOptional_));
        if (teil == DatumsTeil::tag) tokens.emplace_back(tagesMuster(nullenOptional_));
    }
    return verbindeMitText(tokens, datumTrenner_);
}

bool DatumsDarstellung::istTagMonatMitPunkt(std::string_view muster) const {
    // A set separator implies a set order, so front() and back() have an element. Among the
    // permutations the last test holds for TMJ, TJM and JTM, exactly those with the day before the
    // month.
    return datumTrenner_ == "." && hatTagUndMonatOhneJahr(muster) &&
           (reihenfolge_.front() == DatumsTeil::tag || reihenfolge_.back() == DatumsTeil::monat);
}

std::string DatumsDarstellung::nachAnzeige(std::string_view wert, std::string_view muster, bool teilbekannt,
                                           int jahr) const {
    return wandleDatum({wert, muster}, getAnzeigeMuster(muster), teilbekannt, jahr);
}

std::string DatumsDarstellung::nachIntern(std::string_view wert, std::string_view muster, bool teilbekannt,
                                          int jahr) const {
    return wandleDatum({wert, getAnzeigeMuster(muster)}, muster, teilbekannt, jahr);
}

std::string DatumsDarstellung::nachAnzeige(std::string_view wert, std::string_view muster, bool teilbekannt) const {
    return nachAnzeige(wert, muster, teilbekannt, jahr_);
}

std::string DatumsDarstellung::nachIntern(std::string_view wert, std::string_view muster, bool teilbekannt) const {
    return nachIntern(wert, muster, teilbekannt, jahr_);
}

std::string DatumsDarstellung::bereichNachAnzeige(std::string_view wert, std::string_view muster,
                                                  std::string_view trenner, Jahreswechsel jahreswechsel) const {
    return wandleBereich(wert, {muster, trenner}, {getAnzeigeMuster(muster), getBereichsTrenner(trenner)},
                         jahreswechsel);
}

std::string DatumsDarstellung::bereichNachIntern(std::string_view wert, std::string_view muster,
                                                 std::string_view trenner, Jahreswechsel jahreswechsel) const {
    // The views in both Schreibweisen may point at temporary strings that live until this
    // statement ends, so wandleBereich must not keep them.
    return wandleBereich(wert, {getAnzeigeMuster(muster), getBereichsTrenner(trenner)}, {muster, trenner},
                         jahreswechsel);
}

std::string DatumsDarstellung::wandleBereich(std::string_view wert, Schreibweise quelle, Schreibweise ziel,
                                             Jahreswechsel jahreswechsel) const {
    // When the separator is not found, both ends are the whole value, and a single date comes out
    // as a range from that date to itself.
    const auto [von, bis] = teileBereich(wert, quelle.trenner);
    // The years matter even though a pattern without a year never shows them: 28.12.-29.02. with
    // the year 2023 and endeImFolgejahr is readable because its end falls in 2024.
    const auto [vonJahr, bisJahr] =
        ergaenzeBereichsjahre(quelle.muster, von, bis, jahreswechsel, jahr_, istTagMonatMitPunkt(quelle.muster));
    return concat(wandleDatum({von, quelle.muster}, ziel.muster, false, vonJahr), ziel.trenner,
                  wandleDatum({bis, quelle.muster}, ziel.muster, false, bisJahr));
}

int DatumsDarstellung::getDatumLaenge(std::string_view muster) const {
    // Measured on the long tokens because formatiereDatum writes two digits even for "d" and "M":
    // "d.M.yyyy" counts 10. The display pattern "dd.MM" has no closing point, so one is added,
    // giving 6.
    return laenge(langesDatumsMuster(getAnzeigeMuster(muster))) + (istTagMonatMitPunkt(muster) ? 1 : 0);
}

int DatumsDarstellung::getDatumBereichLaenge(std::string_view muster, std::string_view trenner) const {
    return 2 * getDatumLaenge(muster) + laenge(getBereichsTrenner(trenner));
}

int DatumsDarstellung::getDatumMusterLaenge(std::string_view muster) const {
    // Counts the tokens as they stand and no closing point, so "d.M.yyyy" gives 8 here.
    return laenge(getAnzeigeMuster(muster));
}

int DatumsDarstellung::getDatumBereichMusterLaenge(std::string_view muster, std::string_view trenner) const {
    return 2 * getDatumMusterLaenge(muster) + laenge(getBereichsTrenner(trenner));
}

}  // namespace tabrelrules_30_0
