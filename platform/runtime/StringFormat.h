#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/runtime/Box.h"

namespace runtime {

namespace detail {

// One argument of a composite format, viewed without copying. Only valid for
// the duration of the Format call that made it.
struct FormatArg {
    enum class Kind : std::uint8_t { Null, Signed, Unsigned, Single, Double, Boolean, Char, String, Object, Boxed };
    using ObjectToString = std::string (*)(const void* object, std::string_view format);

    Kind kind = Kind::Null;
    std::uint8_t width = 0;  // bytes of an integer, for X's two's complement
    std::int64_t signedValue = 0;
    std::uint64_t unsignedValue = 0;
    double doubleValue = 0;
    float singleValue = 0;
    bool boolValue = false;
    char charValue = 0;
    std::string_view text;
    const void* object = nullptr;
    ObjectToString toString = nullptr;
    const Box* box = nullptr;
};

template <class T>
std::string ObjectToString(const void* object, std::string_view format) {
    const T& value = *static_cast<const T*>(object);
    if constexpr (HasToStringWithFormat<T>) {
        return std::string(value.ToString(format));
    } else {
        return std::string(value.ToString());
    }
}

template <class>
inline constexpr bool kAlwaysFalse = false;

template <class T>
FormatArg MakeFormatArg(const T& value) {
    using Kind = FormatArg::Kind;
    FormatArg arg;
    if constexpr (std::is_same_v<T, bool>) {
        arg.kind = Kind::Boolean;
        arg.boolValue = value;
    } else if constexpr (std::is_same_v<T, char>) {
        arg.kind = Kind::Char;
        arg.charValue = value;
    } else if constexpr (std::is_same_v<T, wchar_t> || std::is_same_v<T, char8_t> || std::is_same_v<T, char16_t> ||
                         std::is_same_v<T, char32_t>) {
        static_assert(kAlwaysFalse<T>, "wide characters are not formatted; pass UTF-8 text");
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        arg.kind = Kind::Signed;
        arg.width = sizeof(T);
        arg.signedValue = value;
    } else if constexpr (std::is_integral_v<T>) {
        arg.kind = Kind::Unsigned;
        arg.width = sizeof(T);
        arg.unsignedValue = value;
    } else if constexpr (std::is_same_v<T, float>) {
        arg.kind = Kind::Single;
        arg.singleValue = value;
    } else if constexpr (std::is_floating_point_v<T>) {
        arg.kind = Kind::Double;
        arg.doubleValue = static_cast<double>(value);
    } else if constexpr (std::is_same_v<T, Box>) {
        arg.kind = Kind::Boxed;
        arg.box = &value;
    } else if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, std::string_view>) {
        if (value != nullptr) {
            arg.kind = Kind::String;
            arg.text = value;
        }
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        arg.kind = Kind::String;
        arg.text = value;
    } else if constexpr (HasToString<T>) {
        arg.kind = Kind::Object;
        arg.object = &value;
        arg.toString = &ObjectToString<T>;
    } else {
        static_assert(kAlwaysFalse<T>, "type cannot be formatted: give it a ToString() member or box it");
    }
    return arg;
}

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);
std::string FormatOne(const FormatArg& arg, std::string_view formatString);

}  // namespace detail

// Composite formatting with the managed runtime's rules and the invariant culture:
// "{index[,alignment][:formatString]}", "{{" and "}}" escapes; standard
// numeric formats (D, X, F, N, E, G, P, R) and custom ones ("0.00", "#,##0",
// "0.0%", sections split by ';'). Malformed formats throw FormatException.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<detail::FormatArg, sizeof...(Args)> list{detail::MakeFormatArg(args)...};
    return detail::FormatArgs(format, list);
}

// The `Format(format, object[] args)` form.
std::string Format(std::string_view format, const BoxArray& args);

// A single value as the managed runtime's ToString() / ToString(format) gives it:
// floats with 7 significant digits, doubles with 15, bools as True/False.
template <class T>
std::string ToString(const T& value, std::string_view formatString = {}) {
    return detail::FormatOne(detail::MakeFormatArg(value), formatString);
}

}  // namespace runtime
