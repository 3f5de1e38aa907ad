#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ruleruntime/interfaces/IKTValidator.h"
#include "ruleruntime/meta/DatenImpl.h"
#include "ruleruntime/meta/prefill/Zielfeldgruppe.h"

namespace tabrelrules_30_0 {

class Zuordnungsregel;

/// Into which groups the values of a source unit go, given the running numbers of a variant.
enum class Wiederholungsart {
    ersteNummer = 0,     ///< the unit with the first number, into that group
    jeNummer = 1,        ///< the unit with each number, into that group
    alleGruppen = 2,     ///< the unit as it stands, into every group; see wertInAlleGruppen
    nurErsteGruppe = 3,  ///< the unit as it stands, into the rule's first group
    summe = 4,           ///< the sum of the unit over all numbers, into the first group
};

/// Source fields whose values are mapped together. Several values are joined by a blank.
struct QuellEinheit {
    IdentifierListe vorlagen;
    Wiederholungsart wiederholungsart = Wiederholungsart::ersteNummer;
    /// The index that carries the running number.
    std::size_t indexPosition = 0;
};

/// How a rule applies to given values.
struct ZuordnungsAuswertung {
    /// Replaces the open index of the targets.
    int indexWert = 0;
    /// The running numbers for which each variant applies. Empty when the rule does not apply.
    std::map<int, std::vector<int>> varianten;
};

/// What a source data kind supplies. Its rules, model and validator live as long as it does.
class IZuordnungsQuelle {
public:
    virtual ~IZuordnungsQuelle() = default;

    virtual ZuordnungsAuswertung werteRegelAus(int regelNummer, const WerteNachIdentifier& quellwerte,
                                               const WerteNachIdentifier& zielwerte) const = 0;
    /// In their fixed order.
    virtual std::vector<const Zuordnungsregel*> getZuordnungsregeln() const = 0;
    /// Its ZielDatenart, a const IMetaDatenartVZApp*, is the target's model.
    virtual const IMetaDatenartVZApp& getQuellModell() const = 0;
    virtual const IKTValidator& getValidator() const = 0;
};

struct ZuordnungsregelBeschreibung {
    int regelNummer = 0;
    std::vector<QuellEinheit> quellEinheiten;
    /// For each variant, one group for each source unit.
    std::vector<std::vector<Zielfeldgruppe>> zielGruppenVarianten;
    /// Together the rule's answer for ZuordnungBenoetigteZielFelder.
    IdentifierListe benoetigteZielfelder;
    IdentifierListe weitereZielfelder;
    /// Without it, alleGruppen gives the value to the rule's first group and the empty value to the others.
    bool wertInAlleGruppen = false;
};

/// One variant of a rule as it applies in one call. Borrows from the rule.
struct ZuordnungsInstanz {
    const Zuordnungsregel& regel;
    const std::vector<Zielfeldgruppe>& zielGruppen;
    std::vector<int> nummern;
    int indexWert;
};

/// A mapping rule of a source data kind. Constant once it has its source model. It borrows both models.
class Zuordnungsregel {
public:
    Zuordnungsregel(ZuordnungsregelBeschreibung beschreibung, const IMetaDatenartVZApp& zielModell)
        : beschreibung_(std::move(beschreibung)), zielModell_(&zielModell) {}

    void setQuellModell(const IMetaDatenartVZApp& quellModell) { quellModell_ = &quellModell; }

    const ZuordnungsregelBeschreibung& getBeschreibung() const { return beschreibung_; }
    /// Throws std::logic_error before it is set.
    const IMetaDatenartVZApp& getQuellModell() const;
    const IMetaDatenartVZApp& getZielModell() const { return *zielModell_; }

    /// Whether one of the rule's source fields has one of these names.
    bool betrifft(const std::set<std::string>& namen) const;

    /// One for each variant that applies, in their order. Throws std::out_of_range for a variant that the rule lacks.
    std::vector<ZuordnungsInstanz> bildeInstanzen(const WerteNachIdentifier& quellwerte,
                                                  const WerteNachIdentifier& zielwerte,
                                                  const IZuordnungsQuelle& quelle) const;

private:
    ZuordnungsregelBeschreibung beschreibung_;
    const IMetaDatenartVZApp* quellModell_ = nullptr;
    const IMetaDatenartVZApp* zielModell_;
};

/// The results of the instances of one rule, by ascending group. A group in which no target has a value is left out.
/// Throws std::runtime_error for an unknown repetition kind, a failed conversion and an invalid sum.
Zuordnungen bildeZuordnungen(std::vector<ZuordnungsInstanz> instanzen, const WerteNachIdentifier& quellwerte,
                             const WerteNachIdentifier& zielwerte);

}  // namespace tabrelrules_30_0
