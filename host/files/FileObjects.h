#pragma once

#include <string>
#include <string_view>

#include "zorvapi/HostObjects.h"

namespace zorv::host {

/// A POSIX path, kept as it was written: a relative one stays relative.
class FilePath final : public IFilePath {
public:
    void setPfad(std::string_view pfad) override { path_ = pfad; }
    std::string getVollerPfad() const override { return path_; }
    bool istAbsolut() const override { return path_.starts_with('/'); }
    std::string verbinde(std::string_view name) const override;
    bool zerlege(std::string& verzeichnis, std::string& name, std::string& endung) const override;
    void setNameUndEndung(std::string_view name, std::string_view endung) override;

private:
    std::string path_;
};

/// Follows symbolic links.
class FileSystemObject final : public IFileSystemObject {
public:
    void setPfad(std::string_view pfad) override { path_ = pfad; }
    std::string getPfad() const override { return path_; }
    Dateityp getTyp() const override;
    bool pruefeZugriff(Zugriff zugriff) const override;
    bool leseInhalt(std::string& inhalt) const override;
    bool anlegen() override;
    bool loeschen(int optionen) override;

private:
    std::string path_;
};

}  // namespace zorv::host
