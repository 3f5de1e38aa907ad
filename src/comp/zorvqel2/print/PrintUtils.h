#pragma once

#include <string>
#include <string_view>

#include "zorvapi/Api.h"

namespace zorv::qel2 {

/// Describes the built-in print template.
struct PluginInfo {
    std::string labelVersion;
    std::string datenart;
    std::string veranlagungsjahr;
    std::string templateFileName;
    int inflatedSize = 0;
};

/// The plug-in's side of a print run.
class PrintUtils {
public:
    /// The template's file name and its label version, joined by "*".
    static std::string getDruckvorlageInformation(const PluginInfo& info);

    /// The PDF file of one block: the wanted name, which is relative to the host's output directory unless absolute.
    /// With several blocks the ticket replaces each "%t", or else joins the name; it cannot lead out of the directory.
    /// Empty, after a log line, when the host cannot tell.
    static std::string getOutputFileName(IHostContext* hostContext, std::string_view wantedName,
                                         std::string_view ticket, bool severalBlocks);
};

}  // namespace zorv::qel2
