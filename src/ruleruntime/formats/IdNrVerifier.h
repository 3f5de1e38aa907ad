#pragma once

#include <string_view>

#include "ruleruntime/formats/IFeldtypVordefiniert.h"

namespace tabrelrules_30_0 {

/// The identification number of a person. One that begins with 0 is for tests, but well formed.
class IdNrVerifier final : public IFeldtypVordefiniert {
public:
    int verify(std::string_view wert, const IDefdatenSteuernummer* stammdaten) const override;
};

class VerfahrenskennungVerifier final : public IFeldtypVordefiniert {
public:
    int verify(std::string_view wert, const IDefdatenSteuernummer* stammdaten) const override;
};

/// "EU", a country number, five digits and a check digit.
class RegistrierungsnummerVerifier final : public IFeldtypVordefiniert {
public:
    int verify(std::string_view wert, const IDefdatenSteuernummer* stammdaten) const override;
};

}  // namespace tabrelrules_30_0
