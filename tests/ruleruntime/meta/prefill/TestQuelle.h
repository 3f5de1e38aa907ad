/*
 * Provides a source model with its target model for the mapping tests, and plays the rule source
 * and the validator for it. A test calls add for each rule along with the evaluation that rule is
 * to get; the model then fetches the rules and evaluations back through the overridden methods.
 * linesOf turns the answer into plain text lines that can be compared. The rule number ties the
 * two stores together, as it is the index into both.
 */
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "ruleruntime/meta/TestModell.h"
#include "ruleruntime/meta/prefill/Einfuelldaten.h"
#include "ruleruntime/meta/prefill/Zuordnungsregel.h"

namespace tabrelrules_30_0 {

// Indices up to these limits are accepted: /Z/Euro[9,1] and /U/StNr[2][1,1] fit, /Z/Euro[10,1] and
// /U/StNr[3][1,1] do not.
inline constexpr ContainerBeschreibung zielContainer[] = {{.pfad = "/Z", .maxIndex = 9},
                                                          {.pfad = "/U", .maxIndex = 1, .maxUsb = 2}};

inline constexpr FeldBeschreibung zielFelder[] = {{.name = "summe", .pfad = "/Z/Summe", .format = betragMitCent},
                                                  {.name = "rest", .pfad = "/Z/Rest", .format = betragMitCent},
                                                  {.name = "euro", .pfad = "/Z/Euro", .format = ganzeZahl},
                                                  {.name = "name", .pfad = "/Z/Name", .format = kurzerText},
                                                  {.name = "stnr", .pfad = "/U/StNr", .format = steuernummer}};

inline constexpr FeldBeschreibung quellFelder[] = {{.name = "lohn", .pfad = "/Q/Lohn", .format = betragMitCent},
                                                   {.name = "vor", .pfad = "/Q/Vor", .format = kurzerText},
                                                   {.name = "nach", .pfad = "/Q/Nach", .format = kurzerText}};

/// A source data kind whose rules a test adds, each with the variants that are to apply.
/// Its validator reports the value "falsch" as wrong, and "test" as a test identification number.
class TestQuelle final : public IZuordnungsQuelle, public IKTValidator {
public:
    // Must stay above modell, since members are initialised in the order of their declaration and
    // modell is built with a reference to ziel.
    const MetaDatenartVZApp ziel{testDatenart, zielFelder, {}, zielContainer};
    // Gets this while the rule stores below are not yet constructed, so rules may be asked for
    // only after construction. The address also ties the model to this one object.
    const MetaDatenartVZApp modell{
        {.datenart = "lohn", .vz = 2016, .referenzierteQuellfelder = "/Q/Lohn[1,1];/Q/Vor[2,1]"},
        ziel,
        this,
        quellFelder};

    // Takes the variants as a map from the index in zielGruppenVarianten to the group numbers it
    // applies to: {{0, {1, 3}}} applies the first variant to groups 1 and 3.
    void add(ZuordnungsregelBeschreibung regel, std::map<int, std::vector<int>> varianten) {
        // The size before the insertion is the index of the new rule, and it has to be set before
        // regel is moved away.
        regel.regelNummer = static_cast<int>(regeln_.size());
        regeln_.emplace_back(std::move(regel), ziel).setQuellModell(modell);
        // The indexWert replaces a first index of -1 in a target: name[-1,1] becomes name[4,1],
        // while name[-1,-1] becomes name[4,-1].
        auswertungen_.push_back({.indexWert = 4, .varianten = std::move(varianten)});
    }

    ZuordnungsAuswertung werteRegelAus(int regelNummer, const WerteNachIdentifier& /*quellwerte*/,
                                       const WerteNachIdentifier& /*zielwerte*/) const override {
        // A number that add never gave out ends in std::out_of_range.
        return auswertungen_.at(static_cast<std::size_t>(regelNummer));
    }
    std::vector<const Zuordnungsregel*> getZuordnungsregeln() const override {
        std::vector<const Zuordnungsregel*> regeln;
        for (const Zuordnungsregel& regel : regeln_) regeln.push_back(&regel);
        return regeln;
    }
    const IMetaDatenartVZApp& getQuellModell() const override { return modell; }
    const IKTValidator& getValidator() const override { return *this; }

    void checkAll(const IDaten& daten, const ApplikationsBedingungen& /*bedingungen*/, IErgebnis& ergebnis,
                  const ValidierungsModus& /*modus*/, ILogger* /*logger*/) const override {
        for (const auto entry = daten.createIterator(); entry->istGueltig(); entry->weiter()) {
            const std::string& wert = entry->getWert();
            if (wert != "falsch" && wert != "test") continue;
            // The two values are reported under different names, because the mapping treats them
            // differently: "testIDNummer" does not stop a rule, "falsch" does.
            ergebnis.fuegeFehlerEin(formalePruefung, wert == "test" ? "testIDNummer" : wert, entry->getIdentifier(), "",
                                    Kategorie::wertFehler, {}, {}, {});
        }
    }
    void check(const IDaten& /*daten*/, const IdentifierMenge& /*zuPruefen*/,
               const ApplikationsBedingungen& /*bedingungen*/, IErgebnis& /*ergebnis*/,
               const ValidierungsModus& /*modus*/, ILogger* /*logger*/) const override {
        // Makes a test fail loudly if the mapping ever calls this instead of checkAll.
        throw std::logic_error("the mapping starts no partial run");
    }
    const IMetaDatenartVZApp& getMetaDaten() const override { return modell; }
    boost::any getInfo(std::string_view schluessel) const override { return modell.getWert(schluessel); }

private:
    // A deque, since its elements stay in place when more are appended: pointers handed out by
    // getZuordnungsregeln survive a later add, which a vector would not ensure.
    std::deque<Zuordnungsregel> regeln_;
    std::vector<ZuordnungsAuswertung> auswertungen_;
};

/// Each result as "group: sources -> target=value", with a "?" when the user decides; an empty line between two lists.
inline Texts linesOf(const boost::any& einfuelldaten) {
    Texts lines;
    for (const Zuordnungen& liste : boost::any_cast<const Einfuelldaten&>(einfuelldaten)) {
        // An empty list adds a blank line even in first place, so it shows up in the comparison
        // instead of vanishing. Two lists of one result each give three lines, the middle one
        // blank.
        if (!lines.empty() || liste.empty()) lines.emplace_back();
        for (const auto& zuordnung : liste) {
            std::string line = zorv::util::concat(leseWert<long>(*zuordnung, KEY_GruppenIDFuerNaechsteFreie), ':');
            for (const auto& quelle : leseWert<IdentifierListe>(*zuordnung, KEY_Quelleinheit))
                line += ' ' + textOf(quelle);
            line += " ->";
            // The fields of one target value stand together before its "=", so two fields that
            // share a value read "name[4,1] name[4,-1]=Roth".
            for (const Zielwert& ziel : leseWert<Zielliste>(*zuordnung, KEY_Zieleinheit)) {
                for (const IdentifierImpl& feld : ziel.felder) line += ' ' + textOf(feld);
                line += '=' + ziel.wert;
            }
            lines.push_back(leseWert<bool>(*zuordnung, KEY_BenutzerEntscheidet) ? line + '?' : line);
        }
    }
    return lines;
}

}  // namespace tabrelrules_30_0
