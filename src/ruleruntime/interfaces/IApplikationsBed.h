#pragma once

#include <functional>
#include <map>
#include <string>

#include "ruleruntime/interfaces/IDaten.h"
#include "ruleruntime/interfaces/ILogger.h"

namespace tabrelrules_30_0 {

/// A yes-or-no condition that the caller of a run supplies and that rules ask by name.
class IApplikationsBed {
public:
    /// Every argument is valid only during the call.
    /// \param identifier the rule's current field, as the data set names it
    /// \param zuPruefen the fields of a partial run; empty in a full run
    /// \param formalFehlerhaft the fields whose values failed the formal check
    virtual bool evaluate(const IDaten& daten, const IIdentifier& identifier, const IdentifierMenge& zuPruefen,
                          const IdentifierMenge& formalFehlerhaft, ILogger* logger) = 0;

    virtual ~IApplikationsBed() = default;
};

/// The conditions of a run by name. They belong to the caller.
using ApplikationsBedingungen = std::map<std::string, IApplikationsBed*, std::less<>>;

}  // namespace tabrelrules_30_0
