#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "comp/zorvqel2/log/Log.h"
#include "zorvapi/print/FormatState.h"

/// Logs the entry into a method of zorv::print2 and every exit from it: ZORV_PRINT_TRACE("Class::method");
#define ZORV_PRINT_TRACE(method) \
    const ::zorv::qel2::TraceScope traceScope("zorv::print2::" method, ::zorv::LogLevel::trace)

/// How the print classes read a render state.
namespace zorv::print2 {

using Scope = FormatState::variable_scope_t;
using VariablesPtr = FormatState::VariablesPtr;

/// Both answer null after an error line that ends in `folge`, what the caller does about it.
DataSetServicePtr lookUpDataSetService(const FormatState& state, std::string_view folge);
VariablesPtr lookUpVariables(const FormatState& state, Scope scope, std::string_view folge);

/// Empty when the variable is not set.
std::string textOf(const SimplyTypedMap& variables, std::string_view name);

/// The value of the data item with that id; nothing when there is none, or when the id is empty.
std::optional<std::string> valueOf(const DataSetServiceZoRVDataImpl& service, std::string_view id);

std::optional<PrintMode> printModeOf(const SimplyTypedMap& globals);

/// Whether the document type is "FZD" or "KEeU".
bool istSonderdokument(const SimplyTypedMap& variables);

/// The error line for a DataField that carries no data item.
void logKeinDataItem();

}  // namespace zorv::print2
