#include "comp/zorvqel2/print/PrintUtils.h"

#include <algorithm>

#include "comp/zorvqel2/log/Log.h"
#include "util/Concat.h"
#include "util/Strings.h"
#include "zorvapi/HostObjects.h"

namespace zorv::qel2 {
namespace {

constexpr std::string_view noSettingsFactory = "Factory fuer ZoRV-Einstellungen koennen nicht instanziiert werden";
constexpr std::string_view noSettings = "Kann Objekt fuer ZoRV-Einstellungen nicht instanziieren";

/// The ticket comes from the declaration, so it must not be able to name another directory.
std::string asFileNamePart(std::string_view ticket) {
    const bool onlyDots = ticket.find_first_not_of('.') == std::string_view::npos;
    const auto unsafe = [onlyDots](unsigned char c) {
        return onlyDots || c == '/' || c == '\\' || c < 0x20 || (c >= 0x7F && c < 0xA0);
    };
    std::string part(ticket);
    std::replace_if(part.begin(), part.end(), unsafe, '_');
    return part;
}

bool insertTicket(IFilePath& path, std::string_view ticket) {
    const std::string part = asFileNamePart(ticket);
    if (const std::string pattern = path.getVollerPfad(); pattern.find("%t") != std::string::npos) {
        path.setPfad(util::replaceAll(pattern, "%t", part));
        return true;
    }
    std::string directory;
    std::string name;
    std::string extension;
    if (!path.zerlege(directory, name, extension)) return false;
    path.setPfad(directory);
    path.setNameUndEndung(util::concat(name, '_', part), extension);
    return true;
}

}  // namespace

std::string PrintUtils::getDruckvorlageInformation(const PluginInfo& info) {
    return util::concat(info.templateFileName, '*', info.labelVersion);
}

std::string PrintUtils::getOutputFileName(IHostContext* hostContext, std::string_view wantedName,
                                          std::string_view ticket, bool severalBlocks) {
    const auto settings = createHostObject<ISettings>(hostContext);
    if (!settings) {
        ZORV_LOG(error) << (hostOffers<ISettings>() ? noSettings : noSettingsFactory);
        return {};
    }
    std::string directory;
    if (settings->getString(setting::dataDir, directory) != ReturnCode::ok) {
        ZORV_LOG(error) << "Fehler beim Auslesen der Eigenschaft \"basis.data_dir\"";
        return {};
    }
    const auto path = createHostObject<IFilePath>(hostContext);
    if (!path) {
        ZORV_LOG(error) << (hostOffers<IFilePath>() ? "Kann Dateipfad-Objekt nicht instanziieren"
                                                    : "Factory fuer Dateipfad-Klasse konnte nicht instanziiert werden");
        return {};
    }
    path->setPfad(wantedName);
    if (!path->istAbsolut()) {
        path->setPfad(directory);
        path->setPfad(path->verbinde(wantedName));
    }
    if (severalBlocks && !insertTicket(*path, ticket)) {
        ZORV_LOG(error)
            << "Kann Namen der Ausgabedatei fuer den Druck nicht bestimmen: Zerlegung in Pfadbestandteile schlaegt fehl";
        return {};
    }
    return path->getVollerPfad();
}

}  // namespace zorv::qel2
