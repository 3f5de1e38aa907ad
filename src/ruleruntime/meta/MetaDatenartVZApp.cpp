/*
 * Answers the key queries on the model. A query with parameters first tries the look-ups of
 * fields, rules and containers, then the computed answers such as sorting and pre-fill mapping,
 * and finally falls back to the stored value of the key. Queries on a source data kind go through
 * a borrowed mapping source, and asking for it on another model throws. The small finders at the
 * end settle which entry wins when several could match.
 */
#include "ruleruntime/meta/MetaDatenartVZApp.h"

#include <stdexcept>

#include "ruleruntime/meta/Parameter.h"
#include "ruleruntime/meta/Pflichtfelder.h"
#include "ruleruntime/meta/StandardSorter.h"
#include "ruleruntime/meta/prefill/Einfuelldaten.h"
#include "util/Concat.h"
#include "util/Latin9.h"

namespace tabrelrules_30_0 {
namespace {

using zorv::util::concat;

struct SchluesselMitParameter {
    std::string_view schluessel;
    std::string_view nameInMeldung;
};

// Keys that have no answer without a parameter. KEY_Felder is not among them, since without
// parameters it falls back to the stored value.
constexpr SchluesselMitParameter schluesselMitParameter[] = {{KEY_MetaContainer, "KEY_MetaContainer"},
                                                             {KEY_MetaRegel, "KEY_MetaRegel"},
                                                             {KEY_MetaFeld, "KEY_MetaFeld"},
                                                             {KEY_MetaFeldUnique, "KEY_MetaFeldUnique"},
                                                             {KEY_SortedData, "KEY_SortedData"}};

// The size is checked before front(), which is undefined on an empty list.
const std::string& einzigerText(const MetaParameter& parameter, std::string_view typMeldung) {
    verlange(parameter.size() == 1, genauEinParameter);
    return parameterAls<std::string>(parameter.front(), typMeldung);
}

}  // namespace

const boost::any& MetaDatenartVZApp::getWert(std::string_view schluessel) const {
    for (const SchluesselMitParameter& eintrag : schluesselMitParameter) {
        if (schluessel != eintrag.schluessel) continue;
        throw std::runtime_error(concat("Für den Schlüssel '"_l9, eintrag.nameInMeldung,
                                        "' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams()."));
    }
    // Called for its exception alone: without a mapping source the key is refused before the
    // entity is read.
    if (schluessel == KEY_ZuordnungReferenzierteQuellfelder) getQuelle(schluessel);
    return entity_.getWert(schluessel);
}

boost::any MetaDatenartVZApp::getWertParams(std::string_view schluessel, const MetaParameter& parameter) const {
    // An empty result means that the key is no look-up. A look-up without a match returns a typed
    // null pointer, which does not make the boost::any empty, so an unknown field ends here and
    // does not fall through to getWert.
    if (boost::any entity = findeNachParameter(schluessel, parameter); !entity.empty()) return entity;
    if (schluessel == KEY_PflichtFelder) return beantwortePflichtFelder(*this, parameter);
    if (schluessel == KEY_PflichtmengenPruefung) return beantwortePflichtmengenPruefung(*this, parameter);
    if (schluessel == KEY_SortedData) return sortiere(parameter);
    if (schluessel == KEY_ZuordnungEinfuelldaten) return ZuordnungEinfuelldaten(getQuelle(schluessel), parameter);
    if (schluessel == KEY_ZuordnungBenoetigteZielFelder) {
        IdentifierMenge ziel;
        // The function fills the set and reports whether there is an answer. False becomes an
        // empty boost::any, which a caller can tell from an empty set.
        return ZuordnungBenoetigteZielFelder(getQuelle(schluessel), parameter, ziel) ? boost::any(ziel) : boost::any();
    }
    if (schluessel == KEY_EinfuelldatenAusVorjahr) return EinfuelldatenAusVorjahr(*this, parameter);
    if (schluessel == KEY_DatenuebernahmeInnerhalbVonVZ) return DatenuebernahmeInnerhalbVonVZ(*this, parameter);
    // Keys without a special answer ignore their parameters. The value is returned as a copy,
    // unlike the reference from getWert.
    return getWert(schluessel);
}

/// Empty for a key that looks up no field, rule or container.
boost::any MetaDatenartVZApp::findeNachParameter(std::string_view schluessel, const MetaParameter& parameter) const {
    // One parameter asks for a single field, none leaves the key to the stored value, and two are
    // refused with the message for at most one.
    if (schluessel == KEY_Felder && !parameter.empty()) {
        verlange(parameter.size() == 1, hoechstensEinParameter);
        const auto& name =
            einzigerText(parameter, "Falscher Datentyp fuer Parameter (erwartet: std::string als Feldnamen).");
        // The cast to the interface pointer matters, because a boost::any is read back by its
        // exact type and a pointer to MetaFeld would not match.
        return static_cast<const IMetaFeld*>(findeFeldNachName(name));
    }
    if (schluessel == KEY_MetaFeld) {
        const auto& text =
            einzigerText(parameter, "Falscher Datentyp fuer Parameter (erwartet: std::string als Feldpfad).");
        return static_cast<const IMetaFeld*>(felder_.nachPfadOderName(text));
    }
    if (schluessel == KEY_MetaRegel) {
        const auto& text =
            einzigerText(parameter, "Falscher Datentyp fuer Parameter (erwartet: std::string als Regelpfad).");
        return static_cast<const IMetaRegel*>(findeRegel(text));
    }
    if (schluessel == KEY_MetaContainer) {
        const auto& pfad =
            einzigerText(parameter, "Falscher Datentyp fuer Parameter (erwartet: std::string als Pfadname).");
        return static_cast<const IMetaContainer*>(findeContainer(pfad));
    }
    if (schluessel == KEY_MetaFeldUnique) {
        const auto& name =
            einzigerText(parameter, "Falscher Datentyp fuer Parameter (erwartet: std::string als UniqueName).");
        return static_cast<const IMetaFeld*>(findeFeldEindeutig(name));
    }
    return {};
}

// Takes the data to sort, the sink for errors and an optional logger, in this order; parameters
// after the third are ignored. The caller must use the returned pointer from then on, since the
// given data may be gone.
IDaten* MetaDatenartVZApp::sortiere(const MetaParameter& parameter) const {
    verlange(
        parameter.size() >= 2,
        "To sort data, at least 2 parameters have to be specified (IDaten *, IErgebnis *). Additionally an optional Logger can be specified.");
    auto& daten =
        parameterAlsObjekt<IDaten>(parameter[0], "The first parameter for sorting must be the data to sort (IDaten*).");
    auto& ergebnis = parameterAlsObjekt<IErgebnis>(
        parameter[1], "The second parameter for sorting must be an IErgebnis* taking possible errors.");
    ILogger* logger = nullptr;
    if (parameter.size() > 2) {
        logger =
            parameterAlsZeiger<ILogger>(parameter[2], "The third parameter for sorting must be a logger (ILogger*).");
    }
    std::unique_ptr<IDaten> sortiert = StandardSorter(validierung_).sort(daten, ergebnis, logger);
    // Without a result from the sorter the given data goes back unchanged in ownership.
    if (!sortiert) return &daten;
    // A boost::any cannot carry a std::unique_ptr, so this key trades in owning pointers.
    delete &daten;
    // Gives up ownership, so the caller has to delete the returned object.
    return sortiert.release();
}

// The key serves the message alone.
const IZuordnungsQuelle& MetaDatenartVZApp::getQuelle(std::string_view schluessel) const {
    if (!quellVerweis_) {
        throw std::runtime_error(
            concat("Der Schlüssel '"_l9, schluessel,
                   "' darf nur für Quelldatenarten und nur auf den Quelldatenartmetadaten aufgerufen werden."_l9));
    }
    return *quellVerweis_;
}

// The path "a/b" and the text "x" give the key "a/b;x". The map is returned by value, so a missing
// entry can be answered with an empty one.
TextNachName MetaDatenartVZApp::getOptionen(std::string_view pfad, std::string_view text) const {
    const auto eintrag = optionenNachSchluessel_.find(concat(pfad, ';', text));
    return eintrag == optionenNachSchluessel_.end() ? TextNachName() : eintrag->second;
}

// With the flag set, the field added first under a name wins, otherwise the one added last. The
// two differ only where fields share a name.
const MetaFeld* MetaDatenartVZApp::findeFeldEindeutig(std::string_view name) const {
    return feldnamenEindeutig_ ? felder_.erstesNachName(name) : felder_.nachName(name);
}

// The path wins: a text that is one rule's path and another rule's name finds the former.
const MetaRegel* MetaDatenartVZApp::findeRegel(std::string_view pfadOderName) const {
    const MetaRegel* regel = findeRegelNachPfad(pfadOderName);
    return regel ? regel : findeRegelNachName(pfadOderName);
}

}  // namespace tabrelrules_30_0
