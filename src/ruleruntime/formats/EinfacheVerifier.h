#pragma once

#include <string_view>

#include "ruleruntime/formats/IFeldtypVordefiniert.h"

namespace tabrelrules_30_0 {

/// A month such as 12.17.
class DatumMMJJVerifier final : public IFeldtypVordefiniert {
public:
    int verify(std::string_view wert, const IDefdatenSteuernummer* stammdaten) const override;
};

/// A date such as 31.12.17.
class DatumTTMMJJVerifier final : public IFeldtypVordefiniert {
public:
    int verify(std::string_view wert, const IDefdatenSteuernummer* stammdaten) const override;
};

class EMailVerifier final : public IFeldtypVordefiniert {
public:
    int verify(std::string_view wert, const IDefdatenSteuernummer* stammdaten) const override;
};

/// A country code that the master data know.
class LaenderkuerzelVerifier final : public IFeldtypVordefiniert {
public:
    int verify(std::string_view wert, const IDefdatenSteuernummer* stammdaten) const override;
};

}  // namespace tabrelrules_30_0
