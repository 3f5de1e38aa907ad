// How a MetaDatenartVZApp is set up from its tables.

#include <cstdint>
#include <set>

#include <boost/date_time/gregorian/greg_date.hpp>

#include "ruleruntime/interfaces/MetaWerte.h"
#include "ruleruntime/meta/MetaDatenartVZApp.h"
#include "ruleruntime/meta/prefill/MetaZuordnung.h"
#include "util/Concat.h"

namespace tabrelrules_30_0 {
namespace {

// Both constructors hand this set to entity_, and MetaEntity keeps only a reference to it along
// with views of its keys. The set is therefore a function-local static, built on the first call
// and alive until the program ends. Storing a value under a key that is not listed here ends in
// SchluesselNichtDefiniertException, so a new key has to be added here before it can be set.
const SchluesselMenge& datenartSchluessel() {
    static const SchluesselMenge schluessel = {KEY_Datenart,
                                               KEY_LangName,
                                               KEY_VZ,
                                               KEY_AppVersion,
                                               KEY_VZFuerDatumsErgaenzung,
                                               KEY_Anwendung,
                                               KEY_Version,
                                               KEY_KTVersion,
                                               KEY_BranchUrsprung,
                                               KEY_Dezimaltrenner,
                                               KEY_Felder,
                                               KEY_FeldMap,
                                               KEY_VZbasiert,
                                               KEY_MetaContainer,
                                               KEY_ContainerListe,
                                               KEY_ApplikationsBedingungen,
                                               KEY_MetaFeld,
                                               KEY_MetaRegel,
                                               KEY_MaxAnzahlUSB,
                                               KEY_KTServletname,
                                               KEY_KTHostname,
                                               KEY_Feldnamen_Eindeutig,
                                               KEY_MitOberflaeche,
                                               KEY_Teilgenerierung,
                                               KEY_AdditivPflichtfeld,
                                               KEY_AdditivPflichtmenge,
                                               KEY_VordruckPflichtfeld,
                                               KEY_VordruckPflichtmenge,
                                               KEY_Pflichtfeld,
                                               KEY_PflichtFelder,
                                               KEY_Pflichtmenge,
                                               KEY_PflichtmengenPruefung,
                                               KEY_Jahressteuer,
                                               KEY_UseUsbIndexFelder,
                                               KEY_UsbIndexFelderNamen,
                                               KEY_ZuordnungReferenzierteQuellfelder,
                                               KEY_QuellDatenarten,
                                               KEY_ZielDatenart,
                                               KEY_ZuordnungEinfuelldaten,
                                               KEY_ZuordnungBenoetigteZielFelder,
                                               KEY_EinfuelldatenAusVorjahr,
                                               KEY_DatenuebernahmeInnerhalbVonVZ,
                                               KEY_XMLReader,
                                               KEY_XMLWriter,
                                               KEY_SortedData,
                                               KEY_SortInfo,
                                               KEY_IndexFields};
    return schluessel;
}

// Works on a copy, since the static set also defines which keys entity_ accepts. A source model
// keeps all keys. For any other model the last two erasures apply in every case, and the first
// three only without a source mapping: with istQuelldatenart false and mitQuellZuordnung true,
// KEY_QuellDatenarten, KEY_ZielDatenart and KEY_ZuordnungEinfuelldaten stay in.
SchluesselMenge beantworteteSchluessel(bool istQuelldatenart, bool mitQuellZuordnung) {
    SchluesselMenge schluessel = datenartSchluessel();
    if (istQuelldatenart) return schluessel;
    if (!mitQuellZuordnung) {
        schluessel.erase(KEY_QuellDatenarten);
        schluessel.erase(KEY_ZielDatenart);
        schluessel.erase(KEY_ZuordnungEinfuelldaten);
    }
    schluessel.erase(KEY_ZuordnungReferenzierteQuellfelder);
    schluessel.erase(KEY_ZuordnungBenoetigteZielFelder);
    return schluessel;
}

/// Of either kind of descriptor.
template <typename Beschreibung>
std::string modellname(const Beschreibung& beschreibung, std::string_view anwendung, std::string_view ktVersion) {
    // The period part is the year for a year-based descriptor and the application version
    // otherwise. With anwendung "A", datenart "B", vz 2020 and ktVersion "7", a year-based one
    // yields "A_B_2020_7".
    const std::string zeitraum =
        beschreibung.vzBasiert ? std::to_string(beschreibung.vz) : std::string(beschreibung.appVersion);
    return zorv::util::concat(anwendung, '_', beschreibung.datenart, '_', zeitraum, '_', ktVersion);
}

/// What both kinds of descriptor state alike.
template <typename Beschreibung>
void speichereGemeinsames(const Beschreibung& beschreibung, MetaEntity& entity) {
    // The keys written here need no further treatment in either constructor; KEY_VZ and
    // KEY_AppVersion are left to the callers because the two kinds differ on when they store them.
    entity.setText(KEY_Datenart, beschreibung.datenart);
    entity.setText(KEY_LangName, beschreibung.langName);
    entity.setText(KEY_Version, beschreibung.version);
    entity.setText(KEY_BranchUrsprung, beschreibung.branchUrsprung);
    entity.setWert(KEY_VZbasiert, beschreibung.vzBasiert);
    entity.setWert(KEY_Dezimaltrenner, beschreibung.dezimaltrenner);
    // The casts give the stored null the same pointer type that setXMLReader and setXMLWriter
    // store later. A boost::any hands out its content only under the exact type, so a bare nullptr
    // could not be read as an IXMLReader pointer.
    entity.setWert(KEY_XMLReader, static_cast<IXMLReader*>(nullptr));
    entity.setWert(KEY_XMLWriter, static_cast<IXMLWriter*>(nullptr));
}

// Yields the first of January of the given year, so 2020 becomes 2020-01-01. Boost throws for a
// year outside its supported range, which aborts the construction of the model, as the initializer
// list already calls this.
boost::gregorian::date datumsErgaenzung(const DatenartBeschreibung& beschreibung) {
    return {static_cast<std::uint16_t>(beschreibung.jahrFuerDatumsErgaenzung), 1, 1};
}

SortInfo leseSortInfo(std::span<const SortierGruppe> gruppen) {
    SortInfo info;
    for (const SortierGruppe& gruppe : gruppen) {
        // Groups with the same path are merged: operator[] creates the list on first sight, and
        // later groups append to it in table order. A group without fields still leaves an entry
        // for its path.
        std::vector<SortierFeld>& felder = info[std::string(gruppe.pfad)];
        felder.insert(felder.end(), gruppe.felder.begin(), gruppe.felder.end());
    }
    return info;
}

}  // namespace

// Builds a model with containers, fields and rules. The order of the calls matters, because each
// step looks up what earlier ones registered: fields and rules search for their parent container,
// and the USB index fields are found among the finished fields. validierung_ receives *this while
// the model is still incomplete, so its constructor must not query the model.
MetaDatenartVZApp::MetaDatenartVZApp(const DatenartBeschreibung& beschreibung, std::span<const FeldBeschreibung> felder,
                                     std::span<const RegelBeschreibung> regeln,
                                     std::span<const ContainerBeschreibung> container)
    : name_(modellname(beschreibung, beschreibung.anwendung, beschreibung.ktVersion)),
      entity_(datenartSchluessel()),
      beantworteteSchluessel_(beantworteteSchluessel(beschreibung.istQuelldatenart, beschreibung.mitQuellZuordnung)),
      validierung_(*this, beschreibung.dezimaltrenner, beschreibung.vz, datumsErgaenzung(beschreibung).day_number(),
                   beschreibung.istQuelldatenart),
      feldnamenEindeutig_(beschreibung.feldnamenEindeutig) {
    // Has to precede erzeugeFelder, because the MetaFeld constructor reads KEY_Dezimaltrenner from
    // the model.
    speichereBeschreibung(beschreibung);
    erzeugeContainer(container);
    erzeugeFelder(felder, /*inContainern=*/true);
    verbindeUsbIndexFelder();
    erzeugeRegeln(regeln);
    // Comes last, when the containers have received all their child containers, fields and rules.
    for (const auto& einer : container_) einer->veroeffentlicheListen();
}

// Builds a model that describes a mapping into zielModell. Application, KT version and current
// date come from the target, so the target must be fully set up beforehand. There are no
// containers or rules here, and the fields stay without parents.
MetaDatenartVZApp::MetaDatenartVZApp(const ZuordnungsDatenartBeschreibung& beschreibung,
                                     const IMetaDatenartVZApp& zielModell, const IZuordnungsQuelle* quellVerweis,
                                     std::span<const FeldBeschreibung> felder)
    : name_(modellname(beschreibung, leseText(zielModell, KEY_Anwendung), leseText(zielModell, KEY_KTVersion))),
      entity_(datenartSchluessel()),
      beantworteteSchluessel_(datenartSchluessel()),
      validierung_(*this, beschreibung.dezimaltrenner, beschreibung.vz, zielModell.getValidierung().getAktuellesDatum(),
                   /*geskModus=*/true),
      quellVerweis_(quellVerweis),
      referenzierteQuellfelder_(leseIdentifierListe(beschreibung.referenzierteQuellfelder)) {
    speichereGemeinsames(beschreibung, entity_);
    entity_.setText(KEY_VZ, std::to_string(beschreibung.vz));
    entity_.setText(KEY_AppVersion, beschreibung.appVersion);
    // Only the address is stored; the target stays with its owner and must live as long as this
    // model may be asked for it.
    entity_.setWert(KEY_ZielDatenart, &zielModell);
    // The values are copied once, so a later change in the target does not show up here.
    for (const std::string_view schluessel : {KEY_Anwendung, KEY_KTVersion, KEY_KTHostname, KEY_KTServletname}) {
        entity_.setWert(schluessel, zielModell.getWert(schluessel));
    }
    // An explicit false lets readers find a bool under these keys; otherwise the entries would
    // stay empty, as MetaEntity creates them.
    for (const std::string_view schluessel :
         {KEY_Feldnamen_Eindeutig, KEY_MitOberflaeche, KEY_Teilgenerierung, KEY_Jahressteuer}) {
        entity_.setWert(schluessel, false);
    }
    IdentifierMenge quellfelder;
    // The set holds pointers to the elements of referenzierteQuellfelder_, not copies. That member
    // must not be altered or moved once the set has been stored.
    for (const IdentifierImpl& quellfeld : referenzierteQuellfelder_) quellfelder.insert(&quellfeld);
    entity_.setWert(KEY_ZuordnungReferenzierteQuellfelder, quellfelder);
    erzeugeFelder(felder, /*inContainern=*/false);
}

void MetaDatenartVZApp::speichereBeschreibung(const DatenartBeschreibung& beschreibung) {
    speichereGemeinsames(beschreibung, entity_);
    entity_.setText(KEY_Anwendung, beschreibung.anwendung);
    entity_.setText(KEY_KTVersion, beschreibung.ktVersion);
    entity_.setText(KEY_KTServletname, beschreibung.ktServletname);
    entity_.setText(KEY_KTHostname, beschreibung.ktHostname);
    // A year of 0, an empty version and ohneMaxUsb all mean "not stated". In these cases the key
    // remains allowed but keeps the empty value from MetaEntity, so readers can tell the absence
    // from a real value.
    if (beschreibung.vz != 0) entity_.setText(KEY_VZ, std::to_string(beschreibung.vz));
    if (!beschreibung.appVersion.empty()) entity_.setText(KEY_AppVersion, beschreibung.appVersion);
    if (beschreibung.maxAnzahlUsb != ohneMaxUsb) entity_.setWert(KEY_MaxAnzahlUSB, long{beschreibung.maxAnzahlUsb});
    // The same date whose day number the constructor passes to validierung_; both go through
    // datumsErgaenzung so that they agree.
    entity_.setWert(KEY_VZFuerDatumsErgaenzung, datumsErgaenzung(beschreibung));
    entity_.setWert(KEY_Feldnamen_Eindeutig, beschreibung.feldnamenEindeutig);
    entity_.setWert(KEY_Teilgenerierung, beschreibung.teilgenerierung);
    entity_.setWert(KEY_MitOberflaeche, beschreibung.mitOberflaeche);
    entity_.setWert(KEY_Jahressteuer, beschreibung.jahressteuer);
    entity_.setWert(KEY_SortInfo, leseSortInfo(beschreibung.sortierGruppen));

    // The texts are copied into owned strings, and the set drops duplicates and sorts the rest.
    std::set<std::string> bedingungen;
    for (const std::string_view bedingung : beschreibung.applikationsBedingungen) bedingungen.emplace(bedingung);
    entity_.setWert(KEY_ApplikationsBedingungen, bedingungen);
}

// A parent must stand before its children in the table, since findeElternContainer sees only what
// has been registered so far. A container whose parent is not found is kept in container_ but
// attached to nothing.
void MetaDatenartVZApp::erzeugeContainer(std::span<const ContainerBeschreibung> tabelle) {
    MetaContainerListe vordrucke;
    for (const ContainerBeschreibung& satz : tabelle) {
        MetaContainer& container = *container_.emplace_back(std::make_unique<MetaContainer>(satz));
        // With a repeated path the first container keeps the entry, because try_emplace does not
        // overwrite.
        containerNachPfad_.try_emplace(leseText(container, KEY_PfadName), &container);
        if (pfadOhneLetztenTeil(satz.pfad).empty()) {
            vordrucke.push_back(&container);
            // Only the path can be noted at this point, as the fields do not exist yet;
            // verbindeUsbIndexFelder resolves it. Containers below the top level do not take part
            // in this.
            container.setUsbIndexFeldPfad(satz.usbIndexFeld);
        } else if (MetaContainer* eltern = findeElternContainer(satz.pfad)) {
            eltern->addContainer(container);
        }
        // A single container with index fields, at whatever level, is enough to set the flag for
        // the whole model.
        if (!satz.indexFelder.empty()) hatIndexFelder_ = true;
    }
    entity_.setWert(KEY_ContainerListe, vordrucke);
    entity_.setWert(KEY_IndexFields, hatIndexFelder_);
}

void MetaDatenartVZApp::erzeugeFelder(std::span<const FeldBeschreibung> tabelle, bool inContainern) {
    FelderNachName nachName;
    for (const FeldBeschreibung& satz : tabelle) {
        // The position is the number of fields already present, taken before this one is added, so
        // the first field gets 0.
        MetaFeld& feld = felder_.fuegeHinzu(std::make_unique<MetaFeld>(*this, satz, felder_.getFelder().size()));
        // If a name occurs twice, the last field holds the entry, while felder_ is still given
        // both.
        nachName[std::string(satz.name)] = &feld;
        if (!inContainern) continue;
        // The field must be in its container before initialisiere runs, since that looks for the
        // field among the container's index fields.
        if (MetaContainer* eltern = findeElternContainer(satz.pfad)) eltern->addFeld(feld);
        feld.initialisiere();
    }
    entity_.setWert(KEY_Felder, nachName);
}

void MetaDatenartVZApp::verbindeUsbIndexFelder() {
    for (const auto& container : container_) {
        const std::string& pfad = container->getUsbIndexFeldPfad();
        if (pfad.empty()) continue;
        // The cast to the interface pointer fixes the type under which the value can be read back
        // from the boost::any.
        container->setWert(KEY_USBIndexFeld, static_cast<const IMetaFeld*>(findeFeldNachPfad(pfad)));
        usbIndexFelderNamen_.emplace_back(letzterPfadteil(pfad));
    }
    // Stored after the loop because the entity gets a copy; names added to the member later would
    // not appear under the key.
    entity_.setWert(KEY_UsbIndexFelderNamen, usbIndexFelderNamen_);
}

void MetaDatenartVZApp::erzeugeRegeln(std::span<const RegelBeschreibung> tabelle) {
    for (const RegelBeschreibung& satz : tabelle) {
        const MetaRegel& regel = *regeln_.emplace_back(std::make_unique<MetaRegel>(*this, satz));
        // Of several rules with the same name or path the last one wins, unlike containers, where
        // the first one stays.
        regelNachName_[regel.getName()] = &regel;
        regelNachPfad_[leseText(regel, KEY_PfadName)] = &regel;
        if (MetaContainer* eltern = findeElternContainer(satz.pfad)) eltern->addRegel(regel);
    }
}

// For "A/B/c" this looks up "A/B". The result is null when no such container is registered, so
// callers have to check it.
MetaContainer* MetaDatenartVZApp::findeElternContainer(std::string_view pfad) {
    return findeOderNull(containerNachPfad_, pfadOhneLetztenTeil(pfad));
}

void MetaDatenartVZApp::setXMLWriter(std::unique_ptr<IXMLWriter> writer) {
    // The pointer is read before the move, which empties writer. Updating the entity first also
    // means that the key no longer refers to the old writer when the assignment destroys it.
    entity_.setWert(KEY_XMLWriter, writer.get());
    xmlWriter_ = std::move(writer);
}

void MetaDatenartVZApp::setXMLReader(std::unique_ptr<IXMLReader> reader) {
    // Same order as in setXMLWriter, for the same reasons.
    entity_.setWert(KEY_XMLReader, reader.get());
    xmlReader_ = std::move(reader);
}

// Neither constructor fills these four keys, so they have no value until this is called. A further
// call replaces all four.
void MetaDatenartVZApp::setPflichtInfos(PflichtInfos additivPflichtfeld, PflichtInfos additivPflichtmenge,
                                        PflichtInfos vordruckPflichtfeld, PflichtInfos vordruckPflichtmenge) {
    entity_.setWert(KEY_AdditivPflichtfeld, std::move(additivPflichtfeld));
    entity_.setWert(KEY_AdditivPflichtmenge, std::move(additivPflichtmenge));
    entity_.setWert(KEY_VordruckPflichtfeld, std::move(vordruckPflichtfeld));
    entity_.setWert(KEY_VordruckPflichtmenge, std::move(vordruckPflichtmenge));
}

}  // namespace tabrelrules_30_0
