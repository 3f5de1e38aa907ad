#pragma once

#include <exception>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include <boost/smart_ptr/intrusive_ptr.hpp>
#include <boost/smart_ptr/intrusive_ref_counter.hpp>

#include "zorvapi/Api.h"

/// The print engine as a plug-in sees it. The objects of one render belong to the thread that runs it.
namespace zorv::print2 {

/// The base of whatever the engine holds. Its reference count is not atomic.
class ZORV_API BaseObject : public boost::intrusive_ref_counter<BaseObject, boost::thread_unsafe_counter> {
public:
    virtual ~BaseObject() = default;

    virtual std::ostream& dump(std::ostream& stream) const { return stream << typeid(*this).name(); }
};

template <typename Object>
using BaseIntrusivePtr = boost::intrusive_ptr<Object>;

template <typename Object, typename... Arguments>
BaseIntrusivePtr<Object> makeObject(Arguments&&... arguments) {
    return BaseIntrusivePtr<Object>(new Object(std::forward<Arguments>(arguments)...));
}

/// Makes the objects of one class that a template names.
class ZORV_API ObjectAllocator {
public:
    virtual ~ObjectAllocator() = default;

    virtual std::unique_ptr<BaseObject> create() const = 0;
    /// Hands the object back to its owner; frees nothing.
    virtual BaseObject* release(BaseObject* object) const { return object; }
};

template <typename PrintClass>
class ClassAllocator final : public ObjectAllocator {
public:
    std::unique_ptr<BaseObject> create() const override { return std::make_unique<PrintClass>(); }
};

/// Ends a render. The source and the line say where the fault was found.
class ZORV_API PrintException : public std::exception {
public:
    PrintException(std::string_view message, std::string_view source, int line)
        : message_(message), place_(std::string(source) + ':' + std::to_string(line)) {
        PrintException::initMessage();
    }

    /// The message, followed by the place.
    const char* what() const noexcept override { return what_.c_str(); }
    virtual const std::string& getMessage() const { return message_; }
    /// "source:line"
    virtual const std::string& getExceptionStack() const { return place_; }

protected:
    virtual void initMessage() { what_ = message_ + " (" + place_ + ')'; }

private:
    std::string message_;
    std::string place_;
    std::string what_;
};

}  // namespace zorv::print2
