#pragma once

#include <string_view>
#include <vector>

#include "ruleruntime/values/QELRationalNumber.h"
#include "ruleruntime/values/Tagesnummer.h"

namespace tabrelrules_30_0 {

/// What every predicate of the rule API answers.
enum class Antwort {
    erfuellt = 0,
    /// The condition holds on the data as far as it goes; a further value could still change that.
    vorlaeufigErfuellt = 1,
    /// The condition does not hold, or cannot be evaluated.
    nichtErfuellt = 2,
};

/// Whether a rule goes on after this answer.
constexpr bool gilt(Antwort antwort) {
    return antwort != Antwort::nichtErfuellt;
}

constexpr Antwort erfuelltWenn(bool bedingung, bool vorlaeufig = false) {
    return !bedingung ? Antwort::nichtErfuellt : vorlaeufig ? Antwort::vorlaeufigErfuellt : Antwort::erfuellt;
}

constexpr Antwort vorlaeufigErfuelltWenn(bool bedingung) {
    return erfuelltWenn(bedingung, true);
}

enum class Vergleichsoperator {
    GROESSER = 0,
    UNGLEICH = 1,
    KLEINER = 2,
    GLEICH = 3,
    GROESSER_GLEICH = 4,
    KLEINER_GLEICH = 5,
    ABWEICHUNG_10 = 8,  ///< the numbers differ by more than 10
    ABWEICHUNG_5 = 9,
    ABWEICHUNG_2 = 10,
    ABWEICHUNG_1 = 11,
    PASST_NICHT = 12,  ///< only for passtZuMuster
};

/// These three throw std::runtime_error for an operator that the type does not have. Before that, an operand that is
/// invalid, not relevant, no date or an empty text makes the comparison fail.
Antwort vergleicheZahl(Vergleichsoperator op, const QELRationalNumber& a, const QELRationalNumber& b);
bool vergleicheDatum(Vergleichsoperator op, Tagesnummer a, Tagesnummer b);
bool vergleicheStrings(Vergleichsoperator op, std::string_view a, std::string_view b);

/// A period, both ends included.
class DatumBereich {
public:
    /// Throws std::runtime_error when an end is keinDatum.
    DatumBereich(Tagesnummer anfang, Tagesnummer ende);

    /// Whether it does not end before it begins.
    bool istGueltig() const;
    /// Whether both are valid and share a day.
    bool ueberschneidet(const DatumBereich& anderer) const;
    bool ueberschneidetEinen(const std::vector<DatumBereich>& andere) const;

private:
    Tagesnummer anfang_;
    Tagesnummer ende_;
};

}  // namespace tabrelrules_30_0
