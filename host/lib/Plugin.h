#pragma once

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lib/HostContext.h"
#include "zorvapi/Plugin.h"

namespace zorv::host {

struct PluginVersions {
    std::string product;
    std::string file;
    std::string api;
};

/// One service as the plug-in announced it.
struct Registration {
    ServiceType type;
    std::string exportName;
    std::string pluginName;
    EnvironmentInfo environment;
};

/// A plug-in library, loaded and initialised. It must outlive its services and all that they have handed out.
/// Any number of threads may make services at once.
class ZORV_API Plugin {
public:
    /// Throws std::runtime_error for a file that cannot be loaded or is no plug-in.
    explicit Plugin(const std::string& path);

    const PluginVersions& versions() const { return versions_; }
    /// In the order in which they were made.
    const std::vector<Registration>& registrations() const { return registrations_; }
    /// The numbers of the service types by which a host finds the plug-in.
    std::list<int> types() const;

    /// Each takes a new service from its registered factory, and throws std::runtime_error when there is none.
    std::unique_ptr<ITabrelDataProcessingService> dataProcessing(HostContext context = {}) const;
    std::unique_ptr<IProcessingInfoService> processingInfo(HostContext context = {}) const;
    std::unique_ptr<ISchemaResolverService> schemaResolver(HostContext context = {}) const;
    std::unique_ptr<ISelectListService> selectList(HostContext context = {}) const;

private:
    class Registry;

    template <typename Function>
    Function* exported(const char* name) const;
    template <typename Service>
    std::unique_ptr<Service> createService(ServiceType type, HostContext context) const;

    std::string path_;
    std::unique_ptr<void, int (*)(void*)> library_;
    PluginVersions versions_;
    std::vector<Registration> registrations_;
};

/// The text of a built-in schema; nothing for an unknown name. Throws std::runtime_error for a broken stream.
ZORV_API std::optional<std::string> inflateSchema(const ISchemaResolverService& resolver, std::string_view fileName);

}  // namespace zorv::host
