/*
 * Builds the tree of requests, in which a root without values of its own holds the actual requests
 * as children. The short forms with a single child make its index 0.
 */
#include "util/xml/XPathNode.h"

#include <utility>

namespace zorv::util::xml {

XPathNode::XPathNode() : XPathNode("/", unlimited) {}

XPathNode::XPathNode(std::string_view path, int maxValues) : path_(path), maxValues_(maxValues) {}

XPathNode::XPathNode(std::string_view path) : XPathNode() {
    addChild({path, unlimited});
}

XPathNode XPathNode::rootOf(XPathNode child) {
    XPathNode root;
    root.addChild(std::move(child));
    return root;
}

XPathNode XPathNode::empty() {
    return {"", 0};
}

int XPathNode::addChild(XPathNode child) {
    children_.push_back(std::move(child));
    return static_cast<int>(children_.size()) - 1;
}

}  // namespace zorv::util::xml
