// A declaration through the built plug-in. Every call ends with a code. What is accepted in the external form comes
// back from the internal form with the same values, and whatever reads as the internal form can be given to the print.

#include <map>
#include <tuple>

#include "fuzz/Fuzzer.h"
#include "lib/DataFiles.h"
#include "lib/Findings.h"
#include "lib/Session.h"
#include "support/PrintReturnCode.h"
#include "support/TemporaryDirectory.h"
#include "zorvapi/print/PrintEngine.h"

namespace zorv::test {
namespace {

/// By path, Usb number and indices.
using Values = std::map<std::tuple<std::string, int, std::vector<int>>, std::string>;

/// A print engine is the one part of a host that is shown the values.
class ValueCollector final : public print2::IPrintEngine, private print2::IAllocatorRegistry {
public:
    Values values;

    print2::IAllocatorRegistry& getAllocatorRegistry() override { return *this; }

    ReturnCode erzeugePdf(const print2::IPrintRequest&, IPrintDaten& daten, std::string_view, bool, int) override {
        for (const auto value = daten.createIterator(); value->hasNext(); value->next()) {
            const IPrintIdentifier& key = value->getIdentifier();
            values[{key.getPfad(), key.getLfdNr(), key.getIndizes()}] = value->getWert();
        }
        return ReturnCode::ok;
    }

private:
    void registerAllocator(const char*, std::unique_ptr<print2::ObjectAllocator>) override {}
};

class Host {
public:
    void checkExternalForm(std::string_view xml) {
        host::Request request{std::string(xml)};
        const ReturnCode code = session_.check(request);
        if (code == ReturnCode::plausibilityErrors) {
            EXPECT_FALSE(host::readFindings(request.response).errors.empty());
        }
        if (!host::isAccepted(code)) return;

        ASSERT_EQ(session_.writeNds(request), ReturnCode::ok);
        host::Request again(request.nds);
        ASSERT_EQ(session_.readNds(again), ReturnCode::ok) << request.nds;
        EXPECT_EQ(valuesOf(again), valuesOf(request));
        ASSERT_EQ(session_.writeNds(again), ReturnCode::ok);
        EXPECT_EQ(again.nds, request.nds);
    }

    void printInternalForm(std::string_view xml) {
        host::Request request{std::string(xml)};
        request.parameters.pdfDateiname = directory_ / "print.pdf";
        // The external form reads as an internal one without sheets, and printing takes its time.
        if (xml.find("<Vordruck") == std::string_view::npos || session_.readNds(request) != ReturnCode::ok) return;
        session_.print(request);
        session_.writeNds(request);
    }

private:
    Values valuesOf(const host::Request& request) const {
        host::PrintRequest printRequest(request);
        ValueCollector collector;
        EXPECT_EQ(plugin_.dataProcessing()->print(printRequest, masterData_, collector), ReturnCode::ok);
        return collector.values;
    }

    TemporaryDirectory directory_;
    host::MasterData masterData_ = host::readMasterData(ZORV_DATA_DIR "/master-data.json");
    host::MessageTexts messages_;
    host::Plugin plugin_{ZORV_PLUGIN};
    host::Session session_{plugin_, masterData_, messages_};
};

/// libFuzzer follows only the libraries that are loaded before it starts.
Host theHost;

}  // namespace
}  // namespace zorv::test

void fuzz(std::string_view input) {
    zorv::test::theHost.checkExternalForm(input);
    zorv::test::theHost.printInternalForm(input);
}
