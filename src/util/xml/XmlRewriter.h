#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "util/xml/PathStep.h"
#include "util/xml/TransformationSet.h"

namespace zorv::util::xml {

/// Copies a document to an output, with new contents for the elements that a transformation set names.
/// Borrows all three. Of such elements inside one another, the outermost is replaced.
class XmlRewriter {
public:
    /// Throws boost::bad_lexical_cast for a path whose index is no number.
    XmlRewriter(std::string_view document, TransformationSet& transformations, std::string& output);

    /// To be called as each element ends. `content` and `element` are slices of the document;
    /// the content of an empty-element tag lies at the element's end.
    void elementEnded(std::span<const PathStep> position, std::string_view content, std::string_view element);

    /// Copies the rest of the document.
    void finish();

private:
    void copyUpTo(const char* end);
    void writeContent(const std::vector<std::size_t>& entries, std::string_view oldContent);
    void fillEmptyTag(const std::vector<std::size_t>& entries, std::string_view tag);

    std::string_view uncopied_;
    TransformationSet& transformations_;
    std::vector<std::vector<PathStep>> paths_;
    std::string& output_;
};

}  // namespace zorv::util::xml
