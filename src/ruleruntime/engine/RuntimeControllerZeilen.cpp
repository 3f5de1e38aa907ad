/*
 * Checks rows as a whole: whether they are filled without gaps, whether two are equal, and whether
 * the numbers and first indices in a container run on without a break. Number sequences are
 * gathered in sorted sets, which sindFortlaufend judges by size and highest entry. Equal rows are
 * searched for once in a full pass and kept in a store that the caller hands in again for each
 * row. Apart from exact duplicates, a yes is provisional throughout.
 */
#include <algorithm>
#include <map>
#include <vector>

#include "ruleruntime/engine/Pruefdaten.h"
#include "ruleruntime/engine/RuntimeController.h"
#include "ruleruntime/engine/Vergleichswert.h"

namespace tabrelrules_30_0 {
namespace {

/// The values of a row in the order of its references; nothing for a gap.
using Zeilenwerte = std::vector<std::optional<Vergleichswert>>;

/// Empty for a row that equals no other: one without any value, or with one that cannot be compared.
Zeilenwerte leseZeile(const RuntimeController& controller, const Indizes& zeile, const ReferenzListe& refs) {
    Zeilenwerte werte;
    bool gefuellt = false;
    for (const Referenz& referenz : refs) {
        const IdentifierSicht feld = referenz.anUntergrenze(zeile);
        const FeldStatus status = controller.feldStatus(feld);
        if (status == FeldStatus::nichtAuswertbar) return {};
        // The slot is made before the gap is recognised, so every value keeps the position of its
        // reference: a value, a gap and a value give three entries, not two.
        werte.emplace_back();
        if (status == FeldStatus::fehlt) continue;
        werte.back() = vergleichswert(controller.getWertText(feld), controller.istZahlfeld(feld.name.text));
        if (!werte.back()) return {};
        gefuellt = true;
    }
    // A row of nothing but gaps is returned as empty, or all blank rows would be duplicates of
    // each other.
    return gefuellt ? werte : Zeilenwerte();
}

/// Whether the numbers, of which there is at least one, are 1 to n.
bool sindFortlaufend(const std::set<int>& nummern) {
    // Distinct numbers from 1 upwards have no gap exactly when their count equals the highest: 1,
    // 2, 3 gives 3 and 3, but 1, 3 gives 2 and 3. An empty set has no last element, so callers
    // must rule it out first.
    return std::ssize(nummern) == *nummern.rbegin();
}

}  // namespace

Antwort RuntimeController::zeilenNichtAufsteigend(const Indizes& indizes, const ReferenzListe& refs) const {
    if (logger_.isDebugEnabled()) logger_.debug("zeilenNichtAufsteigend");
    const int zeile = indizes.at(2);
    // Row 1 has no row above it, and an empty row cannot be out of order.
    if (zeile <= 1 || !gilt(einFeldGefuellt(indizes, refs))) return Antwort::nichtErfuellt;
    const Indizes darueber{indizes[0], indizes[1], zeile - 1};
    // If row 3 is filled, every field of row 2 must be missing. A field there that is present, or
    // cannot be evaluated, makes the answer unfulfilled.
    return vorlaeufigErfuelltWenn(std::ranges::all_of(refs, [&](const Referenz& referenz) {
        return feldStatus(referenz.anUntergrenze(darueber)) == FeldStatus::fehlt;
    }));
}

Antwort RuntimeController::zeilenLueckenlos(const Indizes& indizes, const ReferenzListe& refs) const {
    std::set<int> zeilen;
    const bool nichtAuswertbar = einer(indizes, refs, Umfang::ganz, [&](const IdentifierSicht& feld) {
        const FeldStatus status = feldStatus(feld);
        if (status == FeldStatus::vorhanden) zeilen.insert(feld.indizes.at(2));
        return status == FeldStatus::nichtAuswertbar;
    });
    // The order matters: the test for an empty set has to come before sindFortlaufend.
    return vorlaeufigErfuelltWenn(!nichtAuswertbar && !zeilen.empty() && sindFortlaufend(zeilen));
}

// The first call fills `speicher` for all rows in reach, later ones just look their row up. A
// store therefore belongs to one reference list, one start position and one set of leading indices
// before it. `indizes` must hold at least one index.
Antwort RuntimeController::zeileDoppelt(const Indizes& indizes, const ReferenzListe& refs, std::size_t startPosition,
                                        DoppelteZeilen& speicher, int platzhalterPosition) const {
    if (!speicher.ermittelt) {
        IndexBereich zeilen(indizes, indizes, &pruefdaten_.getIdentifierIndex(), platzhalterPosition);
        const std::size_t letzte = indizes.size() - 1;
        // The last position is run through even if startPosition lies beyond it. With three
        // indices and startPosition 1, position 0 stays fixed, position 1 runs to getMaxIndex(0)
        // and position 2 to getMaxLetzterIndex().
        for (std::size_t position = std::min(startPosition, letzte); position <= letzte; ++position) {
            zeilen.setzeUntergrenze(position, 1);
            zeilen.setzeObergrenze(
                position, position == letzte ? getMaxLetzterIndex() : getMaxIndex(static_cast<int>(position) - 1));
        }
        ermittleDoppelteZeilen(zeilen, refs, speicher);
    }
    if (speicher.genau.contains(indizes)) return Antwort::erfuellt;
    return vorlaeufigErfuelltWenn(speicher.mitLuecken.contains(indizes));
}

// Remembers the first row for each combination of values and files every later equal row together
// with it. Gaps match only gaps in the same place. If rows 1 and 3 hold A, B and rows 2 and 4 hold
// A and a gap, then 1 and 3 go to `genau`, 2 and 4 to `mitLuecken`.
void RuntimeController::ermittleDoppelteZeilen(const IndexBereich& zeilen, const ReferenzListe& refs,
                                               DoppelteZeilen& speicher) const {
    std::map<Zeilenwerte, Indizes> ersteZeileMit;
    for (IndexBereichIterator lauf = zeilen.begin(); lauf.istGueltig();) {
        const Indizes zeile = lauf.naechsterIndex();
        const Zeilenwerte werte = leseZeile(*this, zeile, refs);
        if (werte.empty()) continue;
        const auto [erste, neu] = ersteZeileMit.try_emplace(werte, zeile);
        if (neu) continue;
        const bool mitLuecken = std::find(werte.begin(), werte.end(), std::nullopt) != werte.end();
        (mitLuecken ? speicher.mitLuecken : speicher.genau).insert({erste->second, zeile});
    }
    // Set even if no duplicates were found, so that the pass is not repeated for the next row.
    speicher.ermittelt = true;
}

Antwort RuntimeController::usbNummernNichtFortlaufend(const Indizes& /*indizes*/, std::string_view container,
                                                      int /*ersterIndex*/, int /*lfdNr*/,
                                                      std::string_view /*text*/) const {
    const ContainerBelegung* belegung = pruefdaten_.findeContainer(container);
    if (istTeilpruefung() || !belegung) return Antwort::nichtErfuellt;
    std::set<int> nummern;
    const IndexMenge& interne = belegung->getLfdNummern();
    for (std::size_t i = 0; i < interne.size(); ++i) {
        // Checks the source numbers, not the internal ones; an internal number without a source is
        // left out.
        if (const auto quelle = pruefdaten_.getLfdNrZuordnung().getQuelle(interne[i].front())) nummern.insert(*quelle);
    }
    return vorlaeufigErfuelltWenn(!nummern.empty() && !sindFortlaufend(nummern));
}

Antwort RuntimeController::indizesNichtFortlaufend(const Indizes& /*indizes*/, std::string_view container,
                                                   int /*ersterIndex*/, int lfdNr, std::string_view /*text*/) const {
    const ContainerBelegung* belegung = pruefdaten_.findeContainer(container);
    if (istTeilpruefung() || !belegung) return Antwort::nichtErfuellt;
    const ContainerBelegung::ErsteIndizes erste = belegung->getErsteIndizes(lfdNr);
    // With the first indices 1, 2 and 4 in use, 3 stands against a highest of 4, so one is
    // missing.
    return vorlaeufigErfuelltWenn(erste.anzahl != erste.hoechster);
}

}  // namespace tabrelrules_30_0
