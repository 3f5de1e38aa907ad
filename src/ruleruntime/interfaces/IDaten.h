#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ruleruntime/interfaces/IIdentifier.h"

namespace tabrelrules_30_0 {

/// Walks the values of a data set, which must outlive it and stay unchanged meanwhile.
class IDatenIterator {
public:
    virtual ~IDatenIterator() = default;

    /// False at the end.
    virtual bool istGueltig() const = 0;
    virtual void weiter() = 0;
    /// Valid until the next weiter().
    virtual const IIdentifier& getIdentifier() const = 0;
    /// Valid until the next weiter().
    virtual const std::string& getWert() const = 0;
};

/// The data set under check. Its identifiers name fields by their path. A validation run only reads it.
class IDaten {
public:
    virtual ~IDaten() = default;

    /// Empty when the field has no value.
    virtual std::string getWert(const IIdentifier& identifier) const = 0;
    /// The field as log lines and messages show it.
    virtual std::string getPfad(const IIdentifier& identifier) const = 0;
    virtual std::unique_ptr<IDatenIterator> createIterator() const = 0;
    /// Stores a value; a data set that cannot be written ignores the call.
    virtual void setWert(const IIdentifier& /*identifier*/, std::string_view /*wert*/) {}
};

}  // namespace tabrelrules_30_0
