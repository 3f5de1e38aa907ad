#pragma once

#include <string_view>

// The keys of the meta model. The interface of each entity says what it answers for them, and in which type.
namespace tabrelrules_30_0 {

// Of several kinds of entity
inline constexpr std::string_view KEY_Name = "Name";
inline constexpr std::string_view KEY_PfadName = "PfadName";
inline constexpr std::string_view KEY_ContainerListe = "ContainerListe";
inline constexpr std::string_view KEY_IndexFields = "IndexFields";
inline constexpr std::string_view KEY_Pflichtfeld = "Pflichtfeld";
inline constexpr std::string_view KEY_VordruckPflichtfeld = "VordruckPflichtfeld";
inline constexpr std::string_view KEY_Fehlertext = "Fehlertext";

// Of a data kind
inline constexpr std::string_view KEY_Datenart = "Datenart";
inline constexpr std::string_view KEY_LangName = "LangName";
inline constexpr std::string_view KEY_VZ = "VZ";
inline constexpr std::string_view KEY_AppVersion = "AppVersion";
inline constexpr std::string_view KEY_VZFuerDatumsErgaenzung = "VZFuerDatumsErgaenzung";
inline constexpr std::string_view KEY_Anwendung = "Anwendung";
inline constexpr std::string_view KEY_Version = "Version";
inline constexpr std::string_view KEY_KTVersion = "KTVersion";
inline constexpr std::string_view KEY_BranchUrsprung = "BranchUrsprung";
inline constexpr std::string_view KEY_Dezimaltrenner = "Dezimaltrenner";
inline constexpr std::string_view KEY_Felder = "Felder";
inline constexpr std::string_view KEY_FeldMap = "FeldMap";
inline constexpr std::string_view KEY_VZbasiert = "VZbasiert";
inline constexpr std::string_view KEY_MetaContainer = "MetaContainer";
inline constexpr std::string_view KEY_ApplikationsBedingungen = "ApplikationsBedingungen";
inline constexpr std::string_view KEY_MetaFeld = "MetaFeld";
inline constexpr std::string_view KEY_MetaFeldUnique = "MetaFeldEindeutig";
inline constexpr std::string_view KEY_MetaRegel = "MetaRegel";
inline constexpr std::string_view KEY_MaxAnzahlUSB = "MaxAnzahlUSB";
inline constexpr std::string_view KEY_KTServletname = "KTServletname";
inline constexpr std::string_view KEY_KTHostname = "KTHostname";
inline constexpr std::string_view KEY_Feldnamen_Eindeutig = "Feldnamen_Eindeutig";
inline constexpr std::string_view KEY_MitOberflaeche = "MitOberflaeche";
inline constexpr std::string_view KEY_Teilgenerierung = "Teilgenerierung";
inline constexpr std::string_view KEY_AdditivPflichtfeld = "AdditivPflichtfeld";
inline constexpr std::string_view KEY_AdditivPflichtmenge = "AdditivPflichtmenge";
inline constexpr std::string_view KEY_VordruckPflichtmenge = "VordruckPflichtmenge";
inline constexpr std::string_view KEY_PflichtFelder = "PflichtFelder";
inline constexpr std::string_view KEY_Pflichtmenge = "Pflichtmenge";
inline constexpr std::string_view KEY_PflichtmengenPruefung = "PflichtmengenPruefung";
inline constexpr std::string_view KEY_Jahressteuer = "Jahressteuer";
inline constexpr std::string_view KEY_UseUsbIndexFelder = "UseUsbIndexFelder";
inline constexpr std::string_view KEY_UsbIndexFelderNamen = "UsbIndexFelderNamen";
inline constexpr std::string_view KEY_ZuordnungReferenzierteQuellfelder = "ZuordnungReferenzierteQuellfelder";
inline constexpr std::string_view KEY_QuellDatenarten = "QuellDatenarten";
inline constexpr std::string_view KEY_ZielDatenart = "ZielDatenart";
inline constexpr std::string_view KEY_ZuordnungEinfuelldaten = "ZuordnungEinfuelldaten";
inline constexpr std::string_view KEY_ZuordnungBenoetigteZielFelder = "ZuordnungBenoetigteZielFelder";
inline constexpr std::string_view KEY_EinfuelldatenAusVorjahr = "EinfuelldatenAusVorjahr";
inline constexpr std::string_view KEY_DatenuebernahmeInnerhalbVonVZ = "DatenuebernahmeInnerhalbVonVZ";
inline constexpr std::string_view KEY_XMLReader = "XMLReader";
inline constexpr std::string_view KEY_XMLWriter = "XMLWriter";
inline constexpr std::string_view KEY_SortedData = "SortedData";
inline constexpr std::string_view KEY_SortInfo = "SortInfo";

// Of a container
inline constexpr std::string_view KEY_RegelListe = "RegelListe";
inline constexpr std::string_view KEY_FelderListe = "FelderListe";
inline constexpr std::string_view KEY_MaxIndex = "MaxIndex";
inline constexpr std::string_view KEY_MaxUSB = "MaxUSB";
inline constexpr std::string_view KEY_USBIndexFeld = "USBIndexFeld";

// Of a rule
inline constexpr std::string_view KEY_Container = "Container";
inline constexpr std::string_view KEY_Fehlercode = "Fehlercode";
inline constexpr std::string_view KEY_Regelart = "Regelart";
inline constexpr std::string_view KEY_RefVordrucke = "RefVordrucke";
inline constexpr std::string_view KEY_RefFelder = "RefFelder";
inline constexpr std::string_view KEY_RefIdentifier = "RefIdentifier";
inline constexpr std::string_view KEY_ReferenzierteFeldIdentifierIntern = "ReferenzierteFeldIdentifierIntern";
inline constexpr std::string_view KEY_Fehlerfeld = "Fehlerfeld";

// Of a field. Its DezimalTrenner is another key than the data kind's Dezimaltrenner.
inline constexpr std::string_view KEY_UniqueName = "UniqueName";
inline constexpr std::string_view KEY_MaxZeile = "MaxZeile";
inline constexpr std::string_view KEY_MaxIndices = "MaxIndices";
inline constexpr std::string_view KEY_KZ = "KZ";
inline constexpr std::string_view KEY_SB = "SB";
inline constexpr std::string_view KEY_Validierung = "Validierung";
inline constexpr std::string_view KEY_InterneNr = "InterneNr";
inline constexpr std::string_view KEY_FormatKennzeichen = "FormatKennzeichen";
inline constexpr std::string_view KEY_EingefuegtKennzeichen = "EingefuegtKennzeichen";
inline constexpr std::string_view KEY_Sonderdruck = "Sonderdruck";
inline constexpr std::string_view KEY_ErsteSeiteFeld = "ErsteSeiteFeld";
inline constexpr std::string_view KEY_VordruckZeilennummer = "VordruckZeilennummer";
inline constexpr std::string_view KEY_DruckText = "DruckText";
inline constexpr std::string_view KEY_OberflaechenText = "OberflaechenText";
inline constexpr std::string_view KEY_GlobalesFeld = "GlobalesFeld";
inline constexpr std::string_view KEY_NutzdatenFeld = "NutzdatenFeld";
inline constexpr std::string_view KEY_WertZuordnung = "WertZuordnung";
inline constexpr std::string_view KEY_WertTransformation = "WertTransformation";
inline constexpr std::string_view KEY_DezimalTrenner = "DezimalTrenner";
inline constexpr std::string_view KEY_EnumerationFreitextBezeichnung = "EnumerationFreitextBezeichnung";

// Of a field's format definition
inline constexpr std::string_view KEY_Feldtyp = "Feldtyp";
inline constexpr std::string_view KEY_Format = "Format";
inline constexpr std::string_view KEY_MinLaenge = "MinLaenge";
inline constexpr std::string_view KEY_MaxLaenge = "MaxLaenge";
inline constexpr std::string_view KEY_Muster = "Muster";
inline constexpr std::string_view KEY_Zeilenumbruch = "Zeilenumbruch";
inline constexpr std::string_view KEY_Vorzeichen = "Vorzeichen";
inline constexpr std::string_view KEY_Vorkommastellen = "Vorkommastellen";
inline constexpr std::string_view KEY_Nachkommastellen = "Nachkommastellen";
inline constexpr std::string_view KEY_MaxNachkommastellen = "MaxNachkommastellen";
inline constexpr std::string_view KEY_NullErlaubt = "NullErlaubt";
inline constexpr std::string_view KEY_FuehrendeNullen = "FuehrendeNullen";
inline constexpr std::string_view KEY_WertWahr = "WertWahr";
inline constexpr std::string_view KEY_WertFalsch = "WertFalsch";
inline constexpr std::string_view KEY_EnumerationWerte = "EnumerationWerte";
inline constexpr std::string_view KEY_EnumerationOberflaechenwerte = "EnumerationOberflaechenwerte";
inline constexpr std::string_view KEY_EnumerationCategoryValues = "EnumerationCategoryValues";
inline constexpr std::string_view KEY_TeilBekanntArt = "TeilBekanntArt";
inline constexpr std::string_view KEY_NoValueValidation = "NoValueValidation";
inline constexpr std::string_view KEY_Zusatzpruefung = "Zusatzpruefung";

// Of a result of the pre-fill mapping
inline constexpr std::string_view KEY_Quelleinheit = "Quelleinheit";
inline constexpr std::string_view KEY_Zieleinheit = "Zieleinheit";
inline constexpr std::string_view KEY_BenutzerEntscheidet = "BenutzerEntscheidet";
inline constexpr std::string_view KEY_GruppenIDFuerNaechsteFreie = "GruppenIDFuerNaechsteFreie";

// Reserved; no entity answers it
inline constexpr std::string_view KEY_Vordruck = "Vordruck";

}  // namespace tabrelrules_30_0
