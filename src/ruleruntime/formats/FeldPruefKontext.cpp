#include "ruleruntime/formats/FeldPruefKontext.h"

#include "ruleruntime/interfaces/IDaten.h"
#include "ruleruntime/interfaces/IErgebnis.h"
#include "ruleruntime/interfaces/IFormaleFehlerConstants.h"
#include "ruleruntime/values/Texte.h"
#include "util/Concat.h"

namespace tabrelrules_30_0 {

Pruefergebnis meldeFormalenFehler(IErgebnis& ergebnis, std::string_view key, const IIdentifier& identifier,
                                  std::string_view text, bool nurHinweise) {
    if (!nurHinweise) {
        ergebnis.fuegeFehlerEin(formalePruefung, key, identifier, text, Kategorie::wertFehler, {&identifier}, {}, {});
    }
    return key == FehlerKey::testIDNummer ? Pruefergebnis::testIdNummer : Pruefergebnis::fehler;
}

Pruefergebnis meldeFormatFehler(std::string_view key, std::string_view text, const FeldPruefKontext& kontext) {
    return meldeFormalenFehler(kontext.getErgebnis(), key, kontext.getIdentifier(),
                               ersetzeAlle(text, "<fieldName>", getFeldnameFuerMeldung(kontext)),
                               kontext.nurHinweise());
}

std::string getFeldnameFuerMeldung(const FeldPruefKontext& kontext) {
    return kontext.getDaten().getPfad(kontext.getIdentifier());
}

std::string ersetzeFeldPlatzhalter(std::string_view text, const FeldPruefKontext& kontext) {
    return ersetzeAlle(ersetzeAlle(text, "$Feld.Wert$", kontext.getWert()), "$Feld$",
                       zorv::util::concat('$', getFeldnameFuerMeldung(kontext), '$'));
}

}  // namespace tabrelrules_30_0
