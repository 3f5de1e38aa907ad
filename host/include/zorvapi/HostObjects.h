#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "zorvapi/Api.h"

namespace zorv {

enum class FactoryId : int {
    settings = 1,
    filePath = 2,
    fileSystemObject = 3,
    progressCallback = 4,
    logger = 5,
    publicKeyChecker = 6,
    hersteller = 7,
};

/// What a factory makes: an object of the interface below that names the factory's id.
class ZORV_API IHostObject {
public:
    virtual ~IHostObject() = default;
};

/// Takes the IHostContext* and answers a new object, which the caller deletes, or null.
/// The logger's factory differs: it takes a std::string* with the logger's name, and the host keeps the logger.
using FactoryFunc = IHostObject* (*)(void* argument);

/// The one function that a plug-in imports from the host. Null when the host does not offer the factory.
extern "C" ZORV_API FactoryFunc getFactoryFuncById(FactoryId id);

/// A new host object for one use; null when its factory is absent or answers null.
template <typename Interface>
std::unique_ptr<Interface> createHostObject(IHostContext* context) {
    static_assert(Interface::factoryId != FactoryId::logger, "loggers stay with the host");
    const FactoryFunc factory = getFactoryFuncById(Interface::factoryId);
    return std::unique_ptr<Interface>(factory ? static_cast<Interface*>(factory(context)) : nullptr);
}

/// Tells the two reasons apart for which createHostObject answers null.
template <typename Interface>
bool hostOffers() {
    return getFactoryFuncById(Interface::factoryId) != nullptr;
}

/// The keys of ISettings.
namespace setting {
inline constexpr std::string_view maxFehler = "validieren.fehler_max";           ///< getInt
inline constexpr std::string_view maxHinweise = "validieren.hinweise_max";       ///< getInt
inline constexpr std::string_view schemaGeneration = "basis.schema_generation";  ///< getInt
inline constexpr std::string_view dataDir = "basis.data_dir";                    ///< getString: where PDF files go
inline constexpr std::string_view druckvorlage = "druck.vorlage";  ///< getText: a print template, its path, or empty
}  // namespace setting

/// Each call answers ok and sets `value` when the setting exists.
class ZORV_API ISettings : public IHostObject {
public:
    static constexpr FactoryId factoryId = FactoryId::settings;

    virtual ReturnCode getInt(std::string_view key, int& value) const = 0;
    virtual ReturnCode getText(std::string_view key, std::string& value) const = 0;
    virtual ReturnCode getString(std::string_view key, std::string& value) const = 0;
};

/// A path as a text. It never touches the file system.
class ZORV_API IFilePath : public IHostObject {
public:
    static constexpr FactoryId factoryId = FactoryId::filePath;

    virtual void setPfad(std::string_view pfad) = 0;
    virtual std::string getVollerPfad() const = 0;
    virtual bool istAbsolut() const = 0;
    /// This path, taken as a directory, joined with the name. The object stays as it is.
    virtual std::string verbinde(std::string_view name) const = 0;
    /// "/a/b.pdf" gives "/a", "b" and ".pdf". False for a path without a file name.
    virtual bool zerlege(std::string& verzeichnis, std::string& name, std::string& endung) const = 0;
    /// Takes this path as a directory and makes it the path of that file in it.
    virtual void setNameUndEndung(std::string_view name, std::string_view endung) = 0;
};

enum class Dateityp : int { fehlt = 0, datei = 1, sonstiges = 2 };
enum class Zugriff : int { existiert = 0, schreiben = 2 };

/// Whatever the file system holds at a path.
class ZORV_API IFileSystemObject : public IHostObject {
public:
    static constexpr FactoryId factoryId = FactoryId::fileSystemObject;

    virtual void setPfad(std::string_view pfad) = 0;
    virtual std::string getPfad() const = 0;
    virtual Dateityp getTyp() const = 0;
    virtual bool pruefeZugriff(Zugriff zugriff) const = 0;
    /// Whether the whole file was read.
    virtual bool leseInhalt(std::string& inhalt) const = 0;
    /// Creates an empty file where there is none.
    virtual bool anlegen() = 0;
    /// Removes the file. No options are defined: pass 0.
    virtual bool loeschen(int optionen) = 0;
};

enum class ProgressPhase : int {
    reading = 10,     ///< counts bytes
    writing = 20,     ///< counts form sheets
    processing = 30,  ///< counts data blocks
};

class ZORV_API IProgressCallback : public IHostObject {
public:
    static constexpr FactoryId factoryId = FactoryId::progressCallback;

    virtual void progress(ProgressPhase phase, unsigned done, unsigned total) = 0;
};

enum class LogLevel : int { trace = 0, debug = 1, info = 2, warn = 3, error = 4 };

/// Belongs to the host, outlives every plug-in, and may be called from several threads at once.
class ZORV_API IHostLogger : public IHostObject {
public:
    static constexpr FactoryId factoryId = FactoryId::logger;

    virtual void log(const std::string& text, LogLevel level) = 0;
    virtual bool isEnabled(LogLevel level) const = 0;
};

class ZORV_API IPublicKeyChecker : public IHostObject {
public:
    static constexpr FactoryId factoryId = FactoryId::publicKeyChecker;

    /// Answers ok when the bytes are a valid public key.
    virtual ReturnCode check(std::string_view key) const = 0;
};

enum class HerstellerPruefung : int { rueckuebermittlung = 4 };

/// Knows the manufacturers of calling software.
class ZORV_API IHersteller : public IHostObject {
public:
    static constexpr FactoryId factoryId = FactoryId::hersteller;

    virtual void setHerstellerId(std::string_view id) = 0;
    /// Whether the id set last passes the test.
    virtual bool pruefe(HerstellerPruefung pruefung) const = 0;
};

}  // namespace zorv
