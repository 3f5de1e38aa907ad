#include "ruleruntime/formats/FormatDefinitionDatum.h"

#include <optional>
#include <stdexcept>

#include "ruleruntime/formats/FehlerLookup.h"
#include "ruleruntime/interfaces/FeldtypName.h"
#include "ruleruntime/interfaces/IFormaleFehlerConstants.h"
#include "ruleruntime/interfaces/IMetaDataValidierung.h"
#include "ruleruntime/interfaces/ValidationLogger.h"
#include "ruleruntime/values/Darstellungsoptionen.h"
#include "ruleruntime/values/Texte.h"
#include "util/Concat.h"

namespace tabrelrules_30_0 {
namespace {

using zorv::util::concat;

constexpr int mindestjahr = 1900;

boost::any alsParameter(TeilBekanntArt art) {
    switch (art) {
        case TeilBekanntArt::keine: return std::string("Bekannt");
        case TeilBekanntArt::tag: return std::string("TagOptional");
        case TeilBekanntArt::monat: return std::string("MonatOptional");
        case TeilBekanntArt::jahr: return std::string("JahrOptional");
    }
    return {};
}

std::string deutschesMuster(std::string_view muster) {
    return ersetzeZeichen(ersetzeZeichen(muster, 'd', 'T'), 'y', 'J');
}

/// Messages show day and month with two letters, also where one digit would do.
std::string erzeugeMeldungsmuster(std::string_view anzeigeMuster) {
    return deutschesMuster(langesDatumsMuster(kurzesDatumsMuster(anzeigeMuster)));
}

std::optional<Tagesnummer> leseDatum(const DatumsString& datum) {
    try {
        return parseDatumStreng(datum);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

}  // namespace

FormatDefinitionDatum::FormatDefinitionDatum(const DatumFormat& satz)
    : muster_(satz.muster), mindestjahrPruefen_(satz.mindestjahrPruefen), teilBekanntArt_(satz.teilBekanntArt) {
    beschreibe(feldtypName::Datum, muster_);
    setzeParameter(KEY_TeilBekanntArt, alsParameter(teilBekanntArt_));
}

void FormatDefinitionDatum::beschreibe(std::string_view typName, std::string_view wertMuster) {
    const auto laenge = static_cast<int>(wertMuster.size());
    setzeTypUndLaengen(typName, laenge, laenge);
    setzeParameter(KEY_Format, deutschesMuster(wertMuster));
}

Pruefergebnis FormatDefinitionDatum::pruefe(const FeldPruefKontext& kontext, const IMetaDataValidierung& meta) const {
    if (kontext.getLogger().isDebugEnabled()) kontext.getLogger().debug("Validiere Datum <###> .");

    const Darstellungsoptionen& optionen = kontext.getDarstellungsoptionen();
    const std::string anzeigeMuster = optionen.getAnzeigeMuster(muster_);
    DatumsString datum(kontext.getWert(), anzeigeMuster);
    ergaenzeBereichsdatum(datum, muster_, optionen.istTagMonatMitPunkt(muster_), meta.getJahrFuerDatumsergaenzung());

    if (istTeilbekannt()) {
        const Pruefergebnis ergebnis = pruefeTeilbekanntesDatum(kontext, anzeigeMuster, datum);
        if (ergebnis != Pruefergebnis::gueltig) return ergebnis;
        ergaenzeUnbekannteTeile(datum);
    }

    const std::optional<Tagesnummer> tag = leseDatum(datum);
    if (!tag) return meldeDatumFehler(kontext, anzeigeMuster, meldung::datumUngueltig, FehlerKey::datumFormatFalsch);
    if (istZuFrueh(*tag)) {
        return meldeDatumFehler(kontext, anzeigeMuster, meldung::datumVor1900, FehlerKey::datumFalsch);
    }
    return Pruefergebnis::gueltig;
}

Pruefergebnis FormatDefinitionDatum::pruefeTeilbekanntesDatum(const FeldPruefKontext& kontext,
                                                              std::string_view anzeigeMuster,
                                                              const DatumsString& datum) const {
    if (!istNachMusterLesbar(datum)) {
        return meldeDatumFehler(kontext, anzeigeMuster, meldung::datumUngueltig, FehlerKey::datumFormatFalsch);
    }
    const TeilbekanntFehler fehler = pruefeTeilbekanntheit(datum, teilBekanntArt_);
    if (fehler == TeilbekanntFehler::keiner) return Pruefergebnis::gueltig;
    return melde(FehlerKey::datumFalsch, static_cast<int>(fehler), kontext);
}

bool FormatDefinitionDatum::istZuFrueh(Tagesnummer datum) const {
    return mindestjahrPruefen_ && zerlegeTagesnummer(datum).jahr < mindestjahr;
}

Pruefergebnis FormatDefinitionDatum::meldeDatumFehler(const FeldPruefKontext& kontext, std::string_view anzeigeMuster,
                                                      int meldungsId, std::string_view key) const {
    return melde(key, meldungsId, kontext, {{getFormatPlatzhalter(), erzeugeMeldungsmuster(anzeigeMuster)}});
}

std::string FormatDefinitionDatum::konvertiere(std::string_view wert, const Darstellungsoptionen& optionen,
                                               bool zurDarstellung, const IDefdatenSteuernummer* /*stammdaten*/) const {
    if (wert.empty()) return {};
    return zurDarstellung ? optionen.nachAnzeige(wert, muster_, istTeilbekannt())
                          : optionen.nachIntern(wert, muster_, istTeilbekannt());
}

int FormatDefinitionDatum::vergleiche(std::string_view a, std::string_view b) const {
    return reihenfolge(datumsSortierschluessel({a, muster_}), datumsSortierschluessel({b, muster_}));
}

FormatDefinitionDatumBereich::FormatDefinitionDatumBereich(const DatumBereichFormat& satz)
    : FormatDefinitionDatum({.muster = satz.muster, .mindestjahrPruefen = satz.mindestjahrPruefen}),
      trenner_(satz.trenner),
      jahreswechsel_(satz.jahreswechsel) {
    beschreibe(feldtypName::DatumBereich, concat(satz.muster, trenner_, satz.muster));
    setzeParameter(KEY_TeilBekanntArt, {});
}

Pruefergebnis FormatDefinitionDatumBereich::pruefe(const FeldPruefKontext& kontext,
                                                   const IMetaDataValidierung& meta) const {
    const Darstellungsoptionen& optionen = kontext.getDarstellungsoptionen();
    const std::string muster = optionen.getAnzeigeMuster(getDatumFormat());
    const std::string trenner = optionen.getBereichsTrenner(trenner_);
    const auto fehler = [&](std::string_view key, int meldungsId) {
        return meldeDatumFehler(kontext, concat(muster, trenner, muster), meldungsId, key);
    };

    const std::string_view wert = kontext.getWert();
    if (wert.find(trenner) == std::string_view::npos) {
        return fehler(FehlerKey::datumBereichTrennerFehlt, meldung::bereichUngueltig);
    }
    if (const auto [erstes, zweites] = teileBereich(wert, trenner); erstes.empty() || zweites.empty()) {
        return fehler(FehlerKey::datumBereichFormatFalsch, meldung::bereichUngueltig);
    }

    const auto [von, bis] = zerlegeDatumBereich(wert, trenner, muster, optionen.istTagMonatMitPunkt(getDatumFormat()),
                                                meta.getJahrFuerDatumsergaenzung(), jahreswechsel_);
    const std::optional<Tagesnummer> anfang = leseDatum(von);
    const std::optional<Tagesnummer> ende = leseDatum(bis);
    if (!anfang || !ende) return fehler(FehlerKey::datumBereichFormatFalsch, meldung::bereichUngueltig);
    if (*ende < *anfang) return fehler(FehlerKey::datumBereichNichtGueltig, meldung::bereichEndeVorAnfang);
    if (istZuFrueh(*anfang)) return fehler(FehlerKey::datumBereichDatumFalsch, meldung::bereichVor1900);
    return Pruefergebnis::gueltig;
}

std::string FormatDefinitionDatumBereich::konvertiere(std::string_view wert, const Darstellungsoptionen& optionen,
                                                      bool zurDarstellung,
                                                      const IDefdatenSteuernummer* /*stammdaten*/) const {
    if (wert.empty()) return {};
    return zurDarstellung ? optionen.bereichNachAnzeige(wert, getDatumFormat(), trenner_, jahreswechsel_)
                          : optionen.bereichNachIntern(wert, getDatumFormat(), trenner_, jahreswechsel_);
}

int FormatDefinitionDatumBereich::vergleiche(std::string_view a, std::string_view b) const {
    return FormatDefinitionDatum::vergleiche(teileBereich(a, trenner_).first, teileBereich(b, trenner_).first);
}

}  // namespace tabrelrules_30_0
