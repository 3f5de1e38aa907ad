#pragma once

#include <string_view>

#include "ruleruntime/formats/IFeldtypVordefiniert.h"

namespace tabrelrules_30_0 {

/// The VAT id of a member state of the European Union, with its two-letter prefix.
class UStIdNrVerifier final : public IFeldtypVordefiniert {
public:
    int verify(std::string_view wert, const IDefdatenSteuernummer* stammdaten) const override;
};

/// The nine digits of a German VAT id, without the prefix.
class DeutscheUStIdNrVerifier final : public IFeldtypVordefiniert {
public:
    int verify(std::string_view wert, const IDefdatenSteuernummer* stammdaten) const override;
};

}  // namespace tabrelrules_30_0
