#pragma once

#include <string>
#include <string_view>

#include "ruleruntime/formats/IFeldtypVordefiniertFehlerIds.h"

namespace tabrelrules_30_0 {

class IDefdatenSteuernummer;

/// A converted value; or the value as it was, and why.
struct KonvertierterWert {
    std::string wert;
    /// Empty on success.
    std::string_view fehlertext;
};

/// The verifier of one predefined type. Any number of threads may use it at once. `stammdaten` may be null.
class IFeldtypVordefiniert {
public:
    virtual ~IFeldtypVordefiniert() = default;

    /// A FehlerId. A type that needs master data accepts every value without them.
    virtual int verify(std::string_view wert, const IDefdatenSteuernummer* stammdaten) const = 0;

    /// From the display form to the internal form, and back. Only tax numbers have two forms.
    virtual KonvertierterWert convert(std::string_view wert, const IDefdatenSteuernummer* /*stammdaten*/) const {
        return {std::string(wert), {}};
    }
    virtual KonvertierterWert convertBack(std::string_view wert, const IDefdatenSteuernummer* /*stammdaten*/) const {
        return {std::string(wert), {}};
    }
};

/// The shared verifier of a type. Throws std::runtime_error for an unknown name.
const IFeldtypVordefiniert& getFeldtypVordefiniert(std::string_view typName);

bool istVordefinierterTyp(std::string_view typName);

}  // namespace tabrelrules_30_0
