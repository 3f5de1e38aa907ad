#include "util/xml/PathStep.h"

#include <bitset>

#include "util/Concat.h"
#include "util/NumberText.h"
#include "util/Strings.h"
#include "util/xml/SafeReader.h"

namespace zorv::util::xml {
namespace {

using Kind = PathStep::Kind;

/// Numbers of steps of a position: from none to all elements and an attribute.
using Depths = std::bitset<maxElementDepth + 2>;

PathStep parseStep(std::string_view piece) {
    if (piece.empty()) return {.kind = Kind::descendant};
    if (piece.starts_with('@')) return {.name = dropLeft(piece, 1), .kind = Kind::attribute};
    const std::size_t open = piece.find('[');
    const std::size_t close = piece.find(']', open);
    if (close == std::string_view::npos) return {.name = std::string(piece)};
    return {.name = left(piece, open), .index = toInt(piece.substr(open + 1, close - open - 1))};
}

bool agree(const PathStep& wanted, const PathStep& actual) {
    return (wanted.index == PathStep::anyIndex || wanted.index == actual.index) && wanted.kind == actual.kind &&
           wanted.name == actual.name;
}

/// The depths to which one more step leads from those reached so far.
Depths follow(const PathStep& step, const Depths& reached, std::span<const PathStep> position) {
    Depths next;
    for (std::size_t depth = 0; depth < position.size(); ++depth) {
        if (step.kind != Kind::descendant) {
            next[depth + 1] = reached[depth] && agree(step, position[depth]);
        } else if (reached[depth] || next[depth]) {
            next.set(depth).set(depth + 1);
        }
    }
    return next;
}

}  // namespace

std::vector<PathStep> parsePath(std::string_view path) {
    std::vector<std::string> pieces = split(path.substr(path.starts_with('/') ? 1 : 0), "/");
    if (pieces.back().empty()) pieces.pop_back();
    std::vector<PathStep> steps;
    steps.reserve(pieces.size());
    for (const std::string& piece : pieces) steps.push_back(parseStep(piece));
    return steps;
}

std::string formatPath(std::span<const PathStep> steps) {
    std::string text;
    for (const PathStep& step : steps) {
        switch (step.kind) {
            case Kind::element: append(text, '/', step.name); break;
            case Kind::attribute: append(text, "/@", step.name); break;
            case Kind::descendant: append(text, "//"); break;
        }
        if (step.index != PathStep::anyIndex) append(text, '[', step.index, ']');
    }
    return text;
}

PathMatch matchPath(std::span<const PathStep> path, std::span<const PathStep> position) {
    Depths reached;
    reached.set(0);
    for (const PathStep& step : path) {
        reached = follow(step, reached, position);
        if (reached.none()) return {};
    }
    const bool node = reached.test(position.size());
    return {.node = node, .ancestor = reached.reset(position.size()).any()};
}

}  // namespace zorv::util::xml
