/*
 * Works out which identifiers a reference stands for and narrows that range to what the data can
 * hold. A FeldReferenz joins a parsed reference with the rule's current indices into a range with
 * bounds, which iterator() then walks. Bounds and filter should be set before an iterator is
 * taken. A FeldReferenzGruppe walks on two levels: each vector of a lead range is written into the
 * leading positions of its members, whose identifiers then follow one member after the other.
 */
#include "ruleruntime/engine/FeldReferenz.h"

#include <algorithm>
#include <climits>

#include "ruleruntime/engine/Pruefdaten.h"

namespace tabrelrules_30_0 {
namespace {

bool filtereFallsGross(IndexBereich& bereich, const Pruefdaten& daten) {
    if (!bereich.zuVieleKombinationen()) return false;
    // A row chosen by key is not known yet, so the filter must accept any value at that position.
    const std::span<const int> indices = bereich.getUntergrenze().ab(1);
    // The search leaves out position 0, so the result counts from the first index after the Usb:
    // with lower bounds (1, 4, perSchluessel) it is 1, not 2.
    const auto schluessel = std::ranges::find(indices, perSchluessel);
    bereich.setzeFilter(daten.getIdentifierIndex(),
                        schluessel == indices.end() ? ohnePlatzhalter : static_cast<int>(schluessel - indices.begin()));
    return true;
}

}  // namespace

FeldReferenz::FeldReferenz(const Referenz& referenz, const Indizes& aktuelleIndizes)
    : referenz_(&referenz), bereich_(referenz.bereich(aktuelleIndizes)), aktuelleIndizes_(aktuelleIndizes) {}

// Relies on the member order: eigeneReferenz_ is set up before referenz_ points into it. Copies
// share the object, so their pointers stay valid.
FeldReferenz::FeldReferenz(Referenz&& referenz, const Indizes& aktuelleIndizes)
    : eigeneReferenz_(std::make_shared<Referenz>(std::move(referenz))),
      referenz_(eigeneReferenz_.get()),
      bereich_(referenz_->bereich(aktuelleIndizes)),
      aktuelleIndizes_(aktuelleIndizes) {}

FeldReferenz FeldReferenz::ausIdentifier(const IdentifierImpl& identifier, const Indizes& aktuelleIndizes) {
    return {Referenz(identifier), aktuelleIndizes};
}

IdentifierImpl FeldReferenz::identifierAnUntergrenze() const {
    // The copy is made within the same expression, while the temporary iterator still exists.
    return iterator().naechsterIdentifier().kopie();
}

FeldReferenzIterator FeldReferenz::iterator() const {
    return {*referenz_, bereich_, referenz_->getSchluessel().aufloesen(aktuelleIndizes_)};
}

bool FeldReferenz::begrenzeLfdNr(const Pruefdaten& daten) {
    return begrenzePosition(0, daten.getMaxLfdNr());
}

bool FeldReferenz::begrenzeLetztePosition(const Pruefdaten& daten) {
    return begrenzePosition(bereich_.anzahlPositionen() - 1, daten.getMaxLetzterIndex());
}

bool FeldReferenz::begrenzeVordereAufDaten(const Pruefdaten& daten, const FlagStapel& frei, std::size_t start) {
    bool gesenkt = false;
    for (std::size_t position = start; position + 1 < bereich_.anzahlPositionen(); ++position) {
        // The |= evaluates its right side each time, so every free position is narrowed even after
        // one has been lowered.
        if (frei.istGesetztAb(position)) gesenkt |= begrenzePosition(position, daten.getMaxAnPosition(position));
    }
    return gesenkt;
}

bool FeldReferenz::begrenzeAufDaten(const Pruefdaten& daten, const FlagStapel& frei, std::size_t start) {
    // Evaluated on its own before the ||, because short-circuiting could otherwise skip one of the
    // two limits.
    const bool letzteGesenkt = frei.istLetztesGesetzt() && begrenzeLetztePosition(daten);
    return begrenzeVordereAufDaten(daten, frei, start) || letzteGesenkt;
}

void FeldReferenz::begrenzeAufUnterscheidbare(const Pruefdaten& daten) {
    const std::size_t letzte = bereich_.anzahlPositionen() - 1;
    for (std::size_t position = 0; position <= letzte; ++position) {
        const int belegt = position == letzte ? daten.getMaxLetzterIndex() : daten.getMaxAnPosition(position);
        const int hoechster = std::max(belegt, daten.getMaxOhneWert());
        // If the highest known value is 7, position values up to 8 remain, and 8 speaks for all
        // above it. At INT_MAX there is no room for the extra one, and adding it would overflow.
        begrenzePosition(position, hoechster < INT_MAX ? hoechster + 1 : hoechster);
    }
}

void FeldReferenz::fixierePosition(std::size_t position, int wert) {
    bereich_.setzeUntergrenze(position, wert);
    bereich_.setzeObergrenze(position, wert);
}

bool FeldReferenz::setzeIndexFilter(const Pruefdaten& daten) {
    return filtereFallsGross(bereich_, daten);
}

bool FeldReferenz::istNichtAbgedeckt(const Pruefdaten& daten) const {
    if (!istSelbstAbgedeckt(daten)) return true;
    const Referenz* schluessel = referenz_->getSchluessel().getReferenztext();
    // The key reference is checked only for itself, so a key of that key is not followed.
    return schluessel && !FeldReferenz(*schluessel, aktuelleIndizes_).istSelbstAbgedeckt(daten);
}

bool FeldReferenz::istSelbstAbgedeckt(const Pruefdaten& daten) const {
    for (std::size_t position = 0; position < bereich_.anzahlPositionen(); ++position) {
        const bool offen = bereich_.getUntergrenze()[position] < bereich_.getObergrenze()[position];
        // A position that spans several values, such as 1 to 5, is not covered once the relevant
        // patterns fix it.
        if (offen && daten.getRelevanteMuster().legenFest(getName(), position)) return false;
    }
    const IdentifierSicht erster = iterator().naechsterIdentifier();
    return !daten.hatFormalenFehler(erster) && daten.istRelevant(erster);
}

// Needs at least one reference, since front() is read at once. Of three references, the first
// gives the lead range and the other two become members.
FeldReferenzGruppe::FeldReferenzGruppe(const ReferenzListe& glieder, const Indizes& aktuelleIndizes)
    : leitbereich_(glieder.front().bereich(aktuelleIndizes)), leitlauf_(leitbereich_) {
    for (auto glied = glieder.begin() + 1; glied != glieder.end(); ++glied) {
        glieder_.emplace_back(*glied, aktuelleIndizes);
    }
    naechsterLeitindex();
}

IdentifierSicht FeldReferenzGruppe::naechsterIdentifier() {
    while (aktiv_) {
        // When all members are used up, the next lead vector starts them afresh. A member without
        // identifiers is passed over, and the loop ends only when the lead range does.
        if (aktuellesGlied_ == gliedlaeufe_.size()) {
            naechsterLeitindex();
        } else if (gliedlaeufe_[aktuellesGlied_].istGueltig()) {
            return gliedlaeufe_[aktuellesGlied_].naechsterIdentifier();
        } else {
            ++aktuellesGlied_;
        }
    }
    return {"", {ohneUsb}};
}

bool FeldReferenzGruppe::naechsterLeitindex() {
    aktiv_ = leitlauf_.istGueltig();
    if (!aktiv_) return false;
    const Indizes leitindex = leitlauf_.naechsterIndex();
    gliedlaeufe_.clear();
    for (FeldReferenz& glied : glieder_) {
        for (std::size_t position = 0; position < leitindex.size(); ++position) {
            // For a lead vector (2, 1), positions 0 and 1 of each member get equal lower and upper
            // bounds, so only the member's later positions still vary.
            glied.fixierePosition(position, leitindex[position]);
        }
        gliedlaeufe_.push_back(glied.iterator());
    }
    aktuellesGlied_ = 0;
    return true;
}

bool FeldReferenzGruppe::istNichtAbgedeckt(const Pruefdaten& daten) const {
    return std::ranges::any_of(glieder_, [&](const FeldReferenz& glied) { return glied.istNichtAbgedeckt(daten); });
}

void FeldReferenzGruppe::begrenzeAufDaten(const Pruefdaten& daten, const FlagStapel& frei) {
    const std::size_t leitpositionen = leitbereich_.anzahlPositionen();
    for (std::size_t position = 0; position < leitpositionen; ++position) {
        if (frei.istGesetztAb(position)) leitbereich_.begrenzeObergrenze(position, hoechsterWert(daten, position));
    }
    filtereFallsGross(leitbereich_, daten);
    for (FeldReferenz& glied : glieder_) {
        glied.begrenzeAufDaten(daten, frei, leitpositionen);
        glied.setzeIndexFilter(daten);
    }
    // The walk begun in the constructor used the old bounds, so it has to start again once the
    // lead range and the members are narrowed.
    leitlauf_ = leitbereich_.begin();
    naechsterLeitindex();
}

int FeldReferenzGruppe::hoechsterWert(const Pruefdaten& daten, std::size_t position) const {
    // The data keeps the highest row apart from the highest values of the other positions.
    const bool istZeile = std::ranges::any_of(glieder_, [position](const FeldReferenz& glied) {
        return glied.getBereich().anzahlPositionen() == position + 1;
    });
    // For a member with two positions, position 1 is its row. If the data has 3 as the position's
    // highest value and 9 as its highest row, the result is 9, so no row of that member is cut
    // off.
    return std::max(daten.getMaxAnPosition(position), istZeile ? daten.getMaxLetzterIndex() : 0);
}

}  // namespace tabrelrules_30_0
