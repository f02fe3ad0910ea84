#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "protocol/messages/battlefield.pb.h"
#include "testing/ChatFixture.h"
#include "testing/FakeGameServer.h"

namespace zt::testing {

// The tangled fight's configuration object "ConfTangledFightConfig":
//   AddObject(items, TangledFightConfigObject({.skills = {{.id = 3, .name = "Thunder", .cdTime = 10}}}));
struct TangledFightGiftSpec {
    std::int32_t id = 0;
    std::string name{};
    std::string desc{};
    std::string icon{};
    std::int32_t cdTime = 0;
};
struct TangledFightConfigSpec {
    std::vector<TangledFightGiftSpec> skills{};
    std::int32_t ruleId = 0;
    std::int32_t waitTime = 0;
    // Resource thresholds of aura levels 1 to 4 and their effect ids.
    std::array<std::int32_t, 4> resLevels{};
    std::array<std::int32_t, 4> resEffects{};
};
ConfigObject TangledFightConfigObject(const TangledFightConfigSpec& spec);

// A score record and a matched player.
pb::PBMsgDaluandouRoleData TangledFighter(std::int32_t roleId, std::int32_t teamRank, std::int32_t resCount = 0,
                                          std::int32_t personRank = 0);
pb::PBMatchRoleInfo TangledMatcher(std::int32_t roleId);

// The tangled-fight side of a loopback game server: 4208 is answered by 4209
// with `matchCode`; 4210 by 4211 with `cancelCode`; 4217 by 4224 with
// `castCode` and `castGifts`; 4225 by 4226 with `gainCode` and `gainGifts`.
class TangledFightServerScript {
public:
    std::int32_t matchCode = 0, cancelCode = 0, castCode = 0, gainCode = 0;
    std::pair<std::int32_t, std::int32_t> castGifts{}, gainGifts{};

    void Install(FakeGameServer& server);

private:
    std::mutex lock_;
};

}  // namespace zt::testing
