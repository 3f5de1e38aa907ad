#pragma once

#include <string_view>
#include <utility>

#include "ruleruntime/values/DatumsString.h"

namespace tabrelrules_30_0 {

/// How a range without years is read when it ends before it begins, as 15.12.-15.01. does.
enum class Jahreswechsel {
    keiner = 0,           ///< both ends lie in the given year
    endeImFolgejahr = 1,  ///< it begins in the given year
    anfangImVorjahr = 2,  ///< it ends in the given year
};

/// The two ends, pointing into the value: its halves for an empty separator, all of it twice when that is not found.
std::pair<std::string_view, std::string_view> teileBereich(std::string_view wert, std::string_view trenner);

/// Gives an end of a range the year, if its pattern has only day and month.
/// \param angleichen whether a closing separator may be missing; see DatumsString::gleicheTrennerAn
void ergaenzeBereichsdatum(DatumsString& datum, std::string_view muster, bool angleichen, int jahr);

/// Whether wrapping is allowed, both ends are dates, and the second lies before the first.
bool istBereichUeberJahreswechsel(std::string_view von, std::string_view bis, std::string_view muster, bool angleichen,
                                  Jahreswechsel jahreswechsel);

/// The years of the two ends.
std::pair<int, int> ergaenzeBereichsjahre(std::string_view muster, std::string_view von, std::string_view bis,
                                          Jahreswechsel jahreswechsel, int jahr, bool angleichen);

/// The two ends, each completed with its year.
std::pair<DatumsString, DatumsString> zerlegeDatumBereich(std::string_view wert, std::string_view trenner,
                                                          std::string_view muster, bool angleichen, int jahr,
                                                          Jahreswechsel jahreswechsel);

}  // namespace tabrelrules_30_0
