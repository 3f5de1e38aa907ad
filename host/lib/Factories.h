#pragma once

#include <functional>

#include "zorvapi/HostObjects.h"

namespace zorv::host {

/// As FactoryFunc, but it may have state. An empty one is a factory that the host does not offer.
using Factory = std::function<IHostObject*(void* argument)>;

/// The stand-in's own factory, for a replacement that wraps it or its objects.
ZORV_API Factory standardFactory(FactoryId id);

/// Replaces a factory for the whole process while it lives. No service may be running when it begins or ends.
/// A plug-in asks for its logger only once after it is loaded.
class ZORV_API ScopedFactory {
public:
    ScopedFactory(FactoryId id, Factory factory);
    ~ScopedFactory();

    ScopedFactory(const ScopedFactory&) = delete;
    ScopedFactory& operator=(const ScopedFactory&) = delete;

private:
    FactoryId id_;
    Factory previous_;
};

}  // namespace zorv::host
