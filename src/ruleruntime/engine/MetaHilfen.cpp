/*
 * Answers small questions about fields and the data kind by passing them to the meta data, and
 * checks values that come from outside. The functions keep no state, so they can be called in any
 * order. Some accept a path as well as a unique name.
 */
#include "ruleruntime/engine/MetaHilfen.h"

#include <stdexcept>

#include "ruleruntime/engine/SchluesselIndex.h"
#include "ruleruntime/formats/IFormatDefinition.h"
#include "ruleruntime/interfaces/Exceptions.h"
#include "ruleruntime/interfaces/MetaWerte.h"
#include "ruleruntime/values/Texte.h"
#include "util/Concat.h"
#include "util/Latin9.h"

namespace tabrelrules_30_0 {

using zorv::util::concat;

IdentifierImpl mitEindeutigemNamen(const IIdentifier& identifier, const IMetaDataValidierung& meta) {
    return {getEindeutigerName(meta, identifier.getName()), identifier.getIndices(), identifier.getLfdNr()};
}

std::size_t getAnzahlIndices(const IMetaDataValidierung& meta, std::string_view name) {
    return meta.getMaxIndices(name).size();
}

int getMaxIndex(const IMetaDataValidierung& meta, std::string_view name, std::size_t position) {
    return static_cast<int>(meta.getMaxIndices(name).at(position));
}

int getMaxUsb(const IMetaDataValidierung& meta, std::string_view pfadOderName) {
    // A leading "/" marks a path, which is translated first because the limit is asked for by
    // unique name.
    return meta.getMaxUSB(pfadOderName.starts_with('/') ? meta.getEindeutigerName(pfadOderName) : pfadOderName);
}

std::string getEindeutigerName(const IMetaDataValidierung& meta, std::string_view pfadOderName) {
    return meta.getEindeutigerName(pfadOderName);
}

bool istFeldBekannt(const IMetaDataValidierung& meta, std::string_view pfadOderName) {
    return meta.istFeldDefiniert(pfadOderName);
}

bool istZahlenfeld(const IMetaDataValidierung& meta, std::string_view name) {
    const IFormatDefinition* format = meta.getFormatDefinition(name);
    // A field without a format definition is no number field.
    return format && format->getFeldtyp() == Feldtyp::zahl;
}

bool istNutzdatenFeld(const IMetaEntity& feld) {
    return leseWert<bool>(feld, KEY_NutzdatenFeld);
}

std::string getVeranlagungsJahrText(const IMetaDataValidierung& meta) {
    return meta.istVZbasiert() ? meta.getVZ() : meta.getAppVersion();
}

bool hatUsbIndexFelder(const IMetaDataValidierung& meta) {
    return !meta.getUsbIndexFelderNamen().empty();
}

void werfeValidatorException(const IMetaDataValidierung& meta, const std::string& meldung) {
    // Uses the year text, so for a data kind without an assessment year the exception carries the
    // application's version.
    throw ValidatorException(meta.getAnwendung(), getVeranlagungsJahrText(meta), meta.getDatenart(), meldung);
}

void pruefeEingabewerte(const std::map<IdentifierImpl, std::string>& werte, const IMetaDatenartVZApp& modell) {
    // The values are checked in the order of the map, and the first failure ends the check. Within
    // one value, the blank test comes before the field is looked up.
    for (const auto& [identifier, wert] : werte) {
        const std::string& name = identifier.getName();
        if (istLeerOderLeerzeichen(wert)) {
            throw std::runtime_error(
                concat("Für das Feld "_l9, name, " wurde ein ungültiger Wert übergeben. "_l9,
                       "Der Leerstring und nur aus Leerzeichen bestehende Werte sind nicht erlaubt."));
        }
        const IMetaFeld* feld = findeMetaFeld(modell, name);
        if (!feld) throw std::runtime_error(concat("Feld ", name, " unbekannt."));

        // With unique names the expected number is fixed at 2. Otherwise the name is a path and
        // each "/" stands for one index, so "/A/B/C" needs 3.
        const std::size_t anzahl = leseWert<bool>(modell, KEY_Feldnamen_Eindeutig) ? 2 : anzahlSchraegstriche(name);
        if (identifier.getIndices().size() != anzahl) {
            throw std::runtime_error(concat("Anzahl der Indizes für Feld "_l9, name, " muss ", anzahl, " sein."));
        }
        // Called only for its check of the value against the format; the result is dropped.
        feld->getWertParams(KEY_Validierung, {boost::any(wert)});
    }
}

}  // namespace tabrelrules_30_0
