/*
 * Fills the open indices of an entry's patterns with values taken from a set of identifiers and
 * compares the outcome with that set. indexBereich finds the lowest and highest usable index for
 * each open position, and instanzen walks the combinations between them, giving both pattern lists
 * the same indices. The public queries then test each instance for coverage or overlap and merge
 * the matching side into the caller's result. An entry does not change after its construction.
 */
#include "ruleruntime/meta/MetaLokalePflichtInfo.h"

#include <algorithm>
#include <stdexcept>

#include "ruleruntime/interfaces/IMetaDataValidierung.h"
#include "ruleruntime/values/Texte.h"
#include "util/Concat.h"
#include "util/NumberText.h"

namespace tabrelrules_30_0 {
namespace {

/// Both bounds of an open position for which the set has no value.
constexpr int unbelegt = -9;

IdentifierSatz instanziiere(const std::vector<IndexMuster>& muster, const IndexVektor& werte, int lfdNr) {
    IdentifierSatz satz;
    for (const IndexMuster& eines : muster) satz.insert(eines.zuIdentifier(werte, lfdNr));
    return satz;
}

bool passtEines(const IdentifierSatz& muster, const IdentifierImpl& identifier, const IMetaDataValidierung& meta) {
    return std::ranges::any_of(muster,
                               [&](const IdentifierImpl& eines) { return eines.passtAufMitMaxima(identifier, meta); });
}

}  // namespace

// An empty `satz` is covered by anything, while an empty `muster` covers nothing but an empty set.
// Callers that need a real match must rule out the empty set first.
bool istAbgedeckt(const IdentifierSatz& muster, const IdentifierSatz& satz, const IMetaDataValidierung& meta) {
    return std::ranges::all_of(satz, [&](const IdentifierImpl& einer) { return passtEines(muster, einer, meta); });
}

// A match has a pattern side and an identifier side, so both assignments are tried. If either set
// is empty, the answer is false.
bool ueberschneiden(const IdentifierSatz& links, const IdentifierSatz& rechts, const IMetaDataValidierung& meta) {
    return std::ranges::any_of(rechts, [&](const IdentifierImpl& einer) { return passtEines(links, einer, meta); }) ||
           std::ranges::any_of(links, [&](const IdentifierImpl& einer) { return passtEines(rechts, einer, meta); });
}

MetaLokalePflichtInfo::Grenzen MetaLokalePflichtInfo::Grenzen::ausText(std::string_view text) {
    if (text.empty()) return {};
    const std::vector<std::string> teile = splitte(text, '-');
    // A lone "7" has one part and is refused; a single index is written "7-7".
    if (teile.size() != 2) throw std::invalid_argument(zorv::util::concat("Ungueltiger Indexbereich: ", text));
    return {zorv::util::toInt(teile[0]), zorv::util::toInt(teile[1])};
}

MetaLokalePflichtInfo::MetaLokalePflichtInfo(const IMetaDatenartVZApp& modell, std::vector<IndexMuster> bedingung,
                                             std::vector<IndexMuster> pflicht, std::string_view ersterIndexBereich,
                                             std::string_view letzterIndexBereich, bool nurMenge)
    : bedingung_(std::move(bedingung)),
      pflicht_(std::move(pflicht)),
      nurMenge_(nurMenge),
      ersterIndexBereich_(Grenzen::ausText(ersterIndexBereich)),
      letzterIndexBereich_(Grenzen::ausText(letzterIndexBereich)),
      validierung_(&modell.getValidierung()) {
    // The parameters have been moved from by now, so the loops must read the members. The union of
    // both lists is kept, because a position that is open in only one of them still has to be
    // iterated.
    for (const IndexMuster& muster : bedingung_) offenePositionen_.merge(muster.platzhalterPositionen());
    for (const IndexMuster& muster : pflicht_) offenePositionen_.merge(muster.platzhalterPositionen());
}

// Has no condition fields, and its last index has the range 0-0. This is the only constructor that
// sets a name, so trifftVordruck can match a named sheet only for entries made here.
MetaLokalePflichtInfo::MetaLokalePflichtInfo(const IMetaDatenartVZApp& modell, std::vector<IndexMuster> pflicht,
                                             std::string_view name, std::string_view ersterIndexBereich)
    : MetaLokalePflichtInfo(modell, {}, std::move(pflicht), ersterIndexBereich, "") {
    name_ = name;
}

// The first position is tested before the last, so a single index is held against the first range.
// With three indices, position 0 uses the first range, position 1 the field's maxima and position
// 2 the last range.
bool MetaLokalePflichtInfo::liegtImBereich(std::size_t position, const IdentifierImpl& identifier) const {
    const IndexVektor& indices = identifier.getIndices();
    if (position >= indices.size()) return false;
    if (position == 0) return ersterIndexBereich_.enthaelt(indices.front());
    if (position + 1 == indices.size()) return letzterIndexBereich_.enthaelt(indices.back());
    // Every instance between the lowest and the highest is examined, so they must be ones that the field can have.
    const std::vector<long>& maxima = validierung_->getMaxIndices(identifier.getName());
    return position < maxima.size() && indices[position] >= beliebigerWert && indices[position] <= maxima[position];
}

IndexBereich MetaLokalePflichtInfo::indexBereich(const IdentifierSatz& satz) const {
    // The vectors reach up to the highest open position, and positions that are not open stay at 1
    // to 1. Open positions 0 and 2 give length 3; if the usable indices are 2 and 5 at the front
    // and 4 at the back, the bounds are {2,1,4} and {5,1,4}.
    IndexVektor unten(offenePositionen_.empty() ? 1 : *offenePositionen_.rbegin() + 1, 1);
    IndexVektor oben = unten;
    for (const std::size_t position : offenePositionen_) {
        unten[position] = oben[position] = unbelegt;
        for (const IdentifierImpl& identifier : satz) {
            if (!liegtImBereich(position, identifier)) continue;
            const int index = identifier.getIndices()[position];
            // The first usable index replaces both markers; otherwise -9 would win every minimum.
            if (unten[position] == unbelegt) unten[position] = oben[position] = index;
            unten[position] = std::min(unten[position], index);
            oben[position] = std::max(oben[position], index);
        }
    }
    return {unten, oben};
}

// Indices between the bounds are used even if they do not occur in the set: 2 and 5 also give
// instances for 3 and 4. The numbers of values multiply, so two positions with 1 to 2 and 1 to 3
// make six instances.
std::vector<MetaLokalePflichtInfo::Instanz> MetaLokalePflichtInfo::instanzen(const IdentifierSatz& satz,
                                                                             int lfdNr) const {
    std::vector<Instanz> alle;
    // The header has no increment because naechsterIndex both delivers the indices and moves on.
    for (IndexBereichIterator lauf = indexBereich(satz).begin(); lauf.istGueltig();) {
        const IndexVektor werte = lauf.naechsterIndex().alsVektor();
        alle.push_back({instanziiere(bedingung_, werte, lfdNr), instanziiere(pflicht_, werte, lfdNr)});
    }
    return alle;
}

void MetaLokalePflichtInfo::fuegePflichtfelderHinzu(const IdentifierSatz& satz, int lfdNr,
                                                    IdentifierSatz& ergebnis) const {
    for (Instanz& instanz : instanzen(satz, lfdNr)) {
        // The condition is the pattern side: every identifier of the set must match one of its
        // fields. merge moves the nodes out of the local instance, which is why the loop variable
        // is not const.
        if (istAbgedeckt(instanz.bedingung, satz, *validierung_)) ergebnis.merge(instanz.pflicht);
    }
}

void MetaLokalePflichtInfo::sammleBeiUeberschneidung(const IdentifierSatz& satz, int lfdNr,
                                                     IdentifierSatz& ergebnis) const {
    for (Instanz& instanz : instanzen(satz, lfdNr)) {
        if (ueberschneiden(instanz.pflicht, satz, *validierung_)) ergebnis.merge(instanz.bedingung);
    }
}

void MetaLokalePflichtInfo::sammleBeiAbdeckung(const IdentifierSatz& satz, int lfdNr, IdentifierSatz& ergebnis) const {
    for (Instanz& instanz : instanzen(satz, lfdNr)) {
        // Here the set is the pattern side, so each mandatory field must be matched by something
        // in it. One overlapping field is not enough, unlike in sammleBeiUeberschneidung.
        if (istAbgedeckt(satz, instanz.pflicht, *validierung_)) ergebnis.merge(instanz.bedingung);
    }
}

bool MetaLokalePflichtInfo::trifftVordruck(const IdentifierSatz& satz, std::string_view vordruck, int lfdNr) const {
    // The name is compared first, so no instances are built for the entries of other sheets.
    return name_ == vordruck && std::ranges::any_of(instanzen(satz, lfdNr), [&](const Instanz& instanz) {
               return ueberschneiden(instanz.pflicht, satz, *validierung_);
           });
}

// The mandatory fields must be covered within a single instance; matches spread over different
// indices do not add up.
bool MetaLokalePflichtInfo::decktAb(const IdentifierSatz& satz, int lfdNr) const {
    return std::ranges::any_of(instanzen(satz, lfdNr), [&](const Instanz& instanz) {
        return istAbgedeckt(satz, instanz.pflicht, *validierung_);
    });
}

}  // namespace tabrelrules_30_0
