/*
 * Stands in for the meta model while a format is under test. The decimal separator is fixed as a
 * comma and the year comes from a public member; the other overrides throw std::logic_error. A
 * format that asks for more than these two things therefore ends its test with an exception and
 * never works on with an invented answer.
 */
#pragma once

#include <stdexcept>

#include "ruleruntime/interfaces/IMetaDataValidierung.h"

namespace tabrelrules_30_0 {

/// Answers the two questions that a format may ask of the meta model.
class MetaStub final : public IMetaDataValidierung {
public:
    // Public and read afresh by getJahrFuerDatumsergaenzung on each call, so a test may change it
    // between two checks and the next call already uses the new year.
    int jahr = 2017;

    void setErlaubteZeichen(std::vector<bool>) override { unexpected(); }
    const std::vector<bool>& getErlaubteZeichen() const override { unexpected(); }
    const std::vector<std::string>& getUsbIndexFelderNamen() const override { unexpected(); }
    Tagesnummer getAktuellesDatum() const override { unexpected(); }
    const std::string& getAnwendung() const override { unexpected(); }
    const std::string& getDatenart() const override { unexpected(); }
    bool istVZbasiert() const override { unexpected(); }
    const std::string& getVZ() const override { unexpected(); }
    const std::string& getAppVersion() const override { unexpected(); }
    const std::string& getVersion() const override { unexpected(); }
    char getDezimaltrenner() const override { return ','; }
    int getJahrFuerDatumsergaenzung() const override { return jahr; }
    const std::string& getPfadName(std::string_view) const override { unexpected(); }
    const std::string& getEindeutigerName(std::string_view) const override { unexpected(); }
    bool istFeldDefiniert(std::string_view) const override { unexpected(); }
    bool istContainerDefiniert(std::string_view) const override { unexpected(); }
    const std::vector<long>& getMaxIndices(std::string_view) const override { unexpected(); }
    int getInterneFeldnummer(std::string_view) const override { unexpected(); }
    bool istGeskModus() const override { unexpected(); }
    const MetaFelder& getIndexFelder(std::string_view) const override { unexpected(); }
    bool istIndexFeld(std::string_view) const override { unexpected(); }
    bool hatIndexFelder() const override { unexpected(); }
    const IdentifierMenge& getReferenzierteIdentifier(std::string_view) const override { unexpected(); }
    int getMaxUSB(std::string_view) const override { unexpected(); }
    const IFormatDefinition* getFormatDefinition(std::string_view) const override { unexpected(); }
    int getMaxZeile(std::string_view) const override { unexpected(); }
    const SortInfo& getSortInfo() const override { unexpected(); }
    const FeldInfo* findeFeld(std::string_view) const override { unexpected(); }
    const FeldInfo& getFeld(std::string_view) const override { unexpected(); }
    const FeldInfo* findeFeldNachNummer(int) const override { unexpected(); }
    const std::vector<const FeldInfo*>& getFelder() const override { unexpected(); }

private:
    // The [[noreturn]] is what lets overrides that return a value or a reference consist of this
    // call alone. A version that could return would let them run off their end, which is undefined
    // behaviour. Being static, it can be called from const and non-const overrides alike.
    [[noreturn]] static void unexpected() { throw std::logic_error("a format has no business asking this"); }
};

}  // namespace tabrelrules_30_0
