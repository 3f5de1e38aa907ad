#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "zorvapi/Request.h"
#include "zorvapi/print/BaseObject.h"

namespace zorv::print2 {

/// One declaration on its way into PDF files.
class ZORV_API IPrintRequest {
public:
    virtual ~IPrintRequest() = default;

    virtual void setPluginName(std::string_view name) = 0;
    virtual const std::string& getPluginName() const = 0;
    virtual void setPluginVersion(std::string_view version) = 0;
    virtual const std::string& getPluginVersion() const = 0;
    virtual const IProcessingParameters& getParameter() const = 0;
    /// Null until a declaration has been read.
    virtual const INutzdaten* getNutzdaten() const = 0;
};

class ZORV_API IAllocatorRegistry {
public:
    virtual ~IAllocatorRegistry() = default;

    /// \param name "Allocator" and the name of the class; an earlier allocator of that name is deleted
    virtual void registerAllocator(const char* name, std::unique_ptr<ObjectAllocator> allocator) = 0;
};

/// Takes one call at a time. It owns the registered allocators, so the host deletes it before it unloads the plug-in.
class ZORV_API IPrintEngine {
public:
    virtual ~IPrintEngine() = default;

    virtual IAllocatorRegistry& getAllocatorRegistry() = 0;

    /// Lays out one block into the file that `daten` names, which is replaced whole or not at all. No object made for
    /// the render outlives the call. A broken template is a PrintException; what a print class throws passes through.
    /// No options are defined: pass 0.
    virtual ReturnCode erzeugePdf(const IPrintRequest& request, IPrintDaten& daten, std::string_view pageDescription,
                                  bool severalBlocks, int optionen) = 0;
};

}  // namespace zorv::print2
