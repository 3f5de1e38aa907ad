#pragma once

#include <string>
#include <string_view>

#include "ruleruntime/formats/FormatDefinitionBase.h"
#include "ruleruntime/values/RationalNumber.h"

namespace tabrelrules_30_0 {

struct ZahlFehler;
struct Zahltext;

/// The format of numbers and amounts of money.
class FormatDefinitionZahl final : public FormatDefinitionBase {
public:
    explicit FormatDefinitionZahl(const ZahlFormat& satz);

    Pruefergebnis pruefe(const FeldPruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    std::string getNullWert(const IMetaDataValidierung& meta, const DarstellungsInformation& info) const override;
    Feldtyp getFeldtyp() const override { return Feldtyp::zahl; }
    std::string konvertiere(std::string_view wert, const Darstellungsoptionen& optionen, bool zurDarstellung,
                            const IDefdatenSteuernummer* stammdaten) const override;
    int vergleiche(std::string_view a, std::string_view b) const override;

private:
    /// A lower or upper limit of the value.
    struct Grenze {
        explicit Grenze(std::string_view angabe) : text(angabe), wert(angabe) {}

        /// Empty for no limit.
        std::string text;
        RationalNumber wert;
    };

    // Each answers the first thing wrong, or null.
    const ZahlFehler* findeFehler(std::string_view wert, char trenner) const;
    const ZahlFehler* pruefeVorzeichen(const Zahltext& zahl) const;
    const ZahlFehler* pruefeStellen(const Zahltext& zahl) const;
    const ZahlFehler* pruefeGrenzen(std::string_view wert) const;

    int waehleMeldung(const ZahlFehler& fehler) const;
    Pruefergebnis erzeugeMeldung(const ZahlFehler& fehler, const FeldPruefKontext& kontext) const;

    bool istGanzzahl() const { return nachkommastellen_ == 0 && maxNachkommastellen_ < 1; }
    bool hatFesteNachkommastellen() const;

    bool vorzeichen_;
    bool nullErlaubt_;
    bool fuehrendeNullen_;
    bool geldbetrag_;
    int vorkommastellen_;
    int nachkommastellen_;
    int maxNachkommastellen_;
    int pruefMinLaenge_;
    int pruefMaxLaenge_;
    Grenze minimum_;
    Grenze maximum_;
    /// The decimal places of zero, when their number is fixed.
    std::string nullen_;
};

}  // namespace tabrelrules_30_0
