#include "comp/zorvqel2/print/PrintUtils.h"

#include <algorithm>

#include <zlib.h>

#include "comp/zorvqel2/log/Log.h"
#include "comp/zorvqel2/model/QELErklDaten.h"
#include "comp/zorvqel2/model/QELNutzdatenListe.h"
#include "comp/zorvqel2/print/PrintDaten.h"
#include "util/Concat.h"
#include "util/Latin9.h"
#include "util/Strings.h"
#include "zorvapi/HostObjects.h"
#include "zorvapi/print/PrintEngine.h"

namespace zorv::qel2 {
namespace {

constexpr std::string_view noSettingsFactory = "Factory fuer ZoRV-Einstellungen koennen nicht instanziiert werden";
constexpr std::string_view noSettings = "Kann Objekt fuer ZoRV-Einstellungen nicht instanziieren";

/// The ticket comes from the declaration, so it must not be able to name another directory.
std::string asFileNamePart(std::string_view ticket) {
    const bool onlyDots = ticket.find_first_not_of('.') == std::string_view::npos;
    const auto unsafe = [onlyDots](char c) { return onlyDots || c == '/' || c == '\\' || util::latin9::isControl(c); };
    std::string part(ticket);
    std::ranges::replace_if(part, unsafe, '_');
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

/// Empty when the path names no readable file.
std::string readTemplateFile(IHostContext* hostContext, std::string_view path) {
    const auto file = createHostObject<IFileSystemObject>(hostContext);
    if (!file) {
        ZORV_LOG(error) << "Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden";
        return {};
    }
    file->setPfad(path);
    if (file->getTyp() != Dateityp::datei) return {};
    ZORV_LOG(info)
        << "Die in den Einstellungen uebergebene Druckvorlage enthaelt keine XML-Praeambel. Interpretiere sie als Dateipfad.";
    if (std::string content; file->leseInhalt(content)) return content;
    ZORV_LOG(error) << "Die Druckvorlage \"" << file->getPfad() << "\" konnte nicht gelesen werden";
    return {};
}

/// Empty when the settings lead to none.
std::string externalTemplate(IHostContext* hostContext) {
    const auto settings = createHostObject<ISettings>(hostContext);
    if (!settings) {
        if (!hostOffers<ISettings>()) ZORV_LOG(error) << noSettingsFactory;
        ZORV_LOG(error) << noSettings;
        return {};
    }
    std::string text;
    if (settings->getText(setting::druckvorlage, text) != ReturnCode::ok) {
        ZORV_LOG(error) << "Die in den Einstellungen uebergebene Druckvorlage konnte nicht ausgelesen werden";
    }
    if (text.find("<?xml") != std::string::npos) return text;

    std::string content = readTemplateFile(hostContext, text);
    if (content.empty() && !text.empty()) {
        ZORV_LOG(warn) << "Keine Druckvorlage unter \"" << text << "\" - verwende die eingebaute Druckvorlage";
    }
    return content;
}

/// The reader sets such fields aside for processing to report, but a block may be printed without being processed.
void warnOfUnparsableUsb(const QELDaten& block) {
    const auto* erklaerung = dynamic_cast<const QELErklDaten*>(&block);
    if (!erklaerung) return;
    for (const auto& [feld, usb] : erklaerung->getNotParsableUntersachbereiche()) {
        ZORV_LOG(warn) << "Feld " << feld.getPfad() << " wird nicht gedruckt: Untersachbereich \"" << usb
                       << "\" ist nicht lesbar";
    }
}

ReturnCode printBlock(const print2::IPrintRequest& request, print2::IPrintEngine& engine, PrintDaten& daten,
                      std::string_view pageDescription) {
    ZORV_LOG(debug) << "Beginn PDF-Erstellung des " << daten.getBlockIndex() << "-ten Nutzdatenblocks";
    ReturnCode code = ReturnCode::failed;
    try {
        code = engine.erzeugePdf(request, daten, pageDescription, daten.getBlockAnzahl() > 1, 0);
    } catch (const std::exception& error) {
        ZORV_LOG(error) << "Es wurde eine Ausnahme beim Druck erzeugt und gefangen: " << error.what();
        return ReturnCode::failed;
    }
    if (code == ReturnCode::ok) {
        ZORV_LOG(debug) << "Beende PDF-Erstellung des " << daten.getBlockIndex()
                        << "-ten Nutzdatenblocks: Keine Fehler";
    } else {
        ZORV_LOG(error) << "Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = " << formatFehlercode(code);
    }
    return code;
}

}  // namespace

std::string formatFehlercode(ReturnCode code) {
    return util::concat("zorv_fehlercode: [", static_cast<int>(code), ']');
}

std::optional<std::string> PrintUtils::getPageDescription(IHostContext* hostContext,
                                                          std::span<const unsigned char> builtIn,
                                                          const PluginInfo& info) {
    std::string text = externalTemplate(hostContext);
    if (!text.empty()) {
        ZORV_LOG(info) << "zorv::qel2::PrintUtils::getPageDescription  Externe Druckvorlage verwendet";
        return text;
    }
    text.resize(static_cast<std::size_t>(info.inflatedSize));
    uLongf size = text.size();
    if (uncompress(reinterpret_cast<Bytef*>(text.data()), &size, builtIn.data(), builtIn.size()) != Z_OK ||
        size != text.size()) {
        ZORV_LOG(error) << "Die eingebaute Druckvorlage " << info.templateFileName << " konnte nicht entpackt werden";
        return std::nullopt;
    }
    return text;
}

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

ReturnCode PrintUtils::printNutzdaten(IHostContext* hostContext, const print2::IPrintRequest& request,
                                      print2::IPrintEngine& engine, const IHostStammdaten& stammdaten,
                                      std::string_view pageDescription, const tabrelrules_30_0::IKTValidator& validator,
                                      bool onlyFirstBlock) {
    const auto* blocks = dynamic_cast<const QELNutzdatenListe*>(request.getNutzdaten());
    if (!blocks) {
        ZORV_LOG(error) << "Keine Nutzdaten vorhanden";
        return ReturnCode::failed;
    }
    int count = blocks->size();
    if (onlyFirstBlock && count > 1) {
        ZORV_LOG(info) << "Druck erfolgt nur fuer den ersten von " << count << " Nutzdatenbloecken";
        count = 1;
    }
    ZORV_LOG(info) << "Beginne PDF-Erstellung von " << count << " Nutzdatenbloecken";
    const IProcessingParameters& parameter = request.getParameter();
    for (int index = 0; index < count; ++index) {
        const QELDaten& block = blocks->getNutzdatenblock(index);
        warnOfUnparsableUsb(block);
        const std::string fileName =
            getOutputFileName(hostContext, parameter.getPdfDateiname(), block.getNutzdatenTicket(), count > 1);
        PrintDaten daten(block, index, count, validator, parameter, stammdaten, fileName);
        if (const ReturnCode code = printBlock(request, engine, daten, pageDescription); code != ReturnCode::ok) {
            ZORV_LOG(info) << "Beende PDF-Erstellung: Fehler sind aufgetreten";
            return code;
        }
    }
    ZORV_LOG(info) << "Beende PDF-Erstellung: Keine Fehler";
    return ReturnCode::ok;
}

}  // namespace zorv::qel2
