#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace zt {

// Kinds of function parameters a template may pass.
enum class eParaType : int { NotSupported = 0, Int32, UInt32, Int64, UInt64, Float, Double, Bool, String };

// A reference body that cannot be read: it raises out of EnrichString.
class StringEnricherSyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Expands the references of display texts: "${$name}" is a variable and
// "${Func(1, "a,b", ${Other()})}" a call of a registered function. The
// search is run again on its own result, so values may hold references and
// an outer reference may be completed by an inner one.
class StringEnricher {
public:
    // A variable's text, or none when the getter does not know the name.
    using StringGetterDelegate = std::optional<std::string> (*)(const std::string& name);
    // A number from a text; NaN when the text is none.
    using CalculateDelegate = std::function<double(const std::string&)>;

    struct FunctionData {
        std::vector<eParaType> kinds;
        bool variadic = false;
        std::function<std::optional<std::string>(std::vector<std::any>&)> invoke;
    };

    static constexpr std::string_view Opening = "${";
    static constexpr char Closing = '}';
    static constexpr std::string_view Separators = " \t\r\n";
    // Bounds on a value that keeps reproducing references.
    static constexpr int MaxPasses = 16;
    static constexpr std::size_t MaxLength = 64 * 1024;
    // Arguments evaluated inside arguments: each level is a frame of
    // GetString, so a deeper one is a syntax error naming its position in
    // the outermost body.
    static constexpr int MaxNesting = 64;

    std::string EnrichString(const std::string& text);
    std::optional<std::string> GetString(std::string_view body);

    // `function` is a callable whose parameters are int32_t, uint32_t,
    // int64_t, uint64_t, float, double, bool or std::string, the last one
    // may be a std::vector of those (variadic), and which returns a string.
    template <class F>
    bool RegisterFunction(const std::string& name, F function);
    bool RegisterStringGetter(StringGetterDelegate getter);
    bool UnregisterStringGetter(StringGetterDelegate getter);
    CalculateDelegate calculator;

    bool Calculate(const std::string& text, double& value) const;
    bool TryParseValue(const std::string& text, eParaType kind, std::any& value);
    static bool TryGetTypeArray(eParaType kind, int count, std::any& array);
    template <class T>
    static constexpr eParaType GetParaType();

    std::string GetVariableString(const std::string& name);
    bool HasFunction(const std::string& name, int count, bool variadic) const {
        return functions_.contains(Key(name, count, variadic));
    }

private:
    static std::string Key(const std::string& name, int count, bool variadic) {
        return name + "/" + std::to_string(count) + (variadic ? "..." : "");
    }
    bool Add(const std::string& name, FunctionData data);
    template <class T>
    struct Element {
        using type = T;
        static constexpr bool array = false;
    };
    template <class T>
    struct Element<std::vector<T>> {
        using type = T;
        static constexpr bool array = true;
    };

    std::vector<StringGetterDelegate> getters_;
    std::map<std::string, FunctionData> functions_;
    // Bodies being evaluated, and where the innermost starts in the outermost.
    int nesting_ = 0;
    std::size_t bodyOffset_ = 0;
};

template <class T>
constexpr eParaType StringEnricher::GetParaType() {
    if constexpr (std::is_same_v<T, std::string>) return eParaType::String;
    else if constexpr (std::is_same_v<T, std::int32_t>) return eParaType::Int32;
    else if constexpr (std::is_same_v<T, std::uint32_t>) return eParaType::UInt32;
    else if constexpr (std::is_same_v<T, bool>) return eParaType::Bool;
    else if constexpr (std::is_same_v<T, float>) return eParaType::Float;
    else if constexpr (std::is_same_v<T, std::int64_t>) return eParaType::Int64;
    else if constexpr (std::is_same_v<T, std::uint64_t>) return eParaType::UInt64;
    else if constexpr (std::is_same_v<T, double>) return eParaType::Double;
    else return eParaType::NotSupported;
}

namespace detail {
template <class F>
struct CallableTraits : CallableTraits<decltype(&F::operator())> {};
template <class R, class... A>
struct CallableTraits<R (*)(A...)> {
    using Result = R;
    using Args = std::tuple<std::decay_t<A>...>;
};
template <class C, class R, class... A>
struct CallableTraits<R (C::*)(A...) const> : CallableTraits<R (*)(A...)> {};
template <class C, class R, class... A>
struct CallableTraits<R (C::*)(A...)> : CallableTraits<R (*)(A...)> {};
}  // namespace detail

template <class F>
bool StringEnricher::RegisterFunction(const std::string& name, F function) {
    using Traits = detail::CallableTraits<F>;
    using Args = typename Traits::Args;
    static_assert(std::is_convertible_v<typename Traits::Result, std::optional<std::string>>,
                  "a template function returns a string");
    constexpr std::size_t count = std::tuple_size_v<Args>;
    FunctionData data;
    bool arrayMisplaced = false;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        ((data.kinds.push_back(GetParaType<typename Element<std::tuple_element_t<I, Args>>::type>()),
          arrayMisplaced = arrayMisplaced || (Element<std::tuple_element_t<I, Args>>::array && I + 1 != count)),
         ...);
        if constexpr (count > 0) data.variadic = Element<std::tuple_element_t<count - 1, Args>>::array;
    }(std::make_index_sequence<count>());
    if (arrayMisplaced) {
        data.kinds.push_back(eParaType::NotSupported);  // refused below
    }
    data.invoke = [function](std::vector<std::any>& values) -> std::optional<std::string> {
        return [&]<std::size_t... I>(std::index_sequence<I...>) -> std::optional<std::string> {
            return function(std::any_cast<std::tuple_element_t<I, Args>&>(values[I])...);
        }(std::make_index_sequence<count>());
    };
    return Add(name, std::move(data));
}

}  // namespace zt
