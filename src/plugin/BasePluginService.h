#pragma once

#include <memory>
#include <utility>

#include "zorvapi/Api.h"

namespace zorv::qel2 {

/// What the four services share: each owns the host's context and hands it to every host factory it calls.
template <typename Interface>
class BasePluginService : public Interface {
public:
    explicit BasePluginService(std::unique_ptr<IHostContext> context) : context_(std::move(context)) {}

    IHostContext* getPluginContext() const final { return context_.get(); }
    IHostContext* getHostContext() const final { return context_.get(); }

private:
    std::unique_ptr<IHostContext> context_;
};

}  // namespace zorv::qel2
