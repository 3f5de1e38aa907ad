#pragma once

#include <functional>
#include <map>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>

#include "comp/zorvqel2/model/QELIdentifier.h"
#include "ruleruntime/interfaces/IDaten.h"
#include "zorvapi/Nutzdaten.h"

namespace zorv::qel2 {

using tabrelrules_30_0::IDaten;
using tabrelrules_30_0::IDatenIterator;

class QELDatenIterator;

/// The kinds of recipient that a header names as its EmpfaengerId.
inline constexpr std::string_view empfaengerFinanzamt = "F";
inline constexpr std::string_view empfaengerLand = "L";

/// One Nutzdatenblock: the texts of its header and the values of its fields.
/// Values are never removed, so a reference to a key stays valid as long as the block lives.
class QELDaten : public IDaten, public INutzdatenblock {
public:
    /// Can be searched with any IIdentifier.
    using Werte = std::pmr::map<QELIdentifier, std::string, std::less<>>;

    /// The values of one name. They arrive sheet by sheet but are walked field by field, so each field keeps its own
    /// together in memory.
    struct Feld {
        std::pmr::monotonic_buffer_resource speicher{sizeof(Werte::value_type)};
        Werte werte{&speicher};

        bool operator==(const Feld& anderes) const { return werte == anderes.werte; }
    };
    using Felder = std::map<std::string, Feld, std::less<>>;

    explicit QELDaten(std::string_view name) : name_(name) {}

    QELDaten(const QELDaten&) = delete;
    QELDaten& operator=(const QELDaten&) = delete;

    std::string getWert(const IIdentifier& identifier) const override;
    /// The block's name, followed by getPfadMitIndizes.
    std::string getPfad(const IIdentifier& identifier) const override;
    std::unique_ptr<IDatenIterator> createIterator() const override;
    /// Replaces an earlier value.
    void setWert(const IIdentifier& identifier, std::string_view wert) override;
    /// The same, sharing the key rather than building it anew.
    void setWert(const QELIdentifier& identifier, std::string_view wert);
    virtual std::unique_ptr<IPrintDatenIterator> createPrintIterator() const;
    /// Logs the keys, never the values. The logger may be null.
    virtual void dump(IHostLogger* logger) const;

    /// False when the key has a value already, which stays. Searches least while each field's keys ascend.
    bool addWert(QELIdentifier identifier, std::string_view wert);
    bool hasWert(const IIdentifier& identifier) const;
    /// Walks on from that key; it is at the end when the key has no value.
    QELDatenIterator finde(const IIdentifier& identifier) const;
    /// By name, which is also the order of the keys.
    const Felder& getFelder() const { return felder_; }

    const std::string& getNutzdatenTicket() const override { return nutzdatenTicket_; }
    void setNutzdatenTicket(std::string_view text) { nutzdatenTicket_ = text; }
    const std::string& getNutzdatenHeaderVersion() const { return nutzdatenHeaderVersion_; }
    void setNutzdatenHeaderVersion(std::string_view text) { nutzdatenHeaderVersion_ = text; }
    const std::string& getEmpfaengerId() const { return empfaengerId_; }
    void setEmpfaengerId(std::string_view text) { empfaengerId_ = text; }
    const std::string& getEmpfaenger() const { return empfaenger_; }
    void setEmpfaenger(std::string_view text) { empfaenger_ = text; }
    const std::string& getProduktName() const { return produktName_; }
    void setProduktName(std::string_view text) { produktName_ = text; }
    const std::string& getProduktVersion() const { return produktVersion_; }
    void setProduktVersion(std::string_view text) { produktVersion_ = text; }
    const std::string& getDatenLieferant() const { return datenLieferant_; }
    void setDatenLieferant(std::string_view text) { datenLieferant_ = text; }

    /// Compares the name, the header and the values.
    bool operator==(const QELDaten& andere) const;

private:
    std::string name_;
    std::string nutzdatenTicket_;
    std::string nutzdatenHeaderVersion_;
    std::string empfaengerId_;
    std::string empfaenger_;
    std::string produktName_;
    std::string produktVersion_;
    std::string datenLieferant_;
    Felder felder_;
};

/// Walks a block's values in the order of their keys, for the rule runtime and for the print engine. The block must
/// outlive it.
class QELDatenIterator final : public IDatenIterator, public IPrintDatenIterator {
public:
    using FeldPosition = QELDaten::Felder::const_iterator;
    using WertPosition = QELDaten::Werte::const_iterator;

    /// At the first value.
    explicit QELDatenIterator(const QELDaten::Felder& felder);
    /// At that value of that field; at the end for `ende` as the field.
    QELDatenIterator(FeldPosition feld, FeldPosition ende, WertPosition eintrag = {})
        : feld_(feld), ende_(ende), eintrag_(eintrag) {}

    bool istGueltig() const override { return feld_ != ende_; }
    void weiter() override;
    const QELIdentifier& getIdentifier() const override { return eintrag_->first; }
    const std::string& getWert() const override { return eintrag_->second; }

    bool hasNext() const override { return istGueltig(); }
    void next() override { weiter(); }

private:
    void beginneAb(FeldPosition feld);

    FeldPosition feld_;
    FeldPosition ende_;
    WertPosition eintrag_;
};

/// For a text that a declaration gives once, but that is read or copied for each field or finding. Beyond any
/// sensible length it is cut and ends in "...", so that a small document cannot cost a great deal of time and memory.
std::string abridged(std::string_view text);

/// The recipient that a header names, by its id and its text. A header written over several lines has blanks and
/// line ends around them, so they are trimmed: this is the recipient that is checked, handed to the host and printed.
/// Borrows the block's texts.
struct Empfaenger {
    std::string_view id;
    std::string_view text;
};
Empfaenger empfaengerOf(const QELDaten& daten);

/// Whether getSektion of some key is the given text.
bool hatSektion(const IDaten& daten, std::string_view sektion);

}  // namespace zorv::qel2
