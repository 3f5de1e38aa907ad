/*
 * Adapts the host's master data to the interfaces through which the rule runtime asks about tax
 * numbers. DefdatenSteuernummerImpl holds one value per kind of referenced answer, fills it from
 * the host on a call and returns a reference to it. The three small classes are such values: they
 * own their texts and numbers, so they no longer depend on the host's record once constructed. A
 * caller that needs two answers of one kind at once must copy the first.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ruleruntime/interfaces/IDefdatenSteuernummer.h"
#include "zorvapi/Stammdaten.h"

namespace zorv::qel2 {

/// A copy of the host's record.
class FormatierungImpl final : public tabrelrules_30_0::IFormatierung {
public:
    // Needed because DefdatenSteuernummerImpl holds this type as a member before the first
    // question; until then it has zeros and empty texts.
    FormatierungImpl() = default;
    explicit FormatierungImpl(const IHostFormatierung& formatierung);

    int getStellenBezirk() const override { return stellenBezirk_; }
    int getStellenFinanzamt() const override { return stellenFinanzamt_; }
    int getZahl3() const override { return zahl3_; }
    int getStellenUnterscheidung() const override { return stellenUnterscheidung_; }
    // The references from the text getters lead into this object and show the new text once it is
    // assigned again.
    const std::string& getPraefix() const override { return praefix_; }
    const std::string& getTrenner1() const override { return trenner1_; }
    const std::string& getTrenner2() const override { return trenner2_; }
    const std::string& getTrenner3() const override { return trenner3_; }

private:
    int stellenBezirk_ = 0;
    int stellenFinanzamt_ = 0;
    int zahl3_ = 0;
    int stellenUnterscheidung_ = 0;
    std::string praefix_;
    std::string trenner1_;
    std::string trenner2_;
    std::string trenner3_;
};

/// A copy of the host's record.
class PruefziffernverfahrenDefinitionImpl final : public tabrelrules_30_0::IPruefziffernverfahrenDefinition {
public:
    PruefziffernverfahrenDefinitionImpl() = default;
    explicit PruefziffernverfahrenDefinitionImpl(const IHostPruefziffernverfahren& verfahren);

    const std::string& getName() const override { return name_; }
    const std::vector<int>& getFaktoren() const override { return faktoren_; }
    const std::vector<int>& getSummanden() const override { return summanden_; }

private:
    std::string name_;
    std::vector<int> faktoren_;
    std::vector<int> summanden_;
};

/// A copy of four texts of a tax office's record.
class FinanzamtAdresseImpl final : public tabrelrules_30_0::IFinanzamtAdresse {
public:
    FinanzamtAdresseImpl() = default;
    explicit FinanzamtAdresseImpl(const IFinanzamtsdaten& finanzamt);

    const std::string& getAdresse1() const override { return adresse1_; }
    const std::string& getAdresse2() const override { return adresse2_; }
    const std::string& getAdresse3() const override { return adresse3_; }
    const std::string& getName() const override { return name_; }

private:
    std::string adresse1_;
    std::string adresse2_;
    std::string adresse3_;
    std::string name_;
};

/// The host's master data as the rule runtime reads them. Borrows them for one validation run.
class DefdatenSteuernummerImpl final : public tabrelrules_30_0::IDefdatenSteuernummer {
public:
    explicit DefdatenSteuernummerImpl(const IHostStammdaten& stammdaten) : stammdaten_(stammdaten) {}

    const FormatierungImpl& getFormatierung(int land) const override;
    bool istGueltigeBundesfinanzamtsnummer(int finanzamt) const override;
    const PruefziffernverfahrenDefinitionImpl& getPruefziffernverfahren(int land, int finanzamt,
                                                                        int bezirk) const override;
    /// Four empty texts for an office that the host does not know.
    const FinanzamtAdresseImpl& getFinanzamtAdresse(int finanzamt) const override;
    // Returned by value, so unlike the answers given by reference it survives later calls.
    std::string getLandKennung(int land) const override;
    const Bereiche& getBereiche(int land) const override;
    bool istGueltigesLaenderkuerzel(std::string_view kuerzel) const override;

private:
    // A reference member, so the object cannot be assigned to, and the master data must outlive
    // it.
    const IHostStammdaten& stammdaten_;
    // The latest answer of each operation.
    mutable Bereiche bereiche_;
    // Mutable because the const operations of the interface store their answers here. Const calls
    // therefore change the object, and threads sharing it would need a lock.
    mutable FormatierungImpl formatierung_;
    mutable FinanzamtAdresseImpl adresse_;
    mutable PruefziffernverfahrenDefinitionImpl verfahren_;
};

}  // namespace zorv::qel2
