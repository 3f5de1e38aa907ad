/*
 * Answers questions about sets of field values: whether a value lies in a given set, whether
 * values repeat, and whether values of one reference list occur in another. An answer can be
 * unfulfilled, provisional or fulfilled; provisional means that it holds so far, but data still
 * missing could overturn it. Questions whether no value does something go through keinWertStoert,
 * which watches for gaps, while questions whether some value does it look for one hit with
 * einVorhandener. Methods that compare two lists first collect the values of the second, then test
 * the first against them.
 */
#include <algorithm>
#include <vector>

#include "ruleruntime/engine/MetaHilfen.h"
#include "ruleruntime/engine/Pruefdaten.h"
#include "ruleruntime/engine/RuntimeController.h"
#include "ruleruntime/engine/Vergleichswert.h"

namespace tabrelrules_30_0 {
namespace {

/// Value texts, told apart as numbers or as texts. Borrows them.
class Vergleichsmenge {
public:
    explicit Vergleichsmenge(bool alsZahlen) : alsZahlen_(alsZahlen) {}
    Vergleichsmenge(const Wertmenge& texte, bool alsZahlen) : alsZahlen_(alsZahlen) {
        for (const std::string& text : texte) fuegeEin(text);
    }

    /// False when an equal value is there already.
    bool fuegeEin(std::string_view text) {
        const std::optional<Vergleichswert> wert = vergleichswert(text, alsZahlen_);
        // A text that yields no comparison value is not stored and counts as new, so two such
        // texts are not reported as duplicates.
        return !wert || werte_.insert(*wert).second;
    }

    bool enthaelt(std::string_view text) const {
        const std::optional<Vergleichswert> wert = vergleichswert(text, alsZahlen_);
        // A text without a comparison value is in no set: einWertNichtEnthalten counts it as
        // foreign, and keinWertEnthalten is not disturbed by it.
        return wert && werte_.contains(*wert);
    }

private:
    // One mode for the whole set, because entries and later lookups must be converted alike to
    // meet.
    bool alsZahlen_;
    std::set<Vergleichswert> werte_;
};

// Lowers a fulfilled answer to a provisional one when the values behind it had gaps; an answer
// that does not hold stays unfulfilled.
Antwort hoechstensVorlaeufig(Antwort antwort, bool unvollstaendig) {
    return unvollstaendig ? vorlaeufigErfuelltWenn(gilt(antwort)) : antwort;
}

}  // namespace

bool RuntimeController::istZahlfeld(std::string_view name) const {
    return istZahlenfeld(meta_, name);
}

bool RuntimeController::vergleichtZahlen(const ReferenzListe& refs) const {
    // The field of the first reference decides for the whole list, which must therefore not be
    // empty.
    return istZahlfeld(refs.front().getName().text);
}

Antwort RuntimeController::istEnthaltenInZahlen(const Indizes& indizes, const Referenz& referenz,
                                                const Zahlenmenge& menge) const {
    const std::string_view text = getWertText(referenz.anUntergrenze(indizes));
    if (text.empty()) return Antwort::nichtErfuellt;
    const QELRationalNumber wert(text);
    return erfuelltWenn(std::ranges::any_of(menge, [&](const QELRationalNumber& zahl) {
        // An undetermined number, or one not relevant to the check, cannot prove a match even if
        // it compares equal.
        return zahl == wert && !zahl.istUnbestimmt() && !zahl.istNichtPruefungsrelevant();
    }));
}

Antwort RuntimeController::istEnthaltenInTexten(const Indizes& indizes, const Referenz& referenz,
                                                const Textmenge& menge) const {
    const QELString text = getString(indizes, referenz);
    return erfuelltWenn(!text.getWert().empty() && menge.contains(text));
}

// For the value 5, the set 3, 5 gives a no. The set of 3 and an undetermined number gives a
// provisional yes, as that number may turn out to be 5. The set 3 alone, or an empty set, gives a
// full yes. An empty field is unfulfilled, whatever the set holds.
Antwort RuntimeController::istNichtEnthaltenInZahlen(const Indizes& indizes, const Referenz& referenz,
                                                     const Zahlenmenge& menge) const {
    const std::string_view text = getWertText(referenz.anUntergrenze(indizes));
    if (text.empty()) return Antwort::nichtErfuellt;
    const QELRationalNumber wert(text);
    const auto widerspricht = [&](const QELRationalNumber& zahl) {
        return zahl.istNichtPruefungsrelevant() || (!zahl.istUnbestimmt() && zahl == wert);
    };
    return erfuelltWenn(std::ranges::none_of(menge, widerspricht),
                        std::ranges::any_of(menge, &QELRationalNumber::istUnbestimmt));
}

Antwort RuntimeController::istNichtEnthaltenInTexten(const Indizes& indizes, const Referenz& referenz,
                                                     const Textmenge& menge) const {
    const QELString text = getString(indizes, referenz);
    if (text.getWert().empty() || menge.contains(text)) return Antwort::nichtErfuellt;
    for (const QELString& element : menge) {
        if (element.istNichtPruefungsrelevant()) return Antwort::nichtErfuellt;
        if (element.istWertUnbekannt()) return Antwort::vorlaeufigErfuellt;
    }
    return Antwort::erfuellt;
}

Antwort RuntimeController::doppelterWert(const Indizes& indizes, const ReferenzListe& refs) const {
    // One set serves all references, so a value repeated across two of them is found as well as
    // one repeated within a range.
    Vergleichsmenge gesehen(vergleichtZahlen(refs));
    const auto doppelt = [&](const IdentifierSicht& feld) { return !gesehen.fuegeEin(getWertText(feld)); };
    return erfuelltWenn(einVorhandener(indizes, refs, doppelt));
}

// Fulfilled when `stoert` is true for no present value. A hit, or a field that cannot be
// evaluated, makes it unfulfilled; a gap makes a yes provisional. With the values 1 and 2 and a
// gap, a test for 2 gives a no and a test for 3 a provisional yes.
Antwort RuntimeController::keinWertStoert(const Indizes& indizes, const ReferenzListe& refs,
                                          const std::function<bool(std::string_view)>& stoert) const {
    bool unvollstaendig = false;
    const auto scheitert = [&](const IdentifierSicht& feld) {
        const FeldStatus status = feldStatus(feld);
        unvollstaendig |= status == FeldStatus::fehlt;
        return status == FeldStatus::nichtAuswertbar || (status == FeldStatus::vorhanden && stoert(getWertText(feld)));
    };
    for (const Referenz& referenz : refs) {
        FeldReferenz bereich(referenz, indizes);
        if (bereich.hatLfdNrBereich() && !istFuerAlleLfdNrGeprueft(bereich)) return Antwort::nichtErfuellt;
        // The result of the limiting counts as a gap too: fields cut off here are not visited, so
        // `scheitert` could not note them.
        unvollstaendig |= bereich.begrenzeVordereAufDaten(pruefdaten_, freieDimensionen_, 0);
        if (einer(bereich, scheitert)) return Antwort::nichtErfuellt;
    }
    return erfuelltWenn(true, unvollstaendig);
}

std::optional<RuntimeController::GesammelteWerte> RuntimeController::sammleWerte(const Indizes& indizes,
                                                                                 const ReferenzListe& refs) const {
    Wertmenge werte;
    // Uses keinWertStoert as a walk: the callback gathers each present value and objects to none.
    // It can still fail on a field that cannot be evaluated or a range not checked in full, and
    // then the values gathered so far are dropped.
    const Antwort antwort = keinWertStoert(indizes, refs, [&werte](std::string_view wert) {
        werte.emplace(wert);
        return false;
    });
    if (!gilt(antwort)) return std::nullopt;
    return GesammelteWerte{std::move(werte), antwort == Antwort::vorlaeufigErfuellt};
}

Wertmenge RuntimeController::sammleVorhandeneWerte(const Indizes& indizes, const ReferenzListe& refs) const {
    Wertmenge werte;
    // Gaps leave no trace in this result, unlike in sammleWerte. That suits einWertEnthaltenIn,
    // where a further value could not undo a hit.
    einVorhandener(indizes, refs, [&](const IdentifierSicht& feld) {
        werte.emplace(getWertText(feld));
        return false;
    });
    return werte;
}

Antwort RuntimeController::keinWertEnthalten(const Indizes& indizes, const ReferenzListe& refs,
                                             const Wertmenge& werte) const {
    const Vergleichsmenge menge(werte, vergleichtZahlen(refs));
    return keinWertStoert(indizes, refs, [&menge](std::string_view wert) { return menge.enthaelt(wert); });
}

Antwort RuntimeController::einWertEnthalten(const Indizes& indizes, const ReferenzListe& refs,
                                            const Wertmenge& werte) const {
    const Vergleichsmenge menge(werte, vergleichtZahlen(refs));
    const auto enthalten = [&](const IdentifierSicht& feld) { return menge.enthaelt(getWertText(feld)); };
    return erfuelltWenn(einVorhandener(indizes, refs, enthalten));
}

Antwort RuntimeController::einWertNichtEnthalten(const Indizes& indizes, const ReferenzListe& refs,
                                                 const Wertmenge& werte) const {
    const Vergleichsmenge menge(werte, vergleichtZahlen(refs));
    const auto fremd = [&](const IdentifierSicht& feld) { return !menge.enthaelt(getWertText(feld)); };
    return erfuelltWenn(einVorhandener(indizes, refs, fremd));
}

Antwort RuntimeController::keinWertEnthaltenIn(const Indizes& indizes, const ReferenzListe& refs,
                                               const ReferenzListe& andere) const {
    const std::optional<GesammelteWerte> gesammelt = sammleWerte(indizes, andere);
    if (!gesammelt) return Antwort::nichtErfuellt;
    // A value that `andere` still lacks could equal one of `refs`, so with gaps there even a full
    // yes drops to provisional.
    return hoechstensVorlaeufig(keinWertEnthalten(indizes, refs, gesammelt->werte), gesammelt->unvollstaendig);
}

Antwort RuntimeController::einWertEnthaltenIn(const Indizes& indizes, const ReferenzListe& refs,
                                              const ReferenzListe& andere) const {
    return einWertEnthalten(indizes, refs, sammleVorhandeneWerte(indizes, andere));
}

Antwort RuntimeController::einWertNichtEnthaltenIn(const Indizes& indizes, const ReferenzListe& refs,
                                                   const ReferenzListe& andere) const {
    const std::optional<GesammelteWerte> gesammelt = sammleWerte(indizes, andere);
    if (!gesammelt) return Antwort::nichtErfuellt;
    // With 7 in `refs`, and 5 and a gap in `andere`, the 7 is foreign so far, but the gap may yet
    // be filled with 7.
    return hoechstensVorlaeufig(einWertNichtEnthalten(indizes, refs, gesammelt->werte), gesammelt->unvollstaendig);
}

Antwort RuntimeController::ersteVierZeichenUngleich(const Indizes& indizes, const ReferenzListe& refs) const {
    std::vector<std::string_view> texte;
    for (const Referenz& referenz : refs) {
        const IdentifierSicht feld = referenz.anUntergrenze(indizes);
        if (istVorhanden(feld)) texte.push_back(getWertText(feld));
    }
    // Missing fields were skipped above, so the first two present values count, whichever
    // references they come from. With fewer than two the answer is unfulfilled.
    return erfuelltWenn(texte.size() >= 2 && texte[0].substr(0, 4) != texte[1]);
}

}  // namespace tabrelrules_30_0
