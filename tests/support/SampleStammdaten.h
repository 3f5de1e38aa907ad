#pragma once

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ruleruntime/interfaces/IDefdatenSteuernummer.h"

namespace tabrelrules_30_0 {

/// Made-up tax-number master data with a state for each check-digit method. Each state has one office, its 01.
///
///     7101012345677  101/123/45677@71   11er-Verfahren
///     7201012345673  201/1234/5673@72   11er-Verfahren-NRW
///     7301012345679  01/123/4567-9@73   modifiziertes 11er-Verfahren
///     7401012345678  001 12345678@74    2er-Verfahren
///     9116012345688                     a Bundessteuernummer
class SampleStammdaten final : public IDefdatenSteuernummer {
public:
    struct State final : IFormatierung, IPruefziffernverfahrenDefinition {
        std::string method = "11er-Verfahren";
        std::vector<int> factors = {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2};
        std::vector<int> summands;
        std::string prefix;
        int officeDigits = 3;
        int districtDigits = 3;
        std::array<std::string, 3> separators = {"/", "/", ""};
        Bereiche refused;

        int getStellenBezirk() const override { return districtDigits; }
        int getStellenFinanzamt() const override { return officeDigits; }
        int getZahl3() const override { return 0; }
        int getStellenUnterscheidung() const override { return 7 - districtDigits; }
        const std::string& getPraefix() const override { return prefix; }
        const std::string& getTrenner1() const override { return separators[0]; }
        const std::string& getTrenner2() const override { return separators[1]; }
        const std::string& getTrenner3() const override { return separators[2]; }
        const std::string& getName() const override { return method; }
        const std::vector<int>& getFaktoren() const override { return factors; }
        const std::vector<int>& getSummanden() const override { return summands; }
    };

    std::map<int, State> states;
    /// State, office and district of the last question for a check-digit method.
    mutable std::array<int, 3> lastQuestion{};

    SampleStammdaten() {
        states[71].refused = {{"71010999[0-9]{5}", ""}};

        states[72].method = "11er-Verfahren-NRW";
        states[72].factors = {0, 3, 2, 1, 0, 7, 6, 5, 4, 3, 2, 1};
        states[72].districtDigits = 4;

        states[73].method = "modifiziertes 11er-Verfahren";
        states[73].factors = {0, 0, 1, 2, 0, 1, 2, 1, 2, 1, 2, 2};
        states[73].officeDigits = 2;
        states[73].separators = {"/", "/", "-"};

        states[74].method = "2er-Verfahren";
        states[74].factors = {0, 0, 512, 256, 0, 128, 64, 32, 16, 8, 4, 2};
        states[74].summands = {0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1};
        states[74].prefix = "0";
        states[74].officeDigits = 2;
        states[74].separators = {" ", "", ""};

        states.try_emplace(91);
    }

    const IFormatierung& getFormatierung(int land) const override { return state(land); }
    bool istGueltigeBundesfinanzamtsnummer(int finanzamt) const override {
        return finanzamt % 100 == 1 && states.contains(finanzamt / 100);
    }
    const IPruefziffernverfahrenDefinition& getPruefziffernverfahren(int land, int finanzamt,
                                                                     int bezirk) const override {
        lastQuestion = {land, finanzamt, bezirk};
        return state(land);
    }
    const IFinanzamtAdresse& getFinanzamtAdresse(int /*finanzamt*/) const override {
        throw std::logic_error("the runtime asks for no address");
    }
    std::string getLandKennung(int /*land*/) const override {
        throw std::logic_error("the runtime asks for no recipient");
    }
    const Bereiche& getBereiche(int land) const override { return state(land).refused; }
    bool istGueltigesLaenderkuerzel(std::string_view kuerzel) const override { return kuerzel == "DE"; }

private:
    const State& state(int land) const {
        if (!states.contains(land)) throw std::runtime_error("unknown state");
        return states.at(land);
    }
};

}  // namespace tabrelrules_30_0
