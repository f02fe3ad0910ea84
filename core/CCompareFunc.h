#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace zt {

struct LevelAwardItemSort;

// Orders level-award rows (`LevelAwardItemSort` of the activities, or any
// row with a `group` and a `sortValue`) by group, then ascending by sort
// value.
class CCompareFunc {
public:
    // The historical three-way answer: 1 when a is greater, -1 when smaller,
    // and 1 for equal or unordered values. It is not a valid ordering for a
    // sort; use Less or Sort for that.
    template <class Row = LevelAwardItemSort>
    int Compare(const Row& a, const Row& b) const {
        if (a.group != b.group) return a.group > b.group ? 1 : -1;
        if (a.sortValue > b.sortValue) return 1;
        if (a.sortValue < b.sortValue) return -1;
        return 1;
    }

    // A strict weak order giving the same ascending result; values that
    // cannot be ordered (NaN) go last within their group.
    template <class Row = LevelAwardItemSort>
    static bool Less(const Row& a, const Row& b) {
        if (a.group != b.group) return a.group < b.group;
        const bool aNan = std::isnan(a.sortValue);
        const bool bNan = std::isnan(b.sortValue);
        if (aNan || bNan) return !aNan && bNan;
        return a.sortValue < b.sortValue;
    }
    template <class Row = LevelAwardItemSort>
    bool operator()(const Row& a, const Row& b) const {
        return Less(a, b);
    }

    // Rows with equal sort values keep their order.
    template <class Row>
    static void Sort(std::vector<Row>& rows) {
        std::stable_sort(rows.begin(), rows.end(), Less<Row>);
    }
};

}  // namespace zt
