#pragma once

#include <string>
#include <string_view>

#include "ruleruntime/formats/FeldPruefKontext.h"
#include "ruleruntime/formats/IFeldtypVordefiniert.h"

namespace tabrelrules_30_0 {

struct VordefiniertesPruefergebnis {
    /// The verifier's FehlerId.
    int code = FehlerId::gueltig;
    /// The result of a check that is not pending.
    Pruefergebnis result = Pruefergebnis::fehler;
    /// Nothing has been reported yet: the caller turns the code into a result.
    bool pending = true;
};

/// A field's handle on its predefined type. An unknown type name throws std::runtime_error only when it is used.
class VordefinierterFeldtyp {
public:
    explicit VordefinierterFeldtyp(std::string_view typName) : name_(typName) {}

    const std::string& getName() const { return name_; }
    std::string_view getFehlerKey() const;

    /// Verifies the value, a displayed tax number after converting it. Settles three cases itself: a tax number that
    /// does not convert, a test identification number, and pre-filled data of a type that needs master data.
    VordefiniertesPruefergebnis pruefe(const FeldPruefKontext& kontext) const;

    /// Only asks the verifier.
    VordefiniertesPruefergebnis verify(const FeldPruefKontext& kontext) const;

    KonvertierterWert konvertiere(std::string_view wert, const Darstellungsoptionen& optionen, bool zurDarstellung,
                                  const IDefdatenSteuernummer* stammdaten) const;

private:
    bool wirdKonvertiert(const Darstellungsoptionen& optionen) const;

    std::string name_;
};

}  // namespace tabrelrules_30_0
