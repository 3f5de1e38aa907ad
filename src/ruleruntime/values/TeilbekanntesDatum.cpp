/*
 * Reads, replaces and checks the day, month and year inside a date text whose pattern tells where
 * they stand. Reading and writing both locate a part through findeAbschnitt, by fixed positions if
 * the pattern has no separator and otherwise by counting separators. On top of this, unknown parts
 * are filled in, put back to their placeholders, or checked against the kind of incompleteness
 * allowed. datumsSortierschluessel turns a complete or partial date into one number for ordering.
 */
#include "ruleruntime/values/TeilbekanntesDatum.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "util/Concat.h"

namespace tabrelrules_30_0 {
namespace {

using zorv::util::concat;
using Fehler = TeilbekanntFehler;

struct Abschnitt {
    std::size_t anfang;
    std::size_t laenge;
};

/// Where the part stands in the value; nothing when the value ends before it.
std::optional<Abschnitt> findeAbschnitt(const DatumsString& datum, DatumsTeil teil) {
    const std::string& wert = datum.getWert();
    const std::string& muster = datum.getFormat();
    const std::string trenner = getTrenner(muster);
    if (trenner.empty()) {
        const std::size_t anfang = muster.find(teil.getBuchstabe());
        // Also catches a letter that the pattern lacks, as find then returns npos.
        if (anfang >= wert.size()) return std::nullopt;
        return Abschnitt{anfang, muster.rfind(teil.getBuchstabe()) + 1 - anfang};
    }

    std::size_t anfang = 0;
    // Separators are counted in the value because its parts may be shorter than in the pattern.
    // For the third part of "5.3.2024" the start moves from 0 to 2 to 4, giving {4, 4}.
    for (std::size_t davor = findeTeilIndex(muster, trenner.front(), teil); davor > 0; --davor) {
        const std::size_t ende = wert.find(trenner, anfang);
        if (ende == std::string::npos) return std::nullopt;
        anfang = ende + 1;
    }
    // The last part has no separator after it and runs to the end. A value that stops right after
    // a separator gives an empty part, not a missing one.
    return Abschnitt{anfang, std::min(wert.find(trenner, anfang), wert.size()) - anfang};
}

/// The texts of the three parts. "0" is a placeholder written too short.
struct Teiltexte {
    std::string tag;
    std::string monat;
    std::string jahr;
};

// Only the day may be "00" here.
Fehler pruefeMitUnbekanntemTag(const Teiltexte& datum) {
    if (datum.tag == "0") return Fehler::tag0StattTagOder00;
    if (datum.monat == "0") return Fehler::monat0StattMonat;
    if (datum.monat == "00") return Fehler::monat00StattMonat;
    if (datum.jahr == "0000") return Fehler::jahr0000StattJahr;
    return Fehler::keiner;
}

// An unknown month requires an unknown day: "00" with "00" passes, while day "05" with month "00"
// is tagOhneMonat. The short "0" is tested first so that it gets its own error, which depends on
// the other part.
Fehler pruefeMitUnbekanntemMonat(const Teiltexte& datum) {
    if (datum.tag == "0") return datum.monat == "00" ? Fehler::tag0Statt00 : Fehler::tag0StattTagOder00;
    if (datum.monat == "0") return datum.tag == "00" ? Fehler::monat0StattMonatOder00 : Fehler::monat0Unzulaessig;
    if (datum.monat == "00" && datum.tag != "00") return Fehler::tagOhneMonat;
    if (datum.jahr == "0000") return Fehler::jahr0000StattJahr;
    return Fehler::keiner;
}

Fehler pruefeMitUnbekanntemJahr(const Teiltexte& datum) {
    const bool ohneTag = datum.tag == "00" || datum.tag == "0";
    const bool ohneMonat = datum.monat == "00" || datum.monat == "0";
    const bool ohneJahr = datum.jahr == "0000";
    // An unknown year is accepted only if day and month are unknown too; "0" counts as unknown
    // here, and its spelling is judged by the tests below.
    if (ohneJahr && !(ohneMonat && ohneTag)) return Fehler::tagOderMonatOhneJahr;
    if (datum.tag == "0") return ohneMonat ? Fehler::tag0Statt00 : Fehler::tag0StattTagOder00;
    if (datum.monat == "0" && !ohneTag) return Fehler::monat0Unzulaessig;
    // The day can only be "00" at this point, because "0" and known days have returned above.
    if (datum.monat == "0") return ohneJahr ? Fehler::monat0Statt00 : Fehler::monat0StattMonatOder00;
    if (ohneMonat && !ohneTag) return Fehler::tagOhneMonat;
    return Fehler::keiner;
}

}  // namespace

std::string getDatumsTeilText(const DatumsString& datum, DatumsTeil teil) {
    // Needed because findeTeilIndex throws for a part that the pattern lacks, whereas the caller
    // here is to get an empty text.
    if (!teil.istImMuster(datum.getFormat())) return {};
    const std::optional<Abschnitt> abschnitt = findeAbschnitt(datum, teil);
    return abschnitt ? datum.getWert().substr(abschnitt->anfang, abschnitt->laenge) : std::string();
}

std::size_t findeTeilIndex(std::string_view muster, char trenner, DatumsTeil teil) {
    if (!teil.istImMuster(muster)) {
        throw std::runtime_error(concat("Illegales TeilbekanntesDatum ", muster, ", ", trenner));
    }
    const std::string_view davor = muster.substr(0, muster.find(teil.getBuchstabe()));
    return static_cast<std::size_t>(std::ranges::count(davor, trenner));
}

bool setzeDatumsTeil(DatumsString& datum, DatumsTeil teil, std::string_view text) {
    const std::optional<Abschnitt> abschnitt = findeAbschnitt(datum, teil);
    if (!abschnitt) return false;

    // Without separators, the other parts must keep their positions.
    const bool ueberschreiben = getTrenner(datum.getFormat()).empty();
    std::string wert = datum.getWert();
    // With separators, the whole old part gives way, so "5.3.2024" with day "01" becomes
    // "01.3.2024". Without them, the text should be exactly as long as the part, or it leaves a
    // rest or overwrites its neighbour.
    wert.replace(abschnitt->anfang, ueberschreiben ? text.size() : abschnitt->laenge, text);
    const bool geaendert = wert != datum.getWert();
    datum.setWert(std::move(wert));
    // False means either that the part was not found or that it already had this text.
    return geaendert;
}

bool istTeilUnbekannt(const DatumsString& datum, DatumsTeil teil) {
    return getDatumsTeilText(datum, teil) == teil.getPlatzhalter();
}

bool istJahrUnbekannt(const DatumsString& datum) {
    return istTeilUnbekannt(datum, DatumsTeil::jahr);
}

bool ergaenzeFallsUnbekannt(DatumsString& datum, DatumsTeil teil, std::string_view text) {
    return istTeilUnbekannt(datum, teil) && setzeDatumsTeil(datum, teil, text);
}

void ergaenzeTeilbekanntesDatum(DatumsString& datum, DatumsGrenze grenze) {
    // The month goes first, because the last day of the month depends on it. A known day is kept,
    // and an unknown year is not filled in.
    ergaenzeFallsUnbekannt(datum, DatumsTeil::monat, grenze.getMonatText());
    if (ergaenzeFallsUnbekannt(datum, DatumsTeil::tag, "01") && grenze == DatumsGrenze::ENDE) {
        setzeDatumsTeil(datum, DatumsTeil::tag, letzterTagDesMonats(datum));
    }
}

std::vector<DatumsTeil> ergaenzeUnbekannteTeile(DatumsString& datum) {
    std::vector<DatumsTeil> ersetzt;
    for (const DatumsTeil teil : {DatumsTeil::tag, DatumsTeil::monat, DatumsTeil::jahr}) {
        // 2000 is a leap year, so 29 February with an unknown year becomes a date that exists.
        // Only parts really replaced are listed, which keeps setzeTeileZurueck from wiping out a
        // known "01".
        if (ergaenzeFallsUnbekannt(datum, teil, teil == DatumsTeil::jahr ? "2000" : "01")) ersetzt.push_back(teil);
    }
    return ersetzt;
}

void setzeTeileZurueck(DatumsString& datum, const std::vector<DatumsTeil>& teile) {
    for (const DatumsTeil teil : teile) setzeDatumsTeil(datum, teil, teil.getPlatzhalter());
}

TeilbekanntFehler pruefeTeilbekanntheit(const DatumsString& datum, TeilBekanntArt art) {
    const Teiltexte texte{getDatumsTeilText(datum, DatumsTeil::tag), getDatumsTeilText(datum, DatumsTeil::monat),
                          getDatumsTeilText(datum, DatumsTeil::jahr)};
    switch (art) {
        case TeilBekanntArt::keine: return Fehler::keiner;
        case TeilBekanntArt::tag: return pruefeMitUnbekanntemTag(texte);
        case TeilBekanntArt::monat: return pruefeMitUnbekanntemMonat(texte);
        case TeilBekanntArt::jahr: return pruefeMitUnbekanntemJahr(texte);
    }
    // Reached only by a number cast to the enum that matches none of its cases.
    throw std::runtime_error(concat("Unbekannte Art der Teilbekanntheit: '", static_cast<int>(art)));
}

std::int64_t datumsSortierschluessel(const DatumsString& datum) {
    constexpr std::int64_t mikrosekundenJeTag = 86'400'000'000;
    constexpr std::int64_t ganzBekannt = 4;

    Kalenderdatum letzterTag = verteileDatumsteile(zerlegeNachMuster(datum.getWert(), datum.getFormat()));
    std::int64_t bekanntheit = ganzBekannt;
    const auto ergaenze = [&](DatumsTeil teil, int& zahl, int spaetestens) {
        // A part that the pattern does not contain counts as unknown as well.
        if (teil.istImMuster(datum.getFormat()) && !istTeilUnbekannt(datum, teil)) return;
        zahl = spaetestens;
        --bekanntheit;
    };
    ergaenze(DatumsTeil::jahr, letzterTag.jahr, 4000);
    ergaenze(DatumsTeil::monat, letzterTag.monat, 12);
    // Must follow year and month, whose final values decide the length of the month.
    ergaenze(DatumsTeil::tag, letzterTag.tag, tageImMonat(letzterTag.monat, letzterTag.jahr));

    const std::int64_t tagesanfang = alsTagesnummer(letzterTag) * mikrosekundenJeTag;
    // A full date sorts at the start of its day, a partial one just before the end of its last
    // possible day, and later the less is known. With only the day unknown, February 2024 lies
    // 3000 microseconds before 1 March; with the month unknown too, 2024 lies 2000 before the new
    // year.
    return bekanntheit == ganzBekannt ? tagesanfang : tagesanfang + mikrosekundenJeTag - 1000 * bekanntheit;
}

}  // namespace tabrelrules_30_0
