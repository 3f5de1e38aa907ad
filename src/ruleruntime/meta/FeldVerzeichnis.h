#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ruleruntime/meta/MetaFeld.h"

namespace tabrelrules_30_0 {

/// Owns the fields of a model and finds them. Every look-up answers null when nothing matches.
class FeldVerzeichnis {
public:
    /// Of two fields with one name or path the later is found, of two with one number the earlier.
    MetaFeld& fuegeHinzu(std::unique_ptr<MetaFeld> feld);

    const MetaFeld* nachName(std::string_view name) const;
    /// The earlier of two fields with one name.
    const MetaFeld* erstesNachName(std::string_view name) const;
    const MetaFeld* nachPfad(std::string_view pfad) const;
    const MetaFeld* nachPfadOderName(std::string_view text) const;
    const MetaFeld* nachNummer(int nummer) const;

    /// Both in the order of the table.
    const std::vector<std::unique_ptr<const MetaFeld>>& getFelder() const { return felder_; }
    const std::vector<const FeldInfo*>& getInfos() const { return infos_; }

private:
    /// The keys point into the fields.
    using NachText = std::unordered_map<std::string_view, const MetaFeld*>;

    std::vector<std::unique_ptr<const MetaFeld>> felder_;
    std::vector<const FeldInfo*> infos_;
    NachText nachName_;
    NachText erstesNachName_;
    NachText nachPfad_;
    std::unordered_map<int, const MetaFeld*> nachNummer_;
};

/// What a map of pointers holds for the key, or null.
template <typename Map, typename Schluessel>
typename Map::mapped_type findeOderNull(const Map& map, const Schluessel& schluessel) {
    const auto eintrag = map.find(schluessel);
    return eintrag == map.end() ? nullptr : eintrag->second;
}

}  // namespace tabrelrules_30_0
