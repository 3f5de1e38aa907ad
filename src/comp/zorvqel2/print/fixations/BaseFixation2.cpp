/*
 * Gathers the values that hold for the whole printout, from the print order, the host's variables
 * and the configuration. evaluate first makes sure that service, print data and global variables
 * exist and throws a PrintException if one is missing; the steps after it rely on that. Signature
 * and operating mode go into the global variables, where the conditions look for them, and the
 * other results go into the export map. A value that is already global is kept, while most
 * optional texts are left out when empty.
 */
#include "comp/zorvqel2/print/fixations/BaseFixation2.h"

#include "comp/zorvqel2/print/PrintVariables.h"
#include "comp/zorvqel2/print/StateLookup.h"
#include "util/Concat.h"
#include "util/Latin9.h"
#include "util/NumberText.h"
#include "util/Strings.h"
#include "util/ZorvDate.h"

// evaluate, and the operations that it calls.
namespace zorv::print2::businesslogic {
namespace {

/// `line` is a fixed mark that tells the faults apart in a log.
[[noreturn]] void abbruch(std::string_view meldung, int line) {
    throw PrintException(meldung, "BaseFixation2", line);
}

// Skipping an empty text keeps the variable absent, which matters to readers that ask whether it
// exists. A value already stored under the name stays as it is.
void setzeFallsNichtLeer(SimplyTypedMap& target, std::string_view name, std::string_view text) {
    if (!text.empty()) target.setStringVariable(name, text);
}

void logVersandart(const IPrintDaten& daten) {
    ZORV_LOG(debug) << "Steuerfall Versandart: " << daten.getDruckauftrag().getVorgang();
}

struct Druckmodus {
    std::string_view name;
    std::string_view hinweis;
    bool istFehler = false;
};

// Every mode has a text for the layout, and the flag marks those that exportDruckmodus also
// reports as an error. The live mode's text is a single space, not an empty string.
Druckmodus beschreibe(PrintMode modus) {
    switch (modus) {
        case PrintMode::unknown: return {"UNKNOWN", "Unbekannter Druckmodus", true};
        case PrintMode::preview: return {"PREVIEW", "*** Entwurf ***"};
        case PrintMode::live: return {"LIVE", " "};
        case PrintMode::debug: return {"DEBUG", "*** Debugversion ***"};
    }
    // Without a default branch above, a number outside the enumeration ends up here.
    return {"UNGUELTIG", "Ungueltiger Druckmodus", true};
}

// Two levels are at work: the item's property called `stamm` holds the name of the variable to
// set, and the field holds its value. If that property is "summe" and the field's value is "5",
// the export map gets "summe" with "5".
void exportDebugVariable(const DataField& field, std::string_view stamm, SimplyTypedMap& exportMap) {
    const auto* itemField = dynamic_cast<const DataItemDataField*>(&field);
    const AbstractDataItem* item = itemField ? itemField->getDataItem() : nullptr;
    if (!item) {
        logKeinDataItem();
    } else if (const std::optional<std::string> name = item->getProperty(stamm)) {
        exportMap.setStringVariable(*name, field.getWert());
    } else {
        ZORV_LOG(error) << "Bei Feld mit ID >" << stamm << "< ist die Eigenschaft >" << item->getDescription()
                        << "< nicht gesetzt.Konnte Wert nicht laden - Feld wird ignoriert";
    }
}

}  // namespace

bool istSteuerfallGesetzt(const IPrintDaten* daten) {
    if (!daten) ZORV_LOG(error) << "Steuerfall ist nicht gesetzt!";
    return daten != nullptr;
}

// Only logs and returns null, so the caller decides whether to go on. evaluate makes its own check
// instead, because it has to stop with an exception.
const IPrintDaten* steuerfallOf(const DataSetServiceZoRVDataImpl& service) {
    const IPrintDaten* daten = service.getPrintDaten();
    if (!daten) {
        ZORV_LOG(error)
            << "Keine Steuerfalldaten vorhanden. Besteht eine ZoRVData Anbindung? Klasse nicht funktionsfaehig!";
    }
    return daten;
}

void BaseFixation2::evaluate(FormatState& state, const std::list<std::string>&, const SimplyTypedMap& configuration,
                             SimplyTypedMap& exportMap) {
    ZORV_PRINT_TRACE("businesslogic::BaseFixation2::evaluate");
    const DataSetServicePtr service = getDataSetService(state);
    // The three checks stop the fixation before anything is exported, so a failure here leaves no
    // half-filled map.
    if (!service) abbruch("DataSetService nicht vorhanden - BaseFixation wird abgebrochen", 103);
    const IPrintDaten* daten = service->getPrintDaten();
    if (!daten) {
        abbruch(
            "Keine Steuerfalldaten vorhanden. Besteht eine ZoRVData Anbindung? Klasse nicht funktionsfaehig - BaseFixation wird abgebrochen",
            108);
    }
    const VariablesPtr globals = getVariables(state, Scope::global);
    if (!globals) abbruch("Keine globalen Variablen gefunden - BaseFixation wird abgebrochen", 114);

    const IProcessingParameters& auftrag = daten->getDruckauftrag();
    // This goes into the global variables and not into the export map, because the conditions on
    // the tax office read it there.
    exportIstSigniert(*globals, daten);
    exportTestfall(*service, exportMap);
    exportOperatingMode(state, *globals);
    exportFusszeile(*daten, *globals, configuration, exportMap);
    exportHashcode(auftrag.getHashcode(), exportMap);
    exportUebermittlungszeitpunkt(daten, exportMap);
    // The two lists differ only in the flag handed to exportDataField, which marks the fields of
    // the second one as optional.
    exportFeldVariablen(state, configuration, exportMap, "feldvariablen.feldids", false);
    exportFeldVariablen(state, configuration, exportMap, "feldvariablen.feldids.optional", true);
    exportDebugVariables(state, exportMap, variable::debugVariable);
    // A missing print mode becomes the unknown one and is therefore exported with its error line
    // instead of being left out.
    exportDruckmodus(printModeOf(*globals).value_or(PrintMode::unknown), exportMap);
    exportMap.setStringVariable(variable::istErsteSeiteDruck, auftrag.isErsteSeitePruefung() ? "1" : "0");
    exportMap.setStringVariable(variable::copyright, "");
}

// A signature state that is already in the global variables wins over the one in the print order.
// The print order is still asked first, so a null `daten` throws even when the variable exists.
void BaseFixation2::exportIstSigniert(FormatStateVariables& globals, const IPrintDaten* daten) {
    ZORV_PRINT_TRACE("businesslogic::BaseFixation2::exportIstSigniert");
    // Always this class's own test, whatever a derived fixation replaces.
    const bool signiert = BaseFixation2::istSteuerfallSigniert(daten);
    if (globals.hasVariable(variable::istSigniert)) {
        ZORV_LOG(debug) << "Ausdruck gilt bereits als signiert: " << textOf(globals, variable::istSigniert);
        return;
    }
    logVersandart(*daten);
    globals.setStringVariable(variable::istSigniert, signiert ? wert::ja : wert::nein);
    ZORV_LOG(debug) << (signiert ? "Ausdruck gilt als signiert" : "Ausdruck gilt als nicht signiert");
}

// Null is treated as a broken call and ends in an exception, unlike istSteuerfallGesetzt, which
// only reports it.
bool BaseFixation2::istSteuerfallSigniert(const IPrintDaten* daten) {
    ZORV_PRINT_TRACE("businesslogic::BaseFixation2::istSteuerfallSigniert");
    if (!daten) {
        ZORV_LOG(error) << "Kein Steuerfall übergeben!"_l9;
        abbruch("Kein Steuerfall übergeben! - Abbruch."_l9, 669);
    }
    logVersandart(*daten);
    return daten->getDruckauftrag().isSigniert();
}

// Needs a service whose print data exist; evaluate has checked this before the call.
void BaseFixation2::exportTestfall(const DataSetServiceZoRVDataImpl& service, SimplyTypedMap& exportMap) {
    ZORV_PRINT_TRACE("businesslogic::BaseFixation2::exportTestfall");
    const IProcessingParameters& auftrag = service.getPrintDaten()->getDruckauftrag();
    const std::string& testmerker = auftrag.getTestmerker();
    exportMap.setStringVariable(variable::testmerker, testmerker);
    ZORV_LOG(debug) << "Testmerker: " << testmerker;
    ZORV_LOG(debug) << "Hersteller: " << auftrag.getHerstellerId();
    // The marks for "no test" are compared as text: an empty string, "0" and nine zeros. Every
    // other text makes a test case, even "00".
    const bool testfall = !testmerker.empty() && testmerker != "0" && testmerker != "000000000";
    ZORV_LOG(debug) << (testfall ? "Steuerfall ist ein Testfall" : "Steuerfall ist kein Testfall");
    exportMap.setStringVariable(variable::istTestfall, testfall ? wert::ja : wert::nein);
}

void BaseFixation2::exportOperatingMode(const FormatState& state, FormatStateVariables& globals) {
    ZORV_PRINT_TRACE("businesslogic::BaseFixation2::exportOperatingMode");
    if (!getDataSetService(state)) {
        abbruch("DataSetService nicht vorhanden - exportOperatingMode wird abgebrochen", 170);
    }
    // A mode that is already set is final, and the setup steps below are then not run either.
    if (globals.hasVariable(variable::betriebsmodus)) return;

    const std::optional<std::string> angabe = globals.getStringVariable(hostvariable::betriebsmodus);
    if (!angabe) {
        ZORV_LOG(warn) << "Betriebsmodus per Variable " << hostvariable::betriebsmodus
                       << " NICHT angegeben - Annahme: Client - Betrieb";
    }
    // Only a missing variable means client. Text that is not a number becomes 0 and is compared
    // like any other number, and one that fits neither mode ends in the last branch.
    const auto modus = angabe ? static_cast<OperatingMode>(util::toIntWithDefault(*angabe, 0)) : OperatingMode::client;
    if (modus == OperatingMode::server) {
        globals.setStringVariable(variable::betriebsmodus, wert::server);
        // The variable is set before the setup step, which can therefore already read the mode.
        setupServerMode(globals);
    } else if (modus == OperatingMode::client) {
        globals.setStringVariable(variable::betriebsmodus, wert::client);
        setupClientMode(globals);
    } else {
        // The text stored here is what betriebsmodusOf in the conditions treats as missing
        // information.
        ZORV_LOG(error) << "Unbekannter Betriebsmodus von zorvprint: " << static_cast<int>(modus);
        globals.setStringVariable(variable::betriebsmodus, wert::unbekannt);
    }
    if (angabe) ZORV_LOG(debug) << "ZoRVPrint Betriebsmodus: " << textOf(globals, variable::betriebsmodus);
}

// Has no work to do here beyond the trace line, like its server counterpart.
void BaseFixation2::setupClientMode(FormatStateVariables&) {
    ZORV_PRINT_TRACE("businesslogic::BaseFixation2::setupClientMode");
}

void BaseFixation2::setupServerMode(FormatStateVariables&) {
    ZORV_PRINT_TRACE("businesslogic::BaseFixation2::setupServerMode");
}

// The footer text appears only when the print order has one, but the program line is always
// written. With print version "31, 2, 4, 0", plug-in "checkESt" and plug-in version "7, 1, 0, 0"
// it ends in "31.2.4/ESt 7.1.0".
void BaseFixation2::exportFusszeile(const IPrintDaten& daten, const FormatStateVariables& globals,
                                    const SimplyTypedMap&, SimplyTypedMap& exportMap) {
    ZORV_PRINT_TRACE("businesslogic::BaseFixation2::exportFusszeile");
    setzeFallsNichtLeer(exportMap, variable::fusstext, daten.getDruckauftrag().getFusstext());
    const std::string printVersion = schneideNachkommastellenAb(textOf(globals, hostvariable::printVersion));
    const std::string pluginName = entfernePraefixCheck(textOf(globals, hostvariable::pluginName));
    const std::string pluginVersion = schneideNachkommastellenAb(textOf(globals, hostvariable::pluginVersion));
    exportMap.setStringVariable(variable::programmversion, util::concat("gedruckt mit ZoRV-Print ", printVersion, '/',
                                                                        pluginName, ' ', pluginVersion));
}

std::string BaseFixation2::schneideNachkommastellenAb(std::string_view version) {
    // The last part has to go while the commas are still there, since they mark where it begins.
    // "31, 2, 4, 0" becomes "31, 2, 4", then "31. 2. 4" and, without blanks, "31.2.4".
    return util::removeAllChar(util::replaceAll(util::beforeLast(version, ","), ",", "."), ' ');
}

std::string BaseFixation2::entfernePraefixCheck(std::string_view pluginName) {
    constexpr std::string_view praefix = "check";
    // Only a leading "check" in lower case is dropped: "checkESt" gives "ESt", while "Check" and a
    // later "check" stay.
    return util::dropLeft(pluginName, pluginName.starts_with(praefix) ? praefix.size() : 0);
}

void BaseFixation2::exportHashcode(std::string_view hashcode, SimplyTypedMap& exportMap) {
    setzeFallsNichtLeer(exportMap, variable::hashcode, hashcode);
}

// Without print data or without a time the function returns and sets neither variable.
// Bedingung_mitSendAuthVersendet takes the presence of the date as the sign of a transmission, so
// no placeholder may be written here.
void BaseFixation2::exportUebermittlungszeitpunkt(const IPrintDaten* daten, SimplyTypedMap& exportMap) {
    if (!istSteuerfallGesetzt(daten)) return;
    const std::string& text = daten->getDruckauftrag().getUebermittlungszeitpunkt();
    if (text.empty()) {
        ZORV_LOG(debug) << "Uebermittlungszeitpunkt nicht gesetzt!";
        return;
    }
    util::ZorvDate zeitpunkt;
    util::parseDateTime(text, zeitpunkt);
    // Date and time are stored apart, each only when its text is not empty, in forms such as
    // "03.05.2012" and "14:07:09".
    setzeFallsNichtLeer(exportMap, variable::uebermittlungDatum, zeitpunkt.format("%d.%m.%Y"));
    setzeFallsNichtLeer(exportMap, variable::uebermittlungZeit, zeitpunkt.format("%H:%M:%S"));
}

// Each id in the configured list is exported under the prefix followed by the id: with the prefix
// "feld." the field "0100402" goes to "feld.0100402". Both lists share the one prefix.
void BaseFixation2::exportFeldVariablen(FormatState& state, const SimplyTypedMap& configuration,
                                        SimplyTypedMap& exportMap, std::string_view liste, bool optional) {
    ZORV_PRINT_TRACE("businesslogic::BaseFixation2::exportFeldVariablen");
    const std::string praefix = textOf(configuration, "prefix.feldvariablen");
    for (const std::string& id : PrintUtil_splitStringX(textOf(configuration, liste), ",")) {
        exportDataField(state, id, exportMap, praefix + id, optional, "");
    }
}

void BaseFixation2::exportDebugVariables(const FormatState& state, SimplyTypedMap& exportMap, std::string_view stamm) {
    ZORV_PRINT_TRACE("businesslogic::BaseFixation2::exportDebugVariables");
    const DataSetServicePtr service = getDataSetService(state);
    if (!service || !steuerfallOf(*service)) return;
    const VariablesPtr globals = getVariables(state, Scope::global);
    if (!globals) return;
    // A missing print mode is unequal to debug too, so it also leaves here.
    if (printModeOf(*globals) != PrintMode::debug) {
        ZORV_LOG(debug)
            << "Debug-Variablen wurden nicht gesetzt, da diese Funktionalitaet nur im Druckmodus >DEBUG< moeglich ist!";
        return;
    }
    // The numbers start at 1 and the first one without a field ends the search. With fields 1, 2
    // and 4, the fourth is not reached. A field that cannot be exported is logged and does not
    // stop the loop.
    for (int nummer = 1; const auto field = service->findDataField(util::concat(stamm, '.', nummer)); ++nummer) {
        exportDebugVariable(*field, stamm, exportMap);
    }
}

// Name and text are exported for a faulty mode as well, so both variables exist after every call.
void BaseFixation2::exportDruckmodus(PrintMode modus, SimplyTypedMap& exportMap) {
    const Druckmodus druckmodus = beschreibe(modus);
    exportMap.setStringVariable("export.druckmodus", druckmodus.name);
    exportMap.setStringVariable(variable::druckmodusHinweis, druckmodus.hinweis);
    if (druckmodus.istFehler) ZORV_LOG(error) << druckmodus.hinweis;
}

}  // namespace zorv::print2::businesslogic
