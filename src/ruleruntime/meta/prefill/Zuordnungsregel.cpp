#include "ruleruntime/meta/prefill/Zuordnungsregel.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "ruleruntime/engine/Indizes.h"
#include "ruleruntime/meta/prefill/ZuordnungsGruppen.h"
#include "ruleruntime/values/Texte.h"
#include "util/Concat.h"

namespace tabrelrules_30_0 {
namespace {

IdentifierListe vorlagenMitNummer(const QuellEinheit& einheit, int nummer) {
    IdentifierListe quellen = einheit.vorlagen;
    for (IdentifierImpl& quelle : quellen) {
        IndexVektor indices = quelle.getIndices();
        indices.at(einheit.indexPosition) = nummer;
        quelle.setIndices(std::move(indices));
    }
    return quellen;
}

IdentifierListe mitIndexWert(IdentifierListe ziele, int indexWert) {
    for (IdentifierImpl& ziel : ziele) {
        IndexVektor indices = ziel.getIndices();
        if (const auto offen = std::ranges::find(indices, jederIndex); offen != indices.end()) *offen = indexWert;
        ziel.setIndices(std::move(indices));
    }
    return ziele;
}

/// The running numbers that the source values have for the units that feed a target.
/// Units that take only their first number count when no other has any, and then only with the smallest.
std::set<int> vorhandeneNummern(const ZuordnungsInstanz& instanz, const WerteNachIdentifier& quellwerte) {
    std::set<int> nummern;
    std::set<int> ersatz;
    const std::vector<QuellEinheit>& einheiten = instanz.regel.getBeschreibung().quellEinheiten;
    for (std::size_t i = 0; i < einheiten.size(); ++i) {
        if (instanz.zielGruppen.at(i).eintraege.empty()) continue;
        const QuellEinheit& einheit = einheiten[i];
        std::set<int>& ziel = einheit.wiederholungsart == Wiederholungsart::ersteNummer ? ersatz : nummern;
        for (const auto& [identifier, wert] : quellwerte) {
            if (std::ranges::count(einheit.vorlagen, identifier.getName(), &IdentifierImpl::getName) == 0) continue;
            ziel.insert(identifier.getIndices().at(einheit.indexPosition));
        }
    }
    if (nummern.empty() && !ersatz.empty()) nummern.insert(*ersatz.begin());
    return nummern;
}

/// Maps one source unit of an instance, which has at least one number, into the groups.
struct EinheitsAbbildung {
    const ZuordnungsInstanz& instanz;
    const QuellEinheit& einheit;
    const Zielfeldgruppe& zielGruppe;
    const WerteNachIdentifier& quellwerte;
    const WerteNachIdentifier& zielwerte;
    ZuordnungsGruppen& gruppen;

    /// \param ersteGruppe the smallest first number of all the rule's instances
    void bildeAb(int ersteGruppe) const {
        const int ersteNummer = instanz.nummern.front();
        switch (einheit.wiederholungsart) {
            case Wiederholungsart::ersteNummer:
                uebertrage(vorlagenMitNummer(einheit, ersteNummer), ersteNummer);
                return;
            case Wiederholungsart::jeNummer:
                for (const int nummer : instanz.nummern) uebertrage(vorlagenMitNummer(einheit, nummer), nummer);
                return;
            case Wiederholungsart::alleGruppen: verteile(ersteNummer == ersteGruppe); return;
            case Wiederholungsart::nurErsteGruppe:
                if (ersteNummer == ersteGruppe) uebertrage(einheit.vorlagen, ersteNummer);
                return;
            case Wiederholungsart::summe: uebertrageSumme(); return;
        }
        throw std::runtime_error(
            zorv::util::concat("Unbekannte Wiederholungsart ", static_cast<int>(einheit.wiederholungsart)));
    }

private:
    void fuegeHinzu(const IdentifierListe& quellen, const Zielliste& ziele, int gruppe) const {
        gruppen.fuegeHinzu(gruppe, {quellen, ziele, zielGruppe.benutzerEntscheidet});
    }

    void uebertrage(const IdentifierListe& quellen, int gruppe) const {
        fuegeHinzu(quellen, bildeZiele(quellen), gruppe);
    }

    void verteile(bool hatErsteGruppe) const {
        const bool inAlle = instanz.regel.getBeschreibung().wertInAlleGruppen;
        const int ersteNummer = instanz.nummern.front();
        const Zielliste ohneWert = bildeZiele({});
        const Zielliste ziele = inAlle || hatErsteGruppe ? bildeZiele(einheit.vorlagen) : ohneWert;
        fuegeHinzu(einheit.vorlagen, ziele, ersteNummer);
        for (const int nummer : instanz.nummern) {
            if (nummer != ersteNummer) fuegeHinzu(einheit.vorlagen, inAlle ? ziele : ohneWert, nummer);
        }
    }

    void uebertrageSumme() const {
        IdentifierListe quellen;
        for (const int nummer : instanz.nummern) {
            const IdentifierListe weitere = vorlagenMitNummer(einheit, nummer);
            quellen.insert(quellen.end(), weitere.begin(), weitere.end());
        }
        uebertrage(quellen, instanz.nummern.front());
    }

    bool summiert() const { return einheit.wiederholungsart == Wiederholungsart::summe; }

    std::string kombiniere(const IdentifierListe& quellen) const {
        std::vector<std::string> werte;
        for (const IdentifierImpl& quelle : quellen) {
            const auto eintrag = quellwerte.find(quelle);
            if (eintrag != quellwerte.end() && !istNullOderLeer(eintrag->second)) werte.push_back(eintrag->second);
        }
        if (werte.empty() || !summiert()) return verbindeMitZeichen(werte, ' ');
        return summiere(werte, getZuordnungsFeld(instanz.regel.getQuellModell(), quellen.front().getName()));
    }

    bool istUnveraendert(const Zielwert& ziel) const {
        const auto bisher = zielwerte.find(ziel.felder.at(0));
        return bisher == zielwerte.end() ? ziel.wert.empty() : ziel.wert == bisher->second;
    }

    Zielliste bildeZiele(const IdentifierListe& quellen) const {
        const std::string wert = kombiniere(quellen);
        const bool verbunden = !summiert() && einheit.vorlagen.size() > 1;
        const Zuordnungsregel& regel = instanz.regel;
        Zielliste ziele;
        for (const Zielfeldeintrag& eintrag : zielGruppe.eintraege) {
            Zielwert ziel{mitIndexWert(eintrag.zielfelder, instanz.indexWert),
                          eintrag.konvertiere(quellen, regel.getQuellModell(), regel.getZielModell(), wert, verbunden)};
            if (!eintrag.nurBeiAenderung || !istUnveraendert(ziel)) ziele.push_back(std::move(ziel));
        }
        return ziele;
    }
};

}  // namespace

const IMetaDatenartVZApp& Zuordnungsregel::getQuellModell() const {
    if (!quellModell_) throw std::logic_error("Der Zuordnungsregel fehlt das Quellmodell.");
    return *quellModell_;
}

bool Zuordnungsregel::betrifft(const std::set<std::string>& namen) const {
    for (const QuellEinheit& einheit : beschreibung_.quellEinheiten) {
        for (const IdentifierImpl& vorlage : einheit.vorlagen) {
            if (namen.contains(vorlage.getName())) return true;
        }
    }
    return false;
}

std::vector<ZuordnungsInstanz> Zuordnungsregel::bildeInstanzen(const WerteNachIdentifier& quellwerte,
                                                               const WerteNachIdentifier& zielwerte,
                                                               const IZuordnungsQuelle& quelle) const {
    const ZuordnungsAuswertung auswertung = quelle.werteRegelAus(beschreibung_.regelNummer, quellwerte, zielwerte);
    std::vector<ZuordnungsInstanz> instanzen;
    for (const auto& [variante, nummern] : auswertung.varianten) {
        const auto& zielGruppen = beschreibung_.zielGruppenVarianten.at(static_cast<std::size_t>(variante));
        instanzen.push_back({*this, zielGruppen, nummern, auswertung.indexWert});
    }
    return instanzen;
}

Zuordnungen bildeZuordnungen(std::vector<ZuordnungsInstanz> instanzen, const WerteNachIdentifier& quellwerte,
                             const WerteNachIdentifier& zielwerte) {
    if (instanzen.empty()) return {};
    int ersteGruppe = std::numeric_limits<int>::max();
    for (ZuordnungsInstanz& instanz : instanzen) {
        const std::set<int> vorhanden = vorhandeneNummern(instanz, quellwerte);
        std::erase_if(instanz.nummern, [&vorhanden](int nummer) { return !vorhanden.contains(nummer); });
        if (!instanz.nummern.empty()) ersteGruppe = std::min(ersteGruppe, instanz.nummern.front());
    }

    const Zuordnungsregel& regel = instanzen.front().regel;
    const std::vector<QuellEinheit>& einheiten = regel.getBeschreibung().quellEinheiten;
    ZuordnungsGruppen gruppen(regel.getZielModell());
    for (const ZuordnungsInstanz& instanz : instanzen) {
        if (instanz.nummern.empty()) continue;
        for (std::size_t i = 0; i < einheiten.size(); ++i) {
            const Zielfeldgruppe& zielGruppe = instanz.zielGruppen.at(i);
            if (zielGruppe.eintraege.empty()) continue;
            EinheitsAbbildung{instanz, einheiten[i], zielGruppe, quellwerte, zielwerte, gruppen}.bildeAb(ersteGruppe);
        }
    }
    for (const QuellEinheit& einheit : einheiten) {
        if (einheit.wiederholungsart != Wiederholungsart::summe || einheit.vorlagen.empty()) continue;
        gruppen.fasseZusammen(einheit.vorlagen.front().getName());
    }
    return gruppen.getZuordnungen();
}

}  // namespace tabrelrules_30_0
