#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorv::util::xml {

/// A request to readXml(): a path, relative to its parent's, and the most values wanted for it.
/// A request with children is a group, whose children's values are kept apart for each matching element.
///
/// A path is made of local names: "a/b" (the same as "/a/b"), "a[2]" for the second a of its parent,
/// "a/@x" for an attribute, and "a//b" for a b at any depth below a.
class XPathNode {
public:
    static constexpr int unlimited = -1;

    /// The root "/".
    XPathNode();
    XPathNode(std::string_view path, int maxValues);

    /// A root whose only child asks for all values at the path.
    explicit XPathNode(std::string_view path);

    /// A root whose only child is the given request.
    static XPathNode rootOf(XPathNode child);

    /// A request without a path, which wants nothing.
    static XPathNode empty();

    /// Returns the index under which the result holds the child's values.
    int addChild(XPathNode child);

    const std::vector<XPathNode>& getChildren() const { return children_; }
    const std::string& getPath() const { return path_; }
    int getMaxValues() const { return maxValues_; }

private:
    std::vector<XPathNode> children_;
    std::string path_;
    int maxValues_;
};

}  // namespace zorv::util::xml
