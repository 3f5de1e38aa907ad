#pragma once

#include <array>
#include <string>
#include <string_view>

#include "zorvapi/Stammdaten.h"

namespace zorv::qel2 {

/// The record of one tax office, for IHostStammdaten::getFinanzamtsdaten to fill.
class Finanzamtsdaten final : public IFinanzamtsdaten {
public:
    Finanzamtsdaten() = default;
    explicit Finanzamtsdaten(int finanzamtsnummer)
        : finanzamtsnummer_(std::to_string(finanzamtsnummer)), kennzeichen1_(false) {}

    const std::string& getFinanzamtsnummer() const override { return finanzamtsnummer_; }
    void setFinanzamtsnummer(std::string_view text) override { finanzamtsnummer_ = text; }
    bool getKennzeichen1() const override { return kennzeichen1_; }
    void setKennzeichen1(bool kennzeichen) override { kennzeichen1_ = kennzeichen; }
    bool getKennzeichen2() const override { return kennzeichen2_; }
    void setKennzeichen2(bool kennzeichen) override { kennzeichen2_ = kennzeichen; }
    const std::string& getName1() const override { return name1_; }
    void setName1(std::string_view text) override { name1_ = text; }
    const std::string& getName2() const override { return name2_; }
    void setName2(std::string_view text) override { name2_ = text; }
    const std::string& getAdresse1() const override { return adresse1_; }
    void setAdresse1(std::string_view text) override { adresse1_ = text; }
    const std::string& getAdresse2() const override { return adresse2_; }
    void setAdresse2(std::string_view text) override { adresse2_ = text; }
    const std::string& getAdresse3() const override { return adresse3_; }
    void setAdresse3(std::string_view text) override { adresse3_ = text; }

    const std::string& getAngabe01() const override { return angaben_[0]; }
    void setAngabe01(std::string_view text) override { angaben_[0] = text; }
    const std::string& getAngabe02() const override { return angaben_[1]; }
    void setAngabe02(std::string_view text) override { angaben_[1] = text; }
    const std::string& getAngabe03() const override { return angaben_[2]; }
    void setAngabe03(std::string_view text) override { angaben_[2] = text; }
    const std::string& getAngabe04() const override { return angaben_[3]; }
    void setAngabe04(std::string_view text) override { angaben_[3] = text; }
    const std::string& getAngabe05() const override { return angaben_[4]; }
    void setAngabe05(std::string_view text) override { angaben_[4] = text; }
    const std::string& getAngabe06() const override { return angaben_[5]; }
    void setAngabe06(std::string_view text) override { angaben_[5] = text; }
    const std::string& getAngabe07() const override { return angaben_[6]; }
    void setAngabe07(std::string_view text) override { angaben_[6] = text; }
    const std::string& getAngabe08() const override { return angaben_[7]; }
    void setAngabe08(std::string_view text) override { angaben_[7] = text; }
    const std::string& getAngabe09() const override { return angaben_[8]; }
    void setAngabe09(std::string_view text) override { angaben_[8] = text; }
    const std::string& getAngabe10() const override { return angaben_[9]; }
    void setAngabe10(std::string_view text) override { angaben_[9] = text; }
    const std::string& getAngabe11() const override { return angaben_[10]; }
    void setAngabe11(std::string_view text) override { angaben_[10] = text; }
    const std::string& getAngabe12() const override { return angaben_[11]; }
    void setAngabe12(std::string_view text) override { angaben_[11] = text; }
    const std::string& getAngabe13() const override { return angaben_[12]; }
    void setAngabe13(std::string_view text) override { angaben_[12] = text; }
    const std::string& getAngabe14() const override { return angaben_[13]; }
    void setAngabe14(std::string_view text) override { angaben_[13] = text; }
    const std::string& getAngabe15() const override { return angaben_[14]; }
    void setAngabe15(std::string_view text) override { angaben_[14] = text; }
    const std::string& getAngabe16() const override { return angaben_[15]; }
    void setAngabe16(std::string_view text) override { angaben_[15] = text; }
    const std::string& getAngabe17() const override { return angaben_[16]; }
    void setAngabe17(std::string_view text) override { angaben_[16] = text; }
    const std::string& getAngabe18() const override { return angaben_[17]; }
    void setAngabe18(std::string_view text) override { angaben_[17] = text; }
    const std::string& getAngabe19() const override { return angaben_[18]; }
    void setAngabe19(std::string_view text) override { angaben_[18] = text; }
    const std::string& getAngabe20() const override { return angaben_[19]; }
    void setAngabe20(std::string_view text) override { angaben_[19] = text; }
    const std::string& getAngabe21() const override { return angaben_[20]; }
    void setAngabe21(std::string_view text) override { angaben_[20] = text; }
    const std::string& getAngabe22() const override { return angaben_[21]; }
    void setAngabe22(std::string_view text) override { angaben_[21] = text; }
    const std::string& getAngabe23() const override { return angaben_[22]; }
    void setAngabe23(std::string_view text) override { angaben_[22] = text; }
    const std::string& getAngabe24() const override { return angaben_[23]; }
    void setAngabe24(std::string_view text) override { angaben_[23] = text; }
    const std::string& getAngabe25() const override { return angaben_[24]; }
    void setAngabe25(std::string_view text) override { angaben_[24] = text; }

private:
    std::string finanzamtsnummer_;
    bool kennzeichen1_ = true;
    bool kennzeichen2_ = false;
    std::string name1_;
    std::string name2_;
    std::string adresse1_;
    std::string adresse2_;
    std::string adresse3_;
    std::array<std::string, 25> angaben_;
};

}  // namespace zorv::qel2
