#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "print/Element.h"

namespace zorv::host::print {

/// A print template whose every element is one that the engine knows, in a place where it may stand, and whose every
/// reference leads to a format template. docs/template-language.md describes the language.
/// A layout element is named after its class here, whatever name the template registered for it.
class PageDescription {
public:
    /// Throws PrintException.
    explicit PageDescription(std::string_view xml);

    PageDescription(const PageDescription&) = delete;
    PageDescription& operator=(const PageDescription&) = delete;

    /// The child of the root with that name; fails unless there is exactly one.
    const Element& section(std::string_view name) const;
    /// The `vorlage` or `bedingtevorlage` that the element's attribute `template` names.
    const Element& formatTemplateOf(const Element& element) const;

private:
    void check(Element& element);

    Element root_;
    std::map<std::string, std::string, std::less<>> layoutClasses_;
    std::map<std::string, const Element*, std::less<>> formatTemplates_;
};

}  // namespace zorv::host::print
