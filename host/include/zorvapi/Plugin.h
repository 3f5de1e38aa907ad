#pragma once

#include <list>
#include <map>
#include <string>

#include "zorvapi/Api.h"
#include "zorvapi/Services.h"

/// What a plug-in exports, with C linkage.
namespace zorv {

enum class ServiceType : unsigned {
    selectList = 1,      ///< ISelectListService
    dataProcessing = 2,  ///< ITabrelDataProcessingService
    processingInfo = 4,  ///< IProcessingInfoService
    schemaResolver = 7,  ///< ISchemaResolverService
};

using EnvironmentInfo = std::map<std::string, std::string>;

/// Where a plug-in announces itself. The host copies what it keeps; its answers are for information only.
class ZORV_API IPluginRegistry {
public:
    virtual ~IPluginRegistry() = default;

    virtual bool setVersionInfo(const std::string& productVersion, const std::string& fileVersion,
                                const std::string& apiVersion) = 0;
    /// \param exportName the export that makes services of this type, a ServiceFactoryFunc
    virtual bool registerFactory(ServiceType type, const std::string& exportName, const std::string& pluginName,
                                 const EnvironmentInfo& environment) = 0;
};

/// Called once after loading: registers the plug-in's services.
using InitializeFunc = bool(IPluginRegistry* registry);
inline constexpr char initializeExport[] = "zorv_plugin2_initialize";

/// Appends the numbers of the service types by which the host finds the plug-in.
using GetTypesFunc = void(std::list<int>& types);
inline constexpr char getTypesExport[] = "zorv_plugin_get_types";

/// Makes a service, which takes the context. The host deletes the service before it unloads the plug-in.
template <typename Service>
using ServiceFactoryFunc = Service*(IHostContext* context);

}  // namespace zorv
