#pragma once

#include <map>
#include <string_view>

#include "ruleruntime/interfaces/IKTValidator.h"

namespace tabrelrules_30_0 {

/// Stands for a form of which only the meta model and the information matter. It finds nothing.
class ValidatorWithoutRules : public IKTValidator {
public:
    /// Borrows the model.
    explicit ValidatorWithoutRules(const IMetaDatenartVZApp& model) : form(&model) {}

    void checkAll(const IDaten&, const ApplikationsBedingungen&, IErgebnis&, const ValidierungsModus&,
                  ILogger*) const override {}
    void check(const IDaten&, const IdentifierMenge&, const ApplikationsBedingungen&, IErgebnis&,
               const ValidierungsModus&, ILogger*) const override {}
    const IMetaDatenartVZApp& getMetaDaten() const override { return *form; }
    boost::any getInfo(std::string_view key) const override { return info.contains(key) ? info.at(key) : boost::any(); }

    const IMetaDatenartVZApp* form;
    std::map<std::string_view, boost::any> info;
};

}  // namespace tabrelrules_30_0
