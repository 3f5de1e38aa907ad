#pragma once

#include <string>
#include <string_view>

#include "print/Element.h"
#include "zorvapi/print/FormatState.h"

namespace zorv::host::print {

/// A new local store, for as long as this object lives.
class Scope {
public:
    using Kind = print2::FormatState::variable_scope_t;

    /// \param enclosing whose variables the new store shows besides its own
    explicit Scope(print2::FormatState& state, Kind enclosing = Kind::local);
    /// Holds the element's attributes as variables.
    Scope(print2::FormatState& state, const Element& element);
    ~Scope();

    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    print2::FormatStateVariables& variables() { return *own_; }

private:
    print2::FormatState& state_;
    print2::FormatState::VariablesPtr previous_;
    print2::FormatState::VariablesPtr own_;
};

/// A number in decimal.
std::string toText(const print2::SimplyTypedMap::Value& value);

/// A text of the element with each ${name} replaced by that variable. What is put in is not searched again, so a value
/// from a declaration stays as it is. Fails for a variable that is not set.
std::string expand(std::string_view text, const print2::SimplyTypedMap& variables, const Element& element);

}  // namespace zorv::host::print
