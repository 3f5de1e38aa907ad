/*
 * Copies the properties of each visited field's data item into local variables. beginIteration
 * reads the configuration and fixes the mode for the fields that follow; until it has run, names
 * pass through unchanged. For each property beginField first settles the name with mapPropertyName
 * and then stores the value by its type. A property can drop out at either step with a log line,
 * and the loop goes on with the next one.
 */
#include "comp/zorvqel2/print/attendants/PropertyPublisherAttendant.h"

#include <any>

#include "comp/zorvqel2/print/StateLookup.h"
#include "util/Concat.h"
#include "util/Strings.h"

namespace zorv::print2 {
namespace {

using Item = DataItemSetZoRVData2;
using Mapping = PropertyPublisherAttendant::Mapping;

// The search runs from top to bottom and takes the first row whose property matches in full. The
// index row ends in a dot because the position is appended to it.
constexpr Mapping mappings[] = {
    {Item::PROPERTY_FELDKENNUNG, "feld.kennung"},
    {Item::PROPERTY_KENNZAHL, "feld.kennzahl"},
    {Item::PROPERTY_KENNZAHL_IGNORIERT, "feld.kennzahlIgnoriert"},
    {Item::PROPERTY_LFDNR_VORDRUCK, "feld.lfdnrvordruck"},
    {Item::PROPERTY_MZI, "feld.mzi"},
    {Item::PROPERTY_SACHBEREICH, "feld.sachbereich"},
    {Item::PROPERTY_SONDERDRUCK, "feld.sonderdruck"},
    {Item::PROPERTY_UNTERSACHBEREICH, "feld.untersachbereich"},
    {Item::PROPERTY_WERT, "feld.wert"},
    {Item::PROPERTY_WERTLAENGE, "feld.wert.laenge"},
    {Item::PROPERTY_FORMAT, "feld.format"},
    {Item::PROPERTY_ANZAHLNACHKOMMASTELLEN, "feld.anzahlNachkommastellen"},
    {Item::PROPERTY_INDEX, "feld.index."},
    {Item::PROPERTY_FELDFORMAT, "feld.feldformat.wird.nicht.exportiert"},
    {Item::PROPERTY_ERSTE_SEITE_FELD, "feld.ersteSeiteFeld.wird.nicht.exportiert"},
};

/// An index keeps the position that ends its name.
std::optional<std::string> mappedName(std::span<const Mapping> table, std::string_view property) {
    // Cutting an index property down to its prefix lets one row serve all positions: the prefix
    // followed by 3 finds "feld.index." and becomes "feld.index.3". Any other property is its own
    // key, so nothing is left to append.
    const std::string_view key = property.starts_with(Item::PROPERTY_INDEX) ? Item::PROPERTY_INDEX : property;
    for (const Mapping& mapping : table) {
        if (mapping.property == key) return util::concat(mapping.variable, property.substr(key.size()));
    }
    return std::nullopt;
}

/// False for a value of a type that no variable can hold.
bool publish(FormatStateVariables& locals, std::string_view variable, const std::any& value) {
    // The pointer form of any_cast gives null for another type instead of throwing. It matches the
    // exact type only, so a long or a char pointer is not converted but ends in the last branch.
    if (const auto* text = std::any_cast<std::string>(&value)) {
        locals.setStringVariable(variable, *text);
    } else if (const auto* number = std::any_cast<int>(&value)) {
        locals.setIntVariable(variable, *number);
    } else if (const auto* count = std::any_cast<unsigned>(&value)) {
        locals.setUnsignedVariable(variable, *count);
    } else {
        return false;
    }
    return true;
}

}  // namespace

void PropertyPublisherAttendant::beginIteration(FormatState&, const Group&) {
    ZORV_PRINT_TRACE("PropertyPublisherAttendant::beginIteration");
    // Upper-casing first lets "mapping" match as well. Any other text selects the mode that keeps
    // the names.
    const bool mapping = util::toUpper(textOf(getConfiguration(), "exportModus")) == "MAPPING";
    exportModus_ = mapping ? ExportModus::mapping : ExportModus::durchreichen;
    if (mapping) initMapping();
}

void PropertyPublisherAttendant::beginField(FormatState& state, const Field&, const DataField& field) {
    ZORV_PRINT_TRACE("PropertyPublisherAttendant::beginField");
    const auto* itemField = dynamic_cast<const DataItemDataField*>(&field);
    if (!itemField || !itemField->getDataItem()) {
        logKeinDataItem();
        return;
    }
    const VariablesPtr locals = state.getVariables(Scope::local);
    if (!locals) return;
    for (const auto properties = itemField->getDataItem()->createPropertyIterator(); properties->hasNext();) {
        const auto& [name, value] = properties->next();
        if (const std::optional<std::string> variable = mapPropertyName(name); !variable) {
            ZORV_LOG(error) << "Fehlende Information, worunter die Property [" << name
                            << "] veroeffentlicht werden soll - wird ignoriert";
        } else if (!publish(*locals, *variable, value)) {
            ZORV_LOG(warn) << "Property nicht exportiert: " << name;
        }
    }
}

void PropertyPublisherAttendant::initMapping() {
    ZORV_PRINT_TRACE("PropertyPublisherAttendant::initMapping");
    // The span only points at the constant table. While it is empty, mapping mode finds no name
    // for any property.
    mappings_ = mappings;
}

std::optional<std::string> PropertyPublisherAttendant::mapPropertyName(std::string_view property) const {
    switch (exportModus_) {
        case ExportModus::durchreichen: return std::string(property);
        case ExportModus::mapping: return mappedName(mappings_, property);
    }
    // Reached only with a number that is none of the enumerators, since both cases return.
    ZORV_LOG(error) << "Unbekannter Exportmodus: " << static_cast<int>(exportModus_);
    return std::nullopt;
}

}  // namespace zorv::print2
