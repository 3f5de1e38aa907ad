/*
 * Declares an in-memory record of what rules report: a plain entry and a sink that appends one for
 * each error or hint. Callers read the entries back as a whole or count them by category. Entries
 * are not merged, so a finding that is reported twice counts twice.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ruleruntime/interfaces/IErgebnis.h"
#include "ruleruntime/interfaces/IdentifierImpl.h"

namespace tabrelrules_30_0 {

struct ErgebnisEintrag {
    enum class Art { fehler = 0, hinweis = 1 };

    std::string fehlercode;
    Art art;
    std::string regelname;
    std::string meldung;
    IdentifierImpl identifier;
    Kategorie kategorie;
};

/// A result sink that keeps its findings in memory, without their lists of fields.
class ErgebnisFacade : public IErgebnis {
public:
    void fuegeHinweisEin(std::string_view regelname, std::string_view fehlercode, const IIdentifier& identifier,
                         std::string_view meldung, Kategorie kategorie, const IdentifierMenge& felder,
                         const IdentifierMenge& weitereFelder, const IdentifierMenge& unaufgeloesteFelder) override;
    void fuegeFehlerEin(std::string_view regelname, std::string_view fehlercode, const IIdentifier& identifier,
                        std::string_view meldung, Kategorie kategorie, const IdentifierMenge& felder,
                        const IdentifierMenge& weitereFelder, const IdentifierMenge& unaufgeloesteFelder) override;
    // Goes through the virtual count with an empty text, so a subclass that overrides
    // anzahlEintraege changes this answer as well.
    int anzahlFehler(Kategorie kategorie) const override { return anzahlEintraege({}, kategorie); }

    /// Counts errors and hints alike. The text takes no part.
    virtual int anzahlEintraege(std::string_view text, Kategorie kategorie) const;

    // Refers to the live vector: a later report may reallocate it and invalidate references and
    // iterators to its entries.
    const std::vector<ErgebnisEintrag>& getEintraege() const { return eintraege_; }

private:
    void fuegeEin(ErgebnisEintrag::Art art, std::string_view regelname, std::string_view fehlercode,
                  const IIdentifier& identifier, std::string_view meldung, Kategorie kategorie);

    std::vector<ErgebnisEintrag> eintraege_;
};

}  // namespace tabrelrules_30_0
