#include "print/ClassRegistry.h"

#include <stdexcept>
#include <utility>

#include "print/Scope.h"
#include "util/NumberText.h"
#include "zorvapi/print/Predicate.h"

namespace zorv::host::print {
namespace {

using print2::FormatState;
using Predicate = print2::formatting::finder::FormatConditionalAssignmentPredicate;

class IstWahr final : public Predicate {
public:
    bool evaluate(const FormatState&, const void*) override { return true; }
};

class EinmaligWahr final : public Predicate {
public:
    bool evaluate(const FormatState&, const void*) override { return std::exchange(first_, false); }

private:
    bool first_ = true;
};

/// Holds when the local variable that the parameter "variable" names is set.
class IstGesetzt : public Predicate {
public:
    bool evaluate(const FormatState& state, const void*) final {
        const auto* value = state.getVariables(Scope::Kind::local)->findVariable(variable_);
        return value && accepts(toText(*value));
    }

    void setParameters(const Parameters& parameters) override {
        Predicate::setParameters(parameters);
        variable_ = required("variable");
    }

protected:
    virtual bool accepts(const std::string&) const { return true; }

    std::string required(const std::string& name) const {
        if (const auto value = getParameter(name)) return *value;
        throw std::invalid_argument(util::concat("das Attribut \"", name, "\" fehlt"));
    }

private:
    std::string variable_;
};

class VariablenWert final : public IstGesetzt {
public:
    void setParameters(const Parameters& parameters) override {
        IstGesetzt::setParameters(parameters);
        wert_ = required("wert");
    }

private:
    bool accepts(const std::string& text) const override { return text == wert_; }

    std::string wert_;
};

class Arithmetisch final : public IstGesetzt {
public:
    void setParameters(const Parameters& parameters) override {
        IstGesetzt::setParameters(parameters);
        const std::string limit = required("groesserAls");
        if (!util::isInteger(limit)) throw std::invalid_argument("\"groesserAls\" muss eine ganze Zahl sein");
        limit_ = util::toInt64Lenient(limit);
    }

private:
    bool accepts(const std::string& text) const override {
        return util::isInteger(text) && util::toInt64Lenient(text) > limit_;
    }

    std::int64_t limit_ = 0;
};

}  // namespace

ClassRegistry::ClassRegistry() {
    using print2::ClassAllocator;
    registerAllocator("AllocatorBedingung_istWahr", std::make_unique<ClassAllocator<IstWahr>>());
    registerAllocator("AllocatorBedingung_einmaligWahr", std::make_unique<ClassAllocator<EinmaligWahr>>());
    registerAllocator("AllocatorBedingung_istGesetzt", std::make_unique<ClassAllocator<IstGesetzt>>());
    registerAllocator("AllocatorBedingung_variablenWert", std::make_unique<ClassAllocator<VariablenWert>>());
    registerAllocator("AllocatorBedingung_arithmetisch", std::make_unique<ClassAllocator<Arithmetisch>>());
}

void ClassRegistry::registerAllocator(const char* name, std::unique_ptr<print2::ObjectAllocator> allocator) {
    allocators_[name] = std::move(allocator);
}

print2::BaseIntrusivePtr<print2::BaseObject> ClassRegistry::createObject(const Element& element,
                                                                         std::string_view name) const {
    const auto entry = allocators_.find(util::concat("Allocator", name));
    if (entry == allocators_.end() || !entry->second) {
        element.fail(util::concat("die Klasse \"", name, "\" ist nicht registriert"));
    }
    return entry->second->create().release();
}

}  // namespace zorv::host::print
