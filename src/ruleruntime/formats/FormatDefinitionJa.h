#pragma once

#include <string>
#include <string_view>

#include "ruleruntime/formats/FormatDefinitionBase.h"

namespace tabrelrules_30_0 {

/// The format of a field that is either empty or holds its one text for yes.
class FormatDefinitionJa final : public FormatDefinitionBase {
public:
    explicit FormatDefinitionJa(const JaFormat& satz);

    Pruefergebnis pruefe(const FeldPruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    Feldtyp getFeldtyp() const override { return Feldtyp::ja; }
    std::string konvertiere(std::string_view wert, const Darstellungsoptionen& optionen, bool zurDarstellung,
                            const IDefdatenSteuernummer* stammdaten) const override;
    int vergleiche(std::string_view /*a*/, std::string_view /*b*/) const override { return 0; }

private:
    std::string wertWahr_;
};

/// The format of a field with one text for yes and one for no. Yes orders first.
class FormatDefinitionJaNein final : public FormatDefinitionBase {
public:
    explicit FormatDefinitionJaNein(const JaNeinFormat& satz);

    Pruefergebnis pruefe(const FeldPruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    Feldtyp getFeldtyp() const override { return Feldtyp::jaNein; }
    std::string konvertiere(std::string_view wert, const Darstellungsoptionen& optionen, bool zurDarstellung,
                            const IDefdatenSteuernummer* stammdaten) const override;
    int vergleiche(std::string_view a, std::string_view b) const override;

private:
    std::string wertWahr_;
    std::string wertFalsch_;
};

}  // namespace tabrelrules_30_0
