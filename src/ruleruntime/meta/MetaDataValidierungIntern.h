/*
 * Declares the interface through which callers ask the model for typed values instead of keys.
 * Settings such as the date, the decimal separator and the mode are kept here, while names,
 * fields, containers and rules are read from the model at each call. Because construction just
 * stores the reference, the model can create this view before its own tables are filled.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ruleruntime/interfaces/IMetaDataValidierung.h"

namespace tabrelrules_30_0 {

// Declared rather than included, because the model's header includes this one and holds the view
// by value.
class MetaContainer;
class MetaDatenartVZApp;

/// The typed view of the model that owns it.
class MetaDataValidierungIntern final : public IMetaDataValidierung {
public:
    /// Does not read the model yet, which may still be under construction.
    MetaDataValidierungIntern(const MetaDatenartVZApp& modell, char dezimaltrenner, int vz, Tagesnummer datum,
                              bool geskModus)
        : modell_(modell), dezimaltrenner_(dezimaltrenner), vz_(vz), datum_(datum), geskModus_(geskModus) {}

    // Replaces the whole table without a lock, so it belongs to the set-up, before other threads
    // read it.
    void setErlaubteZeichen(std::vector<bool> erlaubteZeichen) override {
        erlaubteZeichen_ = std::move(erlaubteZeichen);
    }
    const std::vector<bool>& getErlaubteZeichen() const override { return erlaubteZeichen_; }
    const std::vector<std::string>& getUsbIndexFelderNamen() const override;
    // The date handed over at construction, not the system clock, so it stays the same for the
    // life of the model.
    Tagesnummer getAktuellesDatum() const override { return datum_; }
    const std::string& getAnwendung() const override;
    const std::string& getDatenart() const override;
    bool istVZbasiert() const override;
    const std::string& getVZ() const override;
    const std::string& getAppVersion() const override;
    const std::string& getVersion() const override;
    char getDezimaltrenner() const override { return dezimaltrenner_; }
    int getJahrFuerDatumsergaenzung() const override;

    const std::string& getPfadName(std::string_view name) const override;
    const std::string& getEindeutigerName(std::string_view pfadOderName) const override;
    bool istFeldDefiniert(std::string_view pfadOderName) const override;
    bool istContainerDefiniert(std::string_view pfad) const override;
    const std::vector<long>& getMaxIndices(std::string_view name) const override;
    int getInterneFeldnummer(std::string_view name) const override;
    bool istGeskModus() const override { return geskModus_; }
    const MetaFelder& getIndexFelder(std::string_view containerPfad) const override;
    bool istIndexFeld(std::string_view name) const override;
    bool hatIndexFelder() const override;
    const IdentifierMenge& getReferenzierteIdentifier(std::string_view regel) const override;
    int getMaxUSB(std::string_view name) const override;
    const IFormatDefinition* getFormatDefinition(std::string_view name) const override;
    int getMaxZeile(std::string_view name) const override;
    const SortInfo& getSortInfo() const override;

    // Returns null for an unknown field, whereas getFeld throws. Both accept a path with a leading
    // slash or a name.
    const FeldInfo* findeFeld(std::string_view pfadOderName) const override;
    const FeldInfo& getFeld(std::string_view pfadOderName) const override;
    const FeldInfo* findeFeldNachNummer(int interneFeldnummer) const override;
    const std::vector<const FeldInfo*>& getFelder() const override;

private:
    const MetaContainer& getContainer(std::string_view pfad) const;

    // The model owns this view, so the reference holds as long as the view exists.
    const MetaDatenartVZApp& modell_;
    char dezimaltrenner_;
    // The year as a number for completing dates; getVZ reads its text from the model instead.
    int vz_;
    Tagesnummer datum_;
    bool geskModus_;
    std::vector<bool> erlaubteZeichen_;
    // Stays empty and backs the reference returned for an unknown rule.
    IdentifierMenge leereIdentifierMenge_;
};

}  // namespace tabrelrules_30_0
