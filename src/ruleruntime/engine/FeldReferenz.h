#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "ruleruntime/engine/FlagStapel.h"
#include "ruleruntime/engine/Referenz.h"

namespace tabrelrules_30_0 {

class Pruefdaten;

/// Walks the identifiers of a FeldReferenz. It and they borrow the texts of that reference.
class FeldReferenzIterator {
public:
    FeldReferenzIterator(const Referenz& referenz, const IndexBereich& bereich, IdentifierReferenz schluessel)
        : referenz_(&referenz), lauf_(bereich), schluessel_(std::move(schluessel)) {}

    bool istGueltig() const { return lauf_.istGueltig(); }

    IdentifierSicht naechsterIdentifier() {
        return {referenz_->getName(), lauf_.naechsterIndex(), referenz_->getKategoriename(), schluessel_};
    }

private:
    const Referenz* referenz_;
    IndexBereichIterator lauf_;
    IdentifierReferenz schluessel_;
};

/// The identifiers that a reference names for a rule at its current index vector. Copies narrow independently.
class FeldReferenz {
public:
    /// Borrows the parsed reference.
    FeldReferenz(const Referenz& referenz, const Indizes& aktuelleIndizes);
    /// Owns it, so this is the form that a text takes.
    FeldReferenz(Referenz&& referenz, const Indizes& aktuelleIndizes);

    /// jederIndex in the identifier stands for the current index at that position.
    static FeldReferenz ausIdentifier(const IdentifierImpl& identifier, const Indizes& aktuelleIndizes);

    Feldname getName() const { return referenz_->getName(); }
    const std::string& getKategoriename() const { return referenz_->getKategoriename(); }
    const IndexBereich& getBereich() const { return bereich_; }

    IdentifierImpl identifierAnUntergrenze() const;
    FeldReferenzIterator iterator() const;

    int anzahlKombinationen() const { return bereich_.anzahlKombinationen(); }
    bool hatLfdNrBereich() const { return bereich_.getErsteUntergrenze() < bereich_.getErsteObergrenze(); }

    /// Each of these answers whether it lowered an upper bound.
    bool begrenzePosition(std::size_t position, int wert) { return bereich_.begrenzeObergrenze(position, wert); }
    bool begrenzeLfdNr(const Pruefdaten& daten);
    bool begrenzeLetztePosition(const Pruefdaten& daten);
    /// Limits the free positions from `start` on to the highest values in the data, but for the last position.
    bool begrenzeVordereAufDaten(const Pruefdaten& daten, const FlagStapel& frei, std::size_t start);
    /// The same, and the last position too when it is free.
    bool begrenzeAufDaten(const Pruefdaten& daten, const FlagStapel& frei, std::size_t start);
    /// Limits every position to one above the highest value there of the data, and of any identifier known without
    /// a value. Beyond that every identifier answers as the one at it does, so walking what is left tells all that
    /// walking the whole range would.
    void begrenzeAufUnterscheidbare(const Pruefdaten& daten);

    void fixierePosition(std::size_t position, int wert);

    /// Lets iterators skip what the data does not hold, when there are too many combinations; answers whether so.
    bool setzeIndexFilter(const Pruefdaten& daten);

    /// Whether a partial run lacks some of the identifiers, or the key field.
    bool istNichtAbgedeckt(const Pruefdaten& daten) const;

private:
    bool istSelbstAbgedeckt(const Pruefdaten& daten) const;

    std::shared_ptr<const Referenz> eigeneReferenz_;
    const Referenz* referenz_;
    IndexBereich bereich_;
    Indizes aktuelleIndizes_;
};

/// References that are walked in step: for each vector of a lead range, the identifiers of every member there.
class FeldReferenzGruppe {
public:
    /// The first reference gives only the lead range, the others are the members. Borrows them all.
    FeldReferenzGruppe(const ReferenzListe& glieder, const Indizes& aktuelleIndizes);
    FeldReferenzGruppe(ReferenzListe&& glieder, const Indizes& aktuelleIndizes) = delete;

    /// An identifier with an empty name marks the end.
    IdentifierSicht naechsterIdentifier();
    /// Leaves the rest of the current lead vector out; false when there is no further one.
    bool naechsterLeitindex();

    /// Of the lead range.
    int anzahlKombinationen() const { return leitbereich_.anzahlKombinationen(); }
    bool istNichtAbgedeckt(const Pruefdaten& daten) const;
    /// Limits the free positions to the data, and starts again.
    void begrenzeAufDaten(const Pruefdaten& daten, const FlagStapel& frei);

private:
    int hoechsterWert(const Pruefdaten& daten, std::size_t position) const;

    IndexBereich leitbereich_;
    IndexBereichIterator leitlauf_;
    std::vector<FeldReferenz> glieder_;
    std::vector<FeldReferenzIterator> gliedlaeufe_;
    std::size_t aktuellesGlied_ = 0;
    bool aktiv_ = true;
};

}  // namespace tabrelrules_30_0
