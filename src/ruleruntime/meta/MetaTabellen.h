#pragma once

#include <span>
#include <string_view>

#include "ruleruntime/formats/FormatSatz.h"
#include "ruleruntime/interfaces/IMetaDataValidierung.h"

// The records that describe a form. A meta model copies what it needs, so they need not outlive its constructor.
namespace tabrelrules_30_0 {

/// A largest Usb number that a record leaves open.
inline constexpr int ohneMaxUsb = -1;

/// The year that completes the dates of a data kind without an assessment year.
inline constexpr int jahrOhneVZ = 2000;

/// The list of a field that is mandatory whatever the number of its sheet.
inline constexpr int aufJedemBlatt[] = {beliebigerWert};

struct SortierGruppe {
    std::string_view pfad;
    std::span<const SortierFeld> felder;
};

struct DatenartBeschreibung {
    std::string_view datenart;
    std::string_view langName;
    std::string_view anwendung;
    /// The assessment year; 0 for none.
    int vz = 0;
    bool vzBasiert = true;
    int jahrFuerDatumsErgaenzung = jahrOhneVZ;
    std::string_view appVersion;
    std::string_view version;
    std::string_view branchUrsprung;
    /// Version, name and host of the generator.
    std::string_view ktVersion;
    std::string_view ktServletname;
    std::string_view ktHostname;
    char dezimaltrenner = ',';
    int maxAnzahlUsb = ohneMaxUsb;
    bool feldnamenEindeutig = true;
    bool teilgenerierung = false;
    bool mitOberflaeche = false;
    bool jahressteuer = false;
    bool mitQuellZuordnung = false;
    /// Also selects the texts of formal errors that speak of pre-filled data.
    bool istQuelldatenart = false;
    std::span<const std::string_view> applikationsBedingungen;
    std::span<const SortierGruppe> sortierGruppen;
};

/// A data kind that is only the source of a pre-fill mapping.
struct ZuordnungsDatenartBeschreibung {
    std::string_view datenart;
    std::string_view langName;
    int vz = 0;
    bool vzBasiert = true;
    std::string_view appVersion;
    std::string_view version;
    std::string_view branchUrsprung;
    char dezimaltrenner = ',';
    /// "name[1,1];name[1,2]"
    std::string_view referenzierteQuellfelder;
};

struct FeldBeschreibung {
    /// The internal field number, by which a partial run finds the field's rules.
    int nummer = 0;
    /// Unique within the form.
    std::string_view name;
    std::string_view pfad;
    FormatSatz format = StringFormat{};
    std::string_view formatKennzeichen;
    int maxZeile = 1;
    std::string_view vordruckZeilennummer;
    /// Kennzahl and Sachbereich, each a list of "sheet,row,text" joined by ";".
    std::string_view kz;
    std::string_view sb;
    std::string_view druckText;
    std::string_view oberflaechenText;
    std::string_view sonderdruck;
    std::string_view eingefuegtKennzeichen;
    bool ersteSeiteFeld = false;
    bool globalesFeld = false;
    bool nutzdatenFeld = true;
    /// The numbers of the sheets on which the field is mandatory: once the sheet is used, and in any case.
    std::span<const int> vordruckPflichtfeld;
    std::span<const int> pflichtfeld;
    bool globalesPflichtfeld = false;
};

/// A container comes after its parent.
struct ContainerBeschreibung {
    std::string_view pfad;
    /// The number of instances; 0 for a container that takes no index.
    int maxIndex = 0;
    int maxUsb = ohneMaxUsb;
    /// Names or paths, joined by ",".
    std::string_view indexFelder;
    /// A path. Only a sheet has one.
    std::string_view usbIndexFeld;
    /// Set for a sheet whose instances all have the Kennzahlen and Sachbereiche of the first.
    bool kennzeichen = false;
};

struct RegelFeldReferenz {
    int feldnummer = 0;
    /// "1,1"
    std::string_view indices;
    int lfdNr = ohneUsb;
    /// The key of the row: a text, or else the value of another field.
    std::string_view referenzText;
    const RegelFeldReferenz* referenz = nullptr;
};

struct RegelBeschreibung {
    std::string_view name;
    std::string_view pfad;
    std::string_view fehlercode;
    std::string_view fehlertext;
    std::string_view regelart;
    std::span<const RegelFeldReferenz> felder;
    /// A name or a path.
    std::string_view fehlerfeld;
};

}  // namespace tabrelrules_30_0
