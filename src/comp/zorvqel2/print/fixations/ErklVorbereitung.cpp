/*
 * Prepares the export variables for the printout of one declaration. evaluate first follows the
 * chain from the data-set service through the print data to the declaration, and sets nothing when
 * a link is missing. It then lets a BaseFixation2 publish the shared variables and adds those of
 * the declaration itself, partly through that class and partly through its own methods. Some of
 * the later steps read the export map back, for the transmission date and the mark of a special
 * document, so whatever sets these has to run before them.
 */
#include "comp/zorvqel2/print/fixations/ErklVorbereitung.h"

#include "comp/zorvqel2/model/QELErklDaten.h"
#include "comp/zorvqel2/print/PrintVariables.h"
#include "comp/zorvqel2/print/StateLookup.h"
#include "comp/zorvqel2/print/fixations/BaseFixation2.h"
#include "util/Concat.h"
#include "util/Latin9.h"
#include "util/NumberText.h"
#include "util/Strings.h"
#include "util/ZorvDate.h"

namespace zorv::print2 {
namespace {

using businesslogic::BaseFixation2;
using qel2::QELErklDaten;

/// "1" when the notice is wanted in electronic form.
constexpr std::string_view feldBescheid = "0100076";

// These are the names under which the configuration keeps the texts, not the texts themselves.
// Designated initializers must follow the order of the members in Unterschriftstexte.
constexpr businesslogic::Unterschriftstexte unterschriftstexte = {
    .authentifiziertLang = "1031_lang",
    .authentifiziertKurz = "1031_kurz",
    .versicherungLang = "1030_lang",
    .versicherungKurz = "1030_kurz",
    .unterschriftlinie = "1030_unterschriftlinie",
};

/// Null after an error line.
const QELErklDaten* erklaerungOf(const IPrintDaten& daten) {
    // The cast also gives null when there is no block at all, so both cases end in the same error
    // line.
    const auto* erklaerung = dynamic_cast<const QELErklDaten*>(daten.getNutzdatenblock());
    if (!erklaerung) ZORV_LOG(error) << "Steuerfalldaten liegen in einem unbekannten Format vor";
    return erklaerung;
}

void exportAusfertigungsdatum(SimplyTypedMap& exportMap) {
    // The date of transmission takes precedence, so a case that was sent carries that day and not
    // the day of printing.
    std::string datum = textOf(exportMap, variable::uebermittlungDatum);
    if (datum.empty()) {
        ZORV_LOG(info) << "Lokale Rechnerzeit ermitteln.";
        // Day and month come first, as in "05.03.2017".
        datum = util::ZorvDate().format("%d.%m.%Y");
    }
    exportMap.setStringVariable("export.meta.ausfertigungsdatum", datum);
}

// Sets the three heading variables together, so that none is forgotten; a caller that wants one of
// them blank passes " ".
void exportKopfzeilen(std::string_view seite1, std::string_view seite1Sb, std::string_view folgeseiten,
                      SimplyTypedMap& exportMap) {
    exportMap.setStringVariable("steuernummer_oder_ordnungsbegriff_seite1", seite1);
    exportMap.setStringVariable("steuernummer_oder_ordnungsbegriff_seite1_sb", seite1Sb);
    exportMap.setStringVariable("steuernummer_oder_ordnungsbegriff_seite2ff", folgeseiten);
}

}  // namespace

void ErklVorbereitung::evaluate(FormatState& state, const std::list<std::string>& names,
                                const SimplyTypedMap& configuration, SimplyTypedMap& exportMap) {
    const DataSetServicePtr service = getDataSetService(state);
    // Each step runs only when the one before it gave a pointer, so a single check of erklaerung
    // covers all three.
    const IPrintDaten* daten = service ? businesslogic::steuerfallOf(*service) : nullptr;
    const QELErklDaten* erklaerung = daten ? erklaerungOf(*daten) : nullptr;
    if (!erklaerung) return;

    BaseFixation2 basis;
    // Runs before the other exports because they build on the shared variables. Its PrintException
    // is not caught here and ends the whole preparation.
    basis.evaluate(state, names, configuration, exportMap);
    BaseFixation2::exportFinanzamtname(daten, exportMap);
    basis.exportNamenSteuerpflichtige(*service, configuration, exportMap);
    BaseFixation2::exportUnterfallart(erklaerung->getUnterfallart(), exportMap);
    exportAusfertigungsdatum(exportMap);

    // Either source is enough to select the long texts. The field is looked up only when the
    // declaration itself does not say yes, and a missing field compares unequal to "1", which
    // leaves the short texts.
    const bool mitBescheid = erklaerung->getBescheid() == wert::ja || getFeldwert(state, feldBescheid) == "1";
    basis.exportUnterschriftenbereich(daten->getDruckauftrag().isSigniert(), mitBescheid, unterschriftstexte,
                                      configuration, exportMap);
    exportHerstellerID(daten, configuration, exportMap);
    exportSteuernummerOderOrdnungsbegriff(*daten, configuration, exportMap);
    exportMap.setStringVariable("export.meta.telenummer", erklaerung->getTeleNummer());
    exportMap.setStringVariable("export.meta.vorgang", erklaerung->getVorgang());
    exportVeranlagungszeitraumAlsJahr(erklaerung->getZeitraum(), exportMap);
    exportTelefonMitwirkung(*service, configuration, exportMap);
    exportMap.setStringVariable(variable::copyright, erklaerung->getCopyright());
    setzeAusgabedateiname(daten->getDruckauftrag(), *erklaerung, exportMap);
}

std::optional<std::string> ErklVorbereitung::getFeldwert(const FormatState& state, std::string_view id) {
    const DataSetServicePtr service = getDataSetService(state);
    // A missing service looks like a missing value to the caller.
    return service ? valueOf(*service, id) : std::nullopt;
}

void ErklVorbereitung::exportHerstellerID(const IPrintDaten* daten, const SimplyTypedMap& configuration,
                                          SimplyTypedMap& exportMap) {
    ZORV_PRINT_TRACE("ErklVorbereitung::exportHerstellerID");
    if (!businesslogic::istSteuerfallGesetzt(daten)) return;
    const std::string& id = daten->getDruckauftrag().getHerstellerId();
    // An empty id sets a single blank and leaves out the prefix, so no label stands without its
    // id.
    exportMap.setStringVariable("export.schluesselbereich.herstellerid",
                                id.empty() ? " " : textOf(configuration, "schluesselbereich.prefixFuerSteuerIds") + id);
}

// The answer is false only when the payload is no declaration. True does not mean that headings
// were set: an unknown kind of number is logged and still answers true.
bool ErklVorbereitung::exportSteuernummerOderOrdnungsbegriff(const IPrintDaten& daten,
                                                             const SimplyTypedMap& configuration,
                                                             SimplyTypedMap& exportMap) {
    ZORV_PRINT_TRACE("ErklVorbereitung::exportSteuernummerOderOrdnungsbegriff");
    const QELErklDaten* erklaerung = erklaerungOf(daten);
    if (!erklaerung) return false;
    const std::string nummer = erklaerung->getStNr();
    const std::string art = erklaerung->getOrdNrArt();
    if (art == "S") {
        std::string anzeige;
        daten.getStammdaten().konvertiereSteuernummer(nummer, anzeige);
        // A tax number gives the same line for the first page, its "_sb" variant and the following
        // pages.
        const std::string zeile = textOf(configuration, variable::prefixSteuernummer) + util::trim(anzeige);
        exportKopfzeilen(zeile, zeile, zeile, exportMap);
    } else if (art == "O") {
        const std::string praefix = textOf(configuration, variable::prefixOrdnungsbegriff);
        const std::string ersteSeite = textOf(configuration, variable::ordnungsbegriffErsteSeite);
        // The configuration may replace the number on the first page only. With the prefix "Nr. ",
        // the number "4711" and the replacement "siehe unten", page one shows "Nr. siehe unten"
        // and the following pages "Nr. 4711"; without a replacement both show the number.
        exportKopfzeilen(praefix + (ersteSeite.empty() ? nummer : ersteSeite), " ", praefix + nummer, exportMap);
    } else {
        ZORV_LOG(error) << "Weder Steuernummer noch Ordnungsbegriff sind verfuegbar!";
    }
    return true;
}

void ErklVorbereitung::exportTelefonMitwirkung(const DataSetServiceZoRVDataImpl& service,
                                               const SimplyTypedMap& configuration, SimplyTypedMap& exportMap) {
    const std::string id = textOf(configuration, "mitwirkung.telefon.feldid");
    const std::optional<std::string> telefon = valueOf(service, id);
    if (!telefon) {
        // A declaration may well come without this number, so its absence is only a debug line.
        ZORV_LOG(debug) << "Daten für das Feld "_l9 << id
                        << " (Telefonnummer im Bereich Mitwirkung) wurden nicht gefunden.";
        return;
    }
    // Only a number made up of digits gets the prefix: "030123" does, "030/123" is printed as it
    // was entered.
    const std::string praefix =
        util::isInteger(*telefon) ? textOf(configuration, "mitwirkung.telefon.prefixWennNumerisch") : "";
    // A special document expects the number under a name of its own, so exactly one of the two
    // variables is set.
    exportMap.setStringVariable(istSonderdokument(exportMap) ? "export.mitwirkung.aufbereiteteTelefonNr.ende"
                                                             : "export.mitwirkung.aufbereiteteTelefonNr",
                                praefix + *telefon);
}

void ErklVorbereitung::exportVeranlagungszeitraumAlsJahr(std::string_view zeitraum, SimplyTypedMap& exportMap) {
    ZORV_PRINT_TRACE("ErklVorbereitung::exportVeranlagungszeitraumAlsJahr");
    exportMap.setStringVariable(variable::veranlagungszeitraum, zeitraum);
    // Takes the third and fourth characters, so "2017" gives "17". The period must have at least
    // two characters, because substr throws std::out_of_range when it starts behind the end.
    exportMap.setStringVariable("export.meta.veranlagungszeitraum.kurzform", zeitraum.substr(2, 2));
}

// Builds the part of the file name that identifies the case: the tax number, then each id that is
// present behind an underscore. "12" with the ids "7" and "8" gives "12_7_8".
void ErklVorbereitung::setzeAusgabedateiname(const IProcessingParameters& auftrag, const QELErklDaten& erklaerung,
                                             SimplyTypedMap& exportMap) {
    std::string kennung = erklaerung.getStNr();
    for (const std::string& id : {erklaerung.getID(), erklaerung.getIDEhefrau()}) {
        // Skipping an empty id avoids a stray underscore, so a missing first id gives "12_8".
        if (!id.empty()) util::append(kennung, '_', id);
    }
    BaseFixation2::exportAusgabedateiname(auftrag, erklaerung.getZeitraum(), kennung, exportMap);
}

}  // namespace zorv::print2
