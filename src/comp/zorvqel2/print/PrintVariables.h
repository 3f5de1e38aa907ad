#pragma once

#include <string_view>

/// The print variables that fixations, conditions, attendants and the template share.
namespace zorv::print2::variable {

// Global variables.
inline constexpr std::string_view betriebsmodus = "export.zorvprint.betriebsmodus";
inline constexpr std::string_view istSigniert = "export.steuerfall.istSigniert";

// The export map, whose entries the engine makes global variables.
inline constexpr std::string_view istErsteSeiteDruck = "export.ist_erste_seite_druck";
inline constexpr std::string_view istTestfall = "export.steuerfall.istTestfall";
inline constexpr std::string_view testmerker = "datensatz.testmerker";
inline constexpr std::string_view anmeldetyp = "export.steuerfall.anmeldetyp";
inline constexpr std::string_view anmeldungszeitraum = "export.anmeldungszeitraum";
inline constexpr std::string_view steuernummer = "export.steuernummer";
inline constexpr std::string_view druckmodusHinweis = "export.druckmodus.hinweis";
inline constexpr std::string_view hashcode = "export.hashcode";
inline constexpr std::string_view uebermittlungDatum = "export.meta.datenuebermittlung.datum";
inline constexpr std::string_view uebermittlungZeit = "export.meta.datenuebermittlung.zeit";
inline constexpr std::string_view fusstext = "export.meta.fusstext";
inline constexpr std::string_view programmversion = "export.meta.programmversion";
inline constexpr std::string_view copyright = "export.meta.copyright";
inline constexpr std::string_view unterfallart = "export.meta.unterfallart";
inline constexpr std::string_view veranlagungszeitraum = "export.meta.veranlagungszeitraum";
inline constexpr std::string_view dokumentTyp = "export.dokument.typ";

// A fixation's configuration.
inline constexpr std::string_view stpflNameOptional = "stpfl.name.optional";
inline constexpr std::string_view stpfl1Nachname = "feldid.stpfl1.nachname";
inline constexpr std::string_view stpfl1Vorname = "feldid.stpfl1.vorname";
inline constexpr std::string_view stpfl2Nachname = "feldid.stpfl2.nachname";
inline constexpr std::string_view stpfl2Vorname = "feldid.stpfl2.vorname";
inline constexpr std::string_view prefixProgrammversion = "prefix.programmversion";
inline constexpr std::string_view prefixSteuernummer = "prefix.steuernummer";
inline constexpr std::string_view prefixOrdnungsbegriff = "prefix.ordnungsbegriff";
inline constexpr std::string_view ordnungsbegriffErsteSeite = "ordnungsbegriff.text.stb_erste_seite_druck";

/// The stem of the debug data items, and their property that names the variable to set.
inline constexpr std::string_view debugVariable = "ZorvPrintDebugVariable";

}  // namespace zorv::print2::variable

/// The values of those variables.
namespace zorv::print2::wert {

inline constexpr std::string_view client = "client";
inline constexpr std::string_view server = "server";
inline constexpr std::string_view unbekannt = "unbekannt";
inline constexpr std::string_view ja = "ja";
inline constexpr std::string_view nein = "nein";
inline constexpr std::string_view dokumentFzd = "FZD";
inline constexpr std::string_view dokumentKeeu = "KEeU";

}  // namespace zorv::print2::wert
