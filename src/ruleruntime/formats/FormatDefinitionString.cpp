#include "ruleruntime/formats/FormatDefinitionString.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "ruleruntime/formats/FehlerLookup.h"
#include "ruleruntime/interfaces/FeldtypName.h"
#include "ruleruntime/interfaces/IFormaleFehlerConstants.h"
#include "ruleruntime/values/Darstellungsoptionen.h"

namespace tabrelrules_30_0 {
namespace {

/// A text of this length is safe to match against any pattern.
constexpr int sichereLaenge = 1000;

bool wiederholtGruppe(std::string_view muster) {
    const auto enthaelt = [muster](std::string_view teil) { return muster.find(teil) != std::string_view::npos; };
    return enthaelt(")*") || enthaelt(")+") || enthaelt(",}");
}

bool hatZeilenumbruch(std::string_view wert) {
    return wert.find('\n') != std::string_view::npos || wert.find('\r') != std::string_view::npos;
}

/// The size of the list for a value that is not in it.
std::size_t position(const std::vector<std::string>& liste, std::string_view wert) {
    return static_cast<std::size_t>(std::ranges::find(liste, wert) - liste.begin());
}

KategorienNachWert ordneKategorienZu(const EnumerationFormat& satz) {
    if (satz.kategoriewerte.size() < satz.werte.size() * satz.kategorienamen.size()) {
        throw std::out_of_range("Zu wenige Kategoriewerte in der Enumeration.");
    }
    KategorienNachWert kategorien;
    auto kategoriewert = satz.kategoriewerte.begin();
    for (const std::string_view wert : satz.werte) {
        TextNachName& eintrag = kategorien[std::string(wert)];
        for (const std::string_view name : satz.kategorienamen) eintrag.emplace(name, *kategoriewert++);
    }
    return kategorien;
}

}  // namespace

FormatDefinitionString::FormatDefinitionString(std::string_view typName, const StringFormat& satz)
    : pruefMinLaenge_(satz.pruefMinLaenge),
      pruefMaxLaenge_(satz.pruefMaxLaenge),
      minLaenge_(satz.minLaenge),
      maxLaenge_(satz.maxLaenge),
      musterWiederholtGruppe_(wiederholtGruppe(satz.muster)),
      fehlertext_(satz.fehlertext),
      zeilenumbruch_(satz.zeilenumbruch),
      noValueValidation_(satz.noValueValidation) {
    setzeTypUndLaengen(typName, pruefMinLaenge_ == ohneAngabe ? 1 : pruefMinLaenge_, pruefMaxLaenge_);
    setzeParameter(KEY_NoValueValidation, noValueValidation_);
}

FormatDefinitionString::FormatDefinitionString(const StringFormat& satz)
    : FormatDefinitionString(feldtypName::String, satz) {
    if (!satz.muster.empty()) {
        muster_.emplace(satz.muster);
        setzeParameter(KEY_Muster, std::string(satz.muster));
    }
    if (!fehlertext_.empty()) setzeParameter(KEY_Fehlertext, fehlertext_);
    setzeParameter(KEY_Zeilenumbruch, zeilenumbruch_);
}

FormatDefinitionString::FormatDefinitionString(const EnumerationFormat& satz)
    : FormatDefinitionString(feldtypName::Enumeration, {.fehlertext = satz.fehlertext}) {
    abgeschlossen_ = true;
    werte_.assign(satz.werte.begin(), satz.werte.end());
    oberflaechenwerte_.assign(satz.oberflaechenwerte.begin(), satz.oberflaechenwerte.end());
    kategorien_ = ordneKategorienZu(satz);
    setzeParameter(KEY_Fehlertext, fehlertext_);
    setzeParameter(KEY_EnumerationWerte, werte_);
    setzeParameter(KEY_EnumerationOberflaechenwerte, oberflaechenwerte_);
    setzeParameter(KEY_EnumerationCategoryValues, kategorien_);
}

FormatDefinitionString::FormatDefinitionString(const OffeneEnumerationFormat& satz)
    : FormatDefinitionString(feldtypName::NichtAbgeschlosseneEnumeration,
                             {.pruefMaxLaenge = satz.maxLaenge, .maxLaenge = satz.maxLaenge}) {
    setzeParameter(KEY_EnumerationWerte, std::vector<std::string>(satz.werte.begin(), satz.werte.end()));
}

Pruefergebnis FormatDefinitionString::pruefe(const FeldPruefKontext& kontext,
                                             const IMetaDataValidierung& /*meta*/) const {
    const std::string_view wert = kontext.getWert();
    if (!passtZumMuster(wert) || !istAufgezaehlt(wert, kontext.getDarstellungsoptionen())) {
        return meldeFormatFehler(FehlerKey::stringFalschesMuster, ersetzeFeldPlatzhalter(fehlertext_, kontext),
                                 kontext);
    }
    if (!zeilenumbruch_ && hatZeilenumbruch(wert)) {
        return melde(FehlerKey::stringMitNewline, meldung::textMitZeilenumbruch, kontext);
    }
    return pruefeLaenge(kontext, pruefMinLaenge_, pruefMaxLaenge_);
}

bool FormatDefinitionString::passtZumMuster(std::string_view wert) const {
    if (!muster_) return true;
    // Each round of a repeated group takes stack, so a huge value is left for the length check to refuse.
    if (musterWiederholtGruppe_ && pruefMaxLaenge_ > 0 && std::ssize(wert) > std::max(pruefMaxLaenge_, sichereLaenge)) {
        return true;
    }
    return muster_->matches(wert);
}

bool FormatDefinitionString::istAufgezaehlt(std::string_view wert, const Darstellungsoptionen& optionen) const {
    if (!abgeschlossen_) return true;
    const std::vector<std::string>& liste = zeigtOberflaechenwerte(optionen) ? oberflaechenwerte_ : werte_;
    return position(liste, wert) < liste.size();
}

bool FormatDefinitionString::zeigtOberflaechenwerte(const Darstellungsoptionen& optionen) const {
    return optionen.getKonvertiereEnumerationen() && !oberflaechenwerte_.empty();
}

std::string FormatDefinitionString::konvertiere(std::string_view wert, const Darstellungsoptionen& optionen,
                                                bool zurDarstellung,
                                                const IDefdatenSteuernummer* /*stammdaten*/) const {
    if (zeigtOberflaechenwerte(optionen)) {
        const std::vector<std::string>& von = zurDarstellung ? werte_ : oberflaechenwerte_;
        const std::vector<std::string>& nach = zurDarstellung ? oberflaechenwerte_ : werte_;
        const std::size_t stelle = position(von, wert);
        if (stelle < von.size() && stelle < nach.size()) return nach[stelle];
    }
    return std::string(wert);
}

int FormatDefinitionString::vergleiche(std::string_view a, std::string_view b) const {
    if (werte_.empty() || fehlertext_.empty()) return vergleicheTexte(a, b);
    return reihenfolge(position(werte_, a), position(werte_, b));
}

const TextNachName& FormatDefinitionString::getCategoryValues(std::string_view wert) const {
    static const TextNachName keine;
    const auto eintrag = kategorien_.find(wert);
    return eintrag == kategorien_.end() ? keine : eintrag->second;
}

}  // namespace tabrelrules_30_0
