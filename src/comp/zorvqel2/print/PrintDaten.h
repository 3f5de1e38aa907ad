#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "zorvapi/Nutzdaten.h"

namespace tabrelrules_30_0 {
class IKTValidator;
class IMetaFeld;
}  // namespace tabrelrules_30_0

namespace zorv::qel2 {

class QELDaten;
class QELIdentifier;

/// The data block of one request as the print engine reads it.
/// Borrows the block and the host's objects: valid only while the engine prints that block.
/// A field that the meta model does not know costs a warning; a property of another type is a boost::bad_any_cast.
class PrintDaten final : public IPrintDaten {
public:
    PrintDaten(const QELDaten& block, int blockIndex, int blockAnzahl, const tabrelrules_30_0::IKTValidator& validator,
               const IProcessingParameters& druckauftrag, const IHostStammdaten& stammdaten,
               std::string_view ausgabedateiname);

    std::string getWert(const IPrintIdentifier& identifier) const override;
    std::unique_ptr<IPrintDatenIterator> createIterator() const override;
    std::string getPfad(const IPrintIdentifier& identifier) const override;
    std::string getKennzahl(const IPrintIdentifier& identifier) const override;
    std::string getFeldtyp(const IPrintIdentifier& identifier) const override;
    std::string getSachbereich(const IPrintIdentifier& identifier) const override;
    /// The value itself when it has no display text; empty for a field that is no enumeration.
    std::string getOberflaechenwert(std::string_view feldname, std::string_view wert) const override;
    std::string getSonderdruck(const IPrintIdentifier& identifier) const override;
    std::string getFormat(const IPrintIdentifier& identifier) const override;
    int getNachkommastellen(const IPrintIdentifier& identifier) const override;
    bool getErsteSeiteFeld(const IPrintIdentifier& identifier) const override;
    bool istSammeldruck(const IPrintIdentifier*) const override { return false; }
    bool sindFeldnamenEindeutig() const override;
    const IProcessingParameters& getDruckauftrag() const override { return druckauftrag_; }
    const IHostStammdaten& getStammdaten() const override { return stammdaten_; }
    const INutzdatenblock* getNutzdatenblock() const override;
    bool findeWert(std::string_view pfad, std::shared_ptr<IPrintDatenIterator>& iterator) const override;
    bool hatWert(std::string_view pfad) const override;
    bool konvertiereFeldname(std::string_view feldnummer, std::string& pfad) const override;
    int getBlockIndex() const override { return blockIndex_; }
    int getBlockAnzahl() const override { return blockAnzahl_; }
    std::string getAusgabedateiname() const override { return ausgabedateiname_; }
    void setKennzahlenAusblenden(bool ausblenden) override { kennzahlenAusblenden_ = ausblenden; }

    /// The path under which the meta model knows the field.
    static const std::string& getIdentifierPfad(const IPrintIdentifier& identifier) { return identifier.getPfad(); }

private:
    const tabrelrules_30_0::IMetaFeld* metaFeld(std::string_view pfad) const;
    QELIdentifier ersterSchluessel(std::string_view pfad) const;

    const QELDaten& block_;
    int blockIndex_;
    int blockAnzahl_;
    const tabrelrules_30_0::IKTValidator& validator_;
    const IProcessingParameters& druckauftrag_;
    const IHostStammdaten& stammdaten_;
    std::string ausgabedateiname_;
    bool kennzahlenAusblenden_ = false;
};

}  // namespace zorv::qel2
