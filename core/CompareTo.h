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

}  // namespace zt::detail
