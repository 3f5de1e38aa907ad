#include "print/Scope.h"

#include <variant>

#include "util/Concat.h"

namespace zorv::host::print {

Scope::Scope(print2::FormatState& state, Kind enclosing)
    : state_(state),
      previous_(state.getVariables(Kind::local)),
      own_(print2::makeObject<print2::FormatStateVariables>(state.getVariables(enclosing))) {
    state_.setVariables(Kind::local, own_);
}

Scope::Scope(print2::FormatState& state, const Element& element) : Scope(state) {
    for (const auto& [name, text] : element.attributes) own_->setVariable(name, expand(text, *previous_, element));
}

Scope::~Scope() {
    state_.setVariables(Kind::local, previous_);
}

std::string toText(const print2::SimplyTypedMap::Value& value) {
    return std::visit([](const auto& content) { return util::concat(content); }, value);
}

std::string expand(std::string_view text, const print2::SimplyTypedMap& variables, const Element& element) {
    std::string result;
    for (std::size_t begin = text.find("${"); begin != std::string_view::npos; begin = text.find("${")) {
        const std::size_t end = text.find('}', begin);
        if (end == std::string_view::npos) element.fail("auf \"${\" folgt kein \"}\"");
        const std::string_view name = text.substr(begin + 2, end - begin - 2);
        const auto* value = variables.findVariable(name);
        if (!value) element.fail(util::concat("die Variable \"", name, "\" ist nicht gesetzt"));
        util::append(result, text.substr(0, begin), toText(*value));
        text.remove_prefix(end + 1);
    }
    return result += text;
}

}  // namespace zorv::host::print
