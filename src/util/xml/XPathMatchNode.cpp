/*
 * Mirrors the tree of requests and fills it while the document is read. Each node holds its full
 * path from the root, so a position can be compared without looking at the parents. An element is
 * offered when it ends, so the values inside a group arrive before the group itself, which then
 * moves its children's records into a new occurrence.
 */
#include "util/xml/XPathMatchNode.h"

#include <algorithm>
#include <utility>

namespace zorv::util::xml {

XPathMatchNode::XPathMatchNode(const XPathNode& request, std::vector<PathStep> parentSteps)
    : steps_(std::move(parentSteps)), path_(request.getPath()), maxValues_(request.getMaxValues()) {
    // The steps must be complete before the children are built, since each child starts with a
    // copy of them.
    for (PathStep& step : parsePath(path_)) steps_.push_back(std::move(step));
    for (const XPathNode& child : request.getChildren()) children_.emplace_back(child, steps_);
}

bool XPathMatchNode::offerToChildren(const XmlNode& node) {
    bool recorded = false;
    // Does not stop at the first taker, because one node may answer several requests.
    for (XPathMatchNode& child : children_) recorded |= child.offer(node);
    return recorded;
}

bool XPathMatchNode::isSatisfied() const {
    // Only the root has no steps. It wants no values itself, so its children decide.
    if (steps_.empty()) return std::ranges::all_of(children_, &XPathMatchNode::isSatisfied);
    return isFull() && !hasUnlimitedRequest();
}

std::vector<XmlResultRecord> XPathMatchNode::takeResults() {
    return childrenHaveMatched() ? takeChildRecords() : std::vector<XmlResultRecord>();
}

bool XPathMatchNode::offer(const XmlNode& node) {
    // A full group also turns away nodes meant for its children.
    if (isFull()) return false;
    const PathMatch match = matchPath(steps_, node.position);
    if (match.node) {
        record_.values.push_back(node.value);
        record_.namespaces.push_back(node.namespaces);
        record_.elementSlices.push_back(node.element);
        if (!children_.empty()) record_.occurrences.push_back(takeChildRecords());
    } else if (!match.ancestor || !offerToChildren(node)) {
        return false;
    }
    record_.path = path_;
    return true;
}

bool XPathMatchNode::isFull() const {
    return !steps_.empty() && maxValues_ >= 0 && std::ssize(record_.values) >= maxValues_;
}

bool XPathMatchNode::hasUnlimitedRequest() const {
    return maxValues_ < 0 || std::ranges::any_of(children_, &XPathMatchNode::hasUnlimitedRequest);
}

bool XPathMatchNode::childrenHaveMatched() const {
    // The path is set only when a record or one of its descendants has taken a node, so it serves
    // as the mark of a match.
    return std::ranges::any_of(children_, [](const XPathMatchNode& child) { return child.record_.path.has_value(); });
}

std::vector<XmlResultRecord> XPathMatchNode::takeChildRecords() {
    std::vector<XmlResultRecord> records;
    records.reserve(children_.size());
    for (XPathMatchNode& child : children_) {
        // Values still waiting here belong to a group whose element has not ended; they become its
        // last occurrence.
        if (child.childrenHaveMatched()) child.record_.occurrences.push_back(child.takeChildRecords());
        // Children without a match hand over an empty record, which keeps the indexes of
        // addChild() valid. The reset also restarts their limits: a child with a limit of 1 yields
        // one value for each group element.
        records.push_back(std::exchange(child.record_, {}));
    }
    return records;
}

}  // namespace zorv::util::xml
