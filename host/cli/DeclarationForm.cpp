#include "cli/DeclarationForm.h"

#include <algorithm>
#include <utility>

namespace zorv::host {
namespace {

/// Markup whose content may hold a '<' that opens no tag, with what ends it.
constexpr std::pair<std::string_view, std::string_view> opaqueMarkup[] = {
    {"<!--", "-->"},
    {"<![CDATA[", "]]>"},
    {"<?", "?>"},
};

/// The name without its namespace prefix.
std::string_view localName(std::string_view name) {
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

/// The local names of the start tags in the order of the document. Neither text nor an attribute value may hold a
/// '<', so each other one opens markup, and the attributes need not be read.
class StartTags {
public:
    explicit StartTags(std::string_view document) : rest_(document) {}

    /// Empty at the end of the document, or where it can no longer be told what is markup.
    std::string_view next() {
        for (std::size_t open = rest_.find('<'); open != std::string_view::npos; open = rest_.find('<')) {
            rest_.remove_prefix(open);
            if (skipOpaqueMarkup()) continue;
            if (rest_.starts_with("<!")) {
                // A document type declaration may hold markup in its internal subset; one without it is passed over.
                const std::size_t end = rest_.find_first_of("[>");
                if (!rest_.starts_with("<!DOCTYPE") || end == std::string_view::npos || rest_[end] == '[') break;
                rest_.remove_prefix(end + 1);
                continue;
            }
            rest_.remove_prefix(1);
            if (rest_.starts_with('/')) continue;
            const std::size_t length = std::min(rest_.find_first_of(" \t\r\n/>"), rest_.size());
            const std::string_view name = localName(rest_.substr(0, length));
            rest_.remove_prefix(length);
            if (!name.empty()) return name;
        }
        rest_ = {};
        return {};
    }

private:
    /// Whether the rest began with such markup. Without its end, the rest is used up.
    bool skipOpaqueMarkup() {
        for (const auto& [start, end] : opaqueMarkup) {
            if (!rest_.starts_with(start)) continue;
            const std::size_t closed = rest_.find(end, start.size());
            rest_.remove_prefix(closed == std::string_view::npos ? rest_.size() : closed + end.size());
            return true;
        }
        return false;
    }

    std::string_view rest_;
};

}  // namespace

DeclarationForm formOf(std::string_view document) {
    StartTags tags(document);
    std::string_view name = tags.next();
    // The envelope in which a declaration is sent. Its header may hold any element, so only its data part tells.
    const bool envelope = name == "Tabrel";
    while (envelope && !name.empty() && name != "DatenTeil") name = tags.next();
    for (; !name.empty(); name = tags.next()) {
        if (name == "Vordruck") return DeclarationForm::internal;
        if (name == "Usb") return DeclarationForm::external;
    }
    return envelope ? DeclarationForm::external : DeclarationForm::unknown;
}

}  // namespace zorv::host
