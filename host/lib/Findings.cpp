#include "lib/Findings.h"

#include <stdexcept>

#include "util/Concat.h"
#include "util/xml/XmlReader.h"

namespace zorv::host {
namespace {

using util::xml::XmlReadResult;
using util::xml::XPathNode;

/// The children are those of Finding, in its order.
XPathNode entryRequest(std::string_view element, const char* idElement) {
    XPathNode entry(util::concat("/ZorvBearbeiteVorgang/", element), XPathNode::unlimited);
    for (const char* child :
         {"Feldidentifikator", "Untersachbereich", "LfdNrVordruck", "Mehrfachzeilenindex", idElement, "Text"}) {
        entry.addChild({child, XPathNode::unlimited});
    }
    return entry;
}

std::vector<Finding> toFindings(const std::vector<XmlReadResult>& entries) {
    std::vector<Finding> findings;
    findings.reserve(entries.size());
    for (const XmlReadResult& entry : entries) {
        findings.push_back({entry.getValue(0), entry.getValue(1), entry.getValue(2), entry.getValue(3),
                            entry.getValue(4), entry.getValue(5)});
    }
    return findings;
}

}  // namespace

Findings readFindings(std::string_view resultDocument) {
    XPathNode request;
    const int errors = request.addChild(entryRequest("FehlerRegelpruefung", "FachlicheFehlerId"));
    const int hints = request.addChild(entryRequest("Hinweis", "FachlicheHinweisId"));
    const XmlReadResult result = util::xml::readXml(resultDocument, request);
    if (result.hasError()) {
        throw std::runtime_error(util::concat("the result document is unreadable: ", result.getErrorMessage()));
    }
    return {toFindings(result.getGroupResults(errors)), toFindings(result.getGroupResults(hints))};
}

}  // namespace zorv::host
