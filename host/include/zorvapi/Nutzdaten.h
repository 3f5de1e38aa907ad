#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "zorvapi/Api.h"

/// A plug-in's data as the host sees them. The plug-in implements every interface of this file.
namespace zorv {

class IHostLogger;
class IHostStammdaten;
class IProcessingParameters;

/// The data blocks of one request.
class ZORV_API INutzdaten {
public:
    virtual ~INutzdaten() = default;

    /// Logs the keys, never the values. The logger may be null.
    virtual void dump(IHostLogger* logger) const = 0;
};

class ZORV_API INutzdatenblock {
public:
    virtual ~INutzdatenblock() = default;

    virtual const std::string& getNutzdatenTicket() const = 0;
};

/// The key of one value. It belongs to its block.
class ZORV_API IPrintIdentifier {
public:
    /// The Usb number of a field outside any Untersachbereich.
    static constexpr int keinUsb = -2;

    /// Such as "/sheet/section/field".
    virtual const std::string& getPfad() const = 0;
    /// At least two: first the running number of the sheet, last the row.
    virtual const std::vector<int>& getIndizes() const = 0;
    /// The Usb number, or keinUsb.
    virtual int getLfdNr() const = 0;
    virtual std::string_view getZusatz() const = 0;

protected:
    ~IPrintIdentifier() = default;
};

/// Walks a block's values by path, Usb number and indices. The block must outlive it and stay unchanged.
class ZORV_API IPrintDatenIterator {
public:
    virtual ~IPrintDatenIterator() = default;

    /// Whether the iterator stands on a value.
    virtual bool hasNext() const = 0;
    virtual void next() = 0;
    /// Key and value belong to the block: they stay valid when the iterator moves on or is deleted.
    virtual const IPrintIdentifier& getIdentifier() const = 0;
    virtual const std::string& getWert() const = 0;
};

/// One block, with the meta information of its fields, for the print engine.
/// Valid, with all that it hands out, only while that block is printed.
class ZORV_API IPrintDaten {
public:
    virtual ~IPrintDaten() = default;

    /// Empty when there is no value, or when the identifier is not one of the plug-in's own.
    virtual std::string getWert(const IPrintIdentifier& identifier) const = 0;
    virtual std::unique_ptr<IPrintDatenIterator> createIterator() const = 0;
    /// The field as messages show it.
    virtual std::string getPfad(const IPrintIdentifier& identifier) const = 0;
    virtual std::string getKennzahl(const IPrintIdentifier& identifier) const = 0;
    virtual std::string getFeldtyp(const IPrintIdentifier& identifier) const = 0;
    virtual std::string getSachbereich(const IPrintIdentifier& identifier) const = 0;
    /// The display text of an enumeration value.
    virtual std::string getOberflaechenwert(std::string_view feldname, std::string_view wert) const = 0;
    virtual std::string getSonderdruck(const IPrintIdentifier& identifier) const = 0;
    virtual std::string getFormat(const IPrintIdentifier& identifier) const = 0;
    /// -1 for a field without decimal places, 0 for an unknown field.
    virtual int getNachkommastellen(const IPrintIdentifier& identifier) const = 0;
    virtual bool getErsteSeiteFeld(const IPrintIdentifier& identifier) const = 0;
    virtual bool istSammeldruck(const IPrintIdentifier* identifier) const = 0;
    virtual bool sindFeldnamenEindeutig() const = 0;
    virtual const IProcessingParameters& getDruckauftrag() const = 0;
    virtual const IHostStammdaten& getStammdaten() const = 0;
    /// Null when there is no block.
    virtual const INutzdatenblock* getNutzdatenblock() const = 0;
    /// Looks for the field's value on the first sheet, in the first row. Sets the iterator only when there is one.
    virtual bool findeWert(std::string_view pfad, std::shared_ptr<IPrintDatenIterator>& iterator) const = 0;
    virtual bool hatWert(std::string_view pfad) const = 0;
    /// Sets the path of the field with that number; false when there is none or numbers are not unique.
    virtual bool konvertiereFeldname(std::string_view feldnummer, std::string& pfad) const = 0;
    /// Counted from 0.
    virtual int getBlockIndex() const = 0;
    virtual int getBlockAnzahl() const = 0;
    /// The PDF file of this block.
    virtual std::string getAusgabedateiname() const = 0;
    /// While set, getKennzahl and getSachbereich answer the empty text.
    virtual void setKennzahlenAusblenden(bool ausblenden) = 0;
};

}  // namespace zorv
