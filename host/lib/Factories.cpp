#include "lib/Factories.h"

#include <map>
#include <utility>

#include "files/FileObjects.h"
#include "lib/HostContext.h"
#include "lib/KeyChecks.h"
#include "lib/Logger.h"

namespace zorv::host {
namespace {

class SettingsObject final : public ISettings {
public:
    explicit SettingsObject(const Settings& settings) : settings_(settings) {}

    ReturnCode getInt(std::string_view key, int& value) const override {
        if (key == setting::maxFehler) return answer(settings_.maxFehler, value);
        if (key == setting::maxHinweise) return answer(settings_.maxHinweise, value);
        if (key == setting::schemaGeneration) return answer(settings_.schemaGeneration, value);
        return ReturnCode::failed;
    }

    ReturnCode getText(std::string_view key, std::string& value) const override {
        return key == setting::druckvorlage ? answer({settings_.druckvorlage}, value) : ReturnCode::failed;
    }

    ReturnCode getString(std::string_view key, std::string& value) const override {
        return key == setting::dataDir ? answer({settings_.dataDir}, value) : ReturnCode::failed;
    }

private:
    template <typename T>
    static ReturnCode answer(const std::optional<T>& setting, T& value) {
        if (!setting) return ReturnCode::failed;
        value = *setting;
        return ReturnCode::ok;
    }

    const Settings& settings_;
};

class ProgressCallback final : public IProgressCallback {
public:
    explicit ProgressCallback(const ProgressListener& listener) : listener_(listener) {}

    void progress(ProgressPhase phase, unsigned done, unsigned total) override { listener_(phase, done, total); }

private:
    const ProgressListener& listener_;
};

const HostContext& contextOf(void* argument) {
    return *static_cast<const HostContext*>(static_cast<IHostContext*>(argument));
}

IHostObject* makeSettings(void* argument) {
    return new SettingsObject(contextOf(argument).settings);
}

IHostObject* makeProgressCallback(void* argument) {
    const ProgressListener& listener = contextOf(argument).onProgress;
    return listener ? new ProgressCallback(listener) : nullptr;
}

template <typename Object>
IHostObject* make(void* /*argument*/) {
    return new Object();
}

IHostObject* findLogger(void* /*name*/) {
    return &getLogger();
}

template <FactoryId id>
IHostObject* callCurrent(void* argument);

struct Slot {
    /// What a plug-in is given: a plain function that calls `current`.
    FactoryFunc entry;
    FactoryFunc standard;
    Factory current = standard;
};

template <FactoryId id>
std::pair<FactoryId, Slot> slot(FactoryFunc standard) {
    return {id, {callCurrent<id>, standard}};
}

std::map<FactoryId, Slot>& slots() {
    static std::map<FactoryId, Slot> table = {
        slot<FactoryId::settings>(makeSettings),
        slot<FactoryId::filePath>(make<FilePath>),
        slot<FactoryId::fileSystemObject>(make<FileSystemObject>),
        slot<FactoryId::progressCallback>(makeProgressCallback),
        slot<FactoryId::logger>(findLogger),
        slot<FactoryId::publicKeyChecker>(make<PublicKeyChecker>),
        slot<FactoryId::hersteller>(make<Hersteller>),
    };
    return table;
}

template <FactoryId id>
IHostObject* callCurrent(void* argument) {
    return slots().at(id).current(argument);
}

}  // namespace

Factory standardFactory(FactoryId id) {
    return slots().at(id).standard;
}

ScopedFactory::ScopedFactory(FactoryId id, Factory factory)
    : id_(id), previous_(std::exchange(slots().at(id).current, std::move(factory))) {}

ScopedFactory::~ScopedFactory() {
    slots().find(id_)->second.current = std::move(previous_);
}

}  // namespace zorv::host

zorv::FactoryFunc zorv::getFactoryFuncById(FactoryId id) {
    const auto slot = host::slots().find(id);
    return slot != host::slots().end() && slot->second.current ? slot->second.entry : nullptr;
}
