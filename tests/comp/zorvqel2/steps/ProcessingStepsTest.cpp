/*
 * Tests how steps are chained: composites run their children in order, LoopNutzdaten runs them
 * once per block, and an adapter lets a step for declarations work inside that loop. A Scripted
 * step takes the place of real work and answers with codes from a list, so a test can see both the
 * combined code and how many steps ran. The same rules are expected of the composite and of the
 * loop: go on after hints and plausibility errors, stop at any more serious code.
 */
#include "comp/zorvqel2/steps/StepTest.h"

namespace zorv::qel2 {
namespace {

using enum ReturnCode;
using Steps = StepTest;

/// Answers its codes in turn, and counts its runs.
struct Scripted final : IErklProcessingStep {
    explicit Scripted(std::vector<ReturnCode> answers) : codes(std::move(answers)) {}

    ReturnCode process(IProcessingParameters&, QELErklDaten&, const ProcessingContext&, ProcessingResult&) override {
        // at throws once the list is used up, so a run more than planned cannot pass unnoticed.
        return codes.at(runs++);
    }

    std::vector<ReturnCode> codes;
    std::size_t runs = 0;
};

LoopNutzdaten loopOver(const std::shared_ptr<IErklProcessingStep>& step) {
    const auto steps = std::make_shared<NutzdatenProcessingSteps>();
    steps->add(std::make_shared<ErklProcessingStepAdapter>(step));
    return LoopNutzdaten(steps);
}

TEST_F(Steps, CombineTheirCodesAndStopAtOneThatIsNotContinuable) {
    // The more serious code wins whatever the order, so plausibilityErrors stays when hintsOnly
    // and ok follow. duplicateTicket ends the run, and the internalError behind it is not reached:
    // 2 runs of 3. The unnamed code 17 stops the chain too.
    const struct {
        std::vector<ReturnCode> codes;
        ReturnCode combined;
        std::size_t runs;
    } cases[] = {
        {{}, ok, 0},
        {{hintsOnly, ok}, hintsOnly, 2},
        {{ok, hintsOnly, plausibilityErrors}, plausibilityErrors, 3},
        {{plausibilityErrors, hintsOnly, ok}, plausibilityErrors, 3},
        {{plausibilityErrors, duplicateTicket, internalError}, duplicateTicket, 2},
        {{ReturnCode{17}, ok}, ReturnCode{17}, 1},
    };
    for (const auto& [codes, combined, runs] : cases) {
        SCOPED_TRACE(::testing::PrintToString(codes));
        const auto child = std::make_shared<Scripted>(codes);
        ErklProcessingSteps composite("");
        // The same child is added several times. It counts across all its places and thereby works
        // through the codes one by one.
        for (std::size_t i = 0; i < codes.size(); ++i) composite.add(child);
        EXPECT_EQ(run(composite), combined);
        // Reads the counter and resets it, because the loop below uses the same child again from
        // the first code.
        EXPECT_EQ(std::exchange(child->runs, 0), runs);

        // One block per code, so the loop calls the child as often as the composite did.
        setBlocks(Lines(codes.size()));
        EXPECT_EQ(run(loopOver(child)), combined);
        EXPECT_EQ(child->runs, runs);
    }
    // Of two codes that both stop the chain, the first is kept.
    EXPECT_EQ(combineResult(duplicateTicket, internalError), duplicateTicket);
}

TEST_F(Steps, LogNamedCompositesAndReportProgressAlsoAfterAStop) {
    host.logLevel = LogLevel::debug;
    setBlocks({"a", "b", "c"});
    ProcessingSteps steps("Alles");
    steps.add(std::make_shared<LoopNutzdaten>(loopOver(std::make_shared<Scripted>(std::vector{ok, internalError}))));
    EXPECT_EQ(run(steps), internalError);
    EXPECT_EQ(host.log, (Lines{"1 Beginne Verarbeitung von Alles", "1 Beende Verarbeitung von Alles"}));
    // The second block fails and the third is not processed. The last report nevertheless goes
    // from 1 to 3 of 3, so that the progress ends complete.
    EXPECT_EQ(host.progress, (decltype(host.progress){{30, 0, 3}, {30, 1, 3}, {30, 3, 3}}));
}

TEST_F(Steps, RefuseDataOfAnotherType) {
    LoopNutzdaten loop = loopOver(std::make_shared<ErklProcessingSteps>(""));
    EXPECT_EQ(run(loop), inconsistentState);
    // A block of the base type is in the list now, but the step needs a declaration. This brings a
    // different message than the wrong list before.
    setBlocks({}).addNutzdatenblock(std::make_shared<QELDaten>(""));
    EXPECT_EQ(run(loop), inconsistentState);
    EXPECT_EQ(host.log,
              (Lines{"4 Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor",
                     "4 Inkonsistenter Zustand: Es liegen keine Erklaerungssteuerdaten zur Validierung vor"}));
}

TEST_F(Steps, AreCountedThroughLoopAndAdapterButCompositesAreNot) {
    const auto composite = std::make_shared<ErklProcessingSteps>("");
    for (int i = 0; i < 2; ++i) composite->add(std::make_shared<Scripted>(std::vector{ok}));
    const LoopNutzdaten loop = loopOver(composite);
    // Steps are found by their type name at any depth. The unnamed composite passes the question
    // on to its two children but does not count itself, while loop and adapter count themselves
    // and pass it on.
    EXPECT_EQ(loop.countSteps(typeid(Scripted).name()), 2);
    EXPECT_EQ(loop.countSteps(typeid(ErklProcessingStepAdapter).name()), 1);
    EXPECT_EQ(loop.countSteps(typeid(LoopNutzdaten).name()), 1);
    EXPECT_EQ(loop.countSteps(typeid(ErklProcessingSteps).name()), 0);
}

}  // namespace
}  // namespace zorv::qel2
