#pragma once

#include "ruleruntime/meta/MetaDatenartVZApp.h"

// The two keys that compute with a model's mandatory fields. Their parameters are of the type IdentifierMenge and
// name fields by path or by unique name. The identifiers of one set must not differ in their Usb numbers.
namespace tabrelrules_30_0 {

/// PflichtFelder: the fields that become mandatory with those of the first parameter, as an IdentifierSatz with paths
/// for names. Never throws: every failure gives the empty value.
boost::any beantwortePflichtFelder(const MetaDatenartVZApp& modell, const MetaParameter& parameter);

/// PflichtmengenPruefung: whether, with the fields of the first parameter given, one of the second must be given, as a
/// bool. Empty unless the first set covers the second.
/// Throws std::invalid_argument for an unknown field, and std::runtime_error for any other failure.
boost::any beantwortePflichtmengenPruefung(const MetaDatenartVZApp& modell, const MetaParameter& parameter);

}  // namespace tabrelrules_30_0
