// The six functions that the library exports. Each factory takes the context, and the host takes the service.

#include <list>
#include <memory>
#include <string_view>
#include <utility>

#include "formrules/KTValidator_zorv_k7v_2017.h"
#include "plugin/Anlagek7vDataProcessingService.h"
#include "plugin/ProcessingInfoService.h"
#include "plugin/Registration.h"
#include "plugin/Resources.h"
#include "plugin/SchemaResolverService.h"
#include "plugin/SelectListService.h"

namespace zorv::anlagek7v {
namespace {

// setProperty keeps the first value of a name, so a second entry with the same name would have no
// effect, nor would one for "isBetaVersion", which the service sets itself.
constexpr std::pair<std::string_view, std::string_view> processingProperties[] = {
    {"verfahren", "TabrelErklaerung"},
    {"datenArt", "k7v"},
    {"transformNutzdaten", "true"},
    {"forcePrintForSendNoSig", "true"},
    {"allowNonAuthenticatedTransmission", "false"},
    {"allowPrinting", "true"},
    {"allowTransportSchluessel", "false"},
};

/// The one validator, which all services share.
const tabrelrules_30_0::IKTValidator& getValidator() {
    // Built at the first call, and by one thread only even if several arrive together. Services
    // borrow it or its meta data, so it must outlive them, which static storage provides.
    static const zorv_k7v_2017::KTValidator_zorv_k7v_2017 validator;
    return validator;
}

// Registration and the data processing service both take this one object, so the host is told of
// the same template that the service gets.
const qel2::PluginInfo& getPluginInfo() {
    static const qel2::PluginInfo info = {
        .labelVersion = "1.2.3.1.3",
        .datenart = "k7v",
        .veranlagungsjahr = "2017",
        .templateFileName = "2017_13.xml",
        .inflatedSize = resources::printTemplate.inflatedSize,
    };
    return info;
}

/// Owns the context from the start, so that it is also deleted when no service comes of it.
template <typename Service, typename... Arguments>
std::unique_ptr<Service> makeService(IHostContext* context, const Arguments&... arguments) {
    // The context comes last, so a service made here needs a constructor with its context as the
    // last parameter.
    return std::make_unique<Service>(arguments..., std::unique_ptr<IHostContext>(context));
}

}  // namespace

extern "C" {

// Uses the same validator as the factories below, so what is announced matches what the services
// work with. The answer is true whatever the host does with the registrations.
ZORV_API bool zorv_plugin2_initialize(IPluginRegistry* registry) {
    registerServices(*registry, getValidator(), getPluginInfo());
    return true;
}

ZORV_API void zorv_plugin_get_types(std::list<int>& types) {
    types.push_back(static_cast<int>(ServiceType::dataProcessing));
}

ZORV_API ITabrelDataProcessingService* zorv_plugin_get_dataprocessing_service_k7v(IHostContext* context) {
    // A view of the whole stored bytes, with the trailer if there is one. Nothing is copied, which
    // works because the resource lives as long as the library.
    const std::span<const unsigned char> printTemplate = resources::printTemplate.stored;
    return makeService<Anlagek7vDataProcessingService>(context, getValidator(), printTemplate, getPluginInfo())
        .release();
}

ZORV_API IProcessingInfoService* zorv_plugin_get_processinginformation_service_k7v(IHostContext* context) {
    // Kept in a unique_ptr until all properties are set: if storing one throws, the service is
    // deleted and its context with it. Only release() passes both to the host.
    auto service = makeService<qel2::ProcessingInfoService>(context);
    for (const auto& [name, value] : processingProperties) service->setProperty(name, value);
    return service.release();
}

ZORV_API ISchemaResolverService* zorv_plugin_get_schema_resolver_service_k7v(IHostContext* context) {
    return makeService<SchemaResolverService>(context).release();
}

ZORV_API ISelectListService* zorv_plugin_get_selectlistservice_k7v(IHostContext* context) {
    return makeService<qel2::SelectListService>(context, getValidator()).release();
}

}  // extern "C"

}  // namespace zorv::anlagek7v
