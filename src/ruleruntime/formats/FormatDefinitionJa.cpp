#include "ruleruntime/formats/FormatDefinitionJa.h"

#include <algorithm>

#include "ruleruntime/formats/FehlerLookup.h"
#include "ruleruntime/interfaces/FeldtypName.h"
#include "ruleruntime/interfaces/IFormaleFehlerConstants.h"
#include "ruleruntime/interfaces/MetaSchluessel.h"
#include "ruleruntime/values/Darstellungsoptionen.h"
#include "ruleruntime/values/Texte.h"

namespace tabrelrules_30_0 {
namespace {

/// The display setting when it is given, else the field's own text.
std::string_view angezeigt(std::string_view einstellung, std::string_view eigenerText) {
    return einstellung == nullText ? eigenerText : einstellung;
}

}  // namespace

FormatDefinitionJa::FormatDefinitionJa(const JaFormat& satz) : wertWahr_(satz.wertWahr) {
    const auto laenge = static_cast<int>(wertWahr_.size());
    setzeTypUndLaengen(feldtypName::Ja, laenge, laenge);
    setzeParameter(KEY_WertWahr, wertWahr_);
}

Pruefergebnis FormatDefinitionJa::pruefe(const FeldPruefKontext& kontext, const IMetaDataValidierung& /*meta*/) const {
    const std::string_view wahr = angezeigt(kontext.getDarstellungsoptionen().getWertWahr(), wertWahr_);
    if (kontext.getWert() == wahr) return Pruefergebnis::gueltig;
    return melde(FehlerKey::feldJaFalsch, meldung::nichtJa, kontext, {{"<trueValue>", wahr}});
}

std::string FormatDefinitionJa::konvertiere(std::string_view wert, const Darstellungsoptionen& optionen,
                                            bool zurDarstellung, const IDefdatenSteuernummer* /*stammdaten*/) const {
    if (wert.empty() || optionen.getWertWahr() == nullText) return std::string(wert);
    return zurDarstellung ? std::string(optionen.getWertWahr()) : wertWahr_;
}

FormatDefinitionJaNein::FormatDefinitionJaNein(const JaNeinFormat& satz)
    : wertWahr_(satz.wertWahr), wertFalsch_(satz.wertFalsch) {
    const auto [kuerzer, laenger] = std::minmax({wertWahr_.size(), wertFalsch_.size()});
    setzeTypUndLaengen(feldtypName::JaNein, static_cast<int>(kuerzer), static_cast<int>(laenger));
    setzeParameter(KEY_WertWahr, wertWahr_);
    setzeParameter(KEY_WertFalsch, wertFalsch_);
}

Pruefergebnis FormatDefinitionJaNein::pruefe(const FeldPruefKontext& kontext,
                                             const IMetaDataValidierung& /*meta*/) const {
    const Darstellungsoptionen& optionen = kontext.getDarstellungsoptionen();
    const std::string_view wahr = angezeigt(optionen.getWertWahr(), wertWahr_);
    const std::string_view falsch = angezeigt(optionen.getWertFalsch(), wertFalsch_);
    if (kontext.getWert() == wahr || kontext.getWert() == falsch) return Pruefergebnis::gueltig;
    return melde(FehlerKey::feldJaNeinFalsch, meldung::wederJaNochNein, kontext,
                 {{"<trueValue>", wahr}, {"<falseValue>", falsch}});
}

std::string FormatDefinitionJaNein::konvertiere(std::string_view wert, const Darstellungsoptionen& optionen,
                                                bool zurDarstellung,
                                                const IDefdatenSteuernummer* /*stammdaten*/) const {
    if (wert.empty()) return {};
    const std::string_view wahr = angezeigt(optionen.getWertWahr(), wertWahr_);
    const std::string_view falsch = angezeigt(optionen.getWertFalsch(), wertFalsch_);
    if (zurDarstellung) {
        if (wert == wertWahr_) return std::string(wahr);
        if (wert == wertFalsch_) return std::string(falsch);
    } else {
        if (wert == wahr) return wertWahr_;
        if (wert == falsch) return wertFalsch_;
    }
    return std::string(wert);
}

int FormatDefinitionJaNein::vergleiche(std::string_view a, std::string_view b) const {
    return reihenfolge(a != wertWahr_, b != wertWahr_);
}

}  // namespace tabrelrules_30_0
