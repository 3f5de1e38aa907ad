/*
 * Answers which fields are mandatory for a given set, and whether the asked fields are a mandatory
 * set for the given ones. Both queries first switch to unique names and require compatible running
 * numbers, then reduce the given set to a PflichtKontext with its sheet, first index and number.
 * The marks on the fields are combined with the model's lists of MetaLokalePflichtInfo. An empty
 * boost::any means that there is no answer.
 */
#include "ruleruntime/meta/Pflichtfelder.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "ruleruntime/engine/MetaHilfen.h"
#include "ruleruntime/interfaces/MetaWerte.h"
#include "ruleruntime/meta/Parameter.h"

namespace tabrelrules_30_0 {
namespace {

constexpr std::string_view genauZweiParameter =
    "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 2 sein";

int ersterIndex(const IIdentifier& identifier) {
    return ersterIndexOderBeliebig(identifier.getIndices());
}

int ersteLfdNr(const IdentifierSatz& satz) {
    for (const IdentifierImpl& identifier : satz) {
        if (identifier.getLfdNr() != ohneUsb) return identifier.getLfdNr();
    }
    return ohneUsb;
}

// An identifier without a number goes with any other: numbers {none, 2, 2} pass, {1, 2} fail. An
// empty set fails too, and PflichtKontext relies on that when it reads the first element.
bool habenGleicheLfdNr(const IdentifierSatz& satz) {
    const int lfdNr = ersteLfdNr(satz);
    return !satz.empty() && std::ranges::all_of(satz, [lfdNr](const IdentifierImpl& identifier) {
        return identifier.getLfdNr() == ohneUsb || identifier.getLfdNr() == lfdNr;
    });
}

/// What the identifiers of a set have in common. The set passes habenGleicheLfdNr.
struct PflichtKontext {
    PflichtKontext(const MetaDatenartVZApp& modell, const IdentifierSatz& satz)
        : blatt(ersterIndex(*satz.begin())), lfdNr(ersteLfdNr(satz)) {
        std::set<std::string> containerNamen;
        for (const IdentifierImpl& identifier : satz) {
            const MetaFeld* feld = modell.findeFeldNachName(identifier.getName());
            const MetaContainer* container = feld ? feld->getObersterContainer() : nullptr;
            // A field that is unknown or has no top container counts under the empty name. Mixed
            // with a field of a sheet, it makes two names, and vordruck stays empty.
            containerNamen.insert(container ? container->getName() : std::string());
            // Once two first indices differ, the value stays at beliebigerWert: 2, 2, 3 ends as 0,
            // whatever follows.
            if (ersterIndex(identifier) != blatt) blatt = beliebigerWert;
        }
        if (containerNamen.size() == 1) vordruck = *containerNamen.begin();
    }

    /// The name of the sheet, unless there are several.
    std::optional<std::string> vordruck;
    /// The first index; beliebigerWert when there are several.
    int blatt;
    int lfdNr;
};

// Identifiers that differ only in how they name the same field can fall together here, since the
// result is a set by value.
IdentifierSatz zuIntern(const IdentifierMenge& menge, const IMetaDataValidierung& meta) {
    IdentifierSatz satz;
    for (const IIdentifier* identifier : menge) satz.insert(mitEindeutigemNamen(*identifier, meta));
    return satz;
}

IdentifierSatz zuExtern(const IdentifierSatz& satz, const IMetaDataValidierung& meta) {
    IdentifierSatz mitPfaden;
    for (const IdentifierImpl& identifier : satz) {
        mitPfaden.emplace(meta.getPfadName(identifier.getName()), identifier.getIndices(), identifier.getLfdNr());
    }
    return mitPfaden;
}

/// Adds the field on those of its mandatory sheets that match `blatt`, with all further indices open.
void fuegePflichtIdentifierHinzu(const MetaFeld& feld, int blatt, int lfdNr, IdentifierSatz& ergebnis) {
    for (const int pflichtBlatt : feld.getVordruckPflichtBlaetter()) {
        // Only two definite, different sheets exclude each other. For mandatory sheets 1 and 2, a
        // `blatt` of 2 adds sheet 2 alone, and a `blatt` of 0 adds both.
        if (blatt != beliebigerWert && pflichtBlatt != beliebigerWert && pflichtBlatt != blatt) continue;
        IndexVektor indices(feld.getInfo().maxIndices.size(), beliebigerWert);
        // The definite number wins over the open one. at(0) throws for a field without any index,
        // and the public functions catch that.
        indices.at(0) = blatt == beliebigerWert ? pflichtBlatt : blatt;
        ergebnis.emplace(feld.getInfo().eindeutigerName, std::move(indices), lfdNr);
    }
}

IdentifierSatz globalePflichtIdentifier(const MetaDatenartVZApp& modell) {
    IdentifierSatz satz;
    for (const auto& feld : modell.getFeldVerzeichnis().getFelder()) {
        if (feld->istGlobalesPflichtfeld()) fuegePflichtIdentifierHinzu(*feld, beliebigerWert, ohneUsb, satz);
    }
    return satz;
}

IdentifierSatz vordruckPflichtIdentifier(const MetaDatenartVZApp& modell, const PflichtKontext& kontext) {
    IdentifierSatz satz;
    for (const auto& feld : modell.getFeldVerzeichnis().getFelder()) {
        // An empty vordruck equals no string, so without a common sheet nothing would be found;
        // pflichtFelder calls this only when there is one.
        if (ersterPfadteil(feld->getInfo().pfadName) != kontext.vordruck) continue;
        fuegePflichtIdentifierHinzu(*feld, kontext.blatt, kontext.lfdNr, satz);
    }
    return satz;
}

const PflichtInfos& liste(const MetaDatenartVZApp& modell, std::string_view schluessel) {
    return leseWert<PflichtInfos>(modell, schluessel);
}

IdentifierSatz pflichtFelder(const MetaDatenartVZApp& modell, const IdentifierSatz& satz) {
    const PflichtKontext kontext(modell, satz);
    // Several sheets have no common sheet list, so then only the globally mandatory fields are the
    // starting point. The additive entries are added in both cases.
    IdentifierSatz pflicht =
        kontext.vordruck ? vordruckPflichtIdentifier(modell, kontext) : globalePflichtIdentifier(modell);
    for (const MetaLokalePflichtInfo& info : liste(modell, KEY_AdditivPflichtfeld)) {
        info.fuegePflichtfelderHinzu(satz, kontext.lfdNr, pflicht);
    }
    return pflicht;
}

bool enthaeltGlobalesPflichtfeld(const MetaDatenartVZApp& modell, const IdentifierSatz& satz) {
    for (const IdentifierImpl& pflicht : globalePflichtIdentifier(modell)) {
        // Name, first and last index must be equal; an index 0 is no wildcard in this comparison,
        // unlike in istAbgedeckt. One such field in the set is enough.
        const auto istDasFeld = [&pflicht](const IdentifierImpl& identifier) {
            return identifier.getName() == pflicht.getName() && ersterIndex(identifier) == ersterIndex(pflicht) &&
                   letzterIndex(identifier) == letzterIndex(pflicht);
        };
        if (std::ranges::any_of(satz, istDasFeld)) return true;
    }
    return false;
}

// The two lists use different tests: a mandatory set must be covered completely, whereas a single
// mandatory field only has to be touched.
bool istPflichtDesVordrucks(const MetaDatenartVZApp& modell, const IdentifierSatz& satz, std::string_view vordruck) {
    const int lfdNr = ersteLfdNr(satz);
    for (const MetaLokalePflichtInfo& info : liste(modell, KEY_VordruckPflichtmenge)) {
        if (info.getName() == vordruck && info.decktAb(satz, lfdNr)) return true;
    }
    return std::ranges::any_of(liste(modell, KEY_VordruckPflichtfeld), [&](const MetaLokalePflichtInfo& info) {
        return info.trifftVordruck(satz, vordruck, lfdNr);
    });
}

// Tries the answers that suffice on their own first and collects triggers only if none applies.
// Both sets must be non-empty, which the caller ensures through habenGleicheLfdNr.
bool pruefePflichtmenge(const MetaDatenartVZApp& modell, const IdentifierSatz& gegeben, const IdentifierSatz& gefragt) {
    const IMetaDataValidierung& meta = modell.getValidierung();
    if (istAbgedeckt(gefragt, gegeben, meta) || enthaeltGlobalesPflichtfeld(modell, gefragt)) return true;
    for (const MetaLokalePflichtInfo& info : liste(modell, KEY_AdditivPflichtmenge)) {
        // Entries without a condition hold regardless of the given fields, so they are tested
        // without a running number.
        if (info.istReineMenge() && info.decktAb(gefragt, ohneUsb)) return true;
    }
    const PflichtKontext kontext(modell, gegeben);
    if (kontext.vordruck && istPflichtDesVordrucks(modell, gefragt, *kontext.vordruck)) return true;

    // Collects the condition fields that would make the asked fields mandatory. The answer is true
    // only if they account for every given identifier; with no triggers it is false, because
    // `gegeben` is not empty.
    IdentifierSatz ausloeser;
    for (const MetaLokalePflichtInfo& info : liste(modell, KEY_AdditivPflichtfeld)) {
        info.sammleBeiUeberschneidung(gefragt, kontext.lfdNr, ausloeser);
    }
    for (const MetaLokalePflichtInfo& info : liste(modell, KEY_AdditivPflichtmenge)) {
        info.sammleBeiAbdeckung(gefragt, kontext.lfdNr, ausloeser);
    }
    return istAbgedeckt(ausloeser, gegeben, meta);
}

}  // namespace

// An empty parameter list, incompatible numbers and any standard exception all give the same empty
// result, so a caller cannot tell them apart. Otherwise the result holds an IdentifierSatz with
// paths as names.
boost::any beantwortePflichtFelder(const MetaDatenartVZApp& modell, const MetaParameter& parameter) {
    if (parameter.empty()) return {};
    const IMetaDataValidierung& meta = modell.getValidierung();
    try {
        const IdentifierSatz satz = zuIntern(boost::any_cast<const IdentifierMenge&>(parameter.front()), meta);
        if (!habenGleicheLfdNr(satz)) return {};
        return zuExtern(pflichtFelder(modell, satz), meta);
    } catch (const std::exception&) {
        return {};
    }
}

// A wrong number or type of parameters throws, but sets that cannot be compared give an empty
// result. That includes asked fields that the given ones do not cover, so an empty result is not
// the same as false.
boost::any beantwortePflichtmengenPruefung(const MetaDatenartVZApp& modell, const MetaParameter& parameter) {
    verlange(parameter.size() == 2, genauZweiParameter);
    const IMetaDataValidierung& meta = modell.getValidierung();
    const IdentifierSatz gegeben = zuIntern(parameterAls<IdentifierMenge>(parameter[0], genauZweiParameter), meta);
    const IdentifierSatz gefragt = zuIntern(parameterAls<IdentifierMenge>(parameter[1], genauZweiParameter), meta);
    try {
        if (!habenGleicheLfdNr(gegeben) || !habenGleicheLfdNr(gefragt) || !istAbgedeckt(gegeben, gefragt, meta)) {
            return {};
        }
        return pruefePflichtmenge(modell, gegeben, gefragt);
    } catch (const std::exception&) {
        // Failures during the evaluation reach the caller with the same message as wrong
        // parameters; their own text is dropped.
        throw std::runtime_error(std::string(genauZweiParameter));
    }
}

}  // namespace tabrelrules_30_0
