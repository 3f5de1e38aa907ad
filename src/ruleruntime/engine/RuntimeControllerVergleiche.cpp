/*
 * Comparisons of numbers, dates and texts are turned into an Antwort here. Numbers get theirs
 * directly from vergleicheZahl, whereas the outcome for dates and texts is converted by
 * erfuelltWenn. The text overloads all end in the one for two string views.
 */
#include "ruleruntime/engine/RuntimeController.h"
#include "util/RegexCache.h"

namespace tabrelrules_30_0 {

Antwort RuntimeController::vergleiche(Vergleichsoperator op, const QELRationalNumber& a, const QELRationalNumber& b) {
    return vergleicheZahl(op, a, b);
}

Antwort RuntimeController::vergleicheDaten(Vergleichsoperator op, const QELDate& a, const QELDate& b) {
    // Only the day numbers are compared; the flags of the dates are not consulted.
    return erfuelltWenn(vergleicheDatum(op, a.getTagesnummer(), b.getTagesnummer()));
}

Antwort RuntimeController::vergleicheText(Vergleichsoperator op, std::string_view a, std::string_view b) {
    return erfuelltWenn(vergleicheStrings(op, a, b));
}

Antwort RuntimeController::vergleicheText(Vergleichsoperator op, std::string_view a, const QELString& b) {
    return vergleicheText(op, a, b.getWert());
}

Antwort RuntimeController::vergleicheText(Vergleichsoperator op, const QELString& a, const QELString& b) {
    return vergleicheText(op, a.getWert(), b.getWert());
}

Antwort RuntimeController::vergleicheText(Vergleichsoperator op, const QELString& a, std::string_view b) {
    return vergleicheText(op, a.getWert(), b);
}

// An empty text fulfils neither operator, not even PASST_NICHT. Any operator other than
// PASST_NICHT asks for a match. The static cache is shared by all calls.
Antwort RuntimeController::passtZuMuster(Vergleichsoperator op, const QELString& text, std::string_view muster) {
    static zorv::util::RegexCache regexCache;
    if (text.getWert().empty()) return Antwort::nichtErfuellt;
    const bool sollPassen = op != Vergleichsoperator::PASST_NICHT;
    return erfuelltWenn(regexCache.get(muster).matches(text.getWert()) == sollPassen);
}

}  // namespace tabrelrules_30_0
