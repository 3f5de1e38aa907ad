#pragma once

#include <string>
#include <string_view>

#include "ruleruntime/formats/FormatDefinitionBase.h"

namespace tabrelrules_30_0 {

/// The format of dates, which may be only partially known.
class FormatDefinitionDatum : public FormatDefinitionBase {
public:
    explicit FormatDefinitionDatum(const DatumFormat& satz);

    Pruefergebnis pruefe(const FeldPruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    Feldtyp getFeldtyp() const override { return Feldtyp::datum; }
    /// These two throw KalenderFehler for a date that does not exist.
    std::string konvertiere(std::string_view wert, const Darstellungsoptionen& optionen, bool zurDarstellung,
                            const IDefdatenSteuernummer* stammdaten) const override;
    int vergleiche(std::string_view a, std::string_view b) const override;

    /// The internal pattern of one date.
    virtual const std::string& getDatumFormat() const { return muster_; }
    /// What stands for the required pattern in this format's messages.
    virtual std::string_view getFormatPlatzhalter() const { return "<dateFormat>"; }

    bool istTeilbekannt() const { return teilBekanntArt_ != TeilBekanntArt::keine; }

protected:
    /// Sets the parameters that follow from the pattern of a whole value.
    void beschreibe(std::string_view typName, std::string_view wertMuster);

    bool istZuFrueh(Tagesnummer datum) const;

    Pruefergebnis meldeDatumFehler(const FeldPruefKontext& kontext, std::string_view anzeigeMuster, int meldungsId,
                                   std::string_view key) const;

private:
    Pruefergebnis pruefeTeilbekanntesDatum(const FeldPruefKontext& kontext, std::string_view anzeigeMuster,
                                           const DatumsString& datum) const;

    std::string muster_;
    bool mindestjahrPruefen_;
    TeilBekanntArt teilBekanntArt_;
};

/// The format of two fully known dates with a separator between them. Ranges order by their first date.
class FormatDefinitionDatumBereich final : public FormatDefinitionDatum {
public:
    explicit FormatDefinitionDatumBereich(const DatumBereichFormat& satz);

    Pruefergebnis pruefe(const FeldPruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    Feldtyp getFeldtyp() const override { return Feldtyp::datumBereich; }
    std::string konvertiere(std::string_view wert, const Darstellungsoptionen& optionen, bool zurDarstellung,
                            const IDefdatenSteuernummer* stammdaten) const override;
    int vergleiche(std::string_view a, std::string_view b) const override;
    std::string_view getFormatPlatzhalter() const override { return "<timeIntervalFormat>"; }

    const std::string& getTrenner() const { return trenner_; }
    Jahreswechsel getBereichsparameter() const { return jahreswechsel_; }

private:
    std::string trenner_;
    Jahreswechsel jahreswechsel_;
};

}  // namespace tabrelrules_30_0
