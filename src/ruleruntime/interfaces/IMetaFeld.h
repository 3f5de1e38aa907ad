#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ruleruntime/interfaces/IMetaEntity.h"

namespace tabrelrules_30_0 {

class DarstellungsInformation;
class IDefdatenSteuernummer;

/// A Kennzahl or a Sachbereich for each pair of sheet number and row.
using PositionsTexte = std::map<std::pair<unsigned long, unsigned long>, std::string>;

/// Texts by name: the options of a field, the category values of an enumeration value.
using TextNachName = std::map<std::string, std::string, std::less<>>;

/// The answer for EnumerationCategoryValues: the categories of each enumeration value.
using KategorienNachWert = std::map<std::string, TextNachName, std::less<>>;

/// What Validierung answers in place of true when it could not check the value.
struct ValidType {
    enum class Value { ungeprueft = 0 };
};

/// A field of a form. Its answers:
///
///     text               Name, UniqueName, PfadName, FormatKennzeichen, EingefuegtKennzeichen, Sonderdruck,
///                        VordruckZeilennummer, DruckText, OberflaechenText
///     bool               Pflichtfeld, VordruckPflichtfeld, ErsteSeiteFeld, GlobalesFeld, NutzdatenFeld
///     char               DezimalTrenner
///     int                Validierung (the internal field number), MinLaenge, MaxLaenge
///     long               MaxZeile
///     std::vector<long>  MaxIndices
///     PositionsTexte     KZ, SB
///
/// and the parameters of its format definition, such as Feldtyp.
class IMetaFeld : public IMetaEntity {
public:
    /// The Kennzahl of a position; empty when it has none.
    virtual const std::string& getKZ(unsigned blatt, unsigned zeile) const = 0;

    /// As getWert, but for these keys:
    ///
    ///     Validierung           (text, optional const IDefdatenSteuernummer*) answers true, or ValidType::Value
    ///                           when the check needs the master data; std::runtime_error for an invalid value
    ///     WertTransformation    (text, const IMetaFeld* target, text kind, text constant, bool) answers the text
    ///                           for the target field; std::runtime_error when there is no valid one
    ///     WertZuordnung         (text) answers the field's options, a TextNachName
    ///     MinLaenge, MaxLaenge  (optional DarstellungsInformation) answer the length of the display form
    virtual boost::any getWertParams(std::string_view schluessel, const MetaParameter& parameter) const = 0;

    /// The Sachbereich of a position; empty when it has none.
    virtual const std::string& getSB(unsigned blatt, unsigned zeile) const = 0;

    /// Turns the internal form of a value into its display form, or back. Both pointers may be null.
    /// Throws FormalUngueltigException for an invalid value.
    virtual std::string konvertiere(std::string_view wert, const DarstellungsInformation* info, bool zurDarstellung,
                                    const IDefdatenSteuernummer* stammdaten) const = 0;
};

using MetaFelder = std::vector<const IMetaFeld*>;

}  // namespace tabrelrules_30_0
