#include "support/FakeHost.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

#include <unistd.h>

namespace zorv::test {
namespace {

namespace fs = std::filesystem;

FakeHost* current = nullptr;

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
    ReturnCode getText(std::string_view key, std::string& value) const override { return getString(key, value); }
    ReturnCode getString(std::string_view key, std::string& value) const override {
        return lookUp(current->textSettings, key, value);
    }
};

struct FilePath final : IFilePath {
    void setPfad(std::string_view pfad) override { path = pfad; }
    std::string getVollerPfad() const override { return path; }
    bool istAbsolut() const override { return path.is_absolute(); }
    std::string verbinde(std::string_view name) const override { return path / name; }
    bool zerlege(std::string& verzeichnis, std::string& name, std::string& endung) const override {
        verzeichnis = path.parent_path();
        name = path.stem();
        endung = path.extension();
        return path.has_filename();
    }
    void setNameUndEndung(std::string_view name, std::string_view endung) override { (path /= name) += endung; }

    fs::path path;
};

struct FileSystemObject final : IFileSystemObject {
    void setPfad(std::string_view pfad) override { path = pfad; }
    std::string getPfad() const override { return path; }
    Dateityp getTyp() const override {
        if (!pruefeZugriff(Zugriff::existiert)) return Dateityp::fehlt;
        return fs::is_regular_file(path) ? Dateityp::datei : Dateityp::sonstiges;
    }
    bool pruefeZugriff(Zugriff zugriff) const override {
        return ::access(path.c_str(), zugriff == Zugriff::schreiben ? W_OK : F_OK) == 0;
    }
    bool leseInhalt(std::string& inhalt) const override {
        std::ifstream file(path, std::ios::binary);
        inhalt.assign(std::istreambuf_iterator<char>(file), {});
        return file.is_open();
    }
    bool anlegen() override { return std::ofstream(path).is_open(); }
    bool loeschen(int) override { return fs::remove(path); }

    std::string path;
};

struct ProgressCallback final : IProgressCallback {
    void progress(ProgressPhase phase, unsigned done, unsigned total) override {
        current->progress.push_back({static_cast<unsigned>(phase), done, total});
        if (current->onProgress) current->onProgress();
    }
};

struct Logger final : IHostLogger {
    void log(const std::string& text, LogLevel level) override {
        current->log.push_back(std::to_string(static_cast<int>(level)) + ' ' + text);
    }
    bool isEnabled(LogLevel level) const override { return current != nullptr && level >= current->logLevel; }
};

struct PublicKeyChecker final : IPublicKeyChecker {
    ReturnCode check(std::string_view key) const override {
        return key == current->validKey ? ReturnCode::ok : ReturnCode::failed;
    }
};

struct Hersteller final : IHersteller {
    void setHerstellerId(std::string_view herstellerId) override { id = herstellerId; }
    bool pruefe(HerstellerPruefung) const override { return current->validHerstellerIds.contains(id); }

    std::string id;
};

template <typename Object>
IHostObject* make(void* context) {
    if (context != static_cast<IHostContext*>(current)) throw std::logic_error("a factory got a foreign context");
    return current->answeringNull.contains(Object::factoryId) ? nullptr : new Object;
}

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
    return std::exchange(log, {});
}

}  // namespace zorv::test

zorv::FactoryFunc zorv::getFactoryFuncById(FactoryId id) {
    using namespace test;
    if (id != FactoryId::logger && (!current || current->absent.contains(id))) return nullptr;
    switch (id) {
        case FactoryId::settings: return make<Settings>;
        case FactoryId::filePath: return make<FilePath>;
        case FactoryId::fileSystemObject: return make<FileSystemObject>;
        case FactoryId::progressCallback: return make<ProgressCallback>;
        case FactoryId::logger: return getLogger;
        case FactoryId::publicKeyChecker: return make<PublicKeyChecker>;
        case FactoryId::hersteller: return make<Hersteller>;
    }
    return nullptr;
}
