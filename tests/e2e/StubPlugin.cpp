// A plug-in for what the real one never does: it throws, or it answers with hints only. Its input says which.

#include <memory>
#include <stdexcept>

#include "zorvapi/Plugin.h"

namespace zorv {
namespace {

// Derives straight from std::exception, so a handler for std::runtime_error does not catch it.
struct OwnError : std::exception {
    const char* what() const noexcept override { return "the stub gave up"; }
};

class StubService final : public ITabrelDataProcessingService {
public:
    explicit StubService(IHostContext* context) : context_(context) {}

    ReturnCode readEds(IProcessingRequest& request, void*) override {
        // An input of exactly "throw" raises a standard exception. The longer text raises an int,
        // which a handler for std::exception misses.
        if (request.getInputXml() == "throw") throw OwnError();
        if (request.getInputXml() == "throw a number") throw 1;
        return ReturnCode::ok;
    }

    ReturnCode process(IProcessingRequest&, const IHostStammdaten&, const IHostTextkatalog&,
                       std::string& response) override {
        // The same single hint for any request, replacing what the response held. Its text
        // contains a line break on purpose, so a reader has to cope with one.
        response =
            "<ZorvBearbeiteVorgang><Hinweis><FachlicheHinweisId>7</FachlicheHinweisId><Text>zwei\nZeilen</Text>"
            "</Hinweis></ZorvBearbeiteVorgang>";
        return ReturnCode::hintsOnly;
    }

    ReturnCode readNds(IProcessingRequest&, void*) override { return ReturnCode::failed; }
    ReturnCode writeNds(IProcessingRequest&, void*, void*) override { return ReturnCode::ndsWriteFailed; }
    ReturnCode print(print2::IPrintRequest&, const IHostStammdaten&, print2::IPrintEngine&) override {
        return ReturnCode::failed;
    }
    // Both getters lend the same pointer, which stays owned by this service and dies with it.
    IHostContext* getPluginContext() const override { return context_.get(); }
    IHostContext* getHostContext() const override { return context_.get(); }

private:
    std::unique_ptr<IHostContext> context_;
};

}  // namespace

extern "C" ZORV_API bool zorv_plugin2_initialize(IPluginRegistry* registry) {
    // The name must match the exported function below, whose extern "C" keeps it unmangled.
    return registry->registerFactory(ServiceType::dataProcessing, "make_stub_service", "stub", {});
}

// The new service takes over the context, and the caller takes over the service.
extern "C" ZORV_API ITabrelDataProcessingService* make_stub_service(IHostContext* context) {
    return new StubService(context);
}

}  // namespace zorv
