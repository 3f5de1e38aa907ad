/*
 * Evaluates the comparisons that rules make on numbers, dates and texts, and tests whether periods
 * overlap. Operands without a usable value are turned away first. For numbers and dates relation()
 * then settles the six plain operators, and numbers also try toleranz(). A number comparison that
 * holds is marked provisional when kannKippen() finds that missing values could undo it.
 */
#include "ruleruntime/engine/Vergleich.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "util/Concat.h"

namespace tabrelrules_30_0 {
namespace {

using enum Vergleichsoperator;

// Returns the exception instead of throwing it, so that the throw stands visibly at the end of
// each caller's path.
std::runtime_error unbekannterOperator(Vergleichsoperator op, std::string_view zeilenende) {
    return std::runtime_error(zorv::util::concat("Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <",
                                                 static_cast<int>(op), ">", zeilenende));
}

/// Nothing for an operator that is no plain relation.
template <typename Wert>
std::optional<bool> relation(Vergleichsoperator op, const Wert& a, const Wert& b) {
    switch (op) {
        case GROESSER: return a > b;
        case UNGLEICH: return a != b;
        case KLEINER: return a < b;
        case GLEICH: return a == b;
        case GROESSER_GLEICH: return a >= b;
        case KLEINER_GLEICH: return a <= b;
        default: return std::nullopt;
    }
}

std::optional<int> toleranz(Vergleichsoperator op) {
    switch (op) {
        case ABWEICHUNG_10: return 10;
        case ABWEICHUNG_5: return 5;
        case ABWEICHUNG_2: return 2;
        case ABWEICHUNG_1: return 1;
        default: return std::nullopt;
    }
}

bool kannAufholen(const QELRationalNumber& kleinere, const QELRationalNumber& groessere) {
    return kleinere.getKannGroesserWerden() || groessere.getKannKleinerWerden();
}

/// Whether a comparison that holds could fail once the missing fields are filled.
bool kannKippen(Vergleichsoperator op, const QELRationalNumber& a, const QELRationalNumber& b) {
    switch (op) {
        case GLEICH: return a.istUnbestimmt() || b.istUnbestimmt();
        case GROESSER_GLEICH: return kannAufholen(b, a);
        case KLEINER_GLEICH: return kannAufholen(a, b);
        // Also covers UNGLEICH and the tolerances: they can only fail if the two numbers come
        // closer. With a = 3 and b = 8 that means a growing or b shrinking.
        default: return a < b ? kannAufholen(a, b) : kannAufholen(b, a);
    }
}

}  // namespace

Antwort vergleicheZahl(Vergleichsoperator op, const QELRationalNumber& a, const QELRationalNumber& b) {
    if (a.istUngueltig() || b.istUngueltig() || a.istNichtPruefungsrelevant() || b.istNichtPruefungsrelevant()) {
        return Antwort::nichtErfuellt;
    }
    std::optional<bool> trifftZu = relation(op, a, b);
    // The limit itself is still within tolerance: for ABWEICHUNG_5, 12 and 6 differ by 6 and the
    // condition holds, while 11 and 6 differ by 5 and it does not.
    if (const std::optional<int> grenze = toleranz(op)) trifftZu = (a - b).betrag().getRationalNumber() > *grenze;
    if (!trifftZu) throw unbekannterOperator(op, "");
    return erfuelltWenn(*trifftZu, kannKippen(op, a, b));
}

bool vergleicheDatum(Vergleichsoperator op, Tagesnummer a, Tagesnummer b) {
    if (a == keinDatum || b == keinDatum) return false;
    const std::optional<bool> trifftZu = relation(op, a, b);
    if (!trifftZu) throw unbekannterOperator(op, "\n");
    return *trifftZu;
}

bool vergleicheStrings(Vergleichsoperator op, std::string_view a, std::string_view b) {
    if (a.empty() || b.empty()) return false;
    if (op == GLEICH) return a == b;
    if (op == UNGLEICH) return a != b;
    // The result is ignored; what counts is that relation() knows the operator, which leaves the
    // four ordering ones here.
    if (relation(op, a, b).has_value()) {
        throw std::runtime_error(
            "Fehlerhafte Codeerzeugung: Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.");
    }
    if (toleranz(op)) {
        throw std::runtime_error("Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit Stringparametern");
    }
    throw unbekannterOperator(op, "\n");
}

// Reversed ends do not throw; istGueltig() reports them.
DatumBereich::DatumBereich(Tagesnummer anfang, Tagesnummer ende) : anfang_(anfang), ende_(ende) {
    if (anfang == keinDatum || ende == keinDatum) {
        throw std::runtime_error(
            "Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.");
    }
}

bool DatumBereich::istGueltig() const {
    return anfang_ <= ende_;
}

bool DatumBereich::ueberschneidet(const DatumBereich& anderer) const {
    // Days 1 to 10 and 10 to 20 overlap, 1 to 9 and 10 to 20 do not. Without the validity tests a
    // reversed period 20 to 5 would seem to overlap 1 to 30.
    return istGueltig() && anderer.istGueltig() && ende_ >= anderer.anfang_ && anderer.ende_ >= anfang_;
}

bool DatumBereich::ueberschneidetEinen(const std::vector<DatumBereich>& andere) const {
    return std::ranges::any_of(andere, [this](const DatumBereich& anderer) { return ueberschneidet(anderer); });
}

}  // namespace tabrelrules_30_0
