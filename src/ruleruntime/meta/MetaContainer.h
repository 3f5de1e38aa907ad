/*
 * Declares one node of the model's container tree. It gathers pointers to child containers, fields
 * and rules, and answers keys from an entity. Additions reach the list keys once
 * veroeffentlicheListen has run, whereas the index fields are visible at once.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ruleruntime/interfaces/IMetaDatenartVZApp.h"
#include "ruleruntime/meta/MetaEntity.h"
#include "ruleruntime/meta/MetaTabellen.h"

namespace tabrelrules_30_0 {

/// Its model fills it while reading the tables, and owns everything that is added.
class MetaContainer final : public IMetaContainer {
public:
    explicit MetaContainer(const ContainerBeschreibung& satz);
    // The entity holds the address of indexFelder_, so a copy would point into the original
    // container.
    MetaContainer(const MetaContainer&) = delete;
    MetaContainer& operator=(const MetaContainer&) = delete;

    const SchluesselMenge& getSchluessel() const override { return entity_.getSchluessel(); }
    const std::string& getName() const override;
    const boost::any& getWert(std::string_view schluessel) const override { return entity_.getWert(schluessel); }

    void addContainer(const IMetaContainer& kind) { kinder_.push_back(&kind); }
    void addFeld(const IMetaFeld& feld);
    void addRegel(const IMetaRegel& regel) { regeln_.push_back(&regel); }
    void setWert(std::string_view schluessel, boost::any wert) { entity_.setWert(schluessel, std::move(wert)); }
    // Keeps the path as text. The value under KEY_USBIndexFeld starts as null and is replaced
    // through setWert.
    void setUsbIndexFeldPfad(std::string_view pfad) { usbIndexFeldPfad_ = pfad; }
    /// Makes what was added the answers for ContainerListe, RegelListe and FelderListe.
    void veroeffentlicheListen();

    const std::string& getUsbIndexFeldPfad() const { return usbIndexFeldPfad_; }
    bool getKennzeichen() const { return kennzeichen_; }
    const MetaFelder& getIndexFelder() const { return indexFelder_; }

private:
    MetaEntity entity_;
    MetaContainerListe kinder_;
    MetaFelder felder_;
    MetaRegeln regeln_;
    // A subset of felder_, in the same order.
    MetaFelder indexFelder_;
    // Names or paths from the table record, which addFeld compares with the fields it receives.
    std::vector<std::string> indexFeldNamen_;
    std::string usbIndexFeldPfad_;
    bool kennzeichen_;
};

}  // namespace tabrelrules_30_0
