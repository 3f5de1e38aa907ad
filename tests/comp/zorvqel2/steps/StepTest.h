/*
 * Supplies the common fixture for tests of processing steps: a fake host with its catalogues, a
 * request, the context made from them and a result. A test fills the request with setBlocks, run
 * then calls the form of process that the step offers, and the errors it left in result can be
 * read with fehlerIds.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "comp/zorvqel2/steps/ProcessingSteps.h"
#include "lib/Request.h"
#include "support/FakeHost.h"
#include "support/FakeHostData.h"

namespace zorv::qel2 {

using test::Lines;

/// All that a step is given.
class StepTest : public ::testing::Test {
protected:
    /// Gives the request one declaration for each ticket, and answers the list.
    QELNutzdatenListe& setBlocks(const Lines& tickets) {
        auto liste = std::make_unique<QELNutzdatenListe>();
        for (const std::string& ticket : tickets) {
            const auto block = std::make_shared<QELErklDaten>();
            block->setNutzdatenTicket(ticket);
            liste->addNutzdatenblock(block);
        }
        request.nutzdaten = std::move(liste);
        // The reference is valid until nutzdaten is replaced or reset, for example by the next
        // setBlocks.
        return static_cast<QELNutzdatenListe&>(*request.nutzdaten);
    }

    /// Runs a step over the request, or over `daten`, with a fresh result.
    template <typename Step>
    ReturnCode run(Step&& step) {
        result = ProcessingResult();
        // For an lvalue Step is deduced as a reference type, which is never derived from anything,
        // so the reference has to go before the test.
        if constexpr (std::is_base_of_v<IProcessingStep, std::remove_reference_t<Step>>) {
            return step.process(request, context, result);
        } else {
            return step.process(parameter, daten, context, result);
        }
    }

    Lines fehlerIds() const {
        Lines ids;
        for (std::size_t i = 0; i < result.getFehlerAnzahl(); ++i) ids.push_back(result.getFehler(i).fachlicheFehlerId);
        return ids;
    }

    test::FakeHost host;
    test::FakeStammdaten stammdaten;
    test::FakeTextkatalog textkatalog;
    zorv::host::Request request;
    zorv::host::Parameters& parameter = request.parameters;
    // Built from host and the two catalogues, so it must stay declared below them.
    ProcessingContext context{&host, stammdaten, textkatalog};
    ProcessingResult result;
    QELErklDaten daten;
};

inline Lines textsOf(const ErgebnisEintrag& eintrag) {
    // The binding must name each member, so a member added to the entry stops compilation here
    // until the list follows.
    const auto& [ticket, feld, zeile, blatt, usb, kennnummer, regel, id, text] = eintrag;
    return {ticket, feld, zeile, blatt, usb, kennnummer, regel, id, text};
}

}  // namespace zorv::qel2
