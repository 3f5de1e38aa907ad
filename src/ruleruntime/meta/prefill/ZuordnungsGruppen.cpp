#include "ruleruntime/meta/prefill/ZuordnungsGruppen.h"

#include <algorithm>
#include <set>
#include <string>

#include "ruleruntime/meta/prefill/Zielfeldgruppe.h"
#include "ruleruntime/values/Texte.h"

namespace tabrelrules_30_0 {
namespace {

using Ergebnis = ZuordnungsGruppen::Ergebnis;

/// Null unless the result comes from that field and has exactly one value.
const IdentifierImpl* einzigesZiel(const Ergebnis& ergebnis, std::string_view quellname) {
    if (ergebnis.quellen.empty() || ergebnis.quellen.front().getName() != quellname) return nullptr;
    return ergebnis.ziele.size() == 1 ? &ergebnis.ziele.front().felder.at(0) : nullptr;
}

int groessterIndex(const IdentifierImpl& identifier) {
    int groesster = 1;
    for (const int index : identifier.getIndices()) groesster = std::max(groesster, index);
    return groesster;
}

bool hatWert(const Ergebnis& ergebnis) {
    return std::ranges::any_of(ergebnis.ziele, [](const Zielwert& ziel) { return !istNullOderLeer(ziel.wert); });
}

}  // namespace

void ZuordnungsGruppen::fasseZusammen(std::string_view quellname) {
    std::map<std::string, std::vector<Ergebnis*>> summandenNachZiel;
    for (auto& [nummer, ergebnisse] : gruppen_) {
        for (Ergebnis& ergebnis : ergebnisse) {
            if (const IdentifierImpl* ziel = einzigesZiel(ergebnis, quellname)) {
                summandenNachZiel[ziel->getName()].push_back(&ergebnis);
            }
        }
    }

    std::set<const Ergebnis*> aufgegangen;
    for (const auto& [ziel, summanden] : summandenNachZiel) {
        if (summanden.size() < 2) continue;
        *summanden.front() = bildeSumme(summanden);
        aufgegangen.insert(summanden.begin() + 1, summanden.end());
    }

    for (auto& [nummer, ergebnisse] : gruppen_) {
        std::vector<Ergebnis> uebrige;
        for (Ergebnis& ergebnis : ergebnisse) {
            if (!aufgegangen.contains(&ergebnis)) uebrige.push_back(std::move(ergebnis));
        }
        ergebnisse = std::move(uebrige);
    }
}

Ergebnis ZuordnungsGruppen::bildeSumme(const std::vector<Ergebnis*>& summanden) const {
    std::map<int, IdentifierImpl> quellenNachIndex;
    std::vector<std::string> werte;
    for (const Ergebnis* summand : summanden) {
        for (const IdentifierImpl& quelle : summand->quellen) {
            quellenNachIndex.try_emplace(groessterIndex(quelle), quelle);
        }
        werte.push_back(summand->ziele.front().wert);
    }

    const IdentifierImpl& ziel = summanden.front()->ziele.front().felder.front();
    const IMetaFeld& zielFeld = getZuordnungsFeld(zielModell_, ziel.getName());
    const std::string summe = summiere(werte, zielFeld);
    zielFeld.getWertParams(KEY_Validierung, {summe});

    Ergebnis ergebnis{.ziele = {{.felder = {ziel}, .wert = summe}}};
    for (const auto& [index, quelle] : quellenNachIndex) ergebnis.quellen.push_back(quelle);
    return ergebnis;
}

Zuordnungen ZuordnungsGruppen::getZuordnungen() const {
    Zuordnungen zuordnungen;
    for (const auto& [nummer, ergebnisse] : gruppen_) {
        if (std::ranges::none_of(ergebnisse, hatWert)) continue;
        for (const Ergebnis& ergebnis : ergebnisse) {
            zuordnungen.push_back(std::make_shared<MetaZuordnung>(ergebnis.quellen, ergebnis.ziele,
                                                                  ergebnis.benutzerEntscheidet, nummer));
        }
    }
    return zuordnungen;
}

}  // namespace tabrelrules_30_0
