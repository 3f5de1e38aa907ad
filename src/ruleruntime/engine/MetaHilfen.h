#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "ruleruntime/interfaces/IMetaDataValidierung.h"
#include "ruleruntime/interfaces/IMetaDatenartVZApp.h"
#include "ruleruntime/interfaces/IdentifierImpl.h"

// Questions to the meta data that several corners of the runtime ask. They pass on its errors for unknown fields.

namespace tabrelrules_30_0 {

/// The same position under the field's unique name.
IdentifierImpl mitEindeutigemNamen(const IIdentifier& identifier, const IMetaDataValidierung& meta);

std::size_t getAnzahlIndices(const IMetaDataValidierung& meta, std::string_view name);
/// Throws std::out_of_range for a position that the field does not have.
int getMaxIndex(const IMetaDataValidierung& meta, std::string_view name, std::size_t position);
/// ohneUsb on a sheet without Untersachbereiche.
int getMaxUsb(const IMetaDataValidierung& meta, std::string_view pfadOderName);
std::string getEindeutigerName(const IMetaDataValidierung& meta, std::string_view pfadOderName);
bool istFeldBekannt(const IMetaDataValidierung& meta, std::string_view pfadOderName);
bool istZahlenfeld(const IMetaDataValidierung& meta, std::string_view name);
bool istNutzdatenFeld(const IMetaEntity& feld);

/// The assessment year, or the application's version for a data kind that is not based on one.
std::string getVeranlagungsJahrText(const IMetaDataValidierung& meta);
bool hatUsbIndexFelder(const IMetaDataValidierung& meta);

[[noreturn]] void werfeValidatorException(const IMetaDataValidierung& meta, const std::string& meldung);

/// Checks values that are handed in from outside. Throws std::runtime_error for the first that is blank, names no
/// field, has the wrong number of indices or does not fit the field's format.
void pruefeEingabewerte(const std::map<IdentifierImpl, std::string>& werte, const IMetaDatenartVZApp& modell);

}  // namespace tabrelrules_30_0
