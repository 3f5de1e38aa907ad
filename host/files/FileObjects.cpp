#include "files/FileObjects.h"

#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/ReadFile.h"
#include "util/Concat.h"

namespace zorv::host {

std::string FilePath::verbinde(std::string_view name) const {
    return util::concat(path_, path_.empty() || path_.ends_with('/') ? "" : "/", name);
}

bool FilePath::zerlege(std::string& verzeichnis, std::string& name, std::string& endung) const {
    const std::filesystem::path path(path_);
    if (!path.has_filename()) return false;
    verzeichnis = path.parent_path();
    name = path.stem();
    endung = path.extension();
    return true;
}

void FilePath::setNameUndEndung(std::string_view name, std::string_view endung) {
    path_ = verbinde(util::concat(name, endung));
}

Dateityp FileSystemObject::getTyp() const {
    struct stat status {};
    if (stat(path_.c_str(), &status) != 0) return Dateityp::fehlt;
    return S_ISREG(status.st_mode) ? Dateityp::datei : Dateityp::sonstiges;
}

bool FileSystemObject::pruefeZugriff(Zugriff zugriff) const {
    return access(path_.c_str(), zugriff == Zugriff::schreiben ? W_OK : F_OK) == 0;
}

bool FileSystemObject::leseInhalt(std::string& inhalt) const {
    try {
        inhalt = readFile(path_);
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

bool FileSystemObject::anlegen() {
    const int file = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, DEFFILEMODE);
    return file >= 0 && close(file) == 0;
}

bool FileSystemObject::loeschen(int /*optionen*/) {
    return unlink(path_.c_str()) == 0;
}

}  // namespace zorv::host
