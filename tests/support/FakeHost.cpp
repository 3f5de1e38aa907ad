/*
 * Serves host objects to plug-in code under test. getFactoryFuncById hands out a factory for an
 * id, and the factory makes an object that reads its answers from the living FakeHost or records
 * calls there. The link between them is one global pointer, set by the constructor and cleared by
 * the destructor, so a test creates its FakeHost first and changes its members at any time to
 * steer later answers.
 */
#include "support/FakeHost.h"

#include <stdexcept>
#include <utility>

#include "files/FileObjects.h"

namespace zorv::test {
namespace {

// Only one FakeHost may live at a time: a second one takes the pointer over, and the end of either
// sets it to null. The settings, progress and checker objects use it without a test for null, so
// they must not be called after the host is gone.
FakeHost* current = nullptr;

// On an unknown key, value keeps what the caller put there, so a default set beforehand survives.
template <typename Settings, typename Value>
ReturnCode lookUp(const Settings& settings, std::string_view key, Value& value) {
    const auto found = settings.find(key);
    if (found == settings.end()) return ReturnCode::failed;
    value = found->second;
    return ReturnCode::ok;
}

struct Settings final : ISettings {
    ReturnCode getInt(std::string_view key, int& value) const override {
        return lookUp(current->intSettings, key, value);
    }
    // Both text getters read textSettings, so a test sets a key once for either way of asking.
    ReturnCode getText(std::string_view key, std::string& value) const override { return getString(key, value); }
    ReturnCode getString(std::string_view key, std::string& value) const override {
        return lookUp(current->textSettings, key, value);
    }
};

struct ProgressCallback final : IProgressCallback {
    void progress(ProgressPhase phase, unsigned done, unsigned total) override {
        // Recorded before the callback runs, so onProgress already finds this report in the list.
        current->progress.push_back({static_cast<unsigned>(phase), done, total});
        if (current->onProgress) current->onProgress();
    }
};

struct Logger final : IHostLogger {
    void log(const std::string& text, LogLevel level) override {
        current->log.push_back(std::to_string(static_cast<int>(level)) + ' ' + text);
    }
    // The logger can be fetched and asked without a living host, hence the test for null. log
    // itself neither tests for a host nor filters by level, so callers have to ask here first.
    bool isEnabled(LogLevel level) const override { return current != nullptr && level >= current->logLevel; }
};

struct PublicKeyChecker final : IPublicKeyChecker {
    ReturnCode check(std::string_view key) const override {
        return key == current->validKey ? ReturnCode::ok : ReturnCode::failed;
    }
};

struct Hersteller final : IHersteller {
    void setHerstellerId(std::string_view herstellerId) override { id = herstellerId; }
    // The kind of check is ignored: the answer depends only on the id set last, which is empty at
    // first.
    bool pruefe(HerstellerPruefung) const override { return current->validHerstellerIds.contains(id); }

    std::string id;
};

template <typename Object>
IHostObject* make(void* context) {
    // The context arrives as a bare pointer, so it is compared as the base class pointer, whose
    // address may differ from that of the FakeHost itself.
    if (context != static_cast<IHostContext*>(current)) throw std::logic_error("a factory got a foreign context");
    return current->answeringNull.contains(Object::factoryId) ? nullptr : new Object;
}

// Unlike the other factories, this one takes a pointer to the logger's name as its context. Its
// single object is shared by all calls and outlives each FakeHost.
IHostObject* getLogger(void* name) {
    static Logger logger;
    return *static_cast<std::string*>(name) == "zorv.plugin2" ? &logger : nullptr;
}

}  // namespace

FakeHost::FakeHost() {
    current = this;
}

FakeHost::~FakeHost() {
    current = nullptr;
}

Lines FakeHost::takeLog() {
    // Leaves the log empty, so the next call returns only lines logged since.
    return std::exchange(log, {});
}

}  // namespace zorv::test

zorv::FactoryFunc zorv::getFactoryFuncById(FactoryId id) {
    using namespace test;
    // The logger passes even without a living host or when listed as absent. Other ids give null
    // in both cases.
    if (id != FactoryId::logger && (!current || current->absent.contains(id))) return nullptr;
    switch (id) {
        case FactoryId::settings: return make<Settings>;
        case FactoryId::filePath: return make<host::FilePath>;
        case FactoryId::fileSystemObject: return make<host::FileSystemObject>;
        case FactoryId::progressCallback: return make<ProgressCallback>;
        case FactoryId::logger: return getLogger;
        case FactoryId::publicKeyChecker: return make<PublicKeyChecker>;
        case FactoryId::hersteller: return make<Hersteller>;
    }
    return nullptr;
}
