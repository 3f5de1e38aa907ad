/*
 * Turns the record of a rule into an entity that answers by key. The constructor copies the texts,
 * resolves field numbers through the model and builds an identifier for each field that it finds.
 * The identifiers are stored in the rule itself, and the entity receives pointers to them, so
 * filling the one and the other belongs together.
 */
#include "ruleruntime/meta/MetaRegel.h"

#include <optional>

#include "ruleruntime/interfaces/MetaWerte.h"
#include "ruleruntime/values/Texte.h"
#include "util/NumberText.h"

namespace tabrelrules_30_0 {
namespace {

const SchluesselMenge& regelSchluessel() {
    // Built on the first call and then shared by all rules.
    static const SchluesselMenge schluessel = {
        KEY_Container, KEY_Name,         KEY_PfadName,  KEY_Fehlercode,    KEY_Fehlertext,
        KEY_Regelart,  KEY_RefVordrucke, KEY_RefFelder, KEY_RefIdentifier, KEY_ReferenzierteFeldIdentifierIntern,
        KEY_Fehlerfeld};
    return schluessel;
}

/// Skips every piece that is no number.
IndexVektor leseIndices(std::string_view text) {
    IndexVektor indices;
    for (const std::string& teil : splitte(text, ',')) {
        // Later numbers move up when a piece is skipped: "1,x,3" gives {1, 3}.
        if (const std::optional<int> index = zorv::util::tryToInt(teil)) indices.push_back(*index);
    }
    return indices;
}

/// \param benennung the name that the identifier gives its field: the unique name or the path
IdentifierImpl bildeIdentifier(const IMetaDataValidierung& meta, const FeldInfo& feld, const RegelFeldReferenz& eintrag,
                               std::string FeldInfo::*benennung) {
    // A text takes precedence over a referenced field, and an unknown field number leaves the
    // reference empty. The recursion follows the chain of references with the same kind of name,
    // so the chain must end.
    IdentifierReferenz referenz;
    if (!eintrag.referenzText.empty()) {
        referenz = IdentifierReferenz(std::string(eintrag.referenzText));
    } else if (eintrag.referenz) {
        if (const FeldInfo* schluesselFeld = meta.findeFeldNachNummer(eintrag.referenz->feldnummer)) {
            referenz = IdentifierReferenz(bildeIdentifier(meta, *schluesselFeld, *eintrag.referenz, benennung));
        }
    }
    return {feld.*benennung, leseIndices(eintrag.indices), eintrag.lfdNr, {}, std::move(referenz)};
}

}  // namespace

MetaRegel::MetaRegel(const IMetaDatenartVZApp& modell, const RegelBeschreibung& satz) : entity_(regelSchluessel()) {
    entity_.setText(KEY_Name, satz.name);
    entity_.setText(KEY_PfadName, satz.pfad);
    entity_.setText(KEY_Fehlercode, satz.fehlercode);
    entity_.setText(KEY_Fehlertext, satz.fehlertext);
    entity_.setText(KEY_Regelart, satz.regelart);
    entity_.setWert(KEY_Fehlerfeld, findeMetaFeld(modell, satz.fehlerfeld));

    const IMetaDataValidierung& meta = modell.getValidierung();
    MetaFelder felder;
    IdentifierMenge identifier;
    for (const RegelFeldReferenz& eintrag : satz.felder) {
        const FeldInfo* feld = meta.findeFeldNachNummer(eintrag.feldnummer);
        // A number that the model does not know is left out of both lists and does not make the
        // construction fail.
        if (!feld) continue;
        felder.push_back(feld->metaFeld);
        referenzierteIdentifier_.push_back(bildeIdentifier(meta, *feld, eintrag, &FeldInfo::eindeutigerName));
        // The address stays valid while more identifiers follow, because push_back on a deque does
        // not move its elements. A vector could reallocate and leave the set with dangling
        // pointers.
        identifier.insert(&referenzierteIdentifier_.back());
    }
    // All fields form one group under the empty key.
    entity_.setWert(KEY_RefFelder, FelderNachVordruck{{"", felder}});
    entity_.setWert(KEY_ReferenzierteFeldIdentifierIntern, identifier);
}

const std::string& MetaRegel::getName() const {
    return leseText(entity_, KEY_Name);
}

}  // namespace tabrelrules_30_0
