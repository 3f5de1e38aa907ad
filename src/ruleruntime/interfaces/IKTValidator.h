#pragma once

#include <string_view>

#include <boost/any.hpp>

#include "ruleruntime/interfaces/IApplikationsBed.h"
#include "ruleruntime/interfaces/IDaten.h"
#include "ruleruntime/interfaces/IErgebnis.h"
#include "ruleruntime/interfaces/ILogger.h"
#include "ruleruntime/interfaces/ValidierungsModus.h"

namespace tabrelrules_30_0 {

class IMetaDatenartVZApp;

/// The entry of one form's rule set. Several threads may run it at once, each with arguments of its own.
/// A run borrows its arguments until it returns; the logger may be null.
/// Findings go to the sink. Only a failure of the run itself is an exception.
class IKTValidator {
public:
    virtual ~IKTValidator() = default;

    /// Validates the whole data set.
    virtual void checkAll(const IDaten& daten, const ApplikationsBedingungen& bedingungen, IErgebnis& ergebnis,
                          const ValidierungsModus& modus, ILogger* logger) const = 0;

    /// Validates only the given fields, with the rules that depend on them.
    virtual void check(const IDaten& daten, const IdentifierMenge& zuPruefen,
                       const ApplikationsBedingungen& bedingungen, IErgebnis& ergebnis, const ValidierungsModus& modus,
                       ILogger* logger) const = 0;

    /// The form's meta model, which lives until the library is unloaded.
    virtual const IMetaDatenartVZApp& getMetaDaten() const = 0;

    /// A piece of information on the form: a std::string, char, bool or long. Throws for an unknown key.
    virtual boost::any getInfo(std::string_view schluessel) const = 0;
};

}  // namespace tabrelrules_30_0
