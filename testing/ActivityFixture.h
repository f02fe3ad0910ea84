#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zt::testing {

// One activity row; zero fields are left out of the row.
struct ActivityRowSpec {
    std::int32_t id = 0;
    std::string name{};
    std::int32_t openLevel = 0;
    std::int32_t weight = 0;
    std::int32_t joinTimes = 0;
    std::int32_t liveness = 0;
    std::string event{};
    std::int32_t activityType = 0;
    // (begin, end) as hour * 100 + minute.
    std::vector<std::pair<std::int32_t, std::int32_t>> times{};
    // (dungeon id, join level).
    std::vector<std::pair<std::int32_t, std::int32_t>> dungeons{};
    // The award text ("id,count;..."), the icon sprite and the description.
    std::string award{}, icon{}, description{};
};

struct ActivityPushSpec {
    std::int32_t activityId = 0;
    bool popPush = false;
    std::int32_t msgCode = 0;
    std::int32_t funcId = 0;
};

// The activities configuration object: activities, liveness boxes, one
// category, the team category, the reminder rows and the result sounds.
struct ActivitiesConfigSpec {
    std::vector<ActivityRowSpec> activities;
    std::vector<std::int32_t> livenessBoxes;
    std::int32_t maxLiveness = 0;
    std::pair<std::int32_t, std::vector<std::int32_t>> category;
    std::vector<std::int32_t> teamIds;
    std::vector<ActivityPushSpec> pushes;
    // The audio ids of a won and of a lost fight.
    std::pair<std::int32_t, std::int32_t> resultAudio{};
};
std::string ActivitiesConfigBytes(const ActivitiesConfigSpec& spec);

}  // namespace zt::testing
