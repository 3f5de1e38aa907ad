#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "ruleruntime/values/DarstellungsInformation.h"
#include "ruleruntime/values/DatumsDarstellung.h"

namespace tabrelrules_30_0 {

/// The checked display settings, constant once built. The date operations are those of DatumsDarstellung, except that
/// without any setting a conversion leaves its value unchanged and unread.
class Darstellungsoptionen {
public:
    /// Throws UngueltigeDarstellungsInformationException.
    /// \param standardDezimalTrenner that of the form's internal values
    Darstellungsoptionen(char standardDezimalTrenner, DarstellungsInformation information, int jahr);

    std::string nachAnzeige(std::string_view wert, std::string_view muster, bool teilbekannt) const;
    std::string nachIntern(std::string_view wert, std::string_view muster, bool teilbekannt) const;
    std::string bereichNachAnzeige(std::string_view wert, std::string_view muster, std::string_view trenner,
                                   Jahreswechsel jahreswechsel) const;
    std::string bereichNachIntern(std::string_view wert, std::string_view muster, std::string_view trenner,
                                  Jahreswechsel jahreswechsel) const;

    std::string getAnzeigeMuster(std::string_view muster) const { return datum_.getAnzeigeMuster(muster); }
    std::string getBereichsTrenner(std::string_view trenner) const { return datum_.getBereichsTrenner(trenner); }
    bool istTagMonatMitPunkt(std::string_view muster) const { return datum_.istTagMonatMitPunkt(muster); }
    int getDatumLaenge(std::string_view muster) const { return datum_.getDatumLaenge(muster); }
    int getDatumMusterLaenge(std::string_view muster) const { return datum_.getDatumMusterLaenge(muster); }
    int getDatumBereichLaenge(std::string_view muster, std::string_view trenner) const {
        return datum_.getDatumBereichLaenge(muster, trenner);
    }
    int getDatumBereichMusterLaenge(std::string_view muster, std::string_view trenner) const {
        return datum_.getDatumBereichMusterLaenge(muster, trenner);
    }

    bool getKonvertiereEnumerationen() const { return konvertiereEnumerationen_; }
    bool getKonvertiereSteuernummer() const { return konvertiereSteuernummer_; }

    bool istDezimalTrennerGesetzt() const { return dezimalTrennerGesetzt_; }
    char getDezimalTrenner() const { return dezimalTrenner_; }
    char getStandardDezimalTrenner() const { return standardDezimalTrenner_; }
    bool verwendetDezimalKomma() const { return dezimalTrenner_ != '.'; }

    /// "null" for a setting that is not given. The texts live as long as the options.
    std::string_view getWertWahr() const { return getWert(darstellung::WertWahr); }
    std::string_view getWertFalsch() const { return getWert(darstellung::WertFalsch); }
    std::string_view getWert(std::string_view schluessel) const { return information_.get(schluessel); }

    /// The regular expression of the decimal point (index 0) or the decimal comma (index 1).
    static std::string_view getDezimalTrennerMuster(std::size_t index) { return index == 0 ? "\\." : ","; }

private:
    bool istLeer() const { return information_.getEintraege().empty(); }

    DarstellungsInformation information_;
    DatumsDarstellung datum_;
    bool konvertiereSteuernummer_;
    bool konvertiereEnumerationen_;
    bool dezimalTrennerGesetzt_;
    char standardDezimalTrenner_;
    char dezimalTrenner_;
};

}  // namespace tabrelrules_30_0
