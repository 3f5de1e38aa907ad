#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ruleruntime/values/DatumsMuster.h"
#include "ruleruntime/values/Tagesnummer.h"

namespace tabrelrules_30_0 {

/// The end of its period at which a date with missing parts is completed.
class DatumsGrenze {
public:
    static const DatumsGrenze ANFANG;
    static const DatumsGrenze ENDE;

    static DatumsGrenze getDatumsGrenze(bool anfang) { return anfang ? ANFANG : ENDE; }

    int getWert() const { return wert_; }
    std::string_view getMonatText() const { return *this == ANFANG ? "01" : "12"; }

    bool operator==(const DatumsGrenze&) const = default;

private:
    constexpr explicit DatumsGrenze(int wert) : wert_(wert) {}

    int wert_;
};

inline constexpr DatumsGrenze DatumsGrenze::ANFANG(0);
inline constexpr DatumsGrenze DatumsGrenze::ENDE(1);

/// A date as written, with its pattern. Completing it extends both.
class DatumsString {
public:
    DatumsString(std::string_view wert, std::string_view format) : wert_(wert), format_(format) {}

    const std::string& getWert() const { return wert_; }
    const std::string& getFormat() const { return format_; }
    void setWert(std::string wert) { wert_ = std::move(wert); }

    /// Appends the year unless the pattern has one. Answers whether it had.
    bool ergaenzeJahr(int jahr);

    /// Puts a missing month and a missing day in front. Throws KalenderFehler when the month's end is not to be had.
    void ergaenzeMonatUndTag(DatumsGrenze grenze);

    /// When only one of value and pattern ends with the separator, appends it to the other.
    void gleicheTrennerAn();

    bool operator==(const DatumsString&) const = default;

private:
    std::string wert_;
    std::string format_;
};

/// The numbers of a date text, each with its pattern letter.
using Datumsteile = std::vector<std::pair<char, int>>;

/// Empty when the value does not have the shape of the pattern.
Datumsteile zerlegeNachMuster(std::string_view wert, std::string_view muster);

/// 1 January 1970, overwritten with the given parts.
Kalenderdatum verteileDatumsteile(const Datumsteile& teile);

/// Whether the parts make a date of the years 1400 to 9999.
bool sindDatumsteileGueltig(const Datumsteile& teile);

bool istNachMusterLesbar(const DatumsString& datum);

/// Lenient: missing parts, and all of an unreadable text, are those of 1 January 1970. Throws KalenderFehler.
Tagesnummer parseDatum(const DatumsString& datum);

/// Throws std::runtime_error for an unreadable text and for a date that does not exist.
Tagesnummer parseDatumStreng(const DatumsString& datum);

/// parseDatum after ergaenzeJahr; keinDatum for a date that does not exist.
Tagesnummer parseDatumMitJahr(DatumsString datum, int jahr);

/// As parseDatumMitJahr, also completing month and day, which may throw KalenderFehler.
Tagesnummer parseDatumMitReferenz(DatumsString datum, DatumsGrenze grenze, int jahr);

/// Whether the digits at the positions of "dd", "MM" and "yyyy" or "yy" make a date. Separators are not looked at.
bool istGueltigesDatum(std::string_view wert, std::string_view muster);

/// Day and month always get two digits.
std::string formatiereDatum(Tagesnummer tagesnummer, std::string_view muster);

/// "28" to "31". Throws KalenderFehler.
std::string letzterTagDesMonats(const DatumsString& datum);

}  // namespace tabrelrules_30_0
