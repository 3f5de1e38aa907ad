#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ruleruntime/interfaces/IMetaDatenartVZApp.h"
#include "ruleruntime/meta/FeldVerzeichnis.h"
#include "ruleruntime/meta/MetaContainer.h"
#include "ruleruntime/meta/MetaDataValidierungIntern.h"
#include "ruleruntime/meta/MetaEntity.h"
#include "ruleruntime/meta/MetaLokalePflichtInfo.h"
#include "ruleruntime/meta/MetaRegel.h"
#include "ruleruntime/meta/MetaTabellen.h"

namespace tabrelrules_30_0 {

class IDaten;
class IZuordnungsQuelle;

/// A reader and a writer of a data kind's own XML. The runtime only keeps them, under XMLReader and XMLWriter.
class IXMLReader {
public:
    virtual ~IXMLReader() = default;
};

class IXMLWriter {
public:
    virtual ~IXMLWriter() = default;
};

/// The meta model that a form's tables describe. The set-up is the constructor, the setters, and the allowed characters
/// of the view; after that the model is constant, and any number of threads may read it.
///
/// Beyond the keys of its interface, getWertParams answers
///
///     SortedData                             (IDaten*, IErgebnis*, optional ILogger*) with an IDaten* that the
///                                            caller owns. When that is another one, the given one has been deleted.
///     PflichtFelder, PflichtmengenPruefung   as Pflichtfelder.h describes
///     the four keys of the pre-fill mapping  as prefill/Einfuelldaten.h describes
class MetaDatenartVZApp final : public IMetaDatenartVZApp {
public:
    /// Option maps by the path of a field and a second text, joined by ";".
    using Optionen = std::map<std::string, TextNachName, std::less<>>;

    /// A record whose parent is no container of the table is in no container's list, but can be found.
    /// Throws for a year outside the calendar and for a record that its format definition refuses.
    MetaDatenartVZApp(const DatenartBeschreibung& beschreibung, std::span<const FeldBeschreibung> felder,
                      std::span<const RegelBeschreibung> regeln, std::span<const ContainerBeschreibung> container);

    /// The model of a source data kind: fields without containers. It borrows `zielModell` and `quellVerweis`.
    MetaDatenartVZApp(const ZuordnungsDatenartBeschreibung& beschreibung, const IMetaDatenartVZApp& zielModell,
                      const IZuordnungsQuelle* quellVerweis, std::span<const FeldBeschreibung> felder);

    MetaDatenartVZApp(const MetaDatenartVZApp&) = delete;
    MetaDatenartVZApp& operator=(const MetaDatenartVZApp&) = delete;

    void setXMLWriter(std::unique_ptr<IXMLWriter> writer);
    void setXMLReader(std::unique_ptr<IXMLReader> reader);
    void setPflichtInfos(PflichtInfos additivPflichtfeld, PflichtInfos additivPflichtmenge,
                         PflichtInfos vordruckPflichtfeld, PflichtInfos vordruckPflichtmenge);
    void setOptionen(Optionen optionen) { optionenNachSchluessel_ = std::move(optionen); }
    IMetaDataValidierung& getValidierung() { return validierung_; }

    const SchluesselMenge& getSchluessel() const override { return beantworteteSchluessel_; }
    const std::string& getName() const override { return name_; }
    const boost::any& getWert(std::string_view schluessel) const override;
    boost::any getWertParams(std::string_view schluessel, const MetaParameter& parameter) const override;
    const IMetaDataValidierung& getValidierung() const override { return validierung_; }

    /// Empty when there are none.
    TextNachName getOptionen(std::string_view pfad, std::string_view text) const;

    /// Each answers null when nothing matches.
    const MetaFeld* findeFeldNachName(std::string_view name) const { return felder_.nachName(name); }
    const MetaFeld* findeFeldNachPfad(std::string_view pfad) const { return felder_.nachPfad(pfad); }
    const MetaFeld* findeFeldNachNummer(int nummer) const { return felder_.nachNummer(nummer); }
    const MetaFeld* findeFeldEindeutig(std::string_view name) const;
    const MetaContainer* findeContainer(std::string_view pfad) const { return findeOderNull(containerNachPfad_, pfad); }
    const MetaRegel* findeRegelNachPfad(std::string_view pfad) const { return findeOderNull(regelNachPfad_, pfad); }
    const MetaRegel* findeRegelNachName(std::string_view name) const { return findeOderNull(regelNachName_, name); }
    const MetaRegel* findeRegel(std::string_view pfadOderName) const;

    const FeldVerzeichnis& getFeldVerzeichnis() const { return felder_; }
    const std::vector<std::string>& getUsbIndexFelderNamen() const { return usbIndexFelderNamen_; }
    bool hatIndexFelder() const { return hatIndexFelder_; }

private:
    void speichereBeschreibung(const DatenartBeschreibung& beschreibung);
    void erzeugeContainer(std::span<const ContainerBeschreibung> tabelle);
    void erzeugeFelder(std::span<const FeldBeschreibung> tabelle, bool inContainern);
    void verbindeUsbIndexFelder();
    void erzeugeRegeln(std::span<const RegelBeschreibung> tabelle);
    MetaContainer* findeElternContainer(std::string_view pfad);

    boost::any findeNachParameter(std::string_view schluessel, const MetaParameter& parameter) const;
    IDaten* sortiere(const MetaParameter& parameter) const;
    /// Throws unless this is the model of a source data kind.
    const IZuordnungsQuelle& getQuelle(std::string_view schluessel) const;

    std::string name_;
    MetaEntity entity_;
    SchluesselMenge beantworteteSchluessel_;
    MetaDataValidierungIntern validierung_;
    const IZuordnungsQuelle* quellVerweis_ = nullptr;
    bool feldnamenEindeutig_ = false;
    bool hatIndexFelder_ = false;

    FeldVerzeichnis felder_;
    std::vector<std::unique_ptr<MetaContainer>> container_;
    std::vector<std::unique_ptr<const MetaRegel>> regeln_;
    /// The keys of these three point into their entities.
    std::unordered_map<std::string_view, MetaContainer*> containerNachPfad_;
    std::unordered_map<std::string_view, const MetaRegel*> regelNachPfad_;
    std::unordered_map<std::string_view, const MetaRegel*> regelNachName_;

    std::vector<std::string> usbIndexFelderNamen_;
    std::vector<IdentifierImpl> referenzierteQuellfelder_;
    Optionen optionenNachSchluessel_;
    std::unique_ptr<IXMLReader> xmlReader_;
    std::unique_ptr<IXMLWriter> xmlWriter_;
};

}  // namespace tabrelrules_30_0
