/*
 * Turns input from the host, the configuration and the tax case into finished texts and sets them
 * as export variables. The operations do not call each other and keep no state, but
 * exportUnterschriftenbereich reads the export map to see whether a special document is printed,
 * so that mark has to be set before. Texts and field ids come from the configuration under names
 * that the caller or the variable constants supply. When a lookup fails, an error is logged and
 * the variable is either left out or filled with a substitute.
 */
#include <array>

#include "comp/zorvqel2/model/Finanzamtsdaten.h"
#include "comp/zorvqel2/model/QELDaten.h"
#include "comp/zorvqel2/print/PrintVariables.h"
#include "comp/zorvqel2/print/StateLookup.h"
#include "comp/zorvqel2/print/fixations/BaseFixation2.h"
#include "util/Concat.h"
#include "util/Latin9.h"
#include "util/NumberText.h"
#include "util/Strings.h"

// The operations that the fixation of one form calls, but for the senders.
namespace zorv::print2::businesslogic {
namespace {

using util::concat;

constexpr std::string_view beschreibung = "export.block103031.beschreibung";

/// Empty for a code that stands for no period.
std::string zeitraumText(std::string_view zeitraum) {
    // Only "März" has a letter outside ASCII and so needs the _l9 literal.
    constexpr std::array<std::string_view, 12> monate = {"Januar",    "Februar", "März"_l9,  "April",
                                                         "Mai",       "Juni",    "Juli",     "August",
                                                         "September", "Oktober", "November", "Dezember"};
    constexpr int kalenderjahr = 19;
    constexpr int erstesQuartal = 41;
    // No code at all means the whole year. Leading zeros do no harm: "03" becomes 3 and gives
    // "März", the entry at index 2.
    const int code = zeitraum.empty() ? kalenderjahr : util::toInt(zeitraum);
    if (code == kalenderjahr) return "Kalenderjahr";
    if (code >= 1 && code <= 12) return std::string(monate[static_cast<std::size_t>(code - 1)]);
    // The four quarters follow each other from 41 on: 42 gives 42 - 41 + 1 = 2 and so "2.
    // Kalendervierteljahr".
    if (code >= erstesQuartal && code < erstesQuartal + 4) {
        return concat(code - erstesQuartal + 1, ". Kalendervierteljahr");
    }
    // A number outside these ranges, such as 13, is no reason to stop the printout; the caller
    // then sets the blank and the year alone, " 2017".
    ZORV_LOG(error) << "Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: " << zeitraum << " - wird ignoriert";
    return {};
}

// Spreads a text over numbered variables, one for each sentence: "A. B. C." sets ".1" to "A.",
// ".2" to "B." and ".3" to "C.". The full stop followed by a blank is the only sign of a sentence
// end, so an abbreviation such as "z. B." in a configured text is split too.
void exportSaetze(std::string_view text, SimplyTypedMap& exportMap) {
    int nummer = 1;
    for (std::size_t punkt = text.find(". "); punkt != std::string_view::npos; punkt = text.find(". ")) {
        exportMap.setStringVariable(concat(beschreibung, '.', nummer++), text.substr(0, punkt + 1));
        // The sentence above keeps its full stop (punkt + 1); the blank behind it is dropped as
        // well (punkt + 2).
        text.remove_prefix(punkt + 2);
    }
    // What follows the last separator is a sentence of its own, so a text without any separator
    // ends up whole in ".1".
    exportMap.setStringVariable(concat(beschreibung, '.', nummer), text);
    exportMap.setStringVariable(beschreibung, "-");
}

/// Surname and first name, each behind a blank and only when it has a value.
std::string nameOf(const DataSetServiceZoRVDataImpl& service, std::string_view nachnameId, std::string_view vornameId) {
    // The leading blank stays in the result; callers trim it or use it as the separator.
    std::string name;
    for (const std::string_view id : {nachnameId, vornameId}) {
        if (const std::optional<std::string> teil = valueOf(service, id)) util::append(name, ' ', *teil);
    }
    return name;
}

std::optional<std::string> finanzamtname(const qel2::Empfaenger& empfaenger, const IHostStammdaten& stammdaten) {
    qel2::Finanzamtsdaten amt;
    // The host is asked only for a recipient that is a tax office, and amt is read only after the
    // host has answered ok.
    if (empfaenger.id != qel2::empfaengerFinanzamt ||
        stammdaten.getFinanzamtsdaten(empfaenger.text, amt, 0) != ReturnCode::ok) {
        return std::nullopt;
    }
    return amt.getName2().empty() ? amt.getName1() : concat(amt.getName1(), ' ', amt.getName2());
}

}  // namespace

bool BaseFixation2::exportSteuernummer(const IHostStammdaten& stammdaten, std::string_view steuernummer,
                                       const SimplyTypedMap& configuration, SimplyTypedMap& target,
                                       std::string_view name) {
    ZORV_PRINT_TRACE("businesslogic::BaseFixation2::exportSteuernummer");
    std::string anzeige;
    // On failure the target variable is left as it was, and the answer tells the caller so.
    if (stammdaten.konvertiereSteuernummer(steuernummer, anzeige) != ReturnCode::ok) {
        ZORV_LOG(error) << "Kann Steuernummer nicht in das laenderspezifische Format konvertieren";
        return false;
    }
    target.setStringVariable(name, textOf(configuration, variable::prefixSteuernummer) + anzeige);
    return true;
}

bool BaseFixation2::exportiereAnmeldezeitraumMonatQuartalJahr(SimplyTypedMap& target, std::string_view name,
                                                              std::string_view jahr, std::string_view zeitraum) {
    ZORV_PRINT_TRACE("businesslogic::BaseFixation2::exportiereAnmeldezeitraumMonatQuartalJahr");
    target.setStringVariable(name, concat(zeitraumText(zeitraum), ' ', jahr));
    return true;
}

void BaseFixation2::exportUnterschriftenbereich(bool signiert, bool lang, const Unterschriftstexte& texte,
                                                const SimplyTypedMap& configuration, SimplyTypedMap& exportMap) {
    ZORV_PRINT_TRACE("businesslogic::BaseFixation2::exportUnterschriftenbereich");
    // Only an unsigned case gets a signature line; for a signed one that variable is not set here.
    if (!signiert) {
        exportMap.setStringVariable(beschreibung,
                                    textOf(configuration, lang ? texte.versicherungLang : texte.versicherungKurz));
        exportMap.setStringVariable("export.block1030.unterschriftlinie",
                                    textOf(configuration, texte.unterschriftlinie));
        return;
    }
    const std::string text = textOf(configuration, lang ? texte.authentifiziertLang : texte.authentifiziertKurz);
    // A special document takes the note sentence by sentence and finds "-" in the variable that
    // otherwise holds the whole text.
    if (istSonderdokument(exportMap)) {
        exportSaetze(text, exportMap);
    } else {
        exportMap.setStringVariable(beschreibung, text);
    }
}

void BaseFixation2::exportNamenSteuerpflichtige(const DataSetServiceZoRVDataImpl& service,
                                                const SimplyTypedMap& configuration, SimplyTypedMap& exportMap) {
    ZORV_PRINT_TRACE("businesslogic::BaseFixation2::exportNamenSteuerpflichtige");
    // The configuration holds the ids of the name fields, not the names themselves.
    const std::string nachnameId = textOf(configuration, variable::stpfl1Nachname);
    const std::string vornameId = textOf(configuration, variable::stpfl1Vorname);
    // A form that configures neither field prints no names, which is not an error.
    if (nachnameId.empty() && vornameId.empty()) return;

    const std::string erster = util::trim(nameOf(service, nachnameId, vornameId));
    if (!erster.empty()) {
        // The second person is looked up only when the first has a name. The text keeps its
        // leading blank, which separates it from "und": "Muster Max" and " Muster Eva" give
        // "Muster Max und Muster Eva".
        const std::string zweiter = nameOf(service, textOf(configuration, variable::stpfl2Nachname),
                                           textOf(configuration, variable::stpfl2Vorname));
        exportMap.setStringVariable("export.steuernamen",
                                    zweiter.empty() ? erster : util::trim(concat(erster, " und", zweiter)));
    } else if (textOf(configuration, variable::stpflNameOptional) != wert::ja) {
        // Reached only when both fields of the first person are without a value and the
        // configuration does not declare the name optional.
        ZORV_LOG(error) << "Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder >" << nachnameId << "< oder >"
                        << vornameId << "< muss im Nutzdatensatz vorhanden sein.";
    }
}

void BaseFixation2::exportAusgabedateiname(const IProcessingParameters& auftrag, std::string_view zeitraum,
                                           std::string_view kennung, SimplyTypedMap& exportMap) {
    // The parts are joined without separators, so kennung must bring its own: "2017", "Auftrag"
    // and "_1" give "2017Auftrag_1.pdf", or "2017Auftrag_1_Preview.pdf" for a preview.
    exportMap.setStringVariable("zorvprint.output.filename", concat(zeitraum, auftrag.getAuftragsname(), kennung,
                                                                    auftrag.isVorschau() ? "_Preview" : "", ".pdf"));
}

void BaseFixation2::exportFinanzamtname(const IPrintDaten* daten, SimplyTypedMap& exportMap) {
    if (!istSteuerfallGesetzt(daten)) return;
    // The recipient can be read only from a QELDaten block; any other block, or none, gives null
    // and leaves the variable unset.
    const auto* block = dynamic_cast<const qel2::QELDaten*>(daten->getNutzdatenblock());
    if (!block) {
        ZORV_LOG(error) << "Steuerfalldaten liegen nicht im erwarteten Format vor";
        return;
    }
    const qel2::Empfaenger empfaenger = qel2::empfaengerOf(*block);
    const std::optional<std::string> name = finanzamtname(empfaenger, daten->getStammdaten());
    if (!name) {
        ZORV_LOG(error) << "Kann Namen fuer Finanzamt mit Nr=" << empfaenger.text
                        << " nicht ermitteln - vermerke Nummer";
    }
    // The variable is set in either case. A recipient that is no tax office also arrives here
    // without a name and is printed with its own text.
    exportMap.setStringVariable("export.meta.finanzamtname", name.value_or(std::string(empfaenger.text)));
}

void BaseFixation2::exportUnterfallart(std::string_view unterfallart, SimplyTypedMap& exportMap) {
    exportMap.setStringVariable(variable::unterfallart, unterfallart);
}

}  // namespace zorv::print2::businesslogic
