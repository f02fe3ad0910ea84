#pragma once

#include <type_traits>

namespace zt::detail {

// Three-way comparison of container elements: through the element's own
// CompareTo (on the value or, for pointers, on what they point to), else
// through <. Negative: a comes first.
template <class T>
int CompareElements(const T& a, const T& b) {
    if constexpr (requires { a.CompareTo(b); }) {
        return static_cast<int>(a.CompareTo(b));
    } else if constexpr (std::is_pointer_v<T> && requires { a->CompareTo(b); }) {
        return static_cast<int>(a->CompareTo(b));
    } else if constexpr (std::is_pointer_v<T> && requires { a->CompareTo(*b); }) {
        return static_cast<int>(a->CompareTo(*b));
    } else {
        return a < b ? -1 : (b < a ? 1 : 0);
    }
}

template <class T>
constexpr bool HasCompareTo = requires(const T& a, const T& b) { a.CompareTo(b); } ||
                              (std::is_pointer_v<T> && (requires(const T& a, const T& b) { a->CompareTo(b); } ||
                                                        requires(const T& a, const T& b) { a->CompareTo(*b); }));

// CompareElements(a, b) < 0 and > 0, without the second test a three-way
// result costs when the element only has <.
template <class T>
bool ElementLess(const T& a, const T& b) {
    if constexpr (HasCompareTo<T>)
        return CompareElements(a, b) < 0;
    else
        return a < b;
}
template <class T>
bool ElementGreater(const T& a, const T& b) {
    if constexpr (HasCompareTo<T>)
        return CompareElements(a, b) > 0;
    else
        return b < a;
}

}  // namespace zt::detail
