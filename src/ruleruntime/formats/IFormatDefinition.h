#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <boost/any.hpp>

#include "ruleruntime/formats/FeldPruefKontext.h"
#include "ruleruntime/formats/FormatSatz.h"

namespace tabrelrules_30_0 {

class DarstellungsInformation;
class IMetaDataValidierung;

/// The class of a format definition. Enumerations are texts; the parameter Feldtyp tells them apart.
enum class Feldtyp { zahl = 0, string = 1, datum = 2, datumBereich = 3, ja = 4, jaNein = 5, vordefiniert = 6 };

/// The formal type of one field. Constant once built, so any number of runs may use it at once.
class IFormatDefinition {
public:
    virtual ~IFormatDefinition() = default;

    /// Checks the context's value and reports the first thing wrong with it.
    virtual Pruefergebnis pruefe(const FeldPruefKontext& kontext, const IMetaDataValidierung& meta) const = 0;

    /// The value of a format key of the meta model; empty for a key that the format does not know.
    /// It holds an int, a bool, a std::string, or for enumerations a list of texts or the category map.
    virtual const boost::any& getParameter(std::string_view key) const = 0;

    /// Zero as the display settings write it; empty for all formats but numbers.
    virtual std::string getNullWert(const IMetaDataValidierung& meta, const DarstellungsInformation& info) const = 0;

    virtual Feldtyp getFeldtyp() const = 0;

    /// From the internal form to the display form, or back. `stammdaten` may be null unless a tax number is converted.
    virtual std::string konvertiere(std::string_view wert, const Darstellungsoptionen& optionen, bool zurDarstellung,
                                    const IDefdatenSteuernummer* stammdaten) const = 0;

    /// -1, 0 or 1 as `a` orders before, with or after `b`. Both are in the internal form.
    virtual int vergleiche(std::string_view a, std::string_view b) const = 0;
};

/// Throws for a record whose pattern is no regular expression or whose category values are too few.
std::unique_ptr<IFormatDefinition> erzeugeFormatDefinition(const FormatSatz& satz);

}  // namespace tabrelrules_30_0
