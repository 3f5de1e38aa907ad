#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "zorvapi/Api.h"

namespace zorv {

/// The record of one tax office. The plug-in implements it, the host fills it.
/// What the two flags and the numbered texts hold is the host's business.
class ZORV_API IFinanzamtsdaten {
public:
    virtual ~IFinanzamtsdaten() = default;

    virtual const std::string& getFinanzamtsnummer() const = 0;
    virtual void setFinanzamtsnummer(std::string_view text) = 0;
    virtual bool getKennzeichen1() const = 0;
    virtual void setKennzeichen1(bool kennzeichen) = 0;
    virtual bool getKennzeichen2() const = 0;
    virtual void setKennzeichen2(bool kennzeichen) = 0;
    virtual const std::string& getName1() const = 0;
    virtual void setName1(std::string_view text) = 0;
    virtual const std::string& getName2() const = 0;
    virtual void setName2(std::string_view text) = 0;
    virtual const std::string& getAdresse1() const = 0;
    virtual void setAdresse1(std::string_view text) = 0;
    virtual const std::string& getAdresse2() const = 0;
    virtual void setAdresse2(std::string_view text) = 0;
    virtual const std::string& getAdresse3() const = 0;
    virtual void setAdresse3(std::string_view text) = 0;

    virtual const std::string& getAngabe01() const = 0;
    virtual void setAngabe01(std::string_view text) = 0;
    virtual const std::string& getAngabe02() const = 0;
    virtual void setAngabe02(std::string_view text) = 0;
    virtual const std::string& getAngabe03() const = 0;
    virtual void setAngabe03(std::string_view text) = 0;
    virtual const std::string& getAngabe04() const = 0;
    virtual void setAngabe04(std::string_view text) = 0;
    virtual const std::string& getAngabe05() const = 0;
    virtual void setAngabe05(std::string_view text) = 0;
    virtual const std::string& getAngabe06() const = 0;
    virtual void setAngabe06(std::string_view text) = 0;
    virtual const std::string& getAngabe07() const = 0;
    virtual void setAngabe07(std::string_view text) = 0;
    virtual const std::string& getAngabe08() const = 0;
    virtual void setAngabe08(std::string_view text) = 0;
    virtual const std::string& getAngabe09() const = 0;
    virtual void setAngabe09(std::string_view text) = 0;
    virtual const std::string& getAngabe10() const = 0;
    virtual void setAngabe10(std::string_view text) = 0;
    virtual const std::string& getAngabe11() const = 0;
    virtual void setAngabe11(std::string_view text) = 0;
    virtual const std::string& getAngabe12() const = 0;
    virtual void setAngabe12(std::string_view text) = 0;
    virtual const std::string& getAngabe13() const = 0;
    virtual void setAngabe13(std::string_view text) = 0;
    virtual const std::string& getAngabe14() const = 0;
    virtual void setAngabe14(std::string_view text) = 0;
    virtual const std::string& getAngabe15() const = 0;
    virtual void setAngabe15(std::string_view text) = 0;
    virtual const std::string& getAngabe16() const = 0;
    virtual void setAngabe16(std::string_view text) = 0;
    virtual const std::string& getAngabe17() const = 0;
    virtual void setAngabe17(std::string_view text) = 0;
    virtual const std::string& getAngabe18() const = 0;
    virtual void setAngabe18(std::string_view text) = 0;
    virtual const std::string& getAngabe19() const = 0;
    virtual void setAngabe19(std::string_view text) = 0;
    virtual const std::string& getAngabe20() const = 0;
    virtual void setAngabe20(std::string_view text) = 0;
    virtual const std::string& getAngabe21() const = 0;
    virtual void setAngabe21(std::string_view text) = 0;
    virtual const std::string& getAngabe22() const = 0;
    virtual void setAngabe22(std::string_view text) = 0;
    virtual const std::string& getAngabe23() const = 0;
    virtual void setAngabe23(std::string_view text) = 0;
    virtual const std::string& getAngabe24() const = 0;
    virtual void setAngabe24(std::string_view text) = 0;
    virtual const std::string& getAngabe25() const = 0;
    virtual void setAngabe25(std::string_view text) = 0;
};

/// How a state displays its tax numbers:
/// prefix, office digits, separator 1, district, separator 2, distinguishing part, separator 3, check digit.
class ZORV_API IHostFormatierung {
public:
    virtual ~IHostFormatierung() = default;

    virtual int getStellenBezirk() const = 0;
    virtual int getStellenFinanzamt() const = 0;
    /// Passed on, but read by no check.
    virtual int getZahl3() const = 0;
    virtual int getStellenUnterscheidung() const = 0;
    virtual std::string getPraefix() const = 0;
    virtual std::string getTrenner1() const = 0;
    virtual std::string getTrenner2() const = 0;
    virtual std::string getTrenner3() const = 0;
};

/// The method that gives a tax number its check digit.
class ZORV_API IHostPruefziffernverfahren {
public:
    virtual ~IHostPruefziffernverfahren() = default;

    virtual std::string getName() const = 0;
    virtual std::vector<int> getFaktoren() const = 0;
    virtual std::vector<int> getSummanden() const = 0;
};

/// The host's master data. A state (Land) is named by the two digits that open its tax and office numbers.
class ZORV_API IHostStammdaten {
public:
    virtual ~IHostStammdaten() = default;

    /// Answers ok and fills the record when the office is known. No options are defined: pass 0.
    virtual ReturnCode getFinanzamtsdaten(std::string_view finanzamtsnummer, IFinanzamtsdaten& daten,
                                          int optionen) const = 0;
    virtual bool istGueltigeFinanzamtsnummer(int finanzamtsnummer) const = 0;
    /// The recipient of the declarations for that state.
    virtual std::string getLandEmpfaenger(int land) const = 0;
    /// Never null, also for an unknown state.
    virtual std::unique_ptr<IHostFormatierung> getFormatierung(int land) const = 0;
    /// Never null, also for an unknown state.
    virtual std::unique_ptr<IHostPruefziffernverfahren> getPruefziffernverfahren(int land, int finanzamtsnummer,
                                                                                 int bezirk) const = 0;
    /// The first text of each pair is a regular expression for tax numbers that the state does not issue.
    virtual std::vector<std::pair<std::string, std::string>> getBereiche(int land) const = 0;
    virtual bool istGueltigesLaenderkuerzel(std::string_view kuerzel) const = 0;
    /// The texts that a TeleNummer must not contain.
    virtual const std::set<std::string>& getTelenummerAusschluesse() const = 0;
    /// Answers ok and sets the display form that the state uses for a tax number of 13 digits.
    virtual ReturnCode konvertiereSteuernummer(std::string_view steuernummer, std::string& anzeige) const = 0;
};

}  // namespace zorv
