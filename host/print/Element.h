#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zorv::host::print {

/// An element of a print template.
struct Element {
    std::string name;
    std::map<std::string, std::string, std::less<>> attributes;
    /// Without white space at its ends, and with one blank for each run of it.
    std::string text;
    std::vector<Element> children;
    int line = 0;

    /// Null when the element has no such attribute.
    const std::string* find(std::string_view attribute) const;
    /// Fails when the element has no such attribute.
    const std::string& get(std::string_view attribute) const;

    /// Throws a PrintException that names this element and its line.
    [[noreturn]] void fail(std::string_view reason) const;
};

/// The root element. Throws PrintException for a text that is not well-formed, or not within ISO-8859-15.
Element parseElements(std::string_view xml);

}  // namespace zorv::host::print
