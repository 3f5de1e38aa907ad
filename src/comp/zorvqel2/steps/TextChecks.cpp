/*
 * Offers configurable steps that read one text of a declaration through a pointer to its getter
 * and judge it. They share one pattern: return ok early, otherwise log the configured name, add an
 * error entry and return plausibilityErrors. Three of them take the entry's text from the
 * catalogue by message number, while the check for invalid characters composes its own. process()
 * changes none of their members, so one object can check many declarations.
 */
#include "comp/zorvqel2/steps/TextChecks.h"

#include <algorithm>
#include <stdexcept>

#include "comp/zorvqel2/log/Log.h"
#include "ruleruntime/interfaces/IFormaleFehlerConstants.h"
#include "util/Concat.h"
#include "util/Latin9.h"
#include "util/Strings.h"

namespace zorv::qel2 {
namespace {

using tabrelrules_30_0::FehlerKey;

// The outcome together with the words that complete the log line "ist nicht ...". The view refers
// to a string literal and so stays valid.
struct Comparison {
    bool holds;
    std::string_view text;
};

// Length 5 with kleinerGleich and limit 4 does not hold and yields "kleiner als oder gleich", so
// CheckSize logs that the length is not that. The words are returned when the relation holds, too.
Comparison compare(long length, Relation relation, long limit) {
    switch (relation) {
        case Relation::kleiner: return {length < limit, "kleiner als"};
        case Relation::kleinerGleich: return {length <= limit, "kleiner als oder gleich"};
        case Relation::gleich: return {length == limit, "gleich"};
        case Relation::groesserGleich: return {length >= limit, "groesser als oder gleich"};
        case Relation::groesser: return {length > limit, "groesser als"};
        case Relation::ungleich: return {length != limit, "ungleich"};
    }
    // Reached only by a value outside the enumeration, such as one made by a cast. Leaving out a
    // default label lets compilers warn when a new enumerator has no case.
    throw std::runtime_error("Ungueltige Relation");
}

}  // namespace

CheckNotEmpty::CheckNotEmpty(std::string_view name, ErklGetter getter, Meldungsnummer meldung)
    : name_(name), getter_(getter), meldung_(meldung) {}

ReturnCode CheckNotEmpty::process(IProcessingParameters&, QELErklDaten& daten, const ProcessingContext& context,
                                  ProcessingResult& result) {
    if (!util::trimView((daten.*getter_)()).empty()) return ReturnCode::ok;
    ZORV_LOG(error) << '"' << name_ << "\" ist leer";
    result.addFehlerAusTextkatalog(daten.getNutzdatenTicket(), meldung_, context);
    return ReturnCode::plausibilityErrors;
}

// The list is split once into strings of its own, so the argument need not outlive the
// constructor. "ja;nein" allows "ja" and "nein"; a value that itself contains a comma, colon or
// semicolon cannot be expressed.
CheckErklContent::CheckErklContent(std::string_view name, ErklGetter getter, std::string_view allowed,
                                   Meldungsnummer meldung)
    : name_(name), getter_(getter), allowed_(util::split(allowed, ",:;")), meldung_(meldung) {}

ReturnCode CheckErklContent::process(IProcessingParameters&, QELErklDaten& daten, const ProcessingContext& context,
                                     ProcessingResult& result) {
    // The comparison is exact, including upper and lower case.
    if (std::ranges::find(allowed_, util::trimView((daten.*getter_)())) != allowed_.end()) return ReturnCode::ok;
    ZORV_LOG(error) << '"' << name_ << "\" ist nicht " << util::joinAlternatives(allowed_);
    result.addFehlerAusTextkatalog(daten.getNutzdatenTicket(), meldung_, context);
    return ReturnCode::plausibilityErrors;
}

CheckSize::CheckSize(std::string_view name, ErklGetter getter, Relation relation, int limit, Meldungsnummer meldung)
    : name_(name), getter_(getter), relation_(relation), limit_(limit), meldung_(meldung) {}

ReturnCode CheckSize::process(IProcessingParameters&, QELErklDaten& daten, const ProcessingContext& context,
                              ProcessingResult& result) {
    // std::ssize gives a signed length, so the comparison with the limit is signed throughout.
    // Bytes are counted, and surrounding blanks are included.
    const Comparison comparison = compare(std::ssize((daten.*getter_)()), relation_, limit_);
    if (comparison.holds) return ReturnCode::ok;
    ZORV_LOG(error) << "Die Laenge von \"" << name_ << "\" ist nicht " << comparison.text << ' ' << limit_;
    result.addFehlerAusTextkatalog(daten.getNutzdatenTicket(), meldung_, context);
    return ReturnCode::plausibilityErrors;
}

CheckSteuerungszeichen::CheckSteuerungszeichen(std::string_view name, ErklGetter getter, bool allowLineBreaks)
    : name_(name), getter_(getter), allowLineBreaks_(allowLineBreaks) {}

ReturnCode CheckSteuerungszeichen::process(IProcessingParameters&, QELErklDaten& daten, const ProcessingContext&,
                                           ProcessingResult& result) {
    if (util::findFirstInvalidChar((daten.*getter_)(), allowLineBreaks_) == std::string::npos) return ReturnCode::ok;
    ZORV_LOG(error) << '"' << name_ << "\" enthaelt ungueltige Zeichen";
    // Built by hand because the text contains the field's name, which is also the
    // feldidentifikator. The rule name and error id are the constants for formal checks.
    result.addFehlerEintrag({
        .nutzdatenticket = abridged(daten.getNutzdatenTicket()),
        .feldidentifikator = name_,
        .regelName = std::string(FehlerKey::formalePruefung),
        .fachlicheFehlerId = std::string(FehlerKey::zeichenNichtImZeichensatz),
        .text = util::concat("Das Feld '$", name_, "$' enthält ein oder mehrere ungültige Zeichen."_l9),
    });
    return ReturnCode::plausibilityErrors;
}

}  // namespace zorv::qel2
