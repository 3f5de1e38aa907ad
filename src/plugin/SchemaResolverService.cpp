/*
 * Looks up compressed schemas in a fixed table and hands out pointers to their bytes, which the
 * caller has to inflate. The form's own resolver supplies the table and names the envelope as the
 * schema to start from.
 */
#include "plugin/SchemaResolverService.h"

#include <algorithm>

#include "comp/zorvqel2/xml/SchemaGeneration.h"
#include "util/Concat.h"

namespace zorv::qel2 {

bool BaseResolverService::resolveSchema(std::string_view fileName, const unsigned char*& data, int& inflatedSize,
                                        int& compressedSize) const {
    // Set before the search, so an unknown name leaves a size of 0, while data and compressedSize
    // stay untouched.
    inflatedSize = 0;
    const auto schema = std::ranges::find(schemas_, fileName, &SchemaEntry::fileName);
    if (schema == schemas_.end()) return false;
    data = schema->resource.stored.data();
    inflatedSize = schema->resource.inflatedSize;
    // Counts the zlib stream alone, so a trailer behind it is not included.
    compressedSize = schema->resource.compressedSize;
    return true;
}

}  // namespace zorv::qel2

namespace zorv::anlagek7v {
namespace {

constexpr std::string_view envelopeFileName = "tabrel11_eds_000002_extern.xsd";

constexpr qel2::SchemaEntry formSchemas[] = {
    {envelopeFileName, resources::envelopeSchema},
    {"eds_000002_11.xsd", resources::formDataSchema},
};

}  // namespace

SchemaResolverService::SchemaResolverService(std::unique_ptr<IHostContext> context)
    : BaseResolverService(formSchemas, std::move(context)) {}

bool SchemaResolverService::getSchemaLocation(std::string& location) const {
    // For another schema generation the location stays as it was.
    if (qel2::getSchemaGeneration(getHostContext()) != qel2::supportedSchemaGeneration) return false;
    location = util::concat("./", envelopeFileName);
    return true;
}

}  // namespace zorv::anlagek7v
