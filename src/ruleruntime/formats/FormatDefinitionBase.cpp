#include "ruleruntime/formats/FormatDefinitionBase.h"

#include <iterator>
#include <utility>
#include <vector>

#include "ruleruntime/formats/FehlerLookup.h"
#include "ruleruntime/interfaces/IFormaleFehlerConstants.h"
#include "ruleruntime/interfaces/MetaSchluessel.h"
#include "ruleruntime/values/Texte.h"
#include "util/Strings.h"

namespace tabrelrules_30_0 {

const boost::any& FormatDefinitionBase::getParameter(std::string_view key) const {
    const auto eintrag = parameter_.find(key);
    return eintrag == parameter_.end() ? leer_ : eintrag->second;
}

std::string FormatDefinitionBase::getNullWert(const IMetaDataValidierung& /*meta*/,
                                              const DarstellungsInformation& /*info*/) const {
    return {};
}

void FormatDefinitionBase::setzeParameter(std::string_view key, boost::any wert) {
    parameter_[key] = std::move(wert);
}

void FormatDefinitionBase::setzeTypUndLaengen(std::string_view typName, int minLaenge, int maxLaenge) {
    setzeParameter(KEY_Feldtyp, std::string(typName));
    setzeParameter(KEY_MinLaenge, minLaenge);
    setzeParameter(KEY_MaxLaenge, maxLaenge);
}

Pruefergebnis FormatDefinitionBase::melde(std::string_view key, int meldungsId, const FeldPruefKontext& kontext,
                                          std::initializer_list<Platzhalter> platzhalter) {
    std::string text(getFehlertext(meldungsId, kontext.istGeskModus()));
    for (const auto& [name, ersatz] : platzhalter) text = ersetzeAlle(text, name, ersatz);
    return meldeFormatFehler(key, text, kontext);
}

Pruefergebnis FormatDefinitionBase::pruefeLaenge(const FeldPruefKontext& kontext, int minLaenge, int maxLaenge) {
    const auto laenge = std::ssize(kontext.getWert());
    if (laenge < minLaenge) {
        return melde(FehlerKey::stringZuKurz, meldung::textZuKurz, kontext,
                     {{"<minLength>", std::to_string(minLaenge)}});
    }
    if (maxLaenge > 0 && laenge > maxLaenge) {
        return melde(FehlerKey::stringZuLang, meldung::textZuLang, kontext,
                     {{"<maxLength>", std::to_string(maxLaenge)}});
    }
    return Pruefergebnis::gueltig;
}

int FormatDefinitionBase::vergleicheTexte(std::string_view a, std::string_view b) {
    const auto raenge = [](std::string_view text) {
        const std::string gross = zorv::util::toUpper(text);
        return std::vector<signed char>(gross.begin(), gross.end());
    };
    return reihenfolge(raenge(a), raenge(b));
}

}  // namespace tabrelrules_30_0
