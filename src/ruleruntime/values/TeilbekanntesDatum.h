#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ruleruntime/values/DatumsString.h"

// A partially known date writes its unknown parts as zeros: 00.05.2016 is some day in May.

namespace tabrelrules_30_0 {

/// The largest part that may be unknown. The parts below an unknown one must be unknown too.
enum class TeilBekanntArt { keine = 0, tag = 1, monat = 2, jahr = 3 };

/// What is wrong with a partially known date. The numbers are the ids of the formal error texts.
enum class TeilbekanntFehler {
    keiner = 0,
    monat00StattMonat = 53,
    monat0StattMonat = 54,
    jahr0000StattJahr = 55,
    tagOhneMonat = 56,
    monat0Unzulaessig = 57,
    tagOderMonatOhneJahr = 58,
    monat0StattMonatOder00 = 59,
    tag0StattTagOder00 = 60,
    tag0Statt00 = 61,
    monat0Statt00 = 62,
};

/// Empty when the pattern or the value lacks the part.
std::string getDatumsTeilText(const DatumsString& datum, DatumsTeil teil);

/// Which of the pattern's separated pieces is the part. Throws std::runtime_error when none is.
std::size_t findeTeilIndex(std::string_view muster, char trenner, DatumsTeil teil);

/// Answers whether the value changed. A value too short to have the part stays as it is.
bool setzeDatumsTeil(DatumsString& datum, DatumsTeil teil, std::string_view text);

bool istTeilUnbekannt(const DatumsString& datum, DatumsTeil teil);
bool istJahrUnbekannt(const DatumsString& datum);

/// setzeDatumsTeil, for an unknown part only.
bool ergaenzeFallsUnbekannt(DatumsString& datum, DatumsTeil teil, std::string_view text);

/// Makes it the first or the last day that it could mean. An unknown year stays. Throws KalenderFehler.
void ergaenzeTeilbekanntesDatum(DatumsString& datum, DatumsGrenze grenze);

/// Fills the unknown parts from 1 January 2000, and answers which those were.
std::vector<DatumsTeil> ergaenzeUnbekannteTeile(DatumsString& datum);

/// Undoes ergaenzeUnbekannteTeile.
void setzeTeileZurueck(DatumsString& datum, const std::vector<DatumsTeil>& teile);

/// Throws std::runtime_error for a kind that is no enumerator.
TeilbekanntFehler pruefeTeilbekanntheit(const DatumsString& datum, TeilBekanntArt art);

/// Orders dates: a partially known one follows the last day that it could mean, and the vaguer of two comes later.
/// Throws KalenderFehler.
std::int64_t datumsSortierschluessel(const DatumsString& datum);

}  // namespace tabrelrules_30_0
