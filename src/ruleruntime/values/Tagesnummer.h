#pragma once

#include <cstdint>
#include <stdexcept>

namespace tabrelrules_30_0 {

/// A Gregorian date of the years 1400 to 10000 as its Julian Day Number: 1 January 2000 is 2451545.
using Tagesnummer = std::uint32_t;

/// Stands for "no date"; -2 when read as signed.
inline constexpr auto keinDatum = static_cast<Tagesnummer>(-2);

struct Kalenderdatum {
    int jahr;
    int monat;
    int tag;

    bool operator==(const Kalenderdatum&) const = default;
};

/// The calendar's range error: a day, month or year that does not exist.
class KalenderFehler : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

bool istSchaltjahr(int jahr);

/// 28 to 31; 0 for a month that does not exist.
int tageImMonat(int monat, int jahr);

bool istTagGueltig(int tag, int monat, int jahr);

/// keinDatum for a date that does not exist.
Tagesnummer erzeugeTagesnummer(int tag, int monat, int jahr);

/// Throws KalenderFehler for a date that does not exist.
Tagesnummer alsTagesnummer(const Kalenderdatum& datum);

Kalenderdatum zerlegeTagesnummer(Tagesnummer tagesnummer);

/// The last day of the date's month. Throws KalenderFehler for a day number outside the calendar.
Tagesnummer endeDesMonats(Tagesnummer tagesnummer);

/// Today on the local clock.
Tagesnummer heute();

int getAktuellesJahr();

/// The latest year, up to the current one, that ends in these two digits.
int vierstelligesJahr(int zweistelligesJahr);

}  // namespace tabrelrules_30_0
