#include "cli/Report.h"

#include <optional>
#include <utility>
#include <vector>

#include "cli/Terminal.h"
#include "util/Concat.h"
#include "util/Strings.h"

namespace zorv::host {
namespace {

using util::append;
using util::concat;

/// A plug-in cannot list its properties: these are the ones a host asks for.
constexpr std::string_view propertyNames[] = {
    "verfahren",
    "datenArt",
    "transformNutzdaten",
    "forcePrintForSendNoSig",
    "allowNonAuthenticatedTransmission",
    "allowPrinting",
    "allowTransportSchluessel",
    "isBetaVersion",
};

/// Sheets are counted by their Usb, or without one by their running number. "2.3" is the third within Usb 2.
std::string sheetOf(const Finding& finding) {
    if (finding.usb.empty()) return finding.lfdNr;
    return finding.lfdNr == "1" ? finding.usb : concat(finding.usb, '.', finding.lfdNr);
}

std::string lineOf(const Finding& finding, std::string_view kind) {
    std::string line = finding.field;
    if (const std::string sheet = sheetOf(finding); !sheet.empty()) append(line, ", sheet ", sheet);
    if (!finding.row.empty()) append(line, ", row ", finding.row);
    append(line, line.empty() ? "" : ": ", kind, ' ', finding.id, ": ", finding.text);
    return displayText(line) + '\n';
}

/// \param announced whether the return code says that there are findings of this kind, which a cap of 0 hides
std::string capLine(const std::vector<Finding>& findings, std::string_view kind, std::optional<int> cap,
                    bool announced) {
    if (!cap || std::cmp_less(findings.size(), *cap) || (findings.empty() && !announced)) return {};
    return concat("The cap of ", *cap, " on ", kind, "s was reached; --max-", kind, "s shows any further ones.\n");
}

std::string_view nameOf(ServiceType type) {
    switch (type) {
        case ServiceType::selectList: return "select lists";
        case ServiceType::dataProcessing: return "data processing";
        case ServiceType::processingInfo: return "processing information";
        case ServiceType::schemaResolver: return "schema resolver";
    }
    return "unknown";
}

std::string row(std::string_view name, std::string_view value) {
    return displayText(concat("  ", util::padRight(name, 34, ' '), ' ', value)) + '\n';
}

}  // namespace

std::string describeFindings(const Findings& findings, ReturnCode code, const Settings& settings) {
    std::string text;
    for (const Finding& error : findings.errors) text += lineOf(error, "error");
    for (const Finding& hint : findings.hints) text += lineOf(hint, "hint");
    text += capLine(findings.errors, "error", settings.maxFehler, code == ReturnCode::plausibilityErrors);
    text += capLine(findings.hints, "hint", settings.maxHinweise, code == ReturnCode::hintsOnly);
    return text;
}

std::string describePlugin(const Plugin& plugin) {
    const PluginVersions& versions = plugin.versions();
    std::string text = concat("Versions\n", row("product", versions.product), row("file", versions.file),
                              row("interface", versions.api));

    for (const Registration& service : plugin.registrations()) {
        append(text, "Service ", static_cast<unsigned>(service.type), ": ", nameOf(service.type), '\n',
               row("plug-in", service.pluginName), row("export", service.exportName));
        for (const auto& [key, value] : service.environment) text += row(key, value);
    }

    text += "Processing properties\n";
    const auto properties = plugin.processingInfo();
    for (const std::string_view name : propertyNames) {
        if (std::string value; properties->getProperty(name, value)) text += row(name, value);
    }

    text += "Schema\n";
    const auto schemas = plugin.schemaResolver();
    if (std::string location; schemas->getSchemaLocation(location)) text += row("location", location);
    return text + row("version", schemas->getSchemaVersion());
}

std::string_view describeCode(ReturnCode code) {
    switch (code) {
        case ReturnCode::ok: return "success";
        case ReturnCode::failed: return "printing or writing failed";
        case ReturnCode::plausibilityErrors: return "the declaration has plausibility errors";
        case ReturnCode::hintsOnly: return "the declaration is accepted, with hints";
        case ReturnCode::noSelectListData: return "there is no select list";
        case ReturnCode::inconsistentState: return "the plug-in was given data that are not its own";
        case ReturnCode::internalError: return "internal error";
        case ReturnCode::invalidRecipient: return "the recipient is no tax office of the master data";
        case ReturnCode::invalidPublicKey: return "the key for the return transmission is invalid";
        case ReturnCode::duplicateTicket: return "two data blocks have the same ticket";
        case ReturnCode::ndsWriteFailed: return "the internal form cannot be written";
        case ReturnCode::xmlUnreadable: return "the declaration's XML cannot be read";
        case ReturnCode::insertedField: return "the declaration has a field that only the plug-in may insert";
        case ReturnCode::tooManyElements: return "the data block has more than one Nutzdaten element";
        case ReturnCode::tooManyBlocks: return "the declaration has more than one data block";
        case ReturnCode::pdfNotWritable: return "the PDF file cannot be created or written";
    }
    return "a failure unknown to this host";
}

}  // namespace zorv::host
