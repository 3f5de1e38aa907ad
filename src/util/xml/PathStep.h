#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorv::util::xml {

/// One step of a requested path, or of the position of a node in a document.
struct PathStep {
    enum class Kind { element, attribute, descendant };

    static constexpr int anyIndex = -1;

    std::string name;
    int index = anyIndex;  ///< among the elements of that name in the parent, from 1
    Kind kind = Kind::element;
};

/// The steps of a path as XPathNode describes it. Throws boost::bad_lexical_cast for an index that is no number.
std::vector<PathStep> parsePath(std::string_view path);

std::string formatPath(std::span<const PathStep> steps);

/// How a path relates to a position.
struct PathMatch {
    bool node = false;      ///< the path names the node at the position
    bool ancestor = false;  ///< the path names an element around it, or the document
};

/// The position is that of a node which a safe reader reports, and so of limited depth.
PathMatch matchPath(std::span<const PathStep> path, std::span<const PathStep> position);

}  // namespace zorv::util::xml
