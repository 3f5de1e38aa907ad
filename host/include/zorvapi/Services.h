#pragma once

#include <string>
#include <string_view>

#include "zorvapi/Api.h"
#include "zorvapi/Request.h"
#include "zorvapi/Stammdaten.h"

/// The services that a plug-in implements. Each owns the context it was made with, and answers it from its last two
/// operations. One service takes one call at a time; different services may run on different threads at once.
namespace zorv {

namespace print2 {
class IPrintEngine;
class IPrintRequest;
}  // namespace print2

/// Failures are codes. Only what no code describes (no memory, an unreadable response, a broken meta model or an
/// exception of the host's own) leaves a call as an exception.
class ZORV_API ITabrelDataProcessingService {
public:
    virtual ~ITabrelDataProcessingService() = default;

    /// Reads the request's input as the external form and, on ok, gives the request its data and parsed range.
    /// The unnamed arguments of this and the next two calls are reserved: pass null.
    virtual ReturnCode readEds(IProcessingRequest& request, void*) = 0;
    /// As readEds, for the internal form.
    virtual ReturnCode readNds(IProcessingRequest& request, void*) = 0;
    /// On ok, gives the request the internal form of its data.
    virtual ReturnCode writeNds(IProcessingRequest& request, void*, void*) = 0;
    /// Checks and enriches the request's data. `response` is empty or holds an earlier result document; on ok,
    /// plausibilityErrors and hintsOnly it is replaced by the new one, which takes over the earlier entries.
    virtual ReturnCode process(IProcessingRequest& request, const IHostStammdaten& stammdaten,
                               const IHostTextkatalog& textkatalog, std::string& response) = 0;
    /// Has the engine print each block of the request's data.
    virtual ReturnCode print(print2::IPrintRequest& request, const IHostStammdaten& stammdaten,
                             print2::IPrintEngine& engine) = 0;

    virtual IHostContext* getPluginContext() const = 0;
    virtual IHostContext* getHostContext() const = 0;
};

/// Named properties that tell the host how the form is processed.
class ZORV_API IProcessingInfoService {
public:
    virtual ~IProcessingInfoService() = default;

    /// False, with `value` untouched, for an unknown name.
    virtual bool getProperty(std::string_view name, std::string& value) const = 0;
    /// Adds a property; one that exists keeps its value.
    virtual void setProperty(std::string_view name, std::string_view value) = 0;

    virtual IHostContext* getPluginContext() const = 0;
    virtual IHostContext* getHostContext() const = 0;
};

/// The form's XML schemas.
class ZORV_API ISchemaResolverService {
public:
    virtual ~ISchemaResolverService() = default;

    /// False, with `location` untouched, when the form has no schema for setting::schemaGeneration.
    virtual bool getSchemaLocation(std::string& location) const = 0;
    virtual bool getAlternativeSchemaLocation(std::string& location) const = 0;
    /// Points `data` at a zlib stream that lives until the plug-in is unloaded.
    /// For an unknown name the answer is false and only `inflatedSize` is set, to 0.
    virtual bool resolveSchema(std::string_view fileName, const unsigned char*& data, int& inflatedSize,
                               int& compressedSize) const = 0;
    virtual std::string getSchemaVersion() const = 0;
    virtual std::string getSchemaVariante() const = 0;

    virtual IHostContext* getPluginContext() const = 0;
    virtual IHostContext* getHostContext() const = 0;
};

/// The allowed values of the form's open enumerations.
class ZORV_API ISelectListService {
public:
    virtual ~ISelectListService() = default;

    /// Appends the select-list document of one field, or of all fields for an empty key.
    virtual ReturnCode getSelectList(std::string_view fieldKey, std::string& document) const = 0;

    virtual IHostContext* getPluginContext() const = 0;
    virtual IHostContext* getHostContext() const = 0;
};

}  // namespace zorv
