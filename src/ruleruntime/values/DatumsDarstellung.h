#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ruleruntime/values/DarstellungsInformation.h"
#include "ruleruntime/values/DatumsBereich.h"

namespace tabrelrules_30_0 {

/// Converts dates and date ranges between the internal form of a field and the form that the display settings ask for.
/// `muster` and `trenner` are always the field's internal pattern and range separator.
/// A conversion reads as parseDatum does, and so throws KalenderFehler for a date that does not exist.
class DatumsDarstellung {
public:
    /// Throws UngueltigeDarstellungsInformationException.
    /// \param jahr completes the dates that have only day and month
    DatumsDarstellung(const DarstellungsInformation& information, int jahr);

    /// The separator of a displayed range.
    std::string getBereichsTrenner(std::string_view trenner) const;
    std::string getAnzeigeMuster(std::string_view muster) const;

    /// Whether dates of this pattern are displayed with a closing point, as 15.05. is.
    bool istTagMonatMitPunkt(std::string_view muster) const;

    std::string nachAnzeige(std::string_view wert, std::string_view muster, bool teilbekannt, int jahr) const;
    std::string nachIntern(std::string_view wert, std::string_view muster, bool teilbekannt, int jahr) const;
    std::string nachAnzeige(std::string_view wert, std::string_view muster, bool teilbekannt) const;
    std::string nachIntern(std::string_view wert, std::string_view muster, bool teilbekannt) const;

    std::string bereichNachAnzeige(std::string_view wert, std::string_view muster, std::string_view trenner,
                                   Jahreswechsel jahreswechsel) const;
    std::string bereichNachIntern(std::string_view wert, std::string_view muster, std::string_view trenner,
                                  Jahreswechsel jahreswechsel) const;

    /// The length of the longest displayed text.
    int getDatumLaenge(std::string_view muster) const;
    int getDatumBereichLaenge(std::string_view muster, std::string_view trenner) const;

    /// The length of the display pattern.
    int getDatumMusterLaenge(std::string_view muster) const;
    int getDatumBereichMusterLaenge(std::string_view muster, std::string_view trenner) const;

private:
    /// How a range is written.
    struct Schreibweise {
        std::string_view muster;
        std::string_view trenner;
    };

    void pruefeTrenner() const;
    std::string wandleBereich(std::string_view wert, Schreibweise quelle, Schreibweise ziel,
                              Jahreswechsel jahreswechsel) const;

    std::string datumTrenner_;
    std::string datumBereichTrenner_;
    std::vector<DatumsTeil> reihenfolge_;
    bool nullenOptional_;
    int jahr_;
};

}  // namespace tabrelrules_30_0
