#pragma once

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "zorvapi/Stammdaten.h"

namespace zorv::host {

/// How a state displays the 13 digits of a tax number: 4 of the office, a 0, district, serial number, check digit.
struct TaxNumberFormat {
    std::string prefix;
    /// How many of the office's digits are shown, counted from its end.
    int officeDigits = 4;
    int districtDigits = 3;
    int serialDigits = 4;
    /// After the office, the district and the serial number.
    std::array<std::string, 3> separators;
};

struct CheckDigitMethod {
    std::string name;
    std::vector<int> factors;
    std::vector<int> summands;
};

struct State {
    std::string recipient;
    /// Regular expressions for tax numbers that the state does not issue.
    std::vector<std::string> refusedPatterns;
    TaxNumberFormat format;
    CheckDigitMethod checkDigit;
};

struct Office {
    std::array<std::string, 2> name;
    std::array<std::string, 3> address;
};

/// The stand-in's master data, in ISO-8859-15. Any number of threads may read them at once.
class ZORV_API MasterData : public IHostStammdaten {
public:
    ReturnCode getFinanzamtsdaten(std::string_view finanzamtsnummer, IFinanzamtsdaten& daten,
                                  int optionen) const override;
    bool istGueltigeFinanzamtsnummer(int finanzamtsnummer) const override { return offices.contains(finanzamtsnummer); }
    std::string getLandEmpfaenger(int land) const override { return state(land).recipient; }
    std::unique_ptr<IHostFormatierung> getFormatierung(int land) const override;
    /// A state has one method for all its offices and districts.
    std::unique_ptr<IHostPruefziffernverfahren> getPruefziffernverfahren(int land, int finanzamtsnummer,
                                                                         int bezirk) const override;
    std::vector<std::pair<std::string, std::string>> getBereiche(int land) const override;
    bool istGueltigesLaenderkuerzel(std::string_view kuerzel) const override { return countries.contains(kuerzel); }
    const std::set<std::string>& getTelenummerAusschluesse() const override { return excludedTeleNumbers; }
    ReturnCode konvertiereSteuernummer(std::string_view steuernummer, std::string& anzeige) const override;

    std::map<int, State> states;
    std::map<int, Office> offices;
    std::set<std::string, std::less<>> countries;
    std::set<std::string> excludedTeleNumbers;

private:
    /// An unknown state has no recipient and no check-digit method.
    const State& state(int key) const;
};

}  // namespace zorv::host
