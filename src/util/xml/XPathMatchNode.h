#pragma once

#include <span>
#include <string>
#include <vector>

#include "util/xml/PathStep.h"
#include "util/xml/XPathNode.h"
#include "util/xml/XmlReadResult.h"

namespace zorv::util::xml {

/// An attribute or a finished element, as the reader offers it to the requests.
struct XmlNode {
    std::span<const PathStep> position;
    XmlSlice value;
    XmlSlice element;
    const XmlNamespaces& namespaces;
};

/// A request during one read, with the values found for it so far.
/// The children of a group collect theirs until the group's element ends, which makes them one occurrence.
class XPathMatchNode {
public:
    /// Throws boost::bad_lexical_cast for a path whose index is no number.
    explicit XPathMatchNode(const XPathNode& request, std::vector<PathStep> parentSteps = {});

    /// Records the node for every request below this one that wants it. Returns whether any did.
    bool offerToChildren(const XmlNode& node);

    /// Whether every request has all the values it wants. One without a limit never has.
    bool isSatisfied() const;

    /// Hands over the children's records, also those of an unfinished group; none when nothing matched.
    std::vector<XmlResultRecord> takeResults();

private:
    bool offer(const XmlNode& node);
    bool isFull() const;
    bool hasUnlimitedRequest() const;
    bool childrenHaveMatched() const;
    std::vector<XmlResultRecord> takeChildRecords();

    std::vector<PathStep> steps_;
    std::string path_;
    int maxValues_;
    std::vector<XPathMatchNode> children_;
    XmlResultRecord record_;
};

}  // namespace zorv::util::xml
