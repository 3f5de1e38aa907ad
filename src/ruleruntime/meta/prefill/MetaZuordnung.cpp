/*
 * Turns identifier lists from text into objects, and stores the four answers of a mapping in a
 * MetaEntity under their keys.
 */
#include "ruleruntime/meta/prefill/MetaZuordnung.h"

#include "ruleruntime/engine/IndexMuster.h"
#include "ruleruntime/values/Texte.h"

namespace tabrelrules_30_0 {
namespace {

// Built at the first call and then shared by all mappings.
const SchluesselMenge& zuordnungsSchluessel() {
    static const SchluesselMenge schluessel = {KEY_Quelleinheit, KEY_Zieleinheit, KEY_BenutzerEntscheidet,
                                               KEY_GruppenIDFuerNaechsteFreie};
    return schluessel;
}

}  // namespace

IdentifierListe leseIdentifierListe(std::string_view text) {
    IdentifierListe liste;
    // An empty text stands for no identifiers and does not reach the parser.
    if (text.empty()) return liste;
    for (const std::string& teil : splitte(text, ';')) {
        IndexMuster muster = IndexMuster::ausText(teil);
        liste.emplace_back(std::move(muster.name), std::move(muster.indices), ohneUsb);
    }
    return liste;
}

MetaZuordnung::MetaZuordnung(IdentifierListe quellen, Zielliste ziele, bool benutzerEntscheidet, long gruppe)
    : entity_(zuordnungsSchluessel()) {
    // Readers must name the stored type exactly: a boost::any that holds a long cannot be read as
    // an int.
    entity_.setWert(KEY_Quelleinheit, std::move(quellen));
    entity_.setWert(KEY_Zieleinheit, std::move(ziele));
    entity_.setWert(KEY_BenutzerEntscheidet, benutzerEntscheidet);
    entity_.setWert(KEY_GruppenIDFuerNaechsteFreie, gruppe);
}

}  // namespace tabrelrules_30_0
