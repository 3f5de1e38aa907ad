#pragma once

#include <functional>
#include <map>
#include <string>

#include "comp/zorvqel2/model/QELDaten.h"
#include "util/xml/XmlStreamWriter.h"
#include "zorvapi/Request.h"

namespace zorv::qel2 {

/// Writes the internal form (NDS) of a declaration: its header, its Vorsatz, and its fields grouped by form sheet.
/// The document is a fragment in ISO-8859-15, without an XML declaration and without a namespace declaration.
class ErklSteuerWriter {
public:
    /// Form sheets that are written under another name, or, for an empty one, left out.
    using ExtraSections = std::map<std::string, std::string, std::less<>>;

    /// On ok the request has been given the document. Otherwise there is a log line, and the answer is failed when
    /// the request does not hold exactly one declaration, or ndsWriteFailed when that cannot be written.
    static ReturnCode write(IHostContext* hostContext, IProcessingRequest& request, const IMetaDatenartVZApp& metaDaten,
                            const ExtraSections& extraSections);

    /// The writer must know the namespace of getSchemaNamespace.
    static void writeNutzdatenHeader(IHostContext* hostContext, const QELDaten& daten,
                                     util::xml::XmlStreamWriter& writer);
};

}  // namespace zorv::qel2
