#pragma once

#include <functional>
#include <optional>
#include <string>

#include "zorvapi/HostObjects.h"

namespace zorv::host {

/// What ISettings answers. A number without a value is a setting that does not exist.
struct Settings {
    std::optional<int> maxFehler;
    std::optional<int> maxHinweise;
    std::optional<int> schemaGeneration = 11;
    /// Empty for the working directory.
    std::string dataDir;
    std::string druckvorlage;
};

using ProgressListener = std::function<void(ProgressPhase phase, unsigned done, unsigned total)>;

/// The stand-in's state for one service. The factories know no other kind of context.
class ZORV_API HostContext : public IHostContext {
public:
    Settings settings;
    /// Called on the thread of the service's call. Without one, the progress factory answers null.
    ProgressListener onProgress;
};

}  // namespace zorv::host
