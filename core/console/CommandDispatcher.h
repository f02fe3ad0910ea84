#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace zt {

enum class eParaType : std::int32_t { None = 0, Int = 1, UInt = 2, Long = 3, ULong = 4, Float = 5, Double = 6, Bool = 7, String = 8 };

// A single-letter option of a line; no value when given without one.
struct CommandOption {
    char16_t option = 0;
    std::optional<std::string> value;
};

// One registered function.
struct CommandData {
    std::string name;
    std::vector<eParaType> paraTypes;
    bool hasParamsArray = false;
    bool wantsOptions = false;
    // Calls the function with the built values (options first when wanted).
    std::function<void(std::vector<std::any>&)> method;
};

namespace detail {
template <class T>
struct IsStdVector : std::false_type {};
template <class E>
struct IsStdVector<std::vector<E>> : std::true_type {
    using Element = E;
};
template <class T>
constexpr eParaType CodeOf() {
    if constexpr (std::is_same_v<T, std::int32_t>) return eParaType::Int;
    else if constexpr (std::is_same_v<T, std::uint32_t>) return eParaType::UInt;
    else if constexpr (std::is_same_v<T, std::int64_t>) return eParaType::Long;
    else if constexpr (std::is_same_v<T, std::uint64_t>) return eParaType::ULong;
    else if constexpr (std::is_same_v<T, float>) return eParaType::Float;
    else if constexpr (std::is_same_v<T, double>) return eParaType::Double;
    else if constexpr (std::is_same_v<T, bool>) return eParaType::Bool;
    else if constexpr (std::is_same_v<T, std::string>) return eParaType::String;
    else return eParaType::None;
}
}  // namespace detail

// A second developer interpreter, for free functions with typed parameters:
// "name arg1 "two words" arg3". Every problem is logged, never thrown. A
// developer facility only: in a build without the developer switch, Execute
// runs nothing.
class CommandDispatcher {
public:
    static constexpr const char* VariadicMark = "...";

    bool enableOptions = false;

    // Registers one function: an optional leading option list
    // (const std::vector<CommandOption>&), parameters of the eight types, and
    // an optional trailing array of one of them (const std::vector<T>&).
    template <class R, class... Args>
    void AddCommand(const std::string& name, R (*function)(Args...));
    // The class lists its functions in static void DispatcherCommands(CommandDispatcher&).
    template <class C>
    void AddCommands() {
        C::DispatcherCommands(*this);
    }

    void Execute(const std::string& line);

    static bool TryParseValue(const std::string& text, eParaType type, std::any& value);
    static bool TryGetTypeArray(eParaType type, size_t length, std::any& array);
    template <class T>
    static eParaType GetParaType() {
        return detail::CodeOf<std::decay_t<T>>();
    }

    const std::map<std::string, CommandData>& commands() const { return commands_; }
    const std::vector<CommandOption>& options() const { return options_; }
    const std::vector<std::string>& args() const { return args_; }

private:
    static std::string Key(const std::string& name, size_t count, bool variadic);
    void Register(CommandData data, bool badArray, const std::string& badType);
    bool Parse(const std::string& line, std::string& name);
    static bool StoreElement(std::any& array, size_t index, const std::any& value);

    std::map<std::string, CommandData> commands_;
    std::vector<CommandOption> options_;
    std::vector<std::string> args_;
};

template <class R, class... Args>
void CommandDispatcher::AddCommand(const std::string& name, R (*function)(Args...)) {
    CommandData data;
    data.name = name;
    constexpr size_t count = sizeof...(Args);
    using Types = std::tuple<std::decay_t<Args>...>;
    bool badArray = false;
    std::string badType;
    [&]<size_t... I>(std::index_sequence<I...>) {
        auto one = [&]<size_t Index>(std::integral_constant<size_t, Index>) {
            using T = std::tuple_element_t<Index, Types>;
            if constexpr (Index == 0 && std::is_same_v<T, std::vector<CommandOption>>) {
                data.wantsOptions = true;
            } else if constexpr (detail::IsStdVector<T>::value) {
                if (Index + 1 != count) badArray = true;
                data.hasParamsArray = true;
                data.paraTypes.push_back(detail::CodeOf<typename detail::IsStdVector<T>::Element>());
                if (data.paraTypes.back() == eParaType::None && badType.empty()) badType = "an array of an unsupported type";
            } else {
                data.paraTypes.push_back(detail::CodeOf<T>());
                if (data.paraTypes.back() == eParaType::None && badType.empty()) badType = typeid(T).name();
            }
        };
        (one(std::integral_constant<size_t, I>{}), ...);
    }(std::index_sequence_for<Args...>{});
    data.method = [function](std::vector<std::any>& values) {
        [&]<size_t... I>(std::index_sequence<I...>) {
            (void)function(std::any_cast<std::tuple_element_t<I, Types>&>(values[I])...);
        }(std::index_sequence_for<Args...>{});
    };
    Register(std::move(data), badArray, badType);
}

}  // namespace zt
