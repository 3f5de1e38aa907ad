#include "comp/zorvqel2/print/StateLookup.h"

#include "comp/zorvqel2/print/PrintVariables.h"

namespace zorv::print2 {

DataSetServicePtr lookUpDataSetService(const FormatState& state, std::string_view folge) {
    DataSetServicePtr service = state.getService<DataSetServiceZoRVDataImpl>(DataSetServiceZoRVDataImplName);
    if (!service) {
        ZORV_LOG(error) << "Kann Service " << DataSetServiceZoRVDataImplName
                        << " zum Zugriff auf ZoRVData nicht auffinden - " << folge;
    }
    return service;
}

VariablesPtr lookUpVariables(const FormatState& state, Scope scope, std::string_view folge) {
    VariablesPtr variables = state.getVariables(scope);
    if (!variables) {
        ZORV_LOG(error) << "Kann auf den Variablenspeciher mit Gueltigkeitsbereich " << static_cast<int>(scope)
                        << " nicht zugreifen - " << folge;
    }
    return variables;
}

std::string textOf(const SimplyTypedMap& variables, std::string_view name) {
    return variables.getStringVariable(name).value_or("");
}

std::optional<std::string> valueOf(const DataSetServiceZoRVDataImpl& service, std::string_view id) {
    const BaseIntrusivePtr<DataField> field = id.empty() ? nullptr : service.findDataField(id);
    return field ? std::optional(field->getWert()) : std::nullopt;
}

std::optional<PrintMode> printModeOf(const SimplyTypedMap& globals) {
    const std::optional<int> mode = globals.getIntVariable(ZORVPRINT2_CONTEXT_PRINT_MODE);
    return mode ? std::optional(static_cast<PrintMode>(*mode)) : std::nullopt;
}

bool istSonderdokument(const SimplyTypedMap& variables) {
    const std::string typ = textOf(variables, variable::dokumentTyp);
    return typ == wert::dokumentFzd || typ == wert::dokumentKeeu;
}

void logKeinDataItem() {
    ZORV_LOG(error)
        << "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit dem neuen Data API benutzt werden!";
}

}  // namespace zorv::print2
