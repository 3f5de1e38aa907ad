/*
 * Takes ownership of fields and indexes them by name, path and number for the look-ups.
 */
#include "ruleruntime/meta/FeldVerzeichnis.h"

namespace tabrelrules_30_0 {

MetaFeld& FeldVerzeichnis::fuegeHinzu(std::unique_ptr<MetaFeld> feld) {
    // Taken before the move, which leaves the pointer null. The field itself stays at its address,
    // so the references and text keys remain valid.
    MetaFeld& neu = *feld;
    felder_.push_back(std::move(feld));
    const FeldInfo& info = neu.getInfo();
    infos_.push_back(&info);
    // Assignment replaces an earlier field's pointer, while try_emplace below leaves the earlier
    // one in place.
    nachName_[info.eindeutigerName] = &neu;
    erstesNachName_.try_emplace(info.eindeutigerName, &neu);
    nachPfad_[info.pfadName] = &neu;
    nachNummer_.try_emplace(info.interneFeldnummer, &neu);
    return neu;
}

const MetaFeld* FeldVerzeichnis::nachName(std::string_view name) const {
    return findeOderNull(nachName_, name);
}

const MetaFeld* FeldVerzeichnis::erstesNachName(std::string_view name) const {
    return findeOderNull(erstesNachName_, name);
}

const MetaFeld* FeldVerzeichnis::nachPfad(std::string_view pfad) const {
    return findeOderNull(nachPfad_, pfad);
}

const MetaFeld* FeldVerzeichnis::nachPfadOderName(std::string_view text) const {
    return text.starts_with('/') ? nachPfad(text) : nachName(text);
}

const MetaFeld* FeldVerzeichnis::nachNummer(int nummer) const {
    return findeOderNull(nachNummer_, nummer);
}

}  // namespace tabrelrules_30_0
