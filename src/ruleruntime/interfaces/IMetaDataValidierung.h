#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ruleruntime/interfaces/IIdentifier.h"
#include "ruleruntime/interfaces/IMetaFeld.h"
#include "ruleruntime/values/Tagesnummer.h"

namespace tabrelrules_30_0 {

class IFormatDefinition;

/// Every number but aufsteigend sorts in descending order.
enum class SortOrder { aufsteigend = 0, absteigend = 1 };

/// A field by whose value the instances of its group are sorted.
struct SortierFeld {
    std::string name;  ///< relative to the group
    SortOrder richtung = SortOrder::aufsteigend;
};

/// The sort keys of each group path, the most significant first.
using SortInfo = std::map<std::string, std::vector<SortierFeld>, std::less<>>;

/// All that a run asks about one field, so that it looks the field up only once. Lives as long as the model.
struct FeldInfo {
    std::string eindeutigerName;
    std::string pfadName;
    /// The field's place in getFelder(): an index for tables that a run keeps per field.
    std::size_t position = 0;
    int interneFeldnummer = 0;
    /// The largest index at each position; as long as the field has indices.
    std::vector<long> maxIndices;
    /// The largest Usb number of the field's sheet, or ohneUsb.
    int maxUsb = ohneUsb;
    int maxZeile = 0;
    bool istIndexFeld = false;
    /// Neither is ever null.
    const IFormatDefinition* formatDefinition = nullptr;
    const IMetaFeld* metaFeld = nullptr;
};

/// The meta model as a validation run reads it. What it answers lives as long as the model.
///
/// A `name` is a field's unique name, never its path. An operation that needs a field or a container and finds none
/// throws std::invalid_argument; one that needs a property which the model lacks throws boost::bad_any_cast.
class IMetaDataValidierung {
public:
    virtual ~IMetaDataValidierung() = default;

    /// One entry for each of the 256 characters. Part of the set-up: all other operations only read.
    virtual void setErlaubteZeichen(std::vector<bool> erlaubteZeichen) = 0;
    /// Empty until they are set.
    virtual const std::vector<bool>& getErlaubteZeichen() const = 0;
    virtual const std::vector<std::string>& getUsbIndexFelderNamen() const = 0;
    /// 1 January of the form's year, never the clock.
    virtual Tagesnummer getAktuellesDatum() const = 0;
    virtual const std::string& getAnwendung() const = 0;
    virtual const std::string& getDatenart() const = 0;
    virtual bool istVZbasiert() const = 0;
    virtual const std::string& getVZ() const = 0;
    virtual const std::string& getAppVersion() const = 0;
    virtual const std::string& getVersion() const = 0;
    virtual char getDezimaltrenner() const = 0;
    /// The assessment year; 2000 for a data kind that is not based on one.
    virtual int getJahrFuerDatumsergaenzung() const = 0;

    /// The path of the field of that name, or else of the container of that path.
    virtual const std::string& getPfadName(std::string_view name) const = 0;
    virtual const std::string& getEindeutigerName(std::string_view pfadOderName) const = 0;
    virtual bool istFeldDefiniert(std::string_view pfadOderName) const = 0;
    virtual bool istContainerDefiniert(std::string_view pfad) const = 0;
    virtual const std::vector<long>& getMaxIndices(std::string_view name) const = 0;
    virtual int getInterneFeldnummer(std::string_view name) const = 0;
    /// Whether this is a source data kind, whose formal errors have texts of their own.
    virtual bool istGeskModus() const = 0;
    virtual const MetaFelder& getIndexFelder(std::string_view containerPfad) const = 0;
    /// False for the path of a container.
    virtual bool istIndexFeld(std::string_view name) const = 0;
    virtual bool hatIndexFelder() const = 0;
    /// Empty for an unknown rule.
    virtual const IdentifierMenge& getReferenzierteIdentifier(std::string_view regel) const = 0;
    /// ohneUsb for an unknown field, too.
    virtual int getMaxUSB(std::string_view name) const = 0;
    /// Null for an unknown field.
    virtual const IFormatDefinition* getFormatDefinition(std::string_view name) const = 0;
    /// 0 for an unknown field.
    virtual int getMaxZeile(std::string_view name) const = 0;
    virtual const SortInfo& getSortInfo() const = 0;

    /// By path when the text begins with "/", else by name: one hash look-up. Null for an unknown field.
    virtual const FeldInfo* findeFeld(std::string_view pfadOderName) const = 0;
    /// As findeFeld, for a field that must exist.
    virtual const FeldInfo& getFeld(std::string_view pfadOderName) const = 0;
    /// Null for an unknown number.
    virtual const FeldInfo* findeFeldNachNummer(int interneFeldnummer) const = 0;
    /// Every field, in the order of the tables.
    virtual const std::vector<const FeldInfo*>& getFelder() const = 0;
};

}  // namespace tabrelrules_30_0
