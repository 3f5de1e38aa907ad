/*
 * Answers the shared questions about a field and about the render, and turns a missing input into
 * false. A test that needs the state asks for the data-set service first and for the global
 * variables after it. The change of Sachbereich is found by comparing the current field with a
 * value in the global variables, which these tests read but do not update, so asking twice gives
 * the same answer.
 */
#include "comp/zorvqel2/print/expressions/Basic_Bedingung.h"

namespace zorv::print2 {
namespace {

bool istVorhanden(const DataField* field) {
    if (!field) ZORV_LOG(debug) << "keine Daten vorhanden";
    return field != nullptr;
}

}  // namespace

DataSetServicePtr Basic_Bedingung::getDataSetService(const FormatState& state) {
    return lookUpDataSetService(state, "Bedingung wird ignoriert");
}

VariablesPtr Basic_Bedingung::getVariables(const FormatState& state, Scope scope) {
    return lookUpVariables(state, scope, "Bedingung wird ignoriert!");
}

bool Basic_Bedingung::hatKennzahl(const BaseIntrusivePtr<DataField>& field) {
    ZORV_PRINT_TRACE("Basic_Bedingung::hatKennzahl");
    if (!istVorhanden(field.get()) || !field->hatKennzahl()) return false;
    ZORV_LOG(debug) << "eine kennzahl vorhanden ";
    return true;
}

bool Basic_Bedingung::hatMZI_1(const BaseIntrusivePtr<DataField>& field) {
    ZORV_PRINT_TRACE("Basic_Bedingung::hatMZI_1");
    if (!istVorhanden(field.get())) return false;
    if (!field->getMzi()) ZORV_LOG(debug) << "kein Mzi";
    // A missing Mzi differs from 1 as well and leaves here, after its own log line.
    if (field->getMzi() != 1) return false;
    ZORV_LOG(debug) << "Mzi ist 1";
    return true;
}

bool Basic_Bedingung::hatUntersachbereich(const BaseIntrusivePtr<DataItemDataField>& field, const FormatState& state) {
    ZORV_PRINT_TRACE("Basic_Bedingung::hatUntersachbereich");
    // The service is not used further here; it only has to exist.
    if (!istVorhanden(field.get()) || !getDataSetService(state)) return false;
    const VariablesPtr globals = getVariables(state, Scope::global);
    if (!globals || istSonderdokument(*globals)) return false;
    ZORV_LOG(debug) << (field->hatUntersachbereich() ? "hat USB" : "hat kein USB");
    return field->hatUntersachbereich();
}

bool Basic_Bedingung::istSachbereichswechsel(const FormatState& state) {
    ZORV_PRINT_TRACE("Basic_Bedingung::istSachbereichswechsel");
    const DataSetServicePtr service = getDataSetService(state);
    // The variables are looked up only when the service is there, so a single missing part does
    // not lead to a second lookup.
    const VariablesPtr globals = service ? getVariables(state, Scope::global) : nullptr;
    if (!globals) return false;
    const BaseIntrusivePtr<DataField> field = service->getCurrentField();
    if (!istVorhanden(field.get())) return false;
    if (!field->hatSachbereich()) {
        ZORV_LOG(debug) << "Kein aktueller Sachbereich";
        return false;
    }
    // Without a stored value nothing has been printed before, and the first field with a
    // Sachbereich counts as a change.
    const std::optional<std::string> letzter = globals->getStringVariable(CONTEXT_KEY_LETZTER_SB);
    if (!letzter) {
        ZORV_LOG(debug) << "Kein vorangangener Sachbereich";
        return true;
    }
    ZORV_LOG(debug) << "Letzter Sachbereich ist=" << *letzter;
    // With "10" stored, a field with "10" is no change and one with "11" is.
    if (field->getSachbereich() == *letzter) return false;
    ZORV_LOG(debug) << "Aktueller Sachbereich ist=" << field->getSachbereich();
    return true;
}

}  // namespace zorv::print2
