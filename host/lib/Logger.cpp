#include "lib/Logger.h"

#include <mutex>
#include <utility>

namespace zorv::host {
namespace {

const ScopedLog* currentLog = nullptr;

}  // namespace

class Logger final : public IHostLogger {
public:
    void log(const std::string& text, LogLevel level) override {
        if (!isEnabled(level)) return;
        const std::lock_guard lock(mutex_);
        currentLog->sink_(level, text);
    }

    bool isEnabled(LogLevel level) const override { return currentLog && level >= currentLog->threshold_; }

private:
    std::mutex mutex_;
};

IHostLogger& getLogger() {
    static Logger logger;
    return logger;
}

ScopedLog::ScopedLog(LogLevel threshold, Sink sink)
    : threshold_(threshold), sink_(std::move(sink)), previous_(std::exchange(currentLog, this)) {}

ScopedLog::~ScopedLog() {
    currentLog = previous_;
}

}  // namespace zorv::host
