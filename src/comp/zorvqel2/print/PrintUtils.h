#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "zorvapi/Services.h"

namespace tabrelrules_30_0 {
class IKTValidator;
}

namespace zorv::qel2 {

/// Describes the built-in print template.
struct PluginInfo {
    std::string labelVersion;
    std::string datenart;
    std::string veranlagungsjahr;
    std::string templateFileName;
    int inflatedSize = 0;
};

/// "zorv_fehlercode: [17]"
std::string formatFehlercode(ReturnCode code);

/// The plug-in's side of a print run.
class PrintUtils {
public:
    /// The print template that the host's settings hold or name, or else the built-in one.
    /// Nothing, after a log line, when the built-in one is needed and does not inflate.
    /// \param builtIn a zlib stream, which a trailer may follow
    static std::optional<std::string> getPageDescription(IHostContext* hostContext,
                                                         std::span<const unsigned char> builtIn,
                                                         const PluginInfo& info);

    /// The template's file name and its label version, joined by "*".
    static std::string getDruckvorlageInformation(const PluginInfo& info);

    /// The PDF file of one block: the wanted name, which is relative to the host's output directory unless absolute.
    /// With several blocks the ticket replaces each "%t", or else joins the name; it cannot lead out of the directory.
    /// Empty, after a log line, when the host cannot tell.
    static std::string getOutputFileName(IHostContext* hostContext, std::string_view wantedName,
                                         std::string_view ticket, bool severalBlocks);

    /// Has the engine print each block of the request, up to the first that fails.
    /// Answers the engine's code, or failed for a request without data and for a standard exception.
    static ReturnCode printNutzdaten(IHostContext* hostContext, const print2::IPrintRequest& request,
                                     print2::IPrintEngine& engine, const IHostStammdaten& stammdaten,
                                     std::string_view pageDescription, const tabrelrules_30_0::IKTValidator& validator,
                                     bool onlyFirstBlock);
};

}  // namespace zorv::qel2
