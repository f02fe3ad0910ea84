/*
 * Orders rows by group and then by sort value, with Sort relying on Less.
 */
#include "core/CCompareFunc.h"

#include <algorithm>
#include <cmath>

namespace zt {

int CCompareFunc::Compare(const LevelAwardItemSort& a, const LevelAwardItemSort& b) const {
    if (a.group != b.group) return a.group > b.group ? 1 : -1;
    if (a.sortValue > b.sortValue) return 1;
    if (a.sortValue < b.sortValue) return -1;
    return 1;
}

bool CCompareFunc::Less(const LevelAwardItemSort& a, const LevelAwardItemSort& b) {
    if (a.group != b.group) return a.group < b.group;
    const bool aNan = std::isnan(a.sortValue);
    const bool bNan = std::isnan(b.sortValue);
    // Two NaN values are equivalent, and a lone NaN comes after numbers. With a plain < NaN would
    // seem equal to every number, which breaks the ordering stable_sort requires.
    if (aNan || bNan) return !aNan && bNan;
    return a.sortValue < b.sortValue;
}

void CCompareFunc::Sort(std::vector<LevelAwardItemSort>& rows) { std::stable_sort(rows.begin(), rows.end(), Less); }

}  // namespace zt
