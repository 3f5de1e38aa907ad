#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ruleruntime/formats/IFormatDefinition.h"
#include "ruleruntime/interfaces/IMetaDataValidierung.h"
#include "ruleruntime/interfaces/IMetaFeld.h"
#include "ruleruntime/meta/MetaEntity.h"
#include "ruleruntime/meta/MetaTabellen.h"

namespace tabrelrules_30_0 {

class MetaContainer;
class MetaDatenartVZApp;

/// A field with its format definition. It computes every answer while its model is built, and is constant afterwards.
class MetaFeld final : public IMetaFeld {
public:
    /// Throws boost::bad_lexical_cast for a position of a KZ or SB list that is no number.
    /// \param position the field's place among those of the model
    MetaFeld(const MetaDatenartVZApp& modell, const FeldBeschreibung& satz, std::size_t position);
    MetaFeld(const MetaFeld&) = delete;
    MetaFeld& operator=(const MetaFeld&) = delete;

    /// Works out what depends on the field's containers, once it has been added to its own.
    void initialisiere();

    const SchluesselMenge& getSchluessel() const override { return entity_.getSchluessel(); }
    const std::string& getName() const override;
    const boost::any& getWert(std::string_view schluessel) const override;
    const std::string& getKZ(unsigned blatt, unsigned zeile) const override;
    boost::any getWertParams(std::string_view schluessel, const MetaParameter& parameter) const override;
    const std::string& getSB(unsigned blatt, unsigned zeile) const override;
    std::string konvertiere(std::string_view wert, const DarstellungsInformation* info, bool zurDarstellung,
                            const IDefdatenSteuernummer* stammdaten) const override;

    const FeldInfo& getInfo() const { return info_; }
    const IFormatDefinition& getFormatDefinition() const { return *formatDefinition_; }
    /// The field's sheet; null when the model has none of that path.
    const MetaContainer* getObersterContainer() const;

    /// The sheet numbers of the record's VordruckPflichtfeld list.
    const std::vector<int>& getVordruckPflichtBlaetter() const { return vordruckPflichtBlaetter_; }
    /// Whether the record has the mandatory flag or a Pflichtfeld list.
    bool istGlobalesPflichtfeld() const { return globalesPflichtfeld_; }

private:
    void speichereFormatParameter();
    const std::string& getFeldtypName() const;
    const std::string& textAnPosition(std::string_view schluessel, unsigned blatt, unsigned zeile) const;
    int laengeUnterDarstellung(const DarstellungsInformation& info, std::string_view schluessel) const;
    int getJahr() const;
    Darstellungsoptionen bildeOptionen(const DarstellungsInformation& info) const;

    /// The message of the formal check; nothing for a value that passes.
    std::optional<std::string> pruefeWert(std::string_view wert, const IIdentifier& identifier,
                                          const Darstellungsoptionen& optionen,
                                          const IDefdatenSteuernummer* stammdaten) const;
    boost::any validiere(const MetaParameter& parameter) const;
    std::string transformiere(const MetaParameter& parameter) const;
    bool istGueltigFuerZiel(const std::string& wert, const IMetaFeld& zielFeld) const;

    const MetaDatenartVZApp& modell_;
    std::unique_ptr<const IFormatDefinition> formatDefinition_;
    MetaEntity entity_;
    FeldInfo info_;
    std::vector<int> vordruckPflichtBlaetter_;
    bool globalesPflichtfeld_;
};

/// Whether the field's key Validierung lets the value pass. `stammdaten` may be null.
bool akzeptiertWert(const IMetaFeld& feld, const std::string& wert, const IDefdatenSteuernummer* stammdaten);

}  // namespace tabrelrules_30_0
