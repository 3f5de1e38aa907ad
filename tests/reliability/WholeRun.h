#pragma once

#include <ostream>
#include <string>

#include "lib/DataFiles.h"
#include "lib/Request.h"
#include "support/PrintReturnCode.h"

namespace zorv::test {

/// All that a host takes from one declaration, with the random TeleNummer blanked out.
struct Outcome {
    /// Of the first call that did not answer ok.
    ReturnCode code = ReturnCode::ok;
    std::string response;
    std::string recipient;
    std::string nds;
    /// The text of the PDF file, if the run ended with ok.
    std::string printed;

    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const Outcome& outcome);

/// The sample master data. They allow only TeleNummern that no other text contains.
const host::MasterData& sampleMasterData();

/// A request to print into that file, with a fixed date.
host::Request requestToPrint(std::string xml, std::string pdf);

Outcome outcomeOf(ReturnCode code, const host::Request& request);

/// Reads, processes, writes and prints, for as long as each call answers ok.
template <typename Session>
ReturnCode runWhole(Session&& session, host::Request& request) {
    ReturnCode code = session.readEds(request);
    if (code == ReturnCode::ok) code = session.process(request);
    if (code == ReturnCode::ok) code = session.writeNds(request);
    return code == ReturnCode::ok ? session.print(request) : code;
}

}  // namespace zorv::test
