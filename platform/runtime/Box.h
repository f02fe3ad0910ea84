#pragma once

#include <any>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace runtime {

namespace detail {

template <class T>
concept HasToStringWithFormat = requires(const T& value, std::string_view format) {
    { value.ToString(format) } -> std::convertible_to<std::string>;
};

template <class T>
concept HasToString = HasToStringWithFormat<T> || requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

// Text-like values are boxed as std::string: a box outlives the call that
// made it, so it must never hold a view or a pointer into someone's buffer.
template <class T>
inline constexpr bool kBoxesAsString =
    std::is_same_v<std::decay_t<T>, const char*> || std::is_same_v<std::decay_t<T>, char*> ||
    std::is_same_v<std::decay_t<T>, std::string_view>;

}  // namespace detail

// The managed runtime's `object`: null, or one value of any copyable type. Type
// tests are exact (a boxed int is not a long or a float), as unboxing was.
class Box {
public:
    using ToStringFunction = std::string (*)(const std::any& value, std::string_view format);

    Box() noexcept = default;
    Box(std::nullptr_t) noexcept {}
    Box(const char* text) {
        if (text != nullptr) value_ = std::string(text);
    }
    Box(std::string_view text) : value_(std::string(text)) {}

    template <class T>
        requires(!std::is_same_v<std::decay_t<T>, Box>) && (!std::is_null_pointer_v<std::decay_t<T>>) &&
                (!detail::kBoxesAsString<T>) && std::is_copy_constructible_v<std::decay_t<T>>
    Box(T&& value) : value_(std::in_place_type<std::decay_t<T>>, std::forward<T>(value)) {
        using Stored = std::decay_t<T>;
        if constexpr (detail::HasToString<Stored>) toString_ = &CallToString<Stored>;
    }

    bool IsNull() const noexcept { return !value_.has_value(); }

    template <class T>
    bool Is() const noexcept {
        return value_.type() == typeid(T);
    }

    // Null when the box is empty or holds another type.
    template <class T>
    const T* Get() const noexcept {
        return std::any_cast<T>(&value_);
    }

    template <class T>
    T As() const {
        if (const T* stored = Get<T>()) return *stored;
        return T{};
    }

    template <class T>
    bool TryGet(T& out) const {
        const T* stored = Get<T>();
        if (stored == nullptr) return false;
        out = *stored;
        return true;
    }

    // typeid(void) for null.
    const std::type_info& Type() const noexcept { return value_.type(); }
    const std::any& Value() const noexcept { return value_; }

    // The runtime's name for the contained type ("Int32", "String", ...),
    // the C++ name for other types, "null" for an empty box.
    std::string TypeName() const;

    // Set for class types with a ToString member, so composite formatting
    // can print them without knowing the type.
    ToStringFunction ToStringHook() const noexcept { return toString_; }

private:
    template <class T>
    static std::string CallToString(const std::any& value, std::string_view format) {
        const T& stored = *std::any_cast<T>(&value);
        if constexpr (detail::HasToStringWithFormat<T>) {
            return std::string(stored.ToString(format));
        } else {
            return std::string(stored.ToString());
        }
    }

    std::any value_;
    ToStringFunction toString_ = nullptr;
};

// The `object[] args` form of untyped argument lists.
using BoxArray = std::vector<Box>;

template <class... Args>
BoxArray MakeBoxArray(Args&&... args) {
    BoxArray array;
    array.reserve(sizeof...(Args));
    (array.emplace_back(std::forward<Args>(args)), ...);
    return array;
}

}  // namespace runtime
