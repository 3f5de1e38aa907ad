#pragma once

#include <any>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "zorvapi/Nutzdaten.h"
#include "zorvapi/print/BaseObject.h"

namespace zorv::print2 {

/// The names of the properties that the engine gives a data item.
struct DataItemSetZoRVData2 {
    static constexpr std::string_view PROPERTY_FELDKENNUNG = "Feldkennung";
    static constexpr std::string_view PROPERTY_KENNZAHL = "Kennzahl";
    static constexpr std::string_view PROPERTY_KENNZAHL_IGNORIERT = "KennzahlIgnoriert";
    static constexpr std::string_view PROPERTY_LFDNR_VORDRUCK = "LfdNrVordruck";
    static constexpr std::string_view PROPERTY_MZI = "Mzi";
    static constexpr std::string_view PROPERTY_SACHBEREICH = "Sachbereich";
    static constexpr std::string_view PROPERTY_SONDERDRUCK = "Sonderdruck";
    static constexpr std::string_view PROPERTY_UNTERSACHBEREICH = "Untersachbereich";
    static constexpr std::string_view PROPERTY_WERT = "Wert";
    static constexpr std::string_view PROPERTY_WERTLAENGE = "Wertlaenge";
    static constexpr std::string_view PROPERTY_FORMAT = "Format";
    static constexpr std::string_view PROPERTY_ANZAHLNACHKOMMASTELLEN = "AnzahlNachkommastellen";
    static constexpr std::string_view PROPERTY_INDEX = "Index.";  ///< followed by the position, from 1
    static constexpr std::string_view PROPERTY_FELDFORMAT = "Feldformat";
    static constexpr std::string_view PROPERTY_ERSTE_SEITE_FELD = "ErsteSeiteFeld";
};

/// One value as a list of named properties. A text is a std::string.
class ZORV_API AbstractDataItem final : public BaseObject {
public:
    struct PropertyInfo {
        std::string name;
        std::any value;
    };
    using Properties = std::vector<PropertyInfo>;

    /// The item must outlive its iterators.
    class PropertyInfoIterator {
    public:
        explicit PropertyInfoIterator(const Properties& properties) : properties_(properties) {}

        bool hasNext() const { return position_ < properties_.size(); }
        const PropertyInfo& next() { return properties_.at(position_++); }

    private:
        const Properties& properties_;
        std::size_t position_ = 0;
    };

    AbstractDataItem(std::string_view description, Properties properties)
        : description_(description), properties_(std::move(properties)) {}

    /// Names the item in messages.
    const std::string& getDescription() const { return description_; }

    /// Nothing when the item has no text of that name.
    std::optional<std::string> getProperty(std::string_view name) const {
        for (const PropertyInfo& property : properties_) {
            const auto* text = std::any_cast<std::string>(&property.value);
            if (text && property.name == name) return *text;
        }
        return std::nullopt;
    }

    std::shared_ptr<PropertyInfoIterator> createPropertyIterator() const {
        return std::make_shared<PropertyInfoIterator>(properties_);
    }

private:
    std::string description_;
    Properties properties_;
};

/// One value of the declaration, with what is needed to format it.
class ZORV_API DataField : public BaseObject {
public:
    struct Content {
        std::string kennung;  ///< the field's path
        std::string wert;
        std::string kennzahl;     ///< empty: none
        std::string sachbereich;  ///< empty: none
        std::optional<int> mzi;   ///< the row, inside a multi-row group
        std::string formatName;   ///< selects the formatter
        std::string zahlenformat;
        int nachkommastellen = 0;
        std::string datumsformat;
        std::string vordefinierterTyp;
    };

    explicit DataField(Content content) : content_(std::move(content)) {}

    const std::string& getKennung() const { return content_.kennung; }
    const std::string& getWert() const { return content_.wert; }
    bool hatKennzahl() const { return !content_.kennzahl.empty(); }
    const std::string& getKennzahl() const { return content_.kennzahl; }
    bool hatSachbereich() const { return !content_.sachbereich.empty(); }
    const std::string& getSachbereich() const { return content_.sachbereich; }
    std::optional<int> getMzi() const { return content_.mzi; }
    const std::string& getFormatName() const { return content_.formatName; }
    const std::string& getZahlenformat() const { return content_.zahlenformat; }
    int getNachkommastellen() const { return content_.nachkommastellen; }
    const std::string& getDatumsformat() const { return content_.datumsformat; }
    const std::string& getVordefinierterTyp() const { return content_.vordefinierterTyp; }

private:
    Content content_;
};

/// A field that also carries its data item.
class ZORV_API DataItemDataField final : public DataField {
public:
    DataItemDataField(Content content, BaseIntrusivePtr<AbstractDataItem> item, bool inUntersachbereich)
        : DataField(std::move(content)), item_(std::move(item)), inUntersachbereich_(inUntersachbereich) {}

    /// May be null.
    const AbstractDataItem* getDataItem() const { return item_.get(); }
    bool hatUntersachbereich() const { return inUntersachbereich_; }

private:
    BaseIntrusivePtr<AbstractDataItem> item_;
    bool inUntersachbereich_;
};

/// The name under which a FormatState holds its DataSetServiceZoRVDataImpl.
inline constexpr std::string_view DataSetServiceZoRVDataImplName = "DataSetServiceZoRVDataImpl";

/// The data of one render.
class ZORV_API DataSetServiceZoRVDataImpl : public BaseObject {
public:
    /// May be null.
    virtual IPrintDaten* getPrintDaten() const = 0;
    /// The value, on the first sheet and in the first row, of the field with that path or number; null without one.
    virtual BaseIntrusivePtr<DataField> findDataField(std::string_view id) const = 0;
    /// The field that is being laid out; null between fields.
    virtual BaseIntrusivePtr<DataField> getCurrentField() const = 0;
};

}  // namespace zorv::print2
