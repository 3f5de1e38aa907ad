/*
 * Fills a container's key-value entity from its table record, then collects its parts and finally
 * stores their lists under the matching keys.
 */
#include "ruleruntime/meta/MetaContainer.h"

#include <algorithm>

#include "ruleruntime/interfaces/MetaWerte.h"
#include "ruleruntime/values/Texte.h"

namespace tabrelrules_30_0 {
namespace {

// Built on the first call and then shared by all containers.
const SchluesselMenge& containerSchluessel() {
    static const SchluesselMenge schluessel = {KEY_Name,       KEY_PfadName,     KEY_ContainerListe,
                                               KEY_RegelListe, KEY_FelderListe,  KEY_MaxIndex,
                                               KEY_MaxUSB,     KEY_USBIndexFeld, KEY_IndexFields};
    return schluessel;
}

}  // namespace

MetaContainer::MetaContainer(const ContainerBeschreibung& satz)
    : entity_(containerSchluessel()), kennzeichen_(satz.kennzeichen) {
    entity_.setText(KEY_Name, letzterPfadteil(satz.pfad));
    entity_.setText(KEY_PfadName, satz.pfad);
    // A maximum of 0 or ohneMaxUsb stands for no limit, and nothing is stored under its key.
    if (satz.maxIndex != 0) entity_.setWert(KEY_MaxIndex, long{satz.maxIndex});
    if (satz.maxUsb != ohneMaxUsb) entity_.setWert(KEY_MaxUSB, long{satz.maxUsb});
    // The cast gives the stored value the interface pointer type, which a boost::any must match
    // exactly when read.
    entity_.setWert(KEY_USBIndexFeld, static_cast<const IMetaFeld*>(nullptr));
    // Stores the address of the member, so index fields added later show up without another call.
    entity_.setWert(KEY_IndexFields, &getIndexFelder());
    if (!satz.indexFelder.empty()) indexFeldNamen_ = splitte(satz.indexFelder, ',');
}

const std::string& MetaContainer::getName() const {
    return leseText(entity_, KEY_Name);
}

void MetaContainer::addFeld(const IMetaFeld& feld) {
    const auto nenntFeld = [&feld](const std::string& name) {
        return name == feld.getName() || name == leseText(feld, KEY_PfadName);
    };
    // A field listed by both name and path is still added once.
    if (std::ranges::any_of(indexFeldNamen_, nenntFeld)) indexFelder_.push_back(&feld);
    felder_.push_back(&feld);
}

void MetaContainer::veroeffentlicheListen() {
    // Stores copies, so later additions need another call.
    entity_.setWert(KEY_ContainerListe, kinder_);
    entity_.setWert(KEY_RegelListe, regeln_);
    entity_.setWert(KEY_FelderListe, felder_);
}

}  // namespace tabrelrules_30_0
