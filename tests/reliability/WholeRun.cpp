/*
 * Prepares the input of a whole run and gathers what the run leaves in its request into one
 * Outcome for comparison. requestToPrint comes first, then the run, then outcomeOf, which reads
 * the response, the recipient and the PDF name from that same request. The master data and the
 * blanking both rest on rareLetters and must change together.
 */
#include "reliability/WholeRun.h"

#include <utility>

#include "support/PdfText.h"
#include "util/Concat.h"
#include "util/RandomGenerator.h"

namespace zorv::test {
namespace {

constexpr std::string_view rareLetters = "JQXY";

// Blanks a run of three rare letters: "JQX " becomes "### ". The replacement is just as long, so
// at stays a valid position.
std::string withoutTeleNummer(std::string text) {
    for (std::size_t at = 0; (at = text.find_first_of(rareLetters, at)) != std::string::npos; ++at) {
        if (text.find_first_not_of(rareLetters, at) == at + 3) text.replace(at, 3, "###");
    }
    return text;
}

}  // namespace

std::ostream& operator<<(std::ostream& stream, const Outcome& outcome) {
    return stream << "code " << static_cast<int>(outcome.code) << ", to " << outcome.recipient << '\n'
                  << outcome.response << outcome.nds << outcome.printed;
}

const host::MasterData& sampleMasterData() {
    static const host::MasterData masterData = [] {
        host::MasterData data = host::readMasterData(ZORV_DATA_DIR "/master-data.json");
        for (const char letter : util::RandomGenerator::codeAlphabet) {
            // Excludes each letter of the alphabet but the rare ones, as a one-letter string.
            if (rareLetters.find(letter) == std::string_view::npos) data.excludedTeleNumbers.emplace(1, letter);
        }
        return data;
    }();
    return masterData;
}

host::Request requestToPrint(std::string xml, std::string pdf) {
    host::Parameters parameters;
    parameters.pdfDateiname = std::move(pdf);
    parameters.signiert = true;
    parameters.uebermittlungszeitpunkt = "20180514093000";
    return host::Request(std::move(xml), std::move(parameters));
}

// Reads the PDF only for ok, since runWhole may have stopped before print.
Outcome outcomeOf(ReturnCode code, const host::Request& request) {
    return {
        .code = code,
        .response = withoutTeleNummer(request.response),
        .recipient = util::concat(request.parameters.empfaengerArt, ' ', request.parameters.empfaenger),
        .nds = withoutTeleNummer(request.nds),
        .printed = code == ReturnCode::ok ? withoutTeleNummer(pdfText(request.parameters.pdfDateiname)) : "",
    };
}

}  // namespace zorv::test
