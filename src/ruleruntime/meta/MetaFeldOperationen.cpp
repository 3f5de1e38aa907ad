// What a MetaFeld does with values: it checks, transforms and converts them.

#include <algorithm>
#include <stdexcept>

#include "ruleruntime/formats/FormatDefinitionDatum.h"
#include "ruleruntime/formats/WertTransformation.h"
#include "ruleruntime/interfaces/Exceptions.h"
#include "ruleruntime/interfaces/FeldtypName.h"
#include "ruleruntime/interfaces/MetaWerte.h"
#include "ruleruntime/interfaces/ValidationLogger.h"
#include "ruleruntime/meta/DatenImpl.h"
#include "ruleruntime/meta/ErgebnisFacade.h"
#include "ruleruntime/meta/LoggerImpl.h"
#include "ruleruntime/meta/MetaDatenartVZApp.h"
#include "ruleruntime/meta/MetaFeld.h"
#include "ruleruntime/meta/Parameter.h"
#include "ruleruntime/values/Darstellungsoptionen.h"
#include "ruleruntime/values/Texte.h"
#include "util/Concat.h"
#include "util/Latin9.h"

namespace tabrelrules_30_0 {
namespace {

using zorv::util::concat;

// Counts bytes, so the result equals the number of characters only for text in a single-byte
// encoding.
int laenge(std::string_view text) {
    return static_cast<int>(text.size());
}

}  // namespace

// Keys without a branch of their own end in getWert, and their parameters are ignored. The two
// length keys end there as well when no parameter is given or when the type name begins with
// neither Datum nor Ja, so only the remaining cases depend on the display.
boost::any MetaFeld::getWertParams(std::string_view schluessel, const MetaParameter& parameter) const {
    if (schluessel == KEY_WertZuordnung) {
        verlange(!parameter.empty(), genauEinParameter);
        return modell_.getOptionen(info_.pfadName, boost::any_cast<const std::string&>(parameter.front()));
    }
    if (schluessel == KEY_Validierung) return validiere(parameter);
    if (schluessel == KEY_WertTransformation) return transformiere(parameter);
    if (schluessel == KEY_MinLaenge || schluessel == KEY_MaxLaenge) {
        verlange(parameter.size() <= 1, hoechstensEinParameter);
        const std::string& feldtyp = getFeldtypName();
        if (!parameter.empty() && (feldtyp.starts_with(feldtypName::Datum) || feldtyp.starts_with(feldtypName::Ja))) {
            const auto& info = parameterAls<DarstellungsInformation>(
                parameter.front(), "Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
            return laengeUnterDarstellung(info, schluessel);
        }
    }
    return getWert(schluessel);
}

// Cases that return nothing break out of the switch and take the stored length of the same key at
// the end. For a jaNein field shown as "ja" and "nein" the maximum is 4 and the minimum 2.
int MetaFeld::laengeUnterDarstellung(const DarstellungsInformation& info, std::string_view schluessel) const {
    const Darstellungsoptionen optionen = bildeOptionen(info);
    const bool maximum = schluessel == KEY_MaxLaenge;
    // nullText marks an option that was not set, and then the field's own text is measured. The
    // two texts are replaced independently: with "X" set for true and the field's own "nein" for
    // false, the lengths are 1 and 4.
    const auto laengeVon = [this](std::string_view gesetzt, std::string_view eigenerSchluessel) {
        return gesetzt == nullText ? laenge(leseText(*this, eigenerSchluessel)) : laenge(gesetzt);
    };

    switch (formatDefinition_->getFeldtyp()) {
        case Feldtyp::ja:
            // There is only one text here, so a set option gives the same length for minimum and
            // maximum.
            if (optionen.getWertWahr() == nullText) break;
            return laenge(optionen.getWertWahr());
        case Feldtyp::jaNein: {
            const int wahr = laengeVon(optionen.getWertWahr(), KEY_WertWahr);
            const int falsch = laengeVon(optionen.getWertFalsch(), KEY_WertFalsch);
            return maximum ? std::max(wahr, falsch) : std::min(wahr, falsch);
        }
        case Feldtyp::datumBereich: {
            // The cast is on a reference and throws std::bad_cast on a mismatch, so a format that
            // reports this Feldtyp must be of this class. The same holds for datum below.
            const auto& format = dynamic_cast<const FormatDefinitionDatumBereich&>(*formatDefinition_);
            return maximum ? optionen.getDatumBereichLaenge(format.getDatumFormat(), format.getTrenner())
                           : optionen.getDatumBereichMusterLaenge(format.getDatumFormat(), format.getTrenner());
        }
        case Feldtyp::datum: {
            const auto& format = dynamic_cast<const FormatDefinitionDatum&>(*formatDefinition_);
            return maximum ? optionen.getDatumLaenge(format.getDatumFormat())
                           : optionen.getDatumMusterLaenge(format.getDatumFormat());
        }
        default: break;
    }
    return leseWert<int>(*this, schluessel);
}

int MetaFeld::getJahr() const {
    const auto* vz = findeWert<std::string>(modell_, KEY_VZ);
    // A model in which KEY_VZ is not found completes its dates with the year 2000.
    return vz ? zuInt(*vz) : jahrOhneVZ;
}

// Only the display part comes from the caller; separator and year are always those of this field
// and its model. Passing {} therefore gives the internal form, as validiere and konvertiere do.
Darstellungsoptionen MetaFeld::bildeOptionen(const DarstellungsInformation& info) const {
    return {leseWert<char>(*this, KEY_DezimalTrenner), info, getJahr()};
}

// The sense is inverted: an empty optional means that the value passed, and a filled one carries
// the message of the first entry. A result other than Pruefergebnis::fehler counts as passed.
std::optional<std::string> MetaFeld::pruefeWert(std::string_view wert, const IIdentifier& identifier,
                                                const Darstellungsoptionen& optionen,
                                                const IDefdatenSteuernummer* stammdaten) const {
    const IMetaDataValidierung& meta = modell_.getValidierung();
    // Logger, data and result are local, so a check leaves no trace in the model or in the
    // caller's results.
    LoggerImpl stumm;
    ValidationLogger logger(&stumm);
    const DatenImpl daten;
    ErgebnisFacade ergebnis;
    const FeldPruefKontext kontext(wert, identifier, ergebnis, /*nurHinweise=*/false, optionen, stammdaten, logger,
                                   daten, meta.istGeskModus());
    if (formatDefinition_->pruefe(kontext, meta) != Pruefergebnis::fehler) return std::nullopt;
    // A format that answers fehler must have added an entry, or at(0) throws std::out_of_range.
    return ergebnis.getEintraege().at(0).meldung;
}

// Answers true or ValidType::Value::ungeprueft, and reports an invalid value by throwing
// std::runtime_error. The result never holds false, and its type differs between the two answers.
boost::any MetaFeld::validiere(const MetaParameter& parameter) const {
    verlange(!parameter.empty(),
             "Unerwarteter Fehler beim Aufruf des internen Schlüssels MetaFeld::KEY_Validierung."_l9);
    // A parameter of another type throws boost::bad_any_cast, which is no std::runtime_error and
    // so is not taken for an invalid value by akzeptiertWert.
    const auto& wert = boost::any_cast<const std::string&>(parameter.front());
    // A missing second parameter and a null pointer are treated alike: there is no master data.
    const auto* stammdaten = parameter.size() > 1 ? alsZeiger<const IDefdatenSteuernummer>(parameter[1]) : nullptr;
    if (!stammdaten && brauchtStammdaten(getFeldtypName())) return ValidType::Value::ungeprueft;

    if (pruefeWert(wert, IdentifierImpl(info_.pfadName, 1, 1, 1), bildeOptionen({}), stammdaten)) {
        throw std::runtime_error(
            concat("Der Wert '", wert, "' ist für das Feld '"_l9, info_.pfadName, "' nicht gültig."_l9));
    }
    return true;
}

// Takes value, target field, kind of conversion, constant and flag, in this order. All five are
// unpacked before any work, so a wrong type fails with the same message as a missing parameter.
// The result must then also pass the target field's own check.
std::string MetaFeld::transformiere(const MetaParameter& parameter) const {
    constexpr std::string_view falscheParameter =
        "Der zweite Parameter muss drei Referencen in der Reihenfolge [String, IMetaFeld, KonvertierungsInformation] beinhalten.";
    verlange(parameter.size() >= 5, falscheParameter);
    const auto& wert = parameterAls<std::string>(parameter[0], falscheParameter);
    const auto& zielFeld = parameterAlsObjekt<const IMetaFeld>(parameter[1], falscheParameter);
    const auto& art = parameterAls<std::string>(parameter[2], falscheParameter);
    const auto& konstante = parameterAls<std::string>(parameter[3], falscheParameter);
    const bool negativAufNull = parameterAls<bool>(parameter[4], falscheParameter);

    const WertTransformation& transformation = getWertTransformation(getFeldtypName());
    const Konvertierung konvertierung(parseKonvertierungsart(art), konstante, negativAufNull);
    const std::string& zielPfad = leseText(zielFeld, KEY_PfadName);
    std::string ergebnis;
    // Only the conversion itself is inside the try: its exception is replaced by one that names
    // both fields. An error from parsing the kind of conversion reaches the caller unchanged.
    try {
        ergebnis = transformation.wandle(wert, konvertierung, *this, zielFeld);
    } catch (const std::exception&) {
        throw std::runtime_error(concat("Der Wert '", wert, "' kann nicht vom Quellfeld '", info_.pfadName,
                                        "' ins Zielfeld '", zielPfad, "' transformiert werden."));
    }
    // An empty result is refused without asking the target field, even if that field would accept
    // it.
    if (ergebnis.empty() || !istGueltigFuerZiel(ergebnis, zielFeld)) {
        throw std::runtime_error(
            concat("Der Wert '", ergebnis, "' ist für das Zielfeld '"_l9, zielPfad, "' nicht gültig."_l9));
    }
    return ergebnis;
}

bool MetaFeld::istGueltigFuerZiel(const std::string& wert, const IMetaFeld& zielFeld) const {
    // The type of the source field decides whether the check is skipped. A target MetaFeld that
    // needs master data gets none here, answers ungeprueft and thereby counts as accepting the
    // value.
    return brauchtStammdaten(getFeldtypName()) || akzeptiertWert(zielFeld, wert, nullptr);
}

// Works in both directions. With zurDarstellung the input is in the internal form and is checked
// with the internal options; otherwise it is in the given display and is checked with that. The
// conversion itself uses the display options both ways.
std::string MetaFeld::konvertiere(std::string_view wert, const DarstellungsInformation* info, bool zurDarstellung,
                                  const IDefdatenSteuernummer* stammdaten) const {
    // This exit comes before the line ends are unified, so the value goes back unchanged.
    if (const bool* ungeprueft = findeWert<bool>(*this, KEY_NoValueValidation); ungeprueft && *ungeprueft) {
        return std::string(wert);
    }
    const Darstellungsoptionen intern = bildeOptionen({});
    const Darstellungsoptionen optionen = info ? bildeOptionen(*info) : intern;
    // Check, conversion and error message all see the unified text: "a\r\nb" is handled as the
    // three characters "a\nb".
    const std::string text = ersetzeAlle(wert, "\r\n", "\n");

    // A tax number is read before it is checked, so that a failure of the reading comes first.
    std::string steuernummer;
    if (!zurDarstellung && getFeldtypName() == feldtypName::Steuernummer) {
        steuernummer = formatDefinition_->konvertiere(text, optionen, zurDarstellung, stammdaten);
    }
    const IdentifierImpl identifier(getName(), 1, 1, ohneUsb);
    if (const auto meldung = pruefeWert(text, identifier, zurDarstellung ? intern : optionen, stammdaten)) {
        throw FormalUngueltigException(
            concat("Der Wert '", text, "' ist mit der gegebenen Darstellungsinformation formal ungueltig: ", *meldung));
    }
    // Reuses the early reading of a tax number. An empty string means that there was none, and the
    // conversion runs now.
    if (!steuernummer.empty()) return steuernummer;
    return formatDefinition_->konvertiere(text, optionen, zurDarstellung, stammdaten);
}

// Turns the exception of KEY_Validierung into false. An answer of ungeprueft counts as accepted,
// and exceptions that are no std::runtime_error pass through to the caller.
bool akzeptiertWert(const IMetaFeld& feld, const std::string& wert, const IDefdatenSteuernummer* stammdaten) {
    try {
        feld.getWertParams(KEY_Validierung, {wert, stammdaten});
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace tabrelrules_30_0
