/*
 * Four entry points unpack untyped parameters and answer with mappings or with target fields. Each
 * checks the count and the empty values before it reads a parameter, so a bad call fails before
 * any work is done. The two Zuordnung functions pick the source's rules by the names of the fields
 * present and leave the mapping to those rules. The other two share uebernimm, which tests each
 * value against the model and either maps it onto its own identifier or puts it into the caller's
 * map of rejected values.
 */
#include "ruleruntime/meta/prefill/Einfuelldaten.h"

#include <algorithm>
#include <set>

#include "ruleruntime/engine/MetaHilfen.h"
#include "ruleruntime/interfaces/MetaWerte.h"
#include "ruleruntime/meta/GeskLoggerImpl.h"
#include "ruleruntime/meta/MetaFeld.h"
#include "ruleruntime/meta/Parameter.h"
#include "ruleruntime/meta/prefill/GeskErgebnisImpl.h"
#include "ruleruntime/meta/prefill/Zuordnungsregel.h"
#include "util/Latin9.h"

namespace tabrelrules_30_0 {
namespace {

constexpr std::string_view quellfelderFehlen =
    "Der erste zusätzlich zum Schlüssel übergebene Parameter muss die Quellfelder enthalten und darf nicht empty sein."_l9;

// The count must have been checked before, since front() needs at least one parameter.
const IDaten& leseDaten(const MetaParameter& parameter) {
    return parameterAlsObjekt<const IDaten>(
        parameter.front(), "Der erste zusätzlich zum Schlüssel übergebene Parameter muss vom Typ IDaten* sein."_l9);
}

// Finds parameters that hold nothing at all. A null pointer inside a boost::any does not count as
// empty and passes, which is how the optional IDefdatenSteuernummer* can be null.
void verlangeAlleBelegt(const MetaParameter& parameter) {
    verlange(std::ranges::none_of(parameter, &boost::any::empty),
             "Die zum Schlüssel übergebenen Parameter dürfen nicht null sein."_l9);
}

WerteNachIdentifier leseWerte(const boost::any& parameter) {
    const auto& map = parameterAls<IdentifierMap>(
        parameter,
        "Die zusätzlich zum Schlüssel übergebenen Parameter müssen vom Typ std::map<PIIdentifier, std::string> sein."_l9);
    WerteNachIdentifier werte;
    // Each key is dereferenced, so the map must not contain null pointers.
    for (const auto& [identifier, wert] : map) werte.try_emplace(kopiereIdentifier(*identifier), wert);
    return werte;
}

// Puts the addresses of the list's own elements into the set, so the list must outlive the set's
// use and must not be changed meanwhile. The comparison is by content: a field that two rules name
// goes in once, with the address from the first.
void ergaenze(IdentifierMenge& ziel, const IdentifierListe& felder) {
    for (const IdentifierImpl& feld : felder) {
        const auto istGleich = [&feld](const IIdentifier* anderer) {
            return std::is_eq(vergleicheIdentifier(feld, *anderer));
        };
        if (std::ranges::none_of(ziel, istGleich)) ziel.insert(&feld);
    }
}

// Indices count from 1 and must match in number, too. With the maxima 1 and 5, the indices 1, 5
// fit, while 1, 6 and 0, 5 and a lone 1 do not. A field without Usb numbers accepts no number.
bool positionPasst(const IIdentifier& identifier, const FeldInfo& feld) {
    const auto liegtIn = [](int wert, long maximum) { return wert >= 1 && wert <= maximum; };
    const int usb = identifier.getLfdNr();
    const bool usbPasst = feld.maxUsb == ohneUsb ? usb == ohneUsb : liegtIn(usb, feld.maxUsb);
    return usbPasst && std::ranges::equal(identifier.getIndices(), feld.maxIndices, liegtIn);
}

Einfuelldaten uebernimm(const IDaten& daten, const IMetaDatenartVZApp& modell, IdentifierMap& abgelehnt,
                        const IDefdatenSteuernummer* stammdaten) {
    constexpr long einzigeGruppe = 1;
    Einfuelldaten ergebnis;
    for (const auto lauf = daten.createIterator(); lauf->istGueltig(); lauf->weiter()) {
        const IIdentifier& identifier = lauf->getIdentifier();
        const std::string& wert = lauf->getWert();
        const FeldInfo* feld = modell.getValidierung().findeFeld(identifier.getName());
        // The null test must stay first, because the other two conditions read the field that was
        // found.
        if (!feld || !akzeptiertWert(*feld->metaFeld, wert, stammdaten) || !positionPasst(identifier, *feld)) {
            // The clone gives the caller's map a key of its own, independent of the iterator. The
            // map is not cleared, and an equal identifier that is already in it keeps its old
            // value.
            abgelehnt.try_emplace(identifier.clone(), wert);
            continue;
        }
        // The same identifier serves as source and as target. Each value forms a list of its own,
        // so three accepted values give three lists with one mapping each.
        const IdentifierListe kopie = {kopiereIdentifier(identifier)};
        ergebnis.push_back({std::make_shared<MetaZuordnung>(kopie, Zielliste{{kopie, wert}},
                                                            /*benutzerEntscheidet=*/false, einzigeGruppe)});
    }
    return ergebnis;
}

}  // namespace

Einfuelldaten ZuordnungEinfuelldaten(const IZuordnungsQuelle& quelle, const MetaParameter& parameter) {
    verlange(parameter.size() == 2, "Anzahl der zusätzlich zum Schlüssel übergebenen Parameter muss 2 sein"_l9);
    verlange(!parameter[0].empty(), quellfelderFehlen);
    verlange(
        !parameter[1].empty(),
        "Der zweite zusätzlich zum Schlüssel übergebene Parameter muss die Zielfelder enthalten und darf nicht empty sein."_l9);
    const WerteNachIdentifier quellwerte = leseWerte(parameter[0]);
    const WerteNachIdentifier zielwerte = leseWerte(parameter[1]);
    const IMetaDatenartVZApp& quellModell = quelle.getQuellModell();
    // Both sets are checked before the first rule runs, each against its own model. The target's
    // model is the one that the source's model names under KEY_ZielDatenart.
    pruefeEingabewerte(quellwerte, quellModell);
    pruefeEingabewerte(zielwerte, *leseWert<const IMetaDatenartVZApp*>(quellModell, KEY_ZielDatenart));

    std::set<std::string> namen;
    // Indices play no part in choosing the rules, so several instances of one field count as one
    // name.
    for (const auto& [identifier, wert] : quellwerte) namen.insert(identifier.getName());
    Einfuelldaten ergebnis;
    for (const Zuordnungsregel* regel : quelle.getZuordnungsregeln()) {
        if (!regel->betrifft(namen)) continue;
        Zuordnungen zuordnungen =
            bildeZuordnungen(regel->bildeInstanzen(quellwerte, zielwerte, quelle), quellwerte, zielwerte);
        // A rule without results leaves no empty list behind. The positions in the answer
        // therefore do not match those of the rules: if the second of three rules yields nothing,
        // there are two lists.
        if (!zuordnungen.empty()) ergebnis.push_back(std::move(zuordnungen));
    }
    return ergebnis;
}

bool ZuordnungBenoetigteZielFelder(const IZuordnungsQuelle& quelle, const MetaParameter& parameter,
                                   IdentifierMenge& ziel) {
    verlange(parameter.size() == 2 || parameter.size() == 3,
             "Anzahl der zusätzlich zum Schlüssel übergebenen Parameter muss zwei oder drei sein."_l9);
    verlange(!parameter[0].empty(), quellfelderFehlen);
    verlange(
        !parameter[1].empty(),
        "Der zweite zusätzlich zum Schlüssel übergebene Parameter muss eine Instanz von IErgebnis enthalten und darf nicht null sein."_l9);
    const IDaten& daten = leseDaten(parameter);
    // The wrapper stands between the validation and the caller's sink, so a finding about a test
    // identification number neither reaches the caller nor stops the answer below.
    GeskErgebnisImpl ergebnis(parameterAlsObjekt<IErgebnis>(
        parameter[1], "Der zweite zusätzlich zum Schlüssel übergebene Parameter muss vom Typ IErgebnis* sein."_l9));
    GeskLoggerImpl logger(
        parameter.size() == 3
            ? parameterAlsZeiger<ILogger>(
                  parameter[2],
                  "Der dritte zusätzlich zum Schlüssel übergebene Parameter muss vom Typ const ILogger* sein."_l9)
            : nullptr);

    quelle.getValidator().checkAll(daten, {}, ergebnis, ValidierungsModus(), &logger);
    // True with nothing added differs from the false for "no rule applies". The count is that of
    // the caller's sink, so a wrong value recorded there before the call stops the answer as well.
    // Errors of other categories do not.
    if (ergebnis.anzahlFehler(Kategorie::wertFehler) > 0) return true;

    std::set<std::string> namen;
    for (const auto lauf = daten.createIterator(); lauf->istGueltig(); lauf->weiter()) {
        namen.insert(lauf->getIdentifier().getName());
    }
    bool betroffen = false;
    for (const Zuordnungsregel* regel : quelle.getZuordnungsregeln()) {
        if (!regel->betrifft(namen)) continue;
        // Set by the rule itself, not by what it adds: the answer is true even when its fields are
        // all in the set already.
        betroffen = true;
        ergaenze(ziel, regel->getBeschreibung().benoetigteZielfelder);
        ergaenze(ziel, regel->getBeschreibung().weitereZielfelder);
    }
    return betroffen;
}

Einfuelldaten EinfuelldatenAusVorjahr(const IMetaDatenartVZApp& modell, const MetaParameter& parameter) {
    verlange(parameter.size() == 4, "Anzahl der zusätzlich zum Schlüssel übergebenen Parameter muss 4 sein"_l9);
    verlangeAlleBelegt(parameter);
    const IDaten& daten = leseDaten(parameter);
    // Called for the check of the type alone; the result is dropped.
    parameterAlsZeiger<const IdentifierMap>(
        parameter[1],
        "Der zweite zusätzlich zum Schlüssel übergebene Parameter muss vom Typ std::map<PIIdentifier, std::string>* sein."_l9);
    const auto* stammdaten = parameterAlsZeiger<const IDefdatenSteuernummer>(
        parameter[2],
        "Der dritte zusätzlich zum Schlüssel übergebene Parameter muss vom Typ IDefdatenSteuernummer* sein."_l9);
    // This is the caller's own map, so the rejected values are visible there after the return.
    auto& abgelehnt = parameterAlsObjekt<IdentifierMap>(
        parameter[3],
        "Der vierte zusätzlich zum Schlüssel übergebene Parameter muss vom Typ std::map<PIIdentifier, std::string>* sein."_l9);
    return uebernimm(daten, modell, abgelehnt, stammdaten);
}

// Takes the same path as EinfuelldatenAusVorjahr. Without the unused map, the last two parameters
// stand one place further forward.
Einfuelldaten DatenuebernahmeInnerhalbVonVZ(const IMetaDatenartVZApp& modell, const MetaParameter& parameter) {
    verlange(parameter.size() == 3, "Anzahl der zusätzlich zum Schlüssel übergebenen Parameter muss 3 sein."_l9);
    verlangeAlleBelegt(parameter);
    const IDaten& daten = leseDaten(parameter);
    const auto* stammdaten = parameterAlsZeiger<const IDefdatenSteuernummer>(
        parameter[1],
        "Der zweite zusätzlich zum Schlüssel übergebene Parameter muss vom Typ IDefdatenSteuernummer sein."_l9);
    auto& abgelehnt = parameterAlsObjekt<IdentifierMap>(
        parameter[2],
        "Der dritte zusätzlich zum Schlüssel übergebene Parameter muss vom Typ std::map<PIIdentifier, std::string>* sein."_l9);
    return uebernimm(daten, modell, abgelehnt, stammdaten);
}

}  // namespace tabrelrules_30_0
