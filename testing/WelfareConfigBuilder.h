#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zt::testing {

// The channel rows of the service addresses (ConfUserComment): (CHID, ActivationCodeURL).
std::string ConfUserCommentBytes(const std::vector<std::pair<std::string, std::string>>& channels);

// One level award (ConfLevelAwardList).
struct LevelAwardSpec {
    std::int32_t targetLevel = 0;
    std::string des{};
    std::string awardList{};
};
std::string ConfLevelAwardBytes(const std::vector<LevelAwardSpec>& awards);

// One stage of the online wheel: seconds it adds and turns it grants.
struct WheelStageSpec {
    std::int32_t onlineTime = 0;
    std::int32_t drawCount = 0;
};
// The online wheel (ConfOnLineWheel): the slots' award consume texts in
// order, then the stages.
std::string ConfOnLineWheelBytes(const std::vector<std::string>& slotAwards, const std::vector<WheelStageSpec>& stages);

}  // namespace zt::testing
