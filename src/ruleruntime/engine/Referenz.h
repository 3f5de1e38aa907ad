#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ruleruntime/engine/IdentifierSicht.h"
#include "ruleruntime/engine/IndexBereich.h"

namespace tabrelrules_30_0 {

class Referenz;

/// The key by which a reference chooses its row: nothing, a literal, or another field.
class SchluesselAngabe {
public:
    SchluesselAngabe() = default;
    /// From the text after "#": a literal in double quotes, or a reference.
    explicit SchluesselAngabe(std::string_view text);
    explicit SchluesselAngabe(const IdentifierReferenz& referenz);

    IdentifierReferenz aufloesen(const Indizes& aktuell) const { return feld_ ? feldAufloesen(aktuell) : literal_; }

    /// Null unless the key was given as the text of a reference.
    const Referenz* getReferenztext() const { return ausText_ ? feld_.get() : nullptr; }

private:
    IdentifierReferenz feldAufloesen(const Indizes& aktuell) const;

    IdentifierReferenz literal_;
    std::shared_ptr<const Referenz> feld_;
    bool ausText_ = false;
};

/// The text of a field reference, parsed: name@position@position...->category#key.
///
/// The first position is the Usb number. Each is a number, a range "1-20", "e" for the rule's current index,
/// "-2" for no Usb number or "-4" for the row that the key chooses. Category and key are optional.
///
/// Constant once built. A text converts to it, but a rule that runs for every sheet keeps it as a constant.
/// A position that is no number throws boost::bad_lexical_cast.
class Referenz {
public:
    Referenz(std::string_view text);
    Referenz(const std::string& text) : Referenz(std::string_view(text)) {}
    Referenz(const char* text) : Referenz(std::string_view(text)) {}
    /// The identifier's own position, where jederIndex stands for the rule's current index.
    explicit Referenz(const IdentifierImpl& identifier);

    Feldname getName() const { return {name_, hash_}; }
    const std::string& getKategoriename() const { return kategoriename_; }
    const SchluesselAngabe& getSchluessel() const { return schluessel_; }

    /// Whether it names a single identifier.
    bool istEinzeln() const { return einzeln_; }

    /// The range for a rule that is at `aktuell`. Throws when that lacks the position of an "e".
    IndexBereich bereich(const Indizes& aktuell) const;

    /// The first identifier of that range; borrows this reference.
    IdentifierSicht anUntergrenze(const Indizes& aktuell) const {
        IdentifierSicht erster(getName(), untergrenze_, kategoriename_, schluessel_.aufloesen(aktuell));
        setzeAktuelleEin(erster.indizes, aktuell);
        return erster;
    }

private:
    void lesePosition(std::string_view marke);
    void setzeAktuelleEin(Indizes& grenze, const Indizes& aktuell) const;

    std::string name_;
    std::size_t hash_ = 0;
    Indizes untergrenze_;  ///< jederIndex at each "e", as in the upper bound
    Indizes obergrenze_;
    bool einzeln_ = true;
    bool brauchtAktuelle_ = false;  ///< "e", and "-2" after the first position, are valid only inside a rule
    std::string kategoriename_;
    SchluesselAngabe schluessel_;
};

/// References separated by ",", parsed. There is always at least one.
class ReferenzListe {
public:
    ReferenzListe(std::string_view text);
    ReferenzListe(const std::string& text) : ReferenzListe(std::string_view(text)) {}
    ReferenzListe(const char* text) : ReferenzListe(std::string_view(text)) {}

    std::size_t size() const { return referenzen_.size(); }
    const Referenz& front() const { return referenzen_.front(); }
    auto begin() const { return referenzen_.begin(); }
    auto end() const { return referenzen_.end(); }

private:
    std::vector<Referenz> referenzen_;
};

/// Lists of references separated by ";", parsed.
class ReferenzGruppen {
public:
    ReferenzGruppen(std::string_view text);
    ReferenzGruppen(const char* text) : ReferenzGruppen(std::string_view(text)) {}

    auto begin() const { return gruppen_.begin(); }
    auto end() const { return gruppen_.end(); }

private:
    std::vector<ReferenzListe> gruppen_;
};

/// Whether a position of a reference stands for the rule's current index.
bool istIndexMarkeE(std::string_view marke);

/// The first identifier that the reference names for a rule that is at `indizes`.
IdentifierImpl erzeugeIdentifier(const Indizes& indizes, const Referenz& referenz);

}  // namespace tabrelrules_30_0
