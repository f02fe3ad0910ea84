#include "testing/WorldLevelServerScript.h"

#include <string>
#include <utility>
#include <vector>

#include "combat/fight/BuffExt.h"
#include "config/records/world_level.pb.h"
#include "features/growth/worldlevel/UIWorldLevelTipsPanel.h"
#include "features/growth/worldlevel/WorldLevelManager.h"
#include "protocol/ids/fight_growth.pb.h"
#include "protocol/messages/world_level.pb.h"
#include "testing/DevLayoutBuilder.h"
#include "testing/PrefabBuilder.h"

namespace zt::testing {

void WorldLevelServerScript::Install(FakeGameServer& server) {
    // The rate notify comes once: a client asks for the data again on each
    // notify while a world-level panel is open.
    server.AnswerRequest(pb::ID_C2S_WORLD_LEVEL_DATA_REQUEST, [rateSent = false](const FakeGameServer::ReceivedFrame&) mutable {
        pb::PBMsgS2CWorldLevelDataResponse data;
        pb::PBWorldLevelData* d = data.mutable_world_level_data();
        d->set_cur_world_level(DemoWorldLevel);
        d->set_break_role_count(DemoBrokenRoles);
        d->set_exp_rate(DemoExpRate);
        pb::PBMsgS2CWorldLevelExpRateNotify rate;
        rate.set_rate(DemoExpRate);
        std::vector<FakeGameServer::OutFrame> out{{pb::ID_S2C_WORLD_LEVEL_DATA_RESPONSE, data.SerializeAsString()}};
        if (!std::exchange(rateSent, true)) out.push_back({pb::ID_S2C_WORLD_LEVEL_EXP_RATE_NOTIFY, rate.SerializeAsString()});
        return out;
    });
    server.AnswerRequest(pb::ID_C2S_WORLD_LEVEL_RANK_REQUEST, [](const FakeGameServer::ReceivedFrame& frame) {
        pb::PBMsgC2SWorldLevelRankRequest request;
        request.ParseFromString(frame.body);
        pb::PBMsgS2CWorldLevelRankResponse ranks;
        ranks.set_world_level(request.world_level());
        pb::PBWorldLevelRankItem* first = ranks.add_rank_item();
        first->set_rank_id(1);
        first->mutable_role_data()->set_role_id(DemoRivalId);
        first->mutable_role_data()->set_name(DemoRival);
        return std::vector<FakeGameServer::OutFrame>{{pb::ID_S2C_WORLD_LEVEL_RANK_RESPONSE, ranks.SerializeAsString()}};
    });
    server.AnswerRequest(pb::ID_C2S_WORLD_LEVEL_GET_AWARD_REQUEST, [](const FakeGameServer::ReceivedFrame&) {
        return std::vector<FakeGameServer::OutFrame>{
            {pb::ID_S2C_WORLD_LEVEL_GET_AWARD_RESPONSE, pb::PBMsgS2CWorldLevelGetAwardResponse().SerializeAsString()}};
    });
}

void WorldLevelServerScript::AddDemoConfig(DevLayoutBuilder& dev) {
    (void)cfg::ConfWorldLevel::descriptor();
    const std::string n = std::to_string(DemoWorldLevel);
    dev.Object(WorldLevelManager::ConfigName, "ConfWorldLevel",
               "<ConfWorldLevel><level rank_count=\"3\" openLevel=\"0\"><item level=\"" + n +
                   "\" break_role_count=\"" + std::to_string(DemoNeededRoles) + "\" break_day_count=\"" +
                   std::to_string(DemoDays) + "\" isOpen=\"true\"/></level></ConfWorldLevel>");
}

std::string WorldLevelServerScript::DemoBuffRows() {
    return "  <ConfBuff id=\"" + std::to_string(BuffExt::WorldLevelUpBuff) + "\" buff_ui_show=\"1\"/>\n  <ConfBuff id=\"" +
           std::to_string(BuffExt::WorldLevelDownBuff) + "\" buff_ui_show=\"1\"/>\n";
}

std::unique_ptr<PrefabBuilder> WorldLevelServerScript::TipsPanelPrefab() {
    using Tips = UIWorldLevelTipsPanel;
    auto prefab = std::make_unique<PrefabBuilder>(WorldLevelManager::TipsPanelName);
    PrefabNodePaths paths(prefab->root());
    for (const char* label : {Tips::CurLevelPath, Tips::ExpRatePath, Tips::ProgressPath, Tips::CountDownLabelPath})
        paths.At(label).Add("UILabel");
    paths.At(Tips::GotoBtnPath).Add("UIButton");
    paths.At(Tips::IntroduceBtnPath).Add("UIButton");
    prefab->root().Add(WorldLevelManager::TipsPanelName);
    return prefab;
}

}  // namespace zt::testing
