#include "lib/Plugin.h"

#include <algorithm>
#include <stdexcept>

#include <dlfcn.h>
#include <zlib.h>

#include "util/Concat.h"

namespace zorv::host {
namespace {

using util::concat;

void* load(const std::string& path) {
    // A name without a slash would be searched for among the system's libraries.
    const std::string file = concat(path.find('/') == std::string::npos ? "./" : "", path);
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) throw std::runtime_error(dlerror());
    return library;
}

}  // namespace

class Plugin::Registry final : public IPluginRegistry {
public:
    explicit Registry(Plugin& plugin) : plugin_(plugin) {}

    bool setVersionInfo(const std::string& productVersion, const std::string& fileVersion,
                        const std::string& apiVersion) override {
        plugin_.versions_ = {productVersion, fileVersion, apiVersion};
        return true;
    }

    bool registerFactory(ServiceType type, const std::string& exportName, const std::string& pluginName,
                         const EnvironmentInfo& environment) override {
        plugin_.registrations_.push_back({type, exportName, pluginName, environment});
        return true;
    }

private:
    Plugin& plugin_;
};

template <typename Function>
Function* Plugin::exported(const char* name) const {
    void* address = dlsym(library_.get(), name);
    if (!address) throw std::runtime_error(concat(path_, ": no plug-in, as it does not export ", name));
    return reinterpret_cast<Function*>(address);
}

template <typename Service>
std::unique_ptr<Service> Plugin::createService(ServiceType type, HostContext context) const {
    std::unique_ptr<Service> service;
    if (const auto found = std::ranges::find(registrations_, type, &Registration::type);
        found != registrations_.end()) {
        auto* const factory = exported<ServiceFactoryFunc<Service>>(found->exportName.c_str());
        service.reset(factory(new HostContext(std::move(context))));
    }
    if (!service) throw std::runtime_error(concat(path_, ": offers no service of type ", static_cast<unsigned>(type)));
    return service;
}

Plugin::Plugin(const std::string& path) : path_(path), library_(load(path), dlclose) {
    auto* const initialize = exported<InitializeFunc>(initializeExport);
    Registry registry(*this);
    std::string failure = "it refused";
    try {
        if (initialize(&registry)) return;
    } catch (const std::exception& error) {
        // The exception must not outlive the library, which may hold its class.
        failure = error.what();
    }
    throw std::runtime_error(concat(path_, ": cannot be initialised: ", failure));
}

std::list<int> Plugin::types() const {
    std::list<int> types;
    exported<GetTypesFunc>(getTypesExport)(types);
    return types;
}

std::unique_ptr<ITabrelDataProcessingService> Plugin::dataProcessing(HostContext context) const {
    return createService<ITabrelDataProcessingService>(ServiceType::dataProcessing, std::move(context));
}

std::unique_ptr<IProcessingInfoService> Plugin::processingInfo(HostContext context) const {
    return createService<IProcessingInfoService>(ServiceType::processingInfo, std::move(context));
}

std::unique_ptr<ISchemaResolverService> Plugin::schemaResolver(HostContext context) const {
    return createService<ISchemaResolverService>(ServiceType::schemaResolver, std::move(context));
}

std::unique_ptr<ISelectListService> Plugin::selectList(HostContext context) const {
    return createService<ISelectListService>(ServiceType::selectList, std::move(context));
}

std::optional<std::string> inflateSchema(const ISchemaResolverService& resolver, std::string_view fileName) {
    const unsigned char* data = nullptr;
    int inflatedSize = 0;
    int compressedSize = 0;
    if (!resolver.resolveSchema(fileName, data, inflatedSize, compressedSize)) return std::nullopt;

    std::string text(static_cast<std::size_t>(inflatedSize), '\0');
    uLongf size = text.size();
    if (uncompress(reinterpret_cast<Bytef*>(text.data()), &size, data, static_cast<uLong>(compressedSize)) != Z_OK ||
        size != text.size()) {
        throw std::runtime_error(concat("the schema ", fileName, " does not inflate"));
    }
    return text;
}

}  // namespace zorv::host
