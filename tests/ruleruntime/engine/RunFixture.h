#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "ruleruntime/engine/CheckCommand.h"
#include "support/RecordingErgebnis.h"
#include "support/RecordingLogger.h"
#include "support/SampleForm.h"
#include "support/Thrown.h"

namespace tabrelrules_30_0 {

using Texts = std::vector<std::string>;

/// Runs the sample form's validation and keeps what the last run reported.
class RunFixture : public testing::Test {
protected:
    RunFixture() { logger.enabled.clear(); }

    /// A full run, or a partial one when fields are named.
    void run(const IDaten& data, const Texts& fields = {}) {
        result = {};
        logger.lines.clear();
        std::vector<IdentifierImpl> identifiers;
        for (const std::string& field : fields) identifiers.push_back(sampleField(field));
        IdentifierMenge toCheck;
        for (const IdentifierImpl& identifier : identifiers) toCheck.insert(&identifier);

        CheckCommand command(rules, mode, form->getValidierung(), &logger);
        fields.empty() ? command.checkAll(data, conditions, result) : command.check(data, toCheck, conditions, result);
    }

    /// The same with `rule` in place of the form's rules.
    void inRule(const IDaten& data, const Texts& fields, const std::function<void(MainValidatorController&)>& rule) {
        bool ran = false;
        rules.instead = [&](MainValidatorController& controller) {
            ran = true;
            rule(controller);
        };
        run(data, fields);
        rules.instead = nullptr;
        EXPECT_TRUE(ran);
    }

    void inRule(const IDaten& data, const std::function<void(MainValidatorController&)>& rule) {
        inRule(data, {}, rule);
    }

    /// Each as "code field".
    static Texts listed(const std::vector<RecordingErgebnis::Finding>& findings) {
        Texts texts;
        for (const auto& finding : findings) texts.push_back(finding.fehlercode + ' ' + describe(finding.identifier));
        return texts;
    }

    const IMetaDatenartVZApp* form = &sampleForm();
    ValidierungsModus mode;
    ApplikationsBedingungen conditions;
    SampleRules rules;
    RecordingLogger logger;
    RecordingErgebnis result;
};

/// The index vector of a rule on the first Usb number.
inline const Indizes first{1, 1, 1};

/// The number followed by "+" when it may grow, "-" when it may shrink, and "!" when it is not relevant.
inline std::string shown(const QELRationalNumber& number) {
    return number.getRationalNumber().toBruchString() + (number.getKannGroesserWerden() ? "+" : "") +
           (number.getKannKleinerWerden() ? "-" : "") + (number.istNichtPruefungsrelevant() ? "!" : "");
}

inline constexpr Antwort yes = Antwort::erfuellt;
inline constexpr Antwort forNow = Antwort::vorlaeufigErfuellt;
inline constexpr Antwort no = Antwort::nichtErfuellt;

}  // namespace tabrelrules_30_0
