#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "zorvapi/print/BaseObject.h"

namespace zorv::print2 {

/// The global int variable that holds the PrintMode.
inline constexpr std::string_view ZORVPRINT2_CONTEXT_PRINT_MODE = "zorv.print.druckmodus";
/// The global variable for the Sachbereich printed last.
inline constexpr std::string_view CONTEXT_KEY_LETZTER_SB = "zorv.print.letzterSachbereich";

// The local variables that an attendant fills for the layout of a field.
inline constexpr std::string_view PRINT_OUTPUT_VAR_FIELD_VALUE = "feld.wert";
inline constexpr std::string_view PRINT_OUTPUT_VAR_FIELD_SBKEY = "feld.sbkey";
inline constexpr std::string_view PRINT_OUTPUT_VAR_FIELD_SB = "feld.sb";
inline constexpr std::string_view PRINT_OUTPUT_VAR_FIELD_KZ = "feld.kz";
inline constexpr std::string_view PRINT_OUTPUT_VAR_FIELD_KZVALUE = "feld.kzwert";

/// The global text variables that the engine sets before it runs a fixation.
namespace hostvariable {
inline constexpr std::string_view betriebsmodus = "zorv.betriebsmodus";  ///< an OperatingMode, in decimal
inline constexpr std::string_view printVersion = "zorv.print.zorvPrintVersion";
inline constexpr std::string_view pluginName = "zorv.print.PluginName";
inline constexpr std::string_view pluginVersion = "zorv.print.PluginVersion";
}  // namespace hostvariable

enum class PrintMode : int { unknown = 0, preview = 1, live = 2, debug = 3 };
enum class OperatingMode : int { server = 1, client = 2 };

/// Texts and numbers by name. Setting a name replaces its value; asking for another type than its own gives nothing.
class ZORV_API SimplyTypedMap : public BaseObject {
public:
    using Value = std::variant<std::string, int, unsigned>;
    using Entries = std::map<std::string, Value, std::less<>>;

    /// Null when the name is not set. Valid until the name is set again.
    virtual const Value* findVariable(std::string_view name) const {
        const auto entry = entries_.find(name);
        return entry == entries_.end() ? nullptr : &entry->second;
    }

    bool hasVariable(std::string_view name) const { return findVariable(name) != nullptr; }
    std::optional<std::string> getStringVariable(std::string_view name) const { return get<std::string>(name); }
    std::optional<int> getIntVariable(std::string_view name) const { return get<int>(name); }
    std::optional<unsigned> getUnsignedVariable(std::string_view name) const { return get<unsigned>(name); }

    void setVariable(std::string_view name, Value value) { entries_[std::string(name)] = std::move(value); }
    void setStringVariable(std::string_view name, std::string_view text) { setVariable(name, std::string(text)); }
    void setIntVariable(std::string_view name, int number) { setVariable(name, number); }
    void setUnsignedVariable(std::string_view name, unsigned number) { setVariable(name, number); }

    /// What was set on this very object.
    const Entries& getEntries() const { return entries_; }

private:
    template <typename Type>
    std::optional<Type> get(std::string_view name) const {
        const Type* value = std::get_if<Type>(findVariable(name));
        return value ? std::optional(*value) : std::nullopt;
    }

    Entries entries_;
};

/// The variables of one scope. Reading also finds those of the enclosing scopes; writing never changes them.
class ZORV_API FormatStateVariables final : public SimplyTypedMap {
public:
    explicit FormatStateVariables(BaseIntrusivePtr<FormatStateVariables> enclosing = nullptr)
        : enclosing_(std::move(enclosing)), contextId_(enclosing_ ? enclosing_->contextId_ + 1 : 0) {}

    const Value* findVariable(std::string_view name) const override {
        const Value* own = SimplyTypedMap::findVariable(name);
        return own || !enclosing_ ? own : enclosing_->findVariable(name);
    }

    /// Null for the outermost scope.
    const BaseIntrusivePtr<FormatStateVariables>& getEnclosing() const { return enclosing_; }
    /// The number of enclosing scopes.
    int getContextId() const { return contextId_; }

private:
    BaseIntrusivePtr<FormatStateVariables> enclosing_;
    int contextId_;
};

}  // namespace zorv::print2
