#include <map>
#include <mutex>

#include "ruleruntime/engine/RuntimeController.h"
#include "util/Regex.h"

namespace tabrelrules_30_0 {
namespace {

/// Compiles each pattern once for all runs. Entries are never removed, so the answer outlives the lock.
const zorv::util::Regex& kompiliert(std::string_view muster) {
    static std::mutex sperre;
    static std::map<std::string, zorv::util::Regex, std::less<>> regexCache;

    const std::lock_guard gesperrt(sperre);
    const auto bekannt = regexCache.find(muster);
    return bekannt != regexCache.end() ? bekannt->second : regexCache.emplace(muster, muster).first->second;
}

}  // namespace

Antwort RuntimeController::vergleiche(Vergleichsoperator op, const QELRationalNumber& a, const QELRationalNumber& b) {
    return vergleicheZahl(op, a, b);
}

Antwort RuntimeController::vergleicheDaten(Vergleichsoperator op, const QELDate& a, const QELDate& b) {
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

Antwort RuntimeController::passtZuMuster(Vergleichsoperator op, const QELString& text, std::string_view muster) {
    if (text.getWert().empty()) return Antwort::nichtErfuellt;
    const bool sollPassen = op != Vergleichsoperator::PASST_NICHT;
    return erfuelltWenn(kompiliert(muster).matches(text.getWert()) == sollPassen);
}

}  // namespace tabrelrules_30_0
