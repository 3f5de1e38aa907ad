#pragma once

#include <string_view>

namespace tabrelrules_30_0 {

/// The rule of one country for its VAT ids.
class IUstIdNrValidator {
public:
    virtual ~IUstIdNrValidator() = default;

    /// \param rumpf the VAT id without its prefix
    virtual bool isValid(std::string_view rumpf) const = 0;
    /// The prefix.
    virtual std::string_view getLaenderkennung() const = 0;
};

/// The validators of the 28 countries. They are constant, and live as long as the library.
struct UstIdNrValidatorRegistry {
    /// Null for an unknown prefix. That of Greece is "EL".
    static const IUstIdNrValidator* getValidator(std::string_view laenderkennung);
};

}  // namespace tabrelrules_30_0
