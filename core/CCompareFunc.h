#pragma once

#include <vector>

#include "features/activities/LevelAwardItemSort.h"

namespace zt {

// Orders level-award rows by group, then ascending by sort value.
class CCompareFunc {
public:
    // The historical three-way answer: 1 when a is greater, -1 when smaller,
    // and 1 for equal or unordered values. It is not a valid ordering for a
    // sort; use Less or Sort for that.
    int Compare(const LevelAwardItemSort& a, const LevelAwardItemSort& b) const;

    // A strict weak order giving the same ascending result; values that
    // cannot be ordered (NaN) go last within their group.
    static bool Less(const LevelAwardItemSort& a, const LevelAwardItemSort& b);
    bool operator()(const LevelAwardItemSort& a, const LevelAwardItemSort& b) const { return Less(a, b); }

    // Rows with equal sort values keep their order.
    static void Sort(std::vector<LevelAwardItemSort>& rows);
};

}  // namespace zt
