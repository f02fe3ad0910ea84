#pragma once

#include <cstdint>
#include <memory>
#include <vector>
#include <utility>

#include "protocol/records/skill.pb.h"
#include "testing/FakeGameServer.h"
#include "testing/PrefabBuilder.h"
#include "testing/TianMingFixture.h"

namespace zt::testing {

// The treasure and tianming side of a loopback game server, with the demo's
// one treasure (held at level 1 and fighting, its skill among the player's)
// and two tianming branches.
//   after entering: 4402 the treasure list, 5121 the tianming stars, then
//   3073 numericals raising the treasure energy to 20 and 30 of its cost 40.
//   LevelRiseFrames: a rise of the player to level 1 (530), then the property
//   update that comes with it (529), whose changes the level-up panel shows.
class GrowthServerScript {
public:
    static constexpr std::int32_t DemoTreasure = 601, DemoTreasureSkill = 1310, DemoTreasureSkillGroup = 5310,
                                  DemoTreasureServerSkill = 310, DemoTreasureLogic = 8111, DemoTreasureCost = 40;
    static constexpr const char* DemoTreasureName = "Jade Seal";
    static constexpr std::int32_t DemoEnergySteps[] = {20, 30};
    // Per branch type, its stars as the 5121 reports them (one active in each).
    static std::vector<std::pair<std::int32_t, std::vector<TianMingStateSpec>>> DemoTianMingStars();

    // The treasure's skill entry of the 778, outside the bar's slots until
    // the fight treasure puts it in its own.
    static pb::PBUserSkillInfo TreasureSkill();
    std::vector<FakeGameServer::OutFrame> EnterFrames() const;

    static constexpr std::int32_t DemoRisenLevel = 1;
    // The properties after the rise, as (PBEntityProp, value); the demo
    // player had none before.
    static std::vector<std::pair<std::int32_t, std::int32_t>> DemoLevelUpProperties();
    static std::vector<FakeGameServer::OutFrame> LevelRiseFrames(std::int32_t userEntityId);
    // The level-up panel with its row template, parented under "Rows".
    static std::unique_ptr<PrefabBuilder> LevelUpPanelPrefab();
};

}  // namespace zt::testing
