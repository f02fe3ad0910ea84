#pragma once

#include <cctype>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/runtime/Exceptions.h"

namespace zt {

// A property value as the sort reads it. monostate is an empty value (a null
// text); float and double are the two numeric types compared as doubles.
using SortValue = std::variant<std::monostate, bool, std::int32_t, float, double, std::string>;

// The public properties of a record type, by name: the sort looks keys up
// here. A record type T makes its table known through a static
// `const SortPropertyTable<T>& SortProperties()`.
template <class T>
class SortPropertyTable {
public:
    using Getter = std::function<SortValue(const T&)>;

    SortPropertyTable& Add(std::string name, Getter getter) {
        entries_.emplace_back(std::move(name), std::move(getter));
        return *this;
    }
    const Getter* Find(std::string_view name) const {
        for (const auto& [entryName, getter] : entries_)
            if (entryName == name) return &getter;
        return nullptr;
    }

private:
    std::vector<std::pair<std::string, Getter>> entries_;
};

namespace detail {

template <class T>
int ThreeWay(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Letters compare ignoring case first, lower case before upper case on a
// tie, as a culture-aware comparison orders plain text.
inline int CompareText(const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[i]);
        const int la = ca < 128 ? std::tolower(ca) : ca;
        const int lb = cb < 128 ? std::tolower(cb) : cb;
        if (la != lb) return la < lb ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (size_t i = 0; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[i]);
        if (ca != cb) return std::islower(ca) ? -1 : 1;
    }
    return 0;
}

inline int CompareSortValues(const SortValue& a, const SortValue& b) {
    if (a.index() != b.index()) return 0;
    switch (a.index()) {
        case 1: return ThreeWay(std::get<bool>(a), std::get<bool>(b));
        case 2: return ThreeWay(std::get<std::int32_t>(a), std::get<std::int32_t>(b));
        case 3: return ThreeWay(static_cast<double>(std::get<float>(a)), static_cast<double>(std::get<float>(b)));
        case 4: return ThreeWay(std::get<double>(a), std::get<double>(b));
        case 5: return CompareText(std::get<std::string>(a), std::get<std::string>(b));
        default: return 0;
    }
}

}  // namespace detail

// Sorts a list of records in place by named properties, each ascending or
// descending, with a stable insertion sort.
template <class T>
class ListSort {
public:
    ListSort(std::vector<T>* list, std::vector<std::string> propertyName, std::vector<bool> sortBy)
        : List(list), PropertyName(std::move(propertyName)), SortBy(std::move(sortBy)) {}

    std::vector<T>* Sort() {
        if (List == nullptr || List->empty()) return List;
        std::vector<T>& list = *List;
        for (size_t i = 1; i < list.size(); ++i) {
            T current = std::move(list[i]);
            size_t j = i;
            while (j > 0 && Compare(list[j - 1], current) < 0) {
                list[j] = std::move(list[j - 1]);
                --j;
            }
            list[j] = std::move(current);
        }
        return List;
    }

    int Compare(const T& a, const T& b) const {
        const SortPropertyTable<T>& table = T::SortProperties();
        for (size_t i = 0; i < PropertyName.size(); ++i) {
            if (PropertyName[i].empty()) return 0;
            const auto* property = table.Find(PropertyName[i]);
            if (property == nullptr) return 0;
            if (i >= SortBy.size()) throw runtime::IndexOutOfRangeException();
            const int r = CompareOne(a, b, *property, SortBy[i]);
            if (r != 0) return r;
        }
        return 0;
    }

    int CompareOne(const T& a, const T& b, const typename SortPropertyTable<T>::Getter& property,
                   bool ascending) const {
        const SortValue va = property(a);
        const SortValue vb = property(b);
        if (std::holds_alternative<std::monostate>(va) || std::holds_alternative<std::monostate>(vb)) return 0;
        return ascending ? detail::CompareSortValues(vb, va) : detail::CompareSortValues(va, vb);
    }

    std::vector<T>* List;
    std::vector<std::string> PropertyName;
    std::vector<bool> SortBy;
};

}  // namespace zt
