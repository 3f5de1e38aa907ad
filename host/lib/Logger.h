#pragma once

#include <functional>
#include <string_view>

#include "zorvapi/HostObjects.h"

namespace zorv::host {

/// The one logger, which stands for every name. It is silent unless a ScopedLog lives.
ZORV_API IHostLogger& getLogger();

/// Sends the log of the whole process to a sink while it lives. No service may be running when it begins or ends.
class ZORV_API ScopedLog {
public:
    /// Gets one line at a time, from whichever thread logs it.
    using Sink = std::function<void(LogLevel level, std::string_view text)>;

    /// \param threshold the most detailed level that is logged
    ScopedLog(LogLevel threshold, Sink sink);
    ~ScopedLog();

    ScopedLog(const ScopedLog&) = delete;
    ScopedLog& operator=(const ScopedLog&) = delete;

private:
    friend class Logger;

    LogLevel threshold_;
    Sink sink_;
    const ScopedLog* previous_;
};

}  // namespace zorv::host
