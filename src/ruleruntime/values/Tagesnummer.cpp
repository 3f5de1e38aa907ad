/*
 * Converts between calendar dates and consecutive day numbers with integer arithmetic alone.
 * kalenderFehler guards the way in: erzeugeTagesnummer answers a bad date with keinDatum,
 * alsTagesnummer with an exception, and both count through zaehleTage. zerlegeTagesnummer goes
 * back without any range check, so endeDesMonats relies on alsTagesnummer to reject numbers
 * outside the calendar.
 */
#include "ruleruntime/values/Tagesnummer.h"

#include "util/SimpleDate.h"

namespace tabrelrules_30_0 {
namespace {

constexpr int erstesJahr = 1400;
constexpr int letztesJahr = 10000;

/// Why the date does not exist; null when it does.
const char* kalenderFehler(const Kalenderdatum& datum) {
    if (datum.tag < 1 || datum.tag > 31) return "Der Tag liegt nicht im Bereich 1..31";
    if (datum.monat < 1 || datum.monat > 12) return "Der Monat liegt nicht im Bereich 1..12";
    if (datum.jahr < erstesJahr || datum.jahr > letztesJahr) return "Das Jahr liegt nicht im Bereich 1400..10000";
    // Comes last, so that a day or month out of range gets its own message first.
    if (!istTagGueltig(datum.tag, datum.monat, datum.jahr)) return "Den Tag gibt es in diesem Monat nicht";
    return nullptr;
}

/// Counts from 1 March 4801 BC, so that a leap day is the last day of its year.
Tagesnummer zaehleTage(const Kalenderdatum& datum) {
    const int vorMaerz = datum.monat < 3 ? 1 : 0;
    const int jahre = datum.jahr + 4800 - vorMaerz;
    // March is month 0 and February month 11 of the previous year. The term (153 * monate + 2) / 5
    // then gives the days before the month: 0, 31, 61 and so on. For 1 January 2000 the sum is 1 +
    // 306 + 2481635 + 1648 - 32045 = 2451545.
    const int monate = datum.monat + 12 * vorMaerz - 3;
    const int schalttage = jahre / 4 - jahre / 100 + jahre / 400;
    return static_cast<Tagesnummer>(datum.tag + (153 * monate + 2) / 5 + 365 * jahre + schalttage - 32045);
}

}  // namespace

bool istSchaltjahr(int jahr) {
    return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
}

int tageImMonat(int monat, int jahr) {
    constexpr int tage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (monat < 1 || monat > 12) return 0;
    return monat == 2 && istSchaltjahr(jahr) ? 29 : tage[monat - 1];
}

bool istTagGueltig(int tag, int monat, int jahr) {
    return tag >= 1 && tag <= tageImMonat(monat, jahr);
}

Tagesnummer erzeugeTagesnummer(int tag, int monat, int jahr) {
    // The fields run year, month, day, the reverse of the parameters.
    const Kalenderdatum datum{jahr, monat, tag};
    return kalenderFehler(datum) ? keinDatum : zaehleTage(datum);
}

Tagesnummer alsTagesnummer(const Kalenderdatum& datum) {
    if (const char* const fehler = kalenderFehler(datum)) throw KalenderFehler(fehler);
    return zaehleTage(datum);
}

// The inverse by Fliegel and Van Flandern.
Kalenderdatum zerlegeTagesnummer(Tagesnummer tagesnummer) {
    // Widened first, since adding to or multiplying a large 32-bit number, such as keinDatum,
    // would wrap.
    const std::int64_t tage = std::int64_t{tagesnummer} + 32044;
    const std::int64_t jahrhunderte = (4 * tage + 3) / 146097;
    const std::int64_t tagImJahrhundert = tage - 146097 * jahrhunderte / 4;
    const std::int64_t jahre = (4 * tagImJahrhundert + 3) / 1461;
    const std::int64_t tagImJahr = tagImJahrhundert - 1461 * jahre / 4;
    const std::int64_t monate = (5 * tagImJahr + 2) / 153;
    // Months 10 and 11 are January and February, for which monate / 10 adds the year back. 2451545
    // gives century 67, year 99, month 10 and day 306 of the year, hence 1 January 2000.
    return {.jahr = static_cast<int>(100 * jahrhunderte + jahre - 4800 + monate / 10),
            .monat = static_cast<int>(monate + 3 - 12 * (monate / 10)),
            .tag = static_cast<int>(tagImJahr - (153 * monate + 2) / 5 + 1)};
}

Tagesnummer endeDesMonats(Tagesnummer tagesnummer) {
    Kalenderdatum datum = zerlegeTagesnummer(tagesnummer);
    datum.tag = tageImMonat(datum.monat, datum.jahr);
    return alsTagesnummer(datum);
}

Tagesnummer heute() {
    const zorv::util::SimpleDate datum;
    return erzeugeTagesnummer(datum.getDay(), datum.getMonth(), datum.getYear());
}

int getAktuellesJahr() {
    return zerlegeTagesnummer(heute()).jahr;
}

int vierstelligesJahr(int zweistelligesJahr) {
    const int aktuell = getAktuellesJahr();
    // In 2024, 24 gives 2024 and 25 gives 1925, so the same input can change its meaning at the
    // turn of a year. The argument is not checked and should lie in 0 to 99.
    const int jahr = aktuell / 100 * 100 + zweistelligesJahr;
    return jahr > aktuell ? jahr - 100 : jahr;
}

}  // namespace tabrelrules_30_0
