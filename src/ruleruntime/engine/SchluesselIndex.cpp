/*
 * Keeps two registers while fields are being noted: which row holds which key value, and which
 * rows are in use at all. Both are ordered by container or key field and by the indices in front
 * of the row, so equal keys under different parents stay apart. Lookups read the first register;
 * the second is handed over as a whole.
 */
#include "ruleruntime/engine/SchluesselIndex.h"

#include <utility>

#include "ruleruntime/interfaces/MetaWerte.h"
#include "ruleruntime/values/Texte.h"

namespace tabrelrules_30_0 {

void SchluesselIndex::registriereSchluessel(const FeldInfo& feld, std::span<const int> indices, std::string_view wert) {
    if (indices.size() < 2) return;
    // The last index belongs to the key field itself, the one before it is the row. Indices 4, 7,
    // 1 file row 7 under the prefix 4.
    const std::size_t zeile = indices.size() - 2;
    auto& container = schluesselZeilen_[std::string(pfadOhneLetztenTeil(feld.pfadName))];
    container[Indizes(indices.first(zeile))][std::string(wert)] = indices[zeile];
}

void SchluesselIndex::registriereZeilen(const FeldInfo& feld, std::span<const int> indices) {
    if (!hatIndexFelder_) return;
    const std::string_view pfad = feld.pfadName;
    const std::string_view container = meta_.istContainerDefiniert(pfad) ? pfad : pfadOhneLetztenTeil(pfad);
    for (const std::string& indexFeld : indexFeldPfade(container)) {
        // A key field at "/a/b/c" has three slashes, so its row is at position 1: indices 4, 7
        // note row 7 under the prefix 4. With fewer than two slashes the unsigned difference wraps
        // to a huge value, and the next line skips the field.
        const std::size_t zeile = anzahlSchraegstriche(indexFeld) - 2;
        if (zeile >= indices.size()) continue;
        const std::span<const int> praefix = indices.first(zeile);
        vorhandeneZeilen_[indexFeld][IndexVektor(praefix.begin(), praefix.end())].insert(indices[zeile]);
    }
}

SchluesselIndex::VorhandeneZeilen SchluesselIndex::entnimmVorhandeneZeilen() {
    return std::exchange(vorhandeneZeilen_, {});
}

int SchluesselIndex::zeileZuSchluessel(std::string_view containerPfad, std::span<const int> praefix,
                                       std::string_view schluessel) const {
    const ZeilenNachSchluessel* zeilen = findeZeilen(containerPfad, praefix);
    // An unknown container or prefix looks the same to the caller as an unknown key;
    // hatKeinenSchluessel tells the two apart.
    if (!zeilen) return unaufgeloest;
    const auto zeile = zeilen->find(schluessel);
    return zeile == zeilen->end() ? unaufgeloest : zeile->second;
}

bool SchluesselIndex::hatKeinenSchluessel(std::string_view containerPfad, std::span<const int> praefix) const {
    return findeZeilen(containerPfad, praefix) == nullptr;
}

const SchluesselIndex::ZeilenNachSchluessel* SchluesselIndex::findeZeilen(std::string_view containerPfad,
                                                                          std::span<const int> praefix) const {
    const auto container = schluesselZeilen_.find(containerPfad);
    if (container == schluesselZeilen_.end()) return nullptr;
    const auto zeilen = container->second.find(Indizes(praefix));
    return zeilen == container->second.end() ? nullptr : &zeilen->second;
}

const std::set<std::string>& SchluesselIndex::indexFeldPfade(std::string_view containerPfad) {
    if (const auto bekannt = indexFeldPfade_.find(containerPfad); bekannt != indexFeldPfade_.end()) {
        return bekannt->second;
    }
    std::set<std::string> pfade;
    if (!containerPfad.empty()) {
        // Starts from a copy of the parent's set, so the recursion fills the cache for all levels
        // above as well. It ends at the empty path.
        pfade = indexFeldPfade(pfadOhneLetztenTeil(containerPfad));
        for (const IMetaFeld* feld : meta_.getIndexFelder(containerPfad)) {
            pfade.insert(leseText(*feld, KEY_PfadName));
        }
    }
    return indexFeldPfade_.emplace(containerPfad, std::move(pfade)).first->second;
}

std::size_t anzahlSchraegstriche(std::string_view pfad) {
    return static_cast<std::size_t>(zaehleZeichen(pfad, '/'));
}

std::string_view pfadBisEbene(std::string_view pfad, std::size_t ebene) {
    std::size_t ende = pfad.find('/');
    // For "/a/b/c" and level 0 the search goes from the slash at 0 to the one at 2, which leaves
    // "/a". If the slashes run out, `ende` is npos and substr returns the whole path.
    for (std::size_t i = 0; i <= ebene && ende != std::string_view::npos; ++i) ende = pfad.find('/', ende + 1);
    return pfad.substr(0, ende);
}

}  // namespace tabrelrules_30_0
