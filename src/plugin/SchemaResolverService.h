#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "plugin/BasePluginService.h"
#include "plugin/Resources.h"
#include "zorvapi/Services.h"

namespace zorv::qel2 {

struct SchemaEntry {
    std::string_view fileName;
    const Resource& resource;
};

/// Hands out built-in schemas by their exact file names, still compressed.
class BaseResolverService : public BasePluginService<ISchemaResolverService> {
public:
    /// Borrows the table.
    BaseResolverService(std::span<const SchemaEntry> schemas, std::unique_ptr<IHostContext> context)
        : BasePluginService(std::move(context)), schemas_(schemas) {}

    bool resolveSchema(std::string_view fileName, const unsigned char*& data, int& inflatedSize,
                       int& compressedSize) const override;
    std::string getSchemaVersion() const override { return "NN"; }
    std::string getSchemaVariante() const override { return {}; }

private:
    std::span<const SchemaEntry> schemas_;
};

}  // namespace zorv::qel2

namespace zorv::anlagek7v {

/// The two schemas of the form's external declaration: its envelope and its form data.
class SchemaResolverService final : public qel2::BaseResolverService {
public:
    explicit SchemaResolverService(std::unique_ptr<IHostContext> context);

    bool getSchemaLocation(std::string& location) const override;
    bool getAlternativeSchemaLocation(std::string& /*location*/) const override { return false; }
    std::string getSchemaVersion() const override { return "000002"; }
};

}  // namespace zorv::anlagek7v
