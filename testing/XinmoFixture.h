#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "protocol/records/boss.pb.h"
#include "testing/ChatFixture.h"

namespace zt::testing {

// A dungeon's ConfScene row with its client record:
//   AddDungeonScene(items, {.id = 9001, .name = "Cave", .suggest = 5000});
struct DungeonSceneSpec {
    std::int32_t id = 0;
    std::string name{}, desc{}, target{};
    std::int32_t suggest = 0;
    std::int32_t type = 0;
};
ItemFixtureBuilder& AddDungeonScene(ItemFixtureBuilder& items, const DungeonSceneSpec& spec);

// The client settings with only the map setting's three difficulty formats.
ConfigObject PowerStyleObject(std::string weak, std::string equal, std::string strong);

// The inner-demon configuration "ConfXinmoConfig":
//   AddObject(items, XinmoConfigObject({.activityId = 7, .groups = {{.groupId = 1, .bosses = {{.bossId = 11}}}}}));
struct XinmoBossSpec {
    std::int32_t bossId = 0;
    std::string icon{}, name{};
    std::int32_t basic = 0, suggest = 0, sceneId = 0;
};
struct XinmoGroupSpec {
    std::int32_t groupId = 0;
    std::string name{};
    std::int32_t levelNeed = 0;
    std::vector<XinmoBossSpec> bosses{};
};
struct XinmoConfigSpec {
    std::int32_t activityId = 0;
    std::vector<XinmoGroupSpec> groups{};
};
ConfigObject XinmoConfigObject(const XinmoConfigSpec& spec);

// A group as the server sends it: bosses as (id, defeated), in challenge
// order; the chest holds one of each template in `award`.
pb::PBXinmoGroup XinmoGroup(std::int32_t groupId, std::vector<std::pair<std::int32_t, bool>> bosses, bool unlocked = true,
                            pb::EXinmoAwardState awardState = pb::AWARD_NULL, std::vector<std::int32_t> award = {});

}  // namespace zt::testing
