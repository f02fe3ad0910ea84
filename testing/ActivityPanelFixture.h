#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "testing/PrefabBuilder.h"

namespace zt::testing {

// Rows of the activities configuration object that ActivitiesConfigBytes
// leaves out, as bytes to append to its output (repeated fields add up).
struct LivenessRewardSpec {
    std::int32_t value = 0;
    std::string reward{};
};
std::string LivenessRewardRows(const std::vector<LivenessRewardSpec>& rewards);

struct ActivityCategorySpec {
    std::int32_t id = 0;
    std::string selectSprite{};
    std::string defaultSprite{};
    std::vector<std::int32_t> activityIds{};
};
std::string ActivityCategoryRows(const std::vector<ActivityCategorySpec>& categories);

// What the activity and welfare window tests share: the widget and interface
// scripts registered, so prefabs of kit widgets can be instantiated; a list
// view on `list` over an inactive template row under "Content" (returned);
// the local player entity at `level`, with the role level set alike.
void RegisterWindowScripts();
PrefabNode& ListViewRow(PrefabNode& list);
void AddLocalPlayer(int level);

}  // namespace zt::testing
