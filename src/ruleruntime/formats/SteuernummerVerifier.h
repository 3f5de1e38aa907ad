#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ruleruntime/formats/IFeldtypVordefiniert.h"
#include "util/RegexCache.h"

namespace tabrelrules_30_0 {

class IFormatierung;

/// A tax number. Its internal form has 13 digits: the office number, whose first two are the state key, a 0, district,
/// distinguishing part and check digit. Its display form is the state's own, followed by "@" and the state key.
///
/// Master data with a Negativmuster that does not compile, or with a list of the wrong length, make the check throw
/// std::runtime_error.
class SteuernummerVerifier final : public IFeldtypVordefiniert {
public:
    int verify(std::string_view wert, const IDefdatenSteuernummer* stammdaten) const override;
    /// Throws std::runtime_error without master data, and for a value without "@".
    KonvertierterWert convert(std::string_view wert, const IDefdatenSteuernummer* stammdaten) const override;
    /// Throws std::runtime_error without master data.
    KonvertierterWert convertBack(std::string_view wert, const IDefdatenSteuernummer* stammdaten) const override;

private:
    std::optional<std::string> interneForm(std::string_view wert, std::string_view land,
                                           const IDefdatenSteuernummer& stammdaten) const;
    const zorv::util::Regex& getAnzeigeMuster(const IFormatierung& format) const;

    mutable zorv::util::RegexCache anzeigeMuster_;
};

/// A tax number that begins with 91160 and belongs to no office.
class BundessteuernummerVerifier final : public IFeldtypVordefiniert {
public:
    int verify(std::string_view wert, const IDefdatenSteuernummer* stammdaten) const override;
};

class BundesfinanzamtsnummerVerifier final : public IFeldtypVordefiniert {
public:
    int verify(std::string_view wert, const IDefdatenSteuernummer* stammdaten) const override;
};

}  // namespace tabrelrules_30_0
