// An earlier result document is either refused, or its entries are taken over into one that reads back the same.

#include <limits>
#include <optional>

#include "comp/zorvqel2/steps/ProcessingResult.h"
#include "fuzz/Fuzzer.h"
#include "lib/Request.h"
#include "support/FakeHost.h"

void fuzz(std::string_view input) {
    using namespace zorv;
    test::FakeHost host;
    for (const std::string_view cap : {setting::maxFehler, setting::maxHinweise}) {
        host.intSettings.emplace(cap, std::numeric_limits<int>::max());
    }

    std::optional<qel2::ProcessingResult> earlier;
    try {
        earlier.emplace(input);
    } catch (const qel2::XmlError&) {
        return;
    }

    const std::string written = qel2::ProcessingResult::toXml(&host, zorv::host::Parameters(), *earlier);
    const qel2::ProcessingResult later(written);
    ASSERT_EQ(later.getFehlerAnzahl(), earlier->getFehlerAnzahl());
    ASSERT_EQ(later.getHinweisAnzahl(), earlier->getHinweisAnzahl());
    // A result document holds line ends as they are, and a parser makes line feeds of them all.
    if (written.find('\r') != std::string::npos) return;
    for (std::size_t i = 0; i < later.getFehlerAnzahl(); ++i) {
        qel2::ErgebnisEintrag expected = earlier->getFehler(i);
        if (expected.nutzdatenticket.empty()) expected.nutzdatenticket = "-";
        EXPECT_TRUE(later.getFehler(i) == expected) << "error " << i;
    }
    for (std::size_t i = 0; i < later.getHinweisAnzahl(); ++i) {
        EXPECT_TRUE(later.getHinweis(i) == earlier->getHinweis(i)) << "hint " << i;
    }
}
