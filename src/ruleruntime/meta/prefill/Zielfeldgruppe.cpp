#include "ruleruntime/meta/prefill/Zielfeldgruppe.h"

#include <stdexcept>

#include "ruleruntime/formats/WertTransformationZahl.h"
#include "ruleruntime/interfaces/MetaWerte.h"
#include "ruleruntime/values/RationalNumber.h"
#include "ruleruntime/values/Texte.h"
#include "util/Concat.h"
#include "util/Latin9.h"

namespace tabrelrules_30_0 {

bool IfCondition::erfuellt(std::string_view wert) const {
    const RationalNumber links(wert);
    const RationalNumber rechts(operand);
    switch (vergleich) {
        case Operator::groesser: return links > rechts;
        case Operator::groesserGleich: return links >= rechts;
        case Operator::kleiner: return links < rechts;
        case Operator::kleinerGleich: return links <= rechts;
        case Operator::gleich: return links == rechts;
        case Operator::ungleich: return links != rechts;
        default: return true;
    }
}

std::string Zielfeldeintrag::konvertiere(const IdentifierListe& quellen, const IMetaDatenartVZApp& quellModell,
                                         const IMetaDatenartVZApp& zielModell, const std::string& wert,
                                         bool nurKuerzen) const {
    if (istNullOderLeer(wert)) return wert;
    if (!bedingung.erfuellt(wert)) return {};

    const IMetaFeld& zielFeld = getZuordnungsFeld(zielModell, zielfelder.at(0).getName());
    if (nurKuerzen) {
        const int maxLaenge = leseWert<int>(zielFeld, KEY_MaxLaenge);
        return maxLaenge < 0 ? wert : wert.substr(0, static_cast<std::size_t>(maxLaenge));
    }

    const IMetaFeld& quellFeld = getZuordnungsFeld(quellModell, quellen.at(0).getName());
    try {
        const std::string art(konvertierungsartToString(konvertierung.getKonvertierungsart()));
        return boost::any_cast<std::string>(quellFeld.getWertParams(
            KEY_WertTransformation, {wert, &zielFeld, art, konvertierung.getKonstante(), negativAufNull}));
    } catch (const std::runtime_error&) {
        if (!fehlerIgnorieren) throw;
        return {};
    }
}

const IMetaFeld& getZuordnungsFeld(const IMetaDatenartVZApp& modell, std::string_view name) {
    const IMetaFeld* feld = findeMetaFeld(modell, name);
    if (!feld) throw std::runtime_error(zorv::util::concat("Feld ", name, " unbekannt."));
    return *feld;
}

std::string summiere(const std::vector<std::string>& werte, const IMetaFeld& feld) {
    constexpr int maxStellen = 4;
    const char trenner = leseWert<char>(feld, KEY_DezimalTrenner);
    RationalNumber summe;
    for (const std::string& wert : werte) {
        if (!istNullOderLeer(wert)) summe += RationalNumber(ersetzeZeichen(wert, trenner, '.'));
    }
    if (summe.istUngueltig()) {
        throw std::runtime_error(
            zorv::util::concat("Die Summe für das Feld '"_l9, leseText(feld, KEY_PfadName), "' ist zu groß."_l9));
    }
    const std::string text =
        entferneNachkommaNullen(summe.toString(maxStellen), leseWert<int>(feld, KEY_Nachkommastellen));
    return ersetzeZeichen(text, ',', trenner);
}

}  // namespace tabrelrules_30_0
