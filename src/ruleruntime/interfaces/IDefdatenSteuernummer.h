#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tabrelrules_30_0 {

/// How one federal state writes its tax numbers:
/// prefix, office, separator 1, district, separator 2, distinguishing part, separator 3, check digit.
class IFormatierung {
public:
    virtual ~IFormatierung() = default;

    virtual int getStellenBezirk() const = 0;
    /// How many of the last digits of the four-digit office number are shown.
    virtual int getStellenFinanzamt() const = 0;
    /// A further number of the host's record, which the runtime does not read.
    virtual int getZahl3() const = 0;
    virtual int getStellenUnterscheidung() const = 0;
    virtual const std::string& getPraefix() const = 0;
    virtual const std::string& getTrenner1() const = 0;
    virtual const std::string& getTrenner2() const = 0;
    virtual const std::string& getTrenner3() const = 0;
};

/// The check-digit method of a tax number. A list that the method uses has 12 entries.
class IPruefziffernverfahrenDefinition {
public:
    virtual ~IPruefziffernverfahrenDefinition() = default;

    virtual const std::string& getName() const = 0;
    virtual const std::vector<int>& getFaktoren() const = 0;
    virtual const std::vector<int>& getSummanden() const = 0;
};

class IFinanzamtAdresse {
public:
    virtual ~IFinanzamtAdresse() = default;

    virtual const std::string& getAdresse1() const = 0;
    virtual const std::string& getAdresse2() const = 0;
    virtual const std::string& getAdresse3() const = 0;
    /// The first part of the office's name.
    virtual const std::string& getName() const = 0;
};

/// The tax-number master data. `land` is the state key, the two digits that open a 13-digit tax number;
/// `finanzamt` is the office number, its first four.
///
/// A reference that an operation returns is valid only until the next call of that operation,
/// so one object serves one thread.
class IDefdatenSteuernummer {
public:
    /// The first text of an entry is a Negativmuster, a regular expression of numbers that are refused.
    using Bereiche = std::vector<std::pair<std::string, std::string>>;

    virtual ~IDefdatenSteuernummer() = default;

    virtual const IFormatierung& getFormatierung(int land) const = 0;
    virtual bool istGueltigeBundesfinanzamtsnummer(int finanzamt) const = 0;
    /// `finanzamt` is -1 for a Bundessteuernummer, which belongs to no office.
    virtual const IPruefziffernverfahrenDefinition& getPruefziffernverfahren(int land, int finanzamt,
                                                                             int bezirk) const = 0;
    virtual const IFinanzamtAdresse& getFinanzamtAdresse(int finanzamt) const = 0;
    virtual std::string getLandKennung(int land) const = 0;
    virtual const Bereiche& getBereiche(int land) const = 0;
    virtual bool istGueltigesLaenderkuerzel(std::string_view kuerzel) const = 0;
};

}  // namespace tabrelrules_30_0
