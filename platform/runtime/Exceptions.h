/*
 * Gives the runtime code a family of throwable types rooted in std::exception, where an object
 * carries its message text and can name its own type. The base class stores the message, and a
 * macro generates the derived types, which add a default message and a type name but no data.
 * Since TypeName() is virtual, a handler that catches Exception by reference still gets the name
 * of the type thrown.
 */
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace runtime {

// The managed runtime's exception family. Game code catches these at the
// boundaries where the game catches them, and logs TypeName() with the
// message the way the runtime's exception texts read.
class Exception : public std::exception {
public:
    Exception() : message_("Exception of type 'Exception' was thrown.") {}
    explicit Exception(std::string message) : message_(std::move(message)) {}

    // The pointer refers to message_, so it is valid just as long as the exception object lives.
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const noexcept { return message_; }
    virtual const char* TypeName() const noexcept { return "Exception"; }

private:
    std::string message_;
};

// #Name turns the class name into text, so TypeName() follows a rename by itself.
#define ZT_RUNTIME_EXCEPTION(Name, Base, DefaultMessage)                    \
    class Name : public Base {                                              \
    public:                                                                 \
        Name() : Base(std::string(DefaultMessage)) {}                       \
        explicit Name(std::string message) : Base(std::move(message)) {}    \
        const char* TypeName() const noexcept override { return #Name; }    \
    }

ZT_RUNTIME_EXCEPTION(NullReferenceException, Exception,
                     "Object reference not set to an instance of an object.");
ZT_RUNTIME_EXCEPTION(ArgumentException, Exception, "Value does not fall within the expected range.");
// A handler for ArgumentException catches this type too, so its own handler must stand before that
// one.
ZT_RUNTIME_EXCEPTION(ArgumentOutOfRangeException, ArgumentException,
                     "Specified argument was out of the range of valid values.");
ZT_RUNTIME_EXCEPTION(IndexOutOfRangeException, Exception, "Index was outside the bounds of the array.");
ZT_RUNTIME_EXCEPTION(InvalidOperationException, Exception,
                     "Operation is not valid due to the current state of the object.");
ZT_RUNTIME_EXCEPTION(FormatException, Exception, "Input string was not in a correct format.");
ZT_RUNTIME_EXCEPTION(InvalidCastException, Exception, "Specified cast is not valid.");
ZT_RUNTIME_EXCEPTION(KeyNotFoundException, Exception, "The given key was not present in the dictionary.");
ZT_RUNTIME_EXCEPTION(OverflowException, Exception, "Arithmetic operation resulted in an overflow.");

#undef ZT_RUNTIME_EXCEPTION

}  // namespace runtime
