#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "print/Element.h"
#include "util/Concat.h"
#include "zorvapi/print/PrintEngine.h"

namespace zorv::host::print {

/// The classes that a template may name: the engine's own conditions, and what a plug-in has registered.
class ClassRegistry final : public print2::IAllocatorRegistry {
public:
    ClassRegistry();

    void registerAllocator(const char* name, std::unique_ptr<print2::ObjectAllocator> allocator) override;

    /// A new object of the class that the attribute names. Fails for an unknown class, and one that is no Role.
    template <typename Role>
    std::shared_ptr<Role> create(const Element& element, std::string_view attribute) const {
        const std::string& name = element.get(attribute);
        const print2::BaseIntrusivePtr<print2::BaseObject> object = createObject(element, name);
        Role* role = dynamic_cast<Role*>(object.get());
        if (!role) element.fail(util::concat("die Klasse \"", name, "\" kann hier nicht stehen"));
        // A Role need not derive from BaseObject, so the deleter holds the reference.
        return std::shared_ptr<Role>(role, [object](Role*) {});
    }

private:
    print2::BaseIntrusivePtr<print2::BaseObject> createObject(const Element& element, std::string_view name) const;

    std::map<std::string, std::unique_ptr<print2::ObjectAllocator>, std::less<>> allocators_;
};

}  // namespace zorv::host::print
