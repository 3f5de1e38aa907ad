// A text as a field reference, as a list or groups of them, as a field pattern and as a message with placeholders.
// A malformed text may throw a standard exception; nothing else may go wrong.

#include <exception>
#include <functional>

#include "fuzz/Fuzzer.h"
#include "ruleruntime/engine/IndexMuster.h"
#include "ruleruntime/engine/RunFixture.h"

namespace tabrelrules_30_0 {
namespace {

/// Some operations walk the whole of a range, however few values there are.
bool isSmall(const ReferenzListe& references) {
    // The limit applies to each reference by itself, and an empty list counts as small. A range of
    // 10 by 200 positions gives 2000 and is left out, one of 10 by 100 gives exactly 1000 and
    // still runs.
    return std::ranges::all_of(references, [](const Referenz& reference) {
        const IndexBereich range = reference.bereich(first);
        // A double, since the product of several wide extents could overflow an integer. The
        // leading 1.0 in the loop makes the subtraction of the bounds a floating-point one too.
        double size = 1;
        for (std::size_t i = 0; i < range.anzahlPositionen(); ++i) {
            // A range whose upper bound lies below its lower one counts as one position, so it
            // cannot turn the product to zero or below and hide another wide extent.
            size *= std::max(1.0, 1.0 + range.getObergrenze()[i] - range.getUntergrenze()[i]);
        }
        return size <= 1000;
    });
}

// Each operation gets its own attempt, so that one refusal does not keep the later ones from
// running. Anything thrown that is no std::exception passes through and ends the program.
void attempt(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const std::exception&) {
    }
}

void evaluate(MainValidatorController& api, const ReferenzListe& references) {
    if (!isSmall(references)) return;
    using Api = RuntimeController;
    // A loop over a braced list needs one type for all its elements, so the functions are grouped
    // by signature into this loop and the next.
    for (const auto predicate :
         {&Api::alleFelderGefuellt, &Api::einFeldGefuellt, &Api::keinFeldGefuellt, &Api::teilweiseGefuellt,
          &Api::einFeldLeer, &Api::nichtGenauEinFeldGefuellt, &Api::doppelterWert, &Api::zeilenLueckenlos,
          &Api::zeilenNichtAufsteigend, &Api::datumBereicheUeberschneidenSich}) {
        attempt([&] { (api.*predicate)(first, references); });
    }
    for (const auto number : {&Api::summe, &Api::maxWert, &Api::summeDerProdukte, &Api::anzahlGefuellterFelder,
                              &Api::hoechsterGefuellterIndex}) {
        attempt([&] { (api.*number)(first, references); });
    }
    attempt([&] { api.getString(first, references.front()); });
    attempt([&] { api.getZahl(first, references.front()); });
    attempt([&] { api.getDatum(first, references.front()); });
}

void use(MainValidatorController& api, std::string_view text) {
    // The text becomes a ReferenzListe inside the lambda, so an exception from that conversion is
    // caught as well.
    attempt([&] { evaluate(api, text); });
    attempt([&] {
        const ReferenzGruppen groups(text);
        // One wide list is enough to leave out the whole call.
        if (std::all_of(groups.begin(), groups.end(), isSmall)) api.anzahlGefuellterZeilen(first, groups);
    });
    attempt([&] { IndexMuster::ausText(text).zuIdentifier({1, 2}, 3); });
    attempt([&] {
        api.setRegel("Regel", Regelart::fehler, true);
        api.meldeErgebnis("Posten", first, "1", text);
    });
}

// Created directly by fuzz and not by gtest. TestBody is pure virtual in testing::Test, so it
// needs an empty body here.
class Run final : public RunFixture {
public:
    void TestBody() override {}

    /// In a full run and in a partial one.
    void with(std::string_view text) {
        // Built once for the whole process, as the fuzzer calls in very many times. Posten has
        // equal values at 1 and 3 and none at 2, and one Gewinn is no number.
        static const SampleDaten data = {
            {"Name@-2@1@1", "Muster"},
            {"Tag@-2@1@1", "01.07.2017"},
            {"Gewinn@7@1@1", "100"},
            {"Gewinn@9@2@1", "falsch"},
            {"Posten@7@1@1", "5"},
            {"Posten@7@1@3", "5"},
            {"Notiz@7@1@2", "G"},
            {"Titel@-2@1@1@1", "A"},
            {"Art@-2@1@2@1", "G"},
            {"Stand@-2@1@2@4", "12"},
            {"Zeitraum@7@1@1", "01.01.2017-31.03.2017"},
        };
        for (const Texts& fields : {Texts(), Texts{"Posten@7@1@1", "Gewinn@7@1@1"}}) {
            inRule(data, fields, [text](MainValidatorController& api) { use(api, text); });
        }
    }
};

}  // namespace
}  // namespace tabrelrules_30_0

// A new Run for each input, so that only the constant data is shared between inputs.
void fuzz(std::string_view input) {
    tabrelrules_30_0::Run().with(input);
}
