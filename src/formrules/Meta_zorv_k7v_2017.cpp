/*
 * Builds the form's meta model from constant tables and answers single questions about the form
 * from the same constants. The constructor gives the model the description, the field table and
 * the containers, then adds the mandatory fields and the allowed characters. From then on the one
 * instance is handed out as const. `getFormularInfo` reads the description directly and so works
 * before the model exists.
 */
#include "formrules/Meta_zorv_k7v_2017.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "formrules/Feldtabelle.h"
#include "formrules/Pflichtlisten.h"
#include "ruleruntime/interfaces/MetaSchluessel.h"
#include "util/Latin9.h"

namespace zorv_k7v_2017 {
namespace {

using namespace tabrelrules_30_0;

// Shared by the form and its two sheet containers, so that their limits cannot drift apart.
constexpr int maxUsb = 99999;
constexpr std::string_view applikationsBedingungen[] = {"Bescheid_gewuenscht"};

// Members that are not named here, such as `branchUrsprung` or `mitOberflaeche`, keep the defaults
// of the type, and `getFormularInfo` reports those.
constexpr DatenartBeschreibung formular{
    .datenart = "k7v",
    .langName = "k7v",
    .anwendung = "zorv",
    .vz = 2017,
    .vzBasiert = true,
    .jahrFuerDatumsErgaenzung = 2017,
    .version = "1.2.3.1.3",
    .ktVersion = "30.1.0_r56275_20171106-1508",
    .ktServletname = "generator version 30.1.0",
    .ktHostname = "generator.zorv.example",
    .dezimaltrenner = ',',
    .maxAnzahlUsb = maxUsb,
    .feldnamenEindeutig = true,
    .jahressteuer = true,
    .applikationsBedingungen = applikationsBedingungen,
};

// A section comes after the container whose path it extends. Only the outer containers set
// `maxIndex`, and of these only the two sheets set `maxUsb`.
constexpr ContainerBeschreibung container[] = {
    {.pfad = "/ESt1A", .maxIndex = 1},
    {.pfad = "/ESt1A/Allgemeine_Angaben"},
    {.pfad = "/k7v_EM", .maxIndex = 1, .maxUsb = maxUsb},
    {.pfad = "/k7v_EM/Allgemeine_Angaben"},
    {.pfad = "/k7v_EM/Beguenstigungsbetrag"},
    {.pfad = "/k7v_EM/Nachversteuerung"},
    {.pfad = "/k7v_EM/Uebernahme_eines_nachversteuerungspflichtigen_Betrags"},
    {.pfad = "/k7v_EF", .maxIndex = 1, .maxUsb = maxUsb},
    {.pfad = "/k7v_EF/Allgemeine_Angaben"},
    {.pfad = "/k7v_EF/Beguenstigungsbetrag"},
    {.pfad = "/k7v_EF/Nachversteuerung"},
    {.pfad = "/k7v_EF/Uebernahme_eines_nachversteuerungspflichtigen_Betrags"},
    {.pfad = "/Vorsatzdat", .maxIndex = 1},
    {.pfad = "/Vorsatzdat/Vorsatzdaten"},
};

/// Line ends and the printable characters; neither the tab nor the no-break space.
std::vector<bool> erlaubteZeichen() {
    // One entry for each byte value from 0 to 255, all false at first.
    std::vector<bool> erlaubt(256);
    for (std::size_t zeichen = 0; zeichen < erlaubt.size(); ++zeichen) {
        // Leaves out 0x7F to 0xA0 as well as the control characters below 0x20 other than the line
        // ends. So 0x09 gives false, 0x41 ("A") true, 0xA0 false and 0xA1 true.
        erlaubt[zeichen] =
            zeichen == '\n' || zeichen == '\r' || (zeichen >= 0x20 && zeichen <= 0x7E) || zeichen >= 0xA1;
    }
    return erlaubt;
}

}  // namespace

// The rules of this form exist only as code, so the model describes none.
Meta_zorv_k7v_2017::Meta_zorv_k7v_2017() : modell_(formular, erzeugeFeldtabelle(), {}, container) {
    modell_.setXMLWriter(nullptr);
    modell_.setXMLReader(nullptr);

    // The entries refer to `modell_` and end up inside it. That works because the model is a
    // member that is filled in place and not moved afterwards.
    Pflichtlisten listen{modell_};
    listen.erzeugeVordruckPflichtfelder();
    // The lists share one type, so swapped arguments would still compile. Keep the order: additive
    // before sheet, and within each pair the fields before the sets.
    modell_.setPflichtInfos(std::move(listen.additivPflichtfeld), std::move(listen.additivPflichtmenge),
                            std::move(listen.vordruckPflichtfeld), std::move(listen.vordruckPflichtmenge));

    modell_.getValidierung().setErlaubteZeichen(erlaubteZeichen());
}

const IMetaDatenartVZApp& Meta_zorv_k7v_2017::getInstance() {
    // C++ initialises a local static once, and other threads wait meanwhile. If the constructor
    // throws, the next call tries again.
    static const Meta_zorv_k7v_2017 instanz;
    return instanz;
}

// `boost::any` gives a value back only under its exact type. Texts are therefore copied into
// `std::string`, and a caller has to cast to just the type that is returned here.
boost::any getFormularInfo(std::string_view schluessel) {
    if (schluessel == KEY_Datenart) return std::string(formular.datenart);
    if (schluessel == KEY_LangName) return std::string(formular.langName);
    // A known key without a value: the caller gets an empty `any`, not the exception for unknown
    // keys.
    if (schluessel == KEY_AppVersion) return {};
    if (schluessel == KEY_Version) return std::string(formular.version);
    if (schluessel == KEY_Anwendung) return std::string(formular.anwendung);
    if (schluessel == KEY_BranchUrsprung) return std::string(formular.branchUrsprung);
    if (schluessel == KEY_KTVersion) return std::string(formular.ktVersion);
    if (schluessel == KEY_Dezimaltrenner) return formular.dezimaltrenner;
    if (schluessel == KEY_VZbasiert) return formular.vzBasiert;
    // Widened on purpose: a cast to `long` would fail if an `int` were stored.
    if (schluessel == KEY_MaxAnzahlUSB) return long{formular.maxAnzahlUsb};
    if (schluessel == KEY_KTServletname) return std::string(formular.ktServletname);
    if (schluessel == KEY_KTHostname) return std::string(formular.ktHostname);
    if (schluessel == KEY_Feldnamen_Eindeutig) return formular.feldnamenEindeutig;
    if (schluessel == KEY_MitOberflaeche) return formular.mitOberflaeche;
    if (schluessel == KEY_Teilgenerierung) return formular.teilgenerierung;
    if (schluessel == KEY_Jahressteuer) return formular.jahressteuer;
    // Returned as the text "2017", although the description holds a number.
    if (schluessel == KEY_VZ) return std::to_string(formular.vz);
    throw std::runtime_error(std::string("Der Schlüssel wird nicht unterstützt!"_l9));
}

}  // namespace zorv_k7v_2017
