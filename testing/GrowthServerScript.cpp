#include "testing/GrowthServerScript.h"

#include "protocol/ids/fight_growth.pb.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/player_data.pb.h"
#include "protocol/messages/treasure.pb.h"

namespace zt::testing {

pb::PBUserSkillInfo GrowthServerScript::TreasureSkill() {
    pb::PBUserSkillInfo skill;
    skill.set_secial_id(DemoTreasureSkill);
    skill.set_level(1);
    skill.set_slot(-1);
    return skill;
}

std::vector<std::pair<std::int32_t, std::vector<TianMingStateSpec>>> GrowthServerScript::DemoTianMingStars() {
    return {{1, {{11, 2}, {12, 1}, {13, 1}}}, {2, {{21, 1}, {22, 2}}}};
}

std::vector<FakeGameServer::OutFrame> GrowthServerScript::EnterFrames() const {
    pb::PBMsgS2CTreasureEnterGameNotify treasures;
    pb::PBMsgTreasure* held = treasures.add_treasure();
    held->set_id(DemoTreasure);
    held->set_level(1);
    treasures.set_fight_treasure_id(DemoTreasure);
    std::vector<FakeGameServer::OutFrame> out{
        {pb::ID_S2C_TREASURE_ENTER_GAME_NOTIFY, treasures.SerializeAsString()},
        {pb::ID_S2C_TIANMING_INIT,
         TianMingInitBody(DemoTianMingStars(), 120)}};
    for (std::int32_t energy : DemoEnergySteps) {
        pb::PBMsgS2CPlayerNumericalData numbers;
        numbers.mutable_num_data()->set_cur_ap(energy);
        out.push_back({pb::ID_PLAYER_NUMERICAL_DATA, numbers.SerializeAsString()});
    }
    return out;
}

}  // namespace zt::testing
