#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "ruleruntime/engine/Indizes.h"
#include "ruleruntime/interfaces/IMetaDataValidierung.h"

namespace tabrelrules_30_0 {

/// Finds the row of a container by the value of its key field.
/// Its index vectors are a field's own indices, without the Usb number.
class SchluesselIndex {
public:
    /// For each path of a key field and each prefix of indices, the rows in which its container has values.
    using VorhandeneZeilen = std::map<std::string, std::map<IndexVektor, std::set<int>>, std::less<>>;

    explicit SchluesselIndex(const IMetaDataValidierung& meta) : meta_(meta), hatIndexFelder_(meta.hatIndexFelder()) {}

    /// Notes the value of a key field. Of two rows with the same key, the later one wins.
    void registriereSchluessel(const FeldInfo& feld, std::span<const int> indices, std::string_view wert);
    /// Notes that the rows in which the field lies are in use.
    void registriereZeilen(const FeldInfo& feld, std::span<const int> indices);
    /// Hands the noted rows over and forgets them.
    VorhandeneZeilen entnimmVorhandeneZeilen();

    /// `unaufgeloest` for a key that no row has.
    int zeileZuSchluessel(std::string_view containerPfad, std::span<const int> praefix,
                          std::string_view schluessel) const;
    bool hatKeinenSchluessel(std::string_view containerPfad, std::span<const int> praefix) const;

private:
    using ZeilenNachSchluessel = std::map<std::string, int, std::less<>>;

    const ZeilenNachSchluessel* findeZeilen(std::string_view containerPfad, std::span<const int> praefix) const;
    const std::set<std::string>& indexFeldPfade(std::string_view containerPfad);

    const IMetaDataValidierung& meta_;
    bool hatIndexFelder_;
    std::map<std::string, std::map<Indizes, ZeilenNachSchluessel, IndizesOrdnung>, std::less<>> schluesselZeilen_;
    VorhandeneZeilen vorhandeneZeilen_;
    /// The key fields of a container and of all containers above it.
    std::map<std::string, std::set<std::string>, std::less<>> indexFeldPfade_;
};

std::size_t anzahlSchraegstriche(std::string_view pfad);

/// "/a" of "/a/b/c" for level 0, "/a/b" for level 1; the whole path when it has no more levels. Points into the path.
std::string_view pfadBisEbene(std::string_view pfad, std::size_t ebene);

}  // namespace tabrelrules_30_0
