#pragma once

#include <string>
#include <string_view>

#include "ruleruntime/formats/FormatDefinitionBase.h"
#include "ruleruntime/formats/VordefinierterFeldtyp.h"

namespace tabrelrules_30_0 {

/// The format of a value of a public kind, such as an IBAN or a tax number.
class FormatDefinitionVordefiniert final : public FormatDefinitionBase {
public:
    explicit FormatDefinitionVordefiniert(const VordefiniertFormat& satz);

    Pruefergebnis pruefe(const FeldPruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    Feldtyp getFeldtyp() const override { return Feldtyp::vordefiniert; }
    std::string konvertiere(std::string_view wert, const Darstellungsoptionen& optionen, bool zurDarstellung,
                            const IDefdatenSteuernummer* stammdaten) const override;
    int vergleiche(std::string_view a, std::string_view b) const override { return vergleicheTexte(a, b); }

private:
    int minLaenge_;
    int maxLaenge_;
    VordefinierterFeldtyp typ_;
};

}  // namespace tabrelrules_30_0
