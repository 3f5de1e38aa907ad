#include "util/xml/XmlRewriter.h"

#include <algorithm>
#include <utility>

#include "util/Concat.h"

namespace zorv::util::xml {
namespace {

/// Whether the path names one of the elements around the position.
bool isInsideMatch(std::span<const PathStep> path, std::span<const PathStep> position) {
    for (std::size_t depth = 1; depth < position.size(); ++depth) {
        if (matchPath(path, position.first(depth)).node) return true;
    }
    return false;
}

}  // namespace

XmlRewriter::XmlRewriter(std::string_view document, TransformationSet& transformations, std::string& output)
    : uncopied_(document), transformations_(transformations), output_(output) {
    for (std::size_t entry = 0; entry < transformations.size(); ++entry) {
        paths_.push_back(parsePath(transformations.getPath(entry)));
    }
    output.reserve(output.size() + document.size());
}

void XmlRewriter::elementEnded(std::span<const PathStep> position, std::string_view content, std::string_view element) {
    std::vector<std::size_t> entries;
    for (std::size_t entry = 0; entry < paths_.size(); ++entry) {
        if (matchPath(paths_[entry], position).node) entries.push_back(entry);
    }
    const auto encloses = [position](const auto& path) { return isInsideMatch(path, position); };
    if (entries.empty() || std::ranges::any_of(paths_, encloses)) return;

    copyUpTo(content.data());
    if (content.data() == element.data() + element.size()) {
        fillEmptyTag(entries, element);
    } else {
        writeContent(entries, content);
        uncopied_.remove_prefix(content.size());
    }
}

void XmlRewriter::finish() {
    output_ += std::exchange(uncopied_, {});
}

void XmlRewriter::copyUpTo(const char* end) {
    const auto length = static_cast<std::size_t>(end - uncopied_.data());
    output_ += uncopied_.substr(0, length);
    uncopied_.remove_prefix(length);
}

/// Several entries for one element write one after the other; the first takes the old content.
void XmlRewriter::writeContent(const std::vector<std::size_t>& entries, std::string_view oldContent) {
    for (const std::size_t entry : entries) transformations_.apply(entry, std::exchange(oldContent, {}), output_);
}

/// Turns the tag, with which the output ends, into a start tag, and back again if no content comes.
void XmlRewriter::fillEmptyTag(const std::vector<std::size_t>& entries, std::string_view tag) {
    if (!tag.ends_with("/>")) return;
    const std::size_t slash = output_.size() - 2;
    output_.replace(slash, 2, ">");
    writeContent(entries, {});
    if (output_.size() == slash + 1) {
        output_.insert(slash, "/");
    } else {
        append(output_, "</", tag.substr(1, tag.find_first_of(" \t\r\n/") - 1), '>');
    }
}

}  // namespace zorv::util::xml
