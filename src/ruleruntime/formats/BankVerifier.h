/*
 * Declares the checks for BIC and IBAN values, which report an error code and ignore the master
 * data passed to them.
 */
#pragma once

#include <map>
#include <string_view>

#include "ruleruntime/formats/IFeldtypVordefiniert.h"
#include "util/Regex.h"

namespace tabrelrules_30_0 {

class BICVerifier final : public IFeldtypVordefiniert {
public:
    int verify(std::string_view wert, const IDefdatenSteuernummer* stammdaten) const override;
};

class IBANVerifier final : public IFeldtypVordefiniert {
public:
    IBANVerifier();

    int verify(std::string_view wert, const IDefdatenSteuernummer* stammdaten) const override;

private:
    // Filled by the constructor and only read afterwards; the key is the country code.
    std::map<std::string_view, zorv::util::Regex> musterNachLand_;
};

}  // namespace tabrelrules_30_0
