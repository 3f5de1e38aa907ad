#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ruleruntime/interfaces/IMetaEntity.h"
#include "ruleruntime/interfaces/IMetaFeld.h"

namespace tabrelrules_30_0 {

class IMetaDataValidierung;

/// A rule that the tables describe. Its answers:
///
///     text               Name, PfadName, Fehlercode, Fehlertext, Regelart
///     const IMetaFeld*   Fehlerfeld (may be null)
///     IdentifierMenge    ReferenzierteFeldIdentifierIntern
///     FelderNachVordruck RefFelder (one entry, under the empty text)
class IMetaRegel : public IMetaEntity {
public:
    /// As getWert; no key of a rule takes parameters.
    virtual boost::any getWertParams(std::string_view schluessel, const MetaParameter& parameter) const = 0;
};

/// A sheet, or a group of fields on one. Its answers:
///
///     text                Name, PfadName
///     long                MaxIndex, MaxUSB (both may be empty)
///     const IMetaFeld*    USBIndexFeld (may be null)
///     const MetaFelder*   IndexFields
///     MetaFelder          FelderListe
///     MetaRegeln          RegelListe
///     MetaContainerListe  ContainerListe
class IMetaContainer : public IMetaEntity {};

using MetaRegeln = std::vector<const IMetaRegel*>;
using MetaContainerListe = std::vector<const IMetaContainer*>;
using FelderNachName = std::map<std::string, const IMetaFeld*, std::less<>>;
using FelderNachVordruck = std::map<std::string, MetaFelder, std::less<>>;

/// The meta model of one data kind in one assessment period. It owns its fields, containers and rules. Its answers:
///
///     text                      Datenart, LangName, Anwendung, Version, BranchUrsprung, KTVersion, KTServletname,
///                               KTHostname; VZ, AppVersion (both may be empty)
///     bool                      VZbasiert, Feldnamen_Eindeutig, Teilgenerierung, MitOberflaeche, Jahressteuer,
///                               IndexFields
///     char                      Dezimaltrenner
///     long                      MaxAnzahlUSB (may be empty)
///     boost::gregorian::date    VZFuerDatumsErgaenzung
///     FelderNachName            Felder
///     MetaContainerListe        ContainerListe (the sheets)
///     std::set<std::string>     ApplikationsBedingungen
///     std::vector<std::string>  UsbIndexFelderNamen
///     SortInfo                  SortInfo
class IMetaDatenartVZApp : public IMetaEntity {
public:
    /// As getWert, but for these keys, which take one text and answer a null pointer when nothing matches:
    ///
    ///     MetaFeld                   a path or a name; const IMetaFeld*
    ///     MetaFeldEindeutig, Felder  a name; const IMetaFeld*
    ///     MetaContainer              a path; const IMetaContainer*
    ///     MetaRegel                  a path or a name; const IMetaRegel*
    ///
    /// and for those that sort, compute mandatory fields or map data, which MetaDatenartVZApp describes.
    virtual boost::any getWertParams(std::string_view schluessel, const MetaParameter& parameter) const = 0;

    virtual bool reservierteAbfrage() const { return false; }

    /// The typed view of this model, which lives as long as the model.
    virtual const IMetaDataValidierung& getValidierung() const = 0;
};

}  // namespace tabrelrules_30_0
