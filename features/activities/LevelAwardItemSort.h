#pragma once

#include <cstdint>

namespace zt {

class ConfLevelAwardList;

// One row of the level-award list as the sort sees it: unclaimed awards
// (group 0) before claimed ones (group 1), each group by position, the
// award's target level / 10. Two keys keep the groups apart at any level.
struct LevelAwardItemSort {
    float sortValue = 0.0f;
    int group = 0;
    const ConfLevelAwardList* row = nullptr;

    static LevelAwardItemSort Of(std::int32_t targetLevel, bool claimed, const ConfLevelAwardList* row = nullptr) {
        return {static_cast<float>(targetLevel) / 10.0f, claimed ? 1 : 0, row};
    }
};

}  // namespace zt
