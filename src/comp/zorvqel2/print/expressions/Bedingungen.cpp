/*
 * Decides the template's conditions from the global variables and the current field. The
 * conditions on the whole printout combine operating mode, print mode and signature, and treat
 * missing values differently from each other. The conditions on a field fetch it from the data-set
 * service and join the tests of Basic_Bedingung with a short-circuit "and", so a later test, with
 * its log lines, runs only when the earlier ones hold. Where a test needs a DataItemDataField,
 * currentItemField makes the cast and throws when it fails.
 */
#include "comp/zorvqel2/print/expressions/Bedingungen.h"

#include "comp/zorvqel2/print/PrintVariables.h"

namespace zorv::print2 {
namespace {

enum class Betriebsmodus { unbekannt, server, client };

// A missing variable and the stored text for an unknown mode lead to the same result, with an
// error line. Any other text that is not the server's counts as client.
Betriebsmodus betriebsmodusOf(const SimplyTypedMap& globals) {
    const std::optional<std::string> modus = globals.getStringVariable(variable::betriebsmodus);
    if (modus && modus != wert::unbekannt) return modus == wert::server ? Betriebsmodus::server : Betriebsmodus::client;
    ZORV_LOG(error)
        << "Es liegt keine Information ueber den Betriebsmodus vor - wird ignoriert bzw. es wird davon ausgegangen, dass fuer FA bestimmt ist";
    return Betriebsmodus::unbekannt;
}

/// `source` and `line` are fixed marks that tell the callers apart in a log.
BaseIntrusivePtr<DataItemDataField> currentItemField(const DataSetServiceZoRVDataImpl& service, std::string_view source,
                                                     int line) {
    // The cast gives null for a field of another type and for no field at all, so both cases
    // throw. This differs from the conditions that pass the field on directly and answer false
    // when there is none.
    auto field = boost::dynamic_pointer_cast<DataItemDataField>(service.getCurrentField());
    if (!field) throw IllegalStateException("DataField scheint nicht vom Typ DataItemDataField zu sein!", source, line);
    return field;
}

}  // namespace

// On a client all of this must hold: live print, signature known, not signed. With an unknown
// operating mode the answer is true in any case, so a preview is meant for the tax office there
// but not on a client.
bool Bedingung_fuerFABestimmt::evaluate(const FormatState& state, const void*) {
    ZORV_PRINT_TRACE("Bedingung_fuerFABestimmt::evaluate");
    const VariablesPtr globals = getVariables(state, Scope::global);
    if (!globals || !getDataSetService(state)) return false;
    const Betriebsmodus betriebsmodus = betriebsmodusOf(*globals);
    if (betriebsmodus == Betriebsmodus::server) return false;

    const std::optional<PrintMode> druckmodus = printModeOf(*globals);
    const std::optional<std::string> signiert = globals->getStringVariable(variable::istSigniert);
    // The missing value is only logged; the last line then decides by the operating mode alone.
    if (!druckmodus || !signiert) {
        ZORV_LOG(error) << '>' << ZORVPRINT2_CONTEXT_PRINT_MODE << "< oder >" << variable::istSigniert
                        << "< ist nicht gesetzt";
    } else if (druckmodus == PrintMode::live && signiert != wert::ja) {
        return true;
    }
    return betriebsmodus == Betriebsmodus::unbekannt;
}

// This is not the negation of Bedingung_fuerFABestimmt: on a server both answer false. A document
// of the type "FZD" is ruled out before print mode and signature are looked at.
bool Bedingung_nichtFuerFABestimmt::evaluate(const FormatState& state, const void*) {
    ZORV_PRINT_TRACE("Bedingung_nichtFuerFABestimmt::evaluate");
    const VariablesPtr globals = getVariables(state, Scope::global);
    if (!globals || !getDataSetService(state)) return false;
    if (betriebsmodusOf(*globals) == Betriebsmodus::server) return false;
    if (textOf(*globals, variable::dokumentTyp) == wert::dokumentFzd) return false;
    // A missing print mode counts as live here, so the signature decides.
    if (printModeOf(*globals).value_or(PrintMode::live) != PrintMode::live) return true;

    const std::optional<std::string> signiert = globals->getStringVariable(variable::istSigniert);
    if (!signiert) {
        ZORV_LOG(error)
            << "Es liegt keine Information vor, ob der Steuerfall signiert ist - wird ignoriert bzw. es wird davon ausgegangen, dass fuer FA bestimmt ist";
    }
    // An empty optional is unequal to any text, so a missing signature gives false, as the log
    // line announces.
    return signiert == wert::ja;
}

bool Bedingung_mitSendAuthVersendet::evaluate(const FormatState& state, const void*) {
    ZORV_PRINT_TRACE("Bedingung_mitSendAuthVersendet::evaluate");
    const VariablesPtr globals = getVariables(state, Scope::global);
    // Only the presence of the transmission date counts, not its text. The pointer test must stay
    // in front, because the later operands dereference it.
    return globals && getDataSetService(state) && globals->hasVariable(variable::uebermittlungDatum) &&
           textOf(*globals, variable::istSigniert) == wert::ja;
}

bool Bedingung_hatKennzahl_istSachbereichswechsel::evaluate(const FormatState& state, const void*) {
    ZORV_PRINT_TRACE("Bedingung_hatKennzahl_istSachbereichswechsel::evaluate");
    const DataSetServicePtr service = getDataSetService(state);
    return service && hatKennzahl(service->getCurrentField()) && istSachbereichswechsel(state);
}

bool Bedingung_hatKennzahl_keinSachbereichswechsel::evaluate(const FormatState& state, const void*) {
    ZORV_PRINT_TRACE("Bedingung_hatKennzahl_keinSachbereichswechsel::evaluate");
    const DataSetServicePtr service = getDataSetService(state);
    // istSachbereichswechsel is also false for a field without a Sachbereich, so such a field with
    // a Kennzahl meets this condition.
    return service && hatKennzahl(service->getCurrentField()) && !istSachbereichswechsel(state);
}

bool Bedingung_hatMZI_1::evaluate(const FormatState& state, const void*) {
    ZORV_PRINT_TRACE("Bedingung_hatMZI_1::evaluate");
    const DataSetServicePtr service = getDataSetService(state);
    return service && hatMZI_1(service->getCurrentField());
}

bool Bedingung_hatMZI_1_istSachbereichswechsel::evaluate(const FormatState& state, const void*) {
    ZORV_PRINT_TRACE("Bedingung_hatMZI_1_istSachbereichswechsel::evaluate");
    const DataSetServicePtr service = getDataSetService(state);
    return service && hatMZI_1(service->getCurrentField()) && istSachbereichswechsel(state);
}

bool Bedingung_hatUSB::evaluate(const FormatState& state, const void*) {
    ZORV_PRINT_TRACE("Bedingung_hatUSB::evaluate");
    const DataSetServicePtr service = getDataSetService(state);
    const VariablesPtr globals = service ? getVariables(state, Scope::global) : nullptr;
    // This test must come before the cast: a special document answers false here even when its
    // current field has another type, where currentItemField would throw.
    if (!globals || istSonderdokument(*globals)) return false;
    return hatUntersachbereich(currentItemField(*service, "Bedingung_hatUSB", 64), state);
}

bool Bedingung_hatUSB_hatKennzahl::evaluate(const FormatState& state, const void*) {
    ZORV_PRINT_TRACE("Bedingung_hatUSB_hatKennzahl::evaluate");
    const DataSetServicePtr service = getDataSetService(state);
    if (!service) return false;
    // Here the cast comes before any look at the document type, so a field of another type throws
    // in special documents too.
    const auto field = currentItemField(*service, "Bedingung_hatUSB_hatKennzahl", 52);
    return hatKennzahl(field) && hatUntersachbereich(field, state);
}

bool Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel::evaluate(const FormatState& state, const void*) {
    ZORV_PRINT_TRACE("Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel::evaluate");
    const DataSetServicePtr service = getDataSetService(state);
    if (!service) return false;
    const auto field = currentItemField(*service, "Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel", 52);
    // The test of the Untersachbereich comes last and runs only for a field with Mzi 1 at a change
    // of Sachbereich.
    return hatMZI_1(field) && istSachbereichswechsel(state) && hatUntersachbereich(field, state);
}

}  // namespace zorv::print2
