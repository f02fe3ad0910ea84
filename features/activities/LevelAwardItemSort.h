#pragma once

namespace zt {

// One row of the level-award list as the sort sees it: the award's target
// level / 10, plus 10 once the award is claimed.
struct LevelAwardItemSort {
    float sortValue = 0.0f;
};

}  // namespace zt
