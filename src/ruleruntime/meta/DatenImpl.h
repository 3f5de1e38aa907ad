#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "ruleruntime/interfaces/IDaten.h"
#include "ruleruntime/interfaces/IdentifierImpl.h"

namespace tabrelrules_30_0 {

/// Values by identifier, in the order of the identifiers.
using WerteNachIdentifier = std::map<IdentifierImpl, std::string>;

/// A data set in memory. It iterates in the order of the identifiers.
class DatenImpl final : public IDaten {
public:
    std::string getWert(const IIdentifier& identifier) const override;
    /// "/[2]/a[1]/b[2]/c[3]" for the name "a/b/c" with the Usb number 2.
    std::string getPfad(const IIdentifier& identifier) const override;
    std::unique_ptr<IDatenIterator> createIterator() const override;
    /// An identifier that has a value keeps it.
    void setWert(const IIdentifier& identifier, std::string_view wert) override;

private:
    WerteNachIdentifier werte_;
};

}  // namespace tabrelrules_30_0
