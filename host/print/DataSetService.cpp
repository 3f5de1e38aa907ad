#include "print/DataSetService.h"

#include <memory>

#include "util/Concat.h"

namespace zorv::host::print {
namespace {

using print2::AbstractDataItem;
using print2::DataField;

AbstractDataItem::Properties propertiesOf(const DataField::Content& field, const IPrintIdentifier& key,
                                          const IPrintDaten& daten) {
    using Item = print2::DataItemSetZoRVData2;
    AbstractDataItem::Properties properties;
    const auto add = [&properties](std::string_view name, const auto& value) {
        properties.push_back({std::string(name), value});
    };
    add(Item::PROPERTY_FELDKENNUNG, field.kennung);
    add(Item::PROPERTY_WERT, field.wert);
    add(Item::PROPERTY_WERTLAENGE, static_cast<unsigned>(field.wert.size()));
    add(Item::PROPERTY_LFDNR_VORDRUCK, key.getIndizes().front());
    if (!field.kennzahl.empty()) add(Item::PROPERTY_KENNZAHL, field.kennzahl);
    if (!field.sachbereich.empty()) add(Item::PROPERTY_SACHBEREICH, field.sachbereich);
    if (field.mzi) add(Item::PROPERTY_MZI, *field.mzi);
    if (key.getLfdNr() != IPrintIdentifier::keinUsb) add(Item::PROPERTY_UNTERSACHBEREICH, key.getLfdNr());
    add(Item::PROPERTY_FELDFORMAT, field.formatName);
    add(Item::PROPERTY_FORMAT, field.datumsformat);
    add(Item::PROPERTY_ANZAHLNACHKOMMASTELLEN, field.nachkommastellen);
    add(Item::PROPERTY_SONDERDRUCK, daten.getSonderdruck(key));
    add(Item::PROPERTY_ERSTE_SEITE_FELD, daten.getErsteSeiteFeld(key) ? 1 : 0);
    int position = 0;
    for (const int index : key.getIndizes()) add(util::concat(Item::PROPERTY_INDEX, ++position), index);
    return properties;
}

}  // namespace

DataSetService::FieldPtr DataSetService::findDataField(std::string_view id) const {
    std::string path(id);
    if (!id.starts_with('/') && !daten_.konvertiereFeldname(id, path)) return nullptr;
    std::shared_ptr<IPrintDatenIterator> value;
    return daten_.findeWert(path, value) ? makeField(value->getIdentifier(), value->getWert(), false) : nullptr;
}

DataSetService::FieldPtr DataSetService::makeField(const IPrintIdentifier& key, const std::string& value,
                                                   bool inMultiRowGroup) const {
    // A predefined type is named by its Feldtyp, and numbers and dates share the property Format.
    const std::string type = daten_.getFeldtyp(key);
    const std::string format = daten_.getFormat(key);
    DataField::Content content = {
        .kennung = key.getPfad(),
        .wert = value,
        .kennzahl = daten_.getKennzahl(key),
        .sachbereich = daten_.getSachbereich(key),
        .mzi = inMultiRowGroup ? std::optional(key.getIndizes().back()) : std::nullopt,
        .formatName = type,
        .zahlenformat = format,
        .nachkommastellen = daten_.getNachkommastellen(key),
        .datumsformat = format,
        .vordefinierterTyp = type,
    };
    auto item = print2::makeObject<AbstractDataItem>(key.getPfad(), propertiesOf(content, key, daten_));
    return print2::makeObject<print2::DataItemDataField>(std::move(content), std::move(item),
                                                         key.getLfdNr() != IPrintIdentifier::keinUsb);
}

}  // namespace zorv::host::print
