#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "protocol/records/star_sign.pb.h"
#include "testing/ItemFixture.h"

namespace zt::testing {

struct RobotCommentSpec {
    std::int32_t roleFace = 0;
    std::string content{};
    std::int32_t upvotes = 0;
    std::int32_t time = 0;
};

struct StarSignConfigSpec {
    // (star-sign id, icon, sprite)
    std::vector<std::tuple<std::int32_t, std::string, std::string>> signs{};
    // (fate type, raise consume text)
    std::vector<std::pair<std::int32_t, std::string>> fates{};
    std::string changeConsume{};
    std::int32_t commentCount = 0;
    // (star-sign id or 0 for every sign, templates)
    std::vector<std::pair<std::int32_t, std::vector<std::string>>> templates{};
    std::int32_t viewCount = 0;
    // An all-default entry is an empty element: the list's absent robot.
    std::vector<RobotCommentSpec> robots{};
};

// Adds the star-sign configuration object to the items.
void AddStarSignConfig(ItemFixtureBuilder& items, const StarSignConfigSpec& spec);

// Adds the star-sign conflict table: one (name, time, shuxing, des) row per sign.
struct XingzuoRowSpec {
    std::string name{};
    std::string time{};
    std::string shuxing{};
    std::string des{};
};
void AddXingzuoConflictConfig(ItemFixtureBuilder& items, const std::vector<XingzuoRowSpec>& rows);

// Adds the star-sign group of static texts: (key, text) entries.
void AddStarSignStrings(ItemFixtureBuilder& items, const std::vector<std::pair<std::string, std::string>>& entries);

pb::PBStarSignComment MakeStarSignComment(std::int32_t id, std::int32_t upvotes = 0, bool alreadyUpvoted = false,
                                          std::string content = "hello");
pb::PBYunshi MakeYunshi(std::int32_t type, std::int32_t value, std::int32_t event = 0, bool activated = false);

}  // namespace zt::testing
