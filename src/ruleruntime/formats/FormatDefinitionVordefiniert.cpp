/*
 * Checks and converts values of a predefined kind by handing them to `typ_` and turning its
 * finding into a result. A check ends early when the finding is already final. Otherwise an error
 * code becomes a message, and the valid code leads to the length check, which applies to e-mail
 * addresses only.
 */
#include "ruleruntime/formats/FormatDefinitionVordefiniert.h"

#include <stdexcept>

#include "ruleruntime/formats/FehlerLookup.h"
#include "ruleruntime/interfaces/FeldtypName.h"
#include "ruleruntime/values/Texte.h"
#include "util/Latin9.h"

namespace tabrelrules_30_0 {

FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(const VordefiniertFormat& satz)
    : minLaenge_(satz.minLaenge), maxLaenge_(satz.maxLaenge), typ_(satz.typName) {
    setzeTypUndLaengen(satz.typName, minLaenge_, maxLaenge_);
}

Pruefergebnis FormatDefinitionVordefiniert::pruefe(const FeldPruefKontext& kontext,
                                                   const IMetaDataValidierung& /*meta*/) const {
    const VordefiniertesPruefergebnis befund = typ_.pruefe(kontext);
    // Unless the finding is pending, its result is final and the code is not looked at.
    if (!befund.pending) return befund.result;
    if (befund.code != FehlerId::gueltig) {
        const std::string_view key = typ_.getFehlerKey();
        // A message needs a key to be reported under, so an error code from a type without one
        // throws instead of passing as valid.
        if (istNullOderLeer(key)) {
            throw std::runtime_error(
                ersetzeAlle("Der vordefinierte Feldtyp '%s' wird nicht unterstützt."_l9, "%s", typ_.getName()));
        }
        return meldeFormatFehler(key, getFeldtypFehlertext(key, befund.code, kontext), kontext);
    }
    // Every other type fixes its length itself.
    if (typ_.getName() == feldtypName::EMail) return pruefeLaenge(kontext, minLaenge_, maxLaenge_);
    return Pruefergebnis::gueltig;
}

std::string FormatDefinitionVordefiniert::konvertiere(std::string_view wert, const Darstellungsoptionen& optionen,
                                                      bool zurDarstellung,
                                                      const IDefdatenSteuernummer* stammdaten) const {
    return typ_.konvertiere(wert, optionen, zurDarstellung, stammdaten).wert;
}

}  // namespace tabrelrules_30_0
