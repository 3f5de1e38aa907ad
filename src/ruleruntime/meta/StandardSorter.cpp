/*
 * Sorting goes through a temporary tree. baueBaum hangs the values under the group instances that
 * their indices name, sortiereKinder orders and renumbers the instances from the top level down,
 * and schreibeKinder walks the tree into a fresh DatenImpl. The input is only read. The formal
 * check has to come first, because the comparator later hands the raw values to the formats of
 * their fields. A null result at any stage means that there is no copy.
 */
#include "ruleruntime/meta/StandardSorter.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ruleruntime/engine/CheckCommand.h"
#include "ruleruntime/formats/IFormatDefinition.h"
#include "ruleruntime/meta/DatenImpl.h"
#include "ruleruntime/meta/GeskLoggerImpl.h"
#include "ruleruntime/values/Texte.h"
#include "util/Concat.h"

namespace tabrelrules_30_0 {
namespace {

/// The tree holds one value for each field of an instance, and the copy has it in this row.
constexpr int einzigeZeile = 1;

/// No rules: the sorter wants only the formal check.
struct ValidatorInternDummy final : IValidatorIntern {
    void init(RuntimeController& /*controller*/) override {}
    void alleRegeln(RuntimeController& /*controller*/, const ValidierungsModus& /*modus*/) override {}
    void teilRegeln(RuntimeController& /*controller*/, const ValidierungsModus& /*modus*/,
                    const RelevanteFelder& /*relevant*/) override {}
};

// Gruppe and DataGroupNode contain each other. The vector in Gruppe may be declared with the
// incomplete type, but DataGroupNode must be complete before its members are used.
struct DataGroupNode;

/// The instances of one group, in the order in which the data names them.
struct Gruppe {
    std::vector<DataGroupNode> instanzen;
    /// The place of the first instance with each index, until they are sorted.
    std::map<int, std::size_t> platzNachIndex;
    // Indices that already have a non-empty text. ordneEin refuses a second one, as both would be
    // written under the same identifier.
    std::set<int> indicesMitText;
};

/// One instance of a group. The root of the tree is one that has only children.
struct DataGroupNode {
    int index = 0;
    /// A value that the data holds for the group's own path.
    std::string text;
    /// Both by path.
    std::map<std::string, std::string> felder;
    std::map<std::string, Gruppe> kinder;
};

// The reference holds until the next instance is added to the same group, since the vector may
// then move its elements.
DataGroupNode& neueInstanz(Gruppe& gruppe, int index) {
    // The size before the push_back is the place of the new instance. try_emplace keeps an older
    // entry, so a repeated index goes on leading to its first instance.
    gruppe.platzNachIndex.try_emplace(index, gruppe.instanzen.size());
    gruppe.instanzen.push_back({.index = index});
    return gruppe.instanzen.back();
}

DataGroupNode& instanzMitIndex(Gruppe& gruppe, int index) {
    const auto platz = gruppe.platzNachIndex.find(index);
    return platz == gruppe.platzNachIndex.end() ? neueInstanz(gruppe, index) : gruppe.instanzen[platz->second];
}

/// False when the tree has no place of its own for the value.
bool ordneEin(DataGroupNode& wurzel, const IIdentifier& identifier, const std::string& wert,
              const IMetaDataValidierung& meta) {
    const std::string& name = identifier.getName();
    const IndexVektor& indices = identifier.getIndices();
    if (name.empty() || indices.size() < 2) return false;
    const std::vector<std::string> segmente = splitte(std::string_view(name).substr(1), '/');
    // The loop below reads one segment for each index but the last. A name with two segments can
    // therefore have at most three indices.
    if (segmente.size() + 1 < indices.size()) return false;

    DataGroupNode* instanz = &wurzel;
    std::string pfad;
    // The path grows with the depth: "/A/B/f" with the indices 2, 3, 1 leads to instance 2 of "/A"
    // and, inside it, to instance 3 of "/A/B". The last index, the row, selects no instance here.
    for (std::size_t i = 0; i + 1 < indices.size(); ++i) {
        zorv::util::append(pfad, '/', segmente[i]);
        // The pointer stays valid because the next step adds to a vector inside this instance, not
        // to the one that holds it.
        instanz = &instanzMitIndex(instanz->kinder[pfad], indices[i]);
    }
    // The row is dropped, so "/A/B/f" with 2, 3, 1 and with 2, 3, 2 meet in one place. The second
    // insertion fails and gives false.
    if (meta.istFeldDefiniert(name)) return instanz->felder.try_emplace(name, wert).second;

    Gruppe& gruppe = instanz->kinder[name];
    if (!wert.empty() && !gruppe.indicesMitText.insert(indices.back()).second) return false;
    neueInstanz(gruppe, indices.back()).text = wert;
    return true;
}

std::optional<DataGroupNode> baueBaum(const IDaten& daten, const IMetaDataValidierung& meta) {
    DataGroupNode wurzel;
    for (const auto lauf = daten.createIterator(); lauf->istGueltig(); lauf->weiter()) {
        // One value without a place gives up the whole tree, so that no incomplete copy can arise.
        if (!ordneEin(wurzel, lauf->getIdentifier(), lauf->getWert(), meta)) return std::nullopt;
    }
    return wurzel;
}

// Keeps a view and references, so the group's path, the sort keys and the model must outlive the
// sort.
class DataGroupNodeComparator {
public:
    DataGroupNodeComparator(std::string_view gruppenPfad, const std::vector<SortierFeld>& sortierung,
                            const IMetaDataValidierung& meta)
        : gruppenPfad_(gruppenPfad), sortierung_(sortierung), meta_(meta) {}

    bool operator()(const DataGroupNode& a, const DataGroupNode& b) const {
        for (const SortierFeld& feld : sortierung_) {
            if (const int ordnung = vergleiche(a, b, feld); ordnung != 0) return ordnung < 0;
        }
        // With all keys equal, the old index decides.
        return a.index < b.index;
    }

private:
    int vergleiche(const DataGroupNode& a, const DataGroupNode& b, const SortierFeld& feld) const {
        const std::string pfad = zorv::util::concat(gruppenPfad_, '/', feld.name);
        const auto inA = a.felder.find(pfad);
        const auto inB = b.felder.find(pfad);
        // A missing value is settled before the direction is looked at. If a has none and b has
        // one, the result is 1 and b comes first, even when descending.
        if (inA == a.felder.end()) return inB == b.felder.end() ? 0 : 1;
        if (inB == b.felder.end()) return -1;
        // The path was found in felder, which ordneEin fills with defined fields only, so the
        // model knows the field.
        const IFormatDefinition& format = *meta_.getFeld(pfad).formatDefinition;
        // Descending swaps the operands instead of negating the result, which would overflow for
        // the smallest int.
        return feld.richtung == SortOrder::aufsteigend ? format.vergleiche(inA->second, inB->second)
                                                       : format.vergleiche(inB->second, inA->second);
    }

    std::string_view gruppenPfad_;
    const std::vector<SortierFeld>& sortierung_;
    const IMetaDataValidierung& meta_;
};

void sortiereKinder(DataGroupNode& eltern, const IMetaDataValidierung& meta) {
    const SortInfo& info = meta.getSortInfo();
    for (auto& [pfad, gruppe] : eltern.kinder) {
        if (const auto sortierung = info.find(pfad); sortierung != info.end() && !sortierung->second.empty()) {
            // This moves the instances with all that hangs below them and leaves platzNachIndex
            // out of date, so ordneEin must not be called on the tree afterwards.
            std::stable_sort(gruppe.instanzen.begin(), gruppe.instanzen.end(),
                             DataGroupNodeComparator(pfad, sortierung->second, meta));
            // Numbering closes gaps: instances sorted as 7, 2, 9 become 1, 2, 3. A group without
            // sort keys keeps its order and its indices.
            int index = 0;
            for (DataGroupNode& instanz : gruppe.instanzen) instanz.index = ++index;
        }
        for (DataGroupNode& instanz : gruppe.instanzen) sortiereKinder(instanz, meta);
    }
}

void schreibeKinder(const DataGroupNode& eltern, const IndexVektor& elternIndices, IDaten& ziel) {
    for (const auto& [pfad, gruppe] : eltern.kinder) {
        for (const DataGroupNode& instanz : gruppe.instanzen) {
            // A fresh copy for each instance, so that siblings start from the same parent indices.
            IndexVektor indices = elternIndices;
            indices.push_back(instanz.index);
            if (!instanz.text.empty()) ziel.setWert(IdentifierImpl(pfad, indices, ohneUsb), instanz.text);
            // The children must be written before the row is appended, or they would take it for
            // the index of a group. Below instance 2 at the top level, a child group starts from
            // 2, while a field gets 2, 1.
            schreibeKinder(instanz, indices, ziel);

            indices.push_back(einzigeZeile);
            for (const auto& [name, wert] : instanz.felder) ziel.setWert(IdentifierImpl(name, indices, ohneUsb), wert);
        }
    }
}

bool istFormalRichtig(const IDaten& daten, const IMetaDataValidierung& meta, IErgebnis& ergebnis, ILogger* logger) {
    ValidatorInternDummy keineRegeln;
    GeskLoggerImpl geskLogger(logger);
    CheckCommand(keineRegeln, meta, &geskLogger, daten).formalePruefung(ergebnis);
    return ergebnis.anzahlFehler(Kategorie::wertFehler) + ergebnis.anzahlFehler(Kategorie::auslassungsFehler) == 0;
}

}  // namespace

std::unique_ptr<IDaten> StandardSorter::sort(const IDaten& daten, IErgebnis& ergebnis, ILogger* logger) const {
    // The sort keys are asked for first: without them the formal check does not run and the sink
    // gets no findings.
    if (meta_.getSortInfo().empty() || !istFormalRichtig(daten, meta_, ergebnis, logger)) return nullptr;
    std::optional<DataGroupNode> wurzel = baueBaum(daten, meta_);
    if (!wurzel) return nullptr;

    sortiereKinder(*wurzel, meta_);
    auto sortiert = std::make_unique<DatenImpl>();
    schreibeKinder(*wurzel, {}, *sortiert);
    return sortiert;
}

}  // namespace tabrelrules_30_0
