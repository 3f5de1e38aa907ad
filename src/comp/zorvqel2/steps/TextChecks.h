#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "comp/zorvqel2/steps/ProcessingSteps.h"

/// Checks of one text of a declaration. A failure is a log line that names the text, an error entry and
/// plausibilityErrors.
namespace zorv::qel2 {

using ErklGetter = const std::string& (QELErklDaten::*)() const;

/// The text is more than white space.
class CheckNotEmpty final : public IErklProcessingStep {
public:
    CheckNotEmpty(std::string_view name, ErklGetter getter, Meldungsnummer meldung);

    ReturnCode process(IProcessingParameters& parameter, QELErklDaten& daten, const ProcessingContext& context,
                       ProcessingResult& result) override;

private:
    std::string name_;
    ErklGetter getter_;
    Meldungsnummer meldung_;
};

/// The trimmed text is one of a list.
class CheckErklContent final : public IErklProcessingStep {
public:
    /// \param allowed the values, separated by any of ",:;"
    CheckErklContent(std::string_view name, ErklGetter getter, std::string_view allowed, Meldungsnummer meldung);

    ReturnCode process(IProcessingParameters& parameter, QELErklDaten& daten, const ProcessingContext& context,
                       ProcessingResult& result) override;

private:
    std::string name_;
    ErklGetter getter_;
    std::vector<std::string> allowed_;
    Meldungsnummer meldung_;
};

enum class Relation { kleiner, kleinerGleich, gleich, groesserGleich, groesser, ungleich };

/// The length of the untrimmed text stands in a relation to a limit.
class CheckSize final : public IErklProcessingStep {
public:
    CheckSize(std::string_view name, ErklGetter getter, Relation relation, int limit, Meldungsnummer meldung);

    /// Throws std::runtime_error when the relation is no enumerator.
    ReturnCode process(IProcessingParameters& parameter, QELErklDaten& daten, const ProcessingContext& context,
                       ProcessingResult& result) override;

private:
    std::string name_;
    ErklGetter getter_;
    Relation relation_;
    int limit_;
    Meldungsnummer meldung_;
};

/// The text has no control characters.
class CheckSteuerungszeichen final : public IErklProcessingStep {
public:
    CheckSteuerungszeichen(std::string_view name, ErklGetter getter, bool allowLineBreaks = false);

    ReturnCode process(IProcessingParameters& parameter, QELErklDaten& daten, const ProcessingContext& context,
                       ProcessingResult& result) override;

private:
    std::string name_;
    ErklGetter getter_;
    bool allowLineBreaks_;
};

}  // namespace zorv::qel2
