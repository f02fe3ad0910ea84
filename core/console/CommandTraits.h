/*
 * Turns ordinary C++ functions and methods into console commands that can be called with text. A
 * ZT_COMMANDS block runs on a CommandClassBuilder, which derives each parameter's conversion from
 * its C++ type through ParameterTraits and wraps the call in a type-erased invoke. The outcome is
 * one CommandClass per block, appended to the caller's list. No text is parsed at registration:
 * the stored converters produce std::any values later, and invoke unpacks them by exact type.
 * Conversion failures are reported by exception.
 */
#pragma once

#include <any>
#include <charconv>
#include <cstdint>
#include <sstream>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/console/CommandItem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/runtime/Exceptions.h"

// How the console turns text into a parameter of a declared method, and how a
// method becomes a CommandMethod. The table form of registration: each class
// lists its commands in a ZT_COMMANDS block beside it.
namespace zt::console {

// The standard text conversions; each throws runtime::FormatException on failure.
template <class T>
T ParseNumber(const std::string& text) {
    T value{};
    const char* begin = text.data();
    const char* end = begin + text.size();
    // std::from_chars accepts no leading plus sign, so one is skipped by hand.
    if (!text.empty() && text.front() == '+') ++begin;
    auto [at, error] = std::from_chars(begin, end, value);
    // The whole text must be consumed: "12" gives 12, while "12a", " 12", an empty text and a lone
    // "+" throw, as does a number outside T's range.
    if (error != std::errc() || at != end || begin == end)
        throw runtime::FormatException("\"" + text + "\" is not a " + engine::TypeName<T>());
    return value;
}

bool ParseBool(const std::string& text);

// Declared but not defined, so a command with a parameter of an unsupported type fails to compile
// instead of failing at the console. The second template parameter carries the enable_if
// conditions of the specializations.
template <class T, class = void>
struct ParameterTraits;

// C++ counts bool as arithmetic, so it is excluded here; its text goes through ParseBool.
template <class T>
struct ParameterTraits<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static void Describe(CommandParameter& p) {
        p.convert = [](const std::string& text) { return std::any(ParseNumber<T>(text)); };
    }
};
template <>
struct ParameterTraits<bool> {
    static void Describe(CommandParameter& p) {
        p.convert = [](const std::string& text) { return std::any(ParseBool(text)); };
    }
};
template <>
struct ParameterTraits<std::string> {
    static void Describe(CommandParameter& p) {
        p.convert = [](const std::string& text) { return std::any(text); };
    }
};
// Enumerations by their number.
template <class T>
struct ParameterTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
    static void Describe(CommandParameter& p) {
        // The enumerator's name is not accepted, and the number is not compared with the declared
        // enumerators: whatever fits the underlying type is cast.
        p.convert = [](const std::string& text) {
            return std::any(static_cast<T>(ParseNumber<std::underlying_type_t<T>>(text)));
        };
    }
};
// A component: the text is the path of its object.
template <class T>
struct ParameterTraits<T*, std::enable_if_t<std::is_base_of_v<engine::Component, T>>> {
    // Sets no convert: the caller finds the object by its path, passes it to componentOf and hands
    // the component to componentValue. The any then holds a T*, the type invoke asks for, and not
    // an engine::Component*.
    static void Describe(CommandParameter& p) {
        p.componentOf = [](engine::GameObject* go) -> engine::Component* { return go->GetComponent<T>(); };
        p.componentValue = [](engine::Component* component) { return std::any(dynamic_cast<T*>(component)); };
    }
};
// Vectors have no text conversion of their own: their constructors take the parts.
template <>
struct ParameterTraits<engine::Vector3> {
    static void Describe(CommandParameter& p) {
        // The order matters because constructors are tried in turn. "1,2,3" fits here; "1,2"
        // throws here and the next one gives (1, 2, 0). Were the two swapped, the shorter form
        // would accept "1,2,3" and drop the 3.
        p.constructors.push_back([](const std::vector<std::string>& parts) {
            if (parts.size() < 3) throw runtime::ArgumentException("three numbers");
            return std::any(engine::Vector3(ParseNumber<float>(parts[0]), ParseNumber<float>(parts[1]),
                                            ParseNumber<float>(parts[2])));
        });
        p.constructors.push_back([](const std::vector<std::string>& parts) {
            if (parts.size() < 2) throw runtime::ArgumentException("two numbers");
            return std::any(engine::Vector3(ParseNumber<float>(parts[0]), ParseNumber<float>(parts[1]), 0.0f));
        });
    }
};
template <>
struct ParameterTraits<engine::Vector2> {
    static void Describe(CommandParameter& p) {
        p.constructors.push_back([](const std::vector<std::string>& parts) {
            // Parts beyond the second are ignored.
            if (parts.size() < 2) throw runtime::ArgumentException("two numbers");
            return std::any(engine::Vector2(ParseNumber<float>(parts[0]), ParseNumber<float>(parts[1])));
        });
    }
};
template <class E>
struct ParameterTraits<std::vector<E>> {
    static void Describe(CommandParameter& p) {
        p.constructors.push_back([](const std::vector<std::string>& parts) {
            CommandParameter element;
            // Each part goes through the element type's own conversion, so E must be a type whose
            // traits set convert, such as a number, bool, string or enumeration. For int, the
            // parts "4" and "5" give {4, 5}; one bad part throws and no partial array results.
            ParameterTraits<E>::Describe(element);
            std::vector<E> values;
            for (const auto& part : parts) values.push_back(std::any_cast<E>(element.convert(part)));
            return std::any(std::move(values));
        });
    }
};

// Short names for the basic types, the class name for the others.
template <class T>
std::string ParameterTypeName() {
    // long and long long share one name, since which of them is the 64-bit type depends on the
    // platform. A pointer is named after its target, without const.
    if constexpr (std::is_same_v<T, std::string>) return "string";
    else if constexpr (std::is_same_v<T, bool>) return "bool";
    else if constexpr (std::is_same_v<T, int>) return "int";
    else if constexpr (std::is_same_v<T, float>) return "float";
    else if constexpr (std::is_same_v<T, double>) return "double";
    else if constexpr (std::is_same_v<T, long long> || std::is_same_v<T, long>) return "long";
    else if constexpr (std::is_pointer_v<T>) return engine::TypeName<std::remove_cv_t<std::remove_pointer_t<T>>>();
    else return engine::TypeName<T>();
}

template <class T>
CommandParameter DescribeParameter() {
    CommandParameter p;
    // decay_t drops references and const, so const std::string& and std::string share one set of
    // traits and one stored type.
    p.typeName = ParameterTypeName<std::decay_t<T>>();
    ParameterTraits<std::decay_t<T>>::Describe(p);
    return p;
}

template <class R>
std::optional<std::string> ResultText(const R& value) {
    if constexpr (std::is_pointer_v<R>) {
        // A null pointer counts as no result; any other pointer gives its class name, not its
        // address.
        if (!value) return std::nullopt;
        return engine::TypeName<std::remove_cv_t<std::remove_pointer_t<R>>>();
    } else if constexpr (std::is_same_v<R, bool>) {
        // Tested before the stream branch, which would write 1 or 0.
        return value ? std::string("True") : std::string("False");
    } else if constexpr (requires(std::ostream& out) { out << value; }) {
        // Types without an operator<< fall through to their type name instead of breaking the
        // build.
        std::ostringstream out;
        out << value;
        return out.str();
    } else {
        return engine::TypeName<R>();
    }
}

// Unpacks the values into the call by position. There must be one entry per parameter, since
// operator[] checks nothing, and each must hold the decayed parameter type itself: an int stored
// for a float parameter makes any_cast throw std::bad_any_cast. The void case is separate because
// there is no value to pass to ResultText.
template <class R, class Tuple, class F, size_t... I>
std::optional<std::string> Apply(F&& call, std::vector<std::any>& values, std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R>) {
        call(std::any_cast<std::decay_t<std::tuple_element_t<I, Tuple>>>(values[I])...);
        return std::nullopt;
    } else {
        return ResultText<std::decay_t<R>>(call(std::any_cast<std::decay_t<std::tuple_element_t<I, Tuple>>>(values[I])...));
    }
}

// Trailing defaults: the last parameters take them, in order.
inline void ApplyDefaults(CommandMethod& method, std::vector<std::any> defaults) {
    const size_t count = method.parameters.size();
    // With 3 parameters and 1 default, first is 2, so just the last parameter gets it. Surplus
    // defaults are left unused. Comparing before subtracting keeps the unsigned difference from
    // wrapping.
    const size_t first = defaults.size() > count ? 0 : count - defaults.size();
    for (size_t i = first; i < count; ++i) method.parameters[i].defaultValue = std::move(defaults[i - first]);
}

template <class C>
class CommandClassBuilder;

// One class's command declarations.
struct CommandClass {
    std::string name;
    std::type_index index = typeid(void);
    bool isComponent = false;
    std::vector<std::pair<CommandItem, CommandMethod>> commands;
};

template <class C>
class CommandClassBuilder {
public:
    explicit CommandClassBuilder(CommandClass& target) : target_(target) {}

    // R and Args are deduced from the function pointer, so an overloaded function needs a cast to
    // select one. A default must be stored as the exact parameter type: a string literal would be
    // kept as const char* and fail the later any_cast to std::string.
    template <class R, class... Args>
    CommandClassBuilder& Static(CommandItem item, R (*function)(Args...), const char* methodName,
                                std::vector<std::any> defaults = {}) {
        CommandMethod method = Base(methodName, true);
        (method.parameters.push_back(DescribeParameter<Args>()), ...);
        method.invoke = [function](engine::Component*, std::vector<std::any>& values) {
            return Apply<R, std::tuple<Args...>>(function, values, std::index_sequence_for<Args...>{});
        };
        ApplyDefaults(method, std::move(defaults));
        target_.commands.emplace_back(std::move(item), std::move(method));
        return *this;
    }

    // D is the class that declares the method and may be a base of C, because a pointer to an
    // inherited method has the base's type. The component lookups still search for C.
    template <class R, class D, class... Args>
    CommandClassBuilder& Instance(CommandItem item, R (D::*function)(Args...), const char* methodName,
                                  std::vector<std::any> defaults = {}) {
        static_assert(std::is_base_of_v<D, C> && std::is_base_of_v<engine::Component, C>);
        CommandMethod method = Base(methodName, false);
        (method.parameters.push_back(DescribeParameter<Args>()), ...);
        method.componentOf = [](engine::GameObject* go) -> engine::Component* { return go->GetComponent<C>(); };
        method.componentsInChildren = [](engine::GameObject* go) {
            std::vector<engine::Component*> found;
            for (C* component : go->GetComponentsInChildren<C>()) found.push_back(component);
            return found;
        };
        method.invoke = [function](engine::Component* target, std::vector<std::any>& values) {
            // The caller must pass a component that is a C, such as one obtained from componentOf.
            C* self = dynamic_cast<C*>(target);
            // The explicit return type keeps a reference result a reference, so it is not copied
            // before ResultText reads it.
            auto call = [self, function](auto&&... args) -> R { return (self->*function)(std::forward<decltype(args)>(args)...); };
            return Apply<R, std::tuple<Args...>>(call, values, std::index_sequence_for<Args...>{});
        };
        ApplyDefaults(method, std::move(defaults));
        target_.commands.emplace_back(std::move(item), std::move(method));
        return *this;
    }

private:
    // Copies the class name and index out of target_, so MakeCommandClass sets both before it runs
    // define.
    CommandMethod Base(const char* methodName, bool isStatic) {
        CommandMethod method;
        method.name = methodName;
        method.declaringType = target_.name;
        method.declaringIndex = target_.index;
        method.isStatic = isStatic;
        return method;
    }

    // Refers to the caller's object, which must outlive the builder.
    CommandClass& target_;
};

template <class C>
CommandClass MakeCommandClass(void (*define)(CommandClassBuilder<C>&)) {
    CommandClass result;
    result.name = engine::TypeName<C>();
    result.index = typeid(C);
    result.isComponent = std::is_base_of_v<engine::MonoBehaviour, C>;
    CommandClassBuilder<C> builder(result);
    define(builder);
    return result;
}

}  // namespace zt::console

// Beside a class, in its namespace:
//   ZT_COMMANDS(JumpCommand) { c.Static({"help", "list all the command", ""}, &JumpCommand::OutputAllCommnd, "OutputAllCommnd", {std::string()}); }
// and listed in the client's command table with ZT_USE_COMMANDS(list, JumpCommand).
#define ZT_COMMANDS(Class)                                                              \
    void ZtCommandsDefine_##Class(::zt::console::CommandClassBuilder<Class>& c);        \
    void ZtCommands_##Class(std::vector<::zt::console::CommandClass>& list) {            \
        list.push_back(::zt::console::MakeCommandClass<Class>(&ZtCommandsDefine_##Class)); \
    }                                                                                    \
    void ZtCommandsDefine_##Class([[maybe_unused]] ::zt::console::CommandClassBuilder<Class>& c)

// The block-scope declaration spares a header, but it names a function of the innermost enclosing
// namespace. The macro must therefore be used in the same namespace as the class's ZT_COMMANDS
// block, or linking fails.
#define ZT_USE_COMMANDS(list, Class)                                              \
    do {                                                                          \
        void ZtCommands_##Class(std::vector<::zt::console::CommandClass>&);       \
        ZtCommands_##Class(list);                                                 \
    } while (false)
