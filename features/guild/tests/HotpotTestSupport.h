#pragma once

#include <string>
#include <vector>

#include "features/activities/ActivityInfo.h"
#include "features/activities/ActivityManager.h"
#include "features/guild/GuildHotpotController.h"
#include "features/guild/GuildHotpotMsgHandler.h"
#include "features/guild/tests/GuildTestSupport.h"
#include "protocol/messages/hot_pot.pb.h"
#include "testing/ActivityFixture.h"
#include "testing/ConfigContainerWriter.h"

namespace zt::guildtest {

using Hotpot = testing::HotpotSpec;

// The guild client with the manor's hot pot configured, its activity open
// the whole day from level 20, the hot-pot codes shown as their number
// and arguments, and the foods 501 (class 4) and 502.
class HotpotTest : public GuildTest {
public:
    static constexpr int Food = 501;
    static constexpr int OtherFood = 502;

    HotpotTest() { config.hotpot = true; }
    // False: the test leaves making the controller to the code under test.
    bool makeController = true;
    void SetUp() override {
        GuildTest::SetUp();
        // Joinable, as the server would report it.
        ActivityInfo* info = Singleton<ActivityManager>::GetInstance()->GetActivityInfo(Hotpot::ActivityId);
        ASSERT_NE(info, nullptr);
        info->state = 1;
        // From here on it hears the scene loads.
        if (makeController) hotpot();
    }

    void AddConfiguration(testing::ItemFixtureBuilder& items) override {
        testing::ActivitiesConfigSpec activities;
        activities.activities = {{.id = Hotpot::ActivityId, .name = "hot pot", .openLevel = 20, .joinTimes = 2,
                                  .times = {{0, 2400}}},
                                 {.id = 951, .name = "other", .times = {{0, 2400}}}};
        items.Object(ActivityManager::ConfigName, "ConfActivitiesConfig", testing::ActivitiesConfigBytes(activities));
        for (int code : {GuildHotpotController::CodeNothingGathered, GuildHotpotController::CodeNoMember,
                         GuildHotpotController::CodeEnterArea, GuildHotpotController::CodeLeftArea,
                         GuildHotpotController::CodeMemberFedEnough})
            items.MsgCode(code, std::to_string(code));
        items.MsgCode(GuildHotpotController::CodeGiven, "50303 {0} {1}");
        for (int code : {GuildHotpotController::CodeOfferEaten, GuildHotpotController::CodePutBack,
                         GuildHotpotController::CodeEaten})
            items.MsgCode(code, std::to_string(code) + " {0}");
        items.Item({.id = Food, .itemClass = 4, .name = "Tofu"});
        items.Item({.id = OtherFood, .itemClass = 2, .name = "Leek"});
        AddPanels(items);
    }
    // The four hot-pot windows, plain unless a derived fixture gives them their prefabs.
    virtual void AddPanels(testing::ItemFixtureBuilder&) {
        for (const char* name : {GuildHotpotController::PartyPanelName, GuildHotpotController::GatherPanelName,
                                 GuildHotpotController::FoodPanelName, GuildHotpotController::PlayersPanelName})
        {
            panels.Panel(name, ZtUIManager::IndependentLayer);
            panels.Prefab(name, "UIPanelBase");
        }
    }

    static GuildHotpotController* hotpot() { return Singleton<GuildHotpotController>::GetInstance(); }
    static ClientEventManager* events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }

    // The player in the manor, at the pot or elsewhere in it.
    void EnterManor(bool atPot) {
        events()->PushEvent(ZtSceneManager::EventSceneReady, true, 0.0f, Hotpot::ManorSceneId);
        hotpot()->OnAreaChangeNotify(atPot ? Hotpot::AreaId : 7);
    }
    // The hot-pot activity starts and the manager's next frame checks its time window.
    void OpenActivity() {
        events()->PushEvent(GuildHotpotController::EventActivityStart, true, 0.0f,
                            std::vector<int>{Hotpot::ActivityId});
        frames.Step();
        hotpot()->OnUpdate(testing::FrameStepper::DefaultFrame);
    }
    // Another player of the guild in view.
    void AddMember(int roleId, const std::string& name, int guildId = OwnGuild) {
        pb::PBEntity record;
        record.set_entity_id(roleId + 1000);
        record.set_entity_type(1);
        record.mutable_position();
        pb::PBPlayerMainData* data = record.mutable_player_main_data();
        data->set_role_id(roleId);
        data->set_name(name);
        data->set_guild_id(guildId);
        Singleton<EntityManager>::GetInstance()->AddEntity(0, 1, record);
    }
    void Offer(int giver, int food) {
        pb::PBMsgS2CHotPotFeedNotify notice;
        notice.set_role_id(giver);
        notice.set_food_id(food);
        Deliver(pb::ID_S2C_HOT_POT_FEED_NOTIFY, notice);
    }
    void Gathered(int food, int code = 0) {
        pb::PBMsgS2CHotPotSearchResponse answer;
        answer.set_retcode(code);
        answer.set_food_id(food);
        Deliver(pb::ID_S2C_HOT_POT_SEARCH_RESPONSE, answer);
    }
    void Dealt(int deal, int eatTimes, int mate = 0, int code = 0) {
        pb::PBMsgS2CHotPotSearchDealResponse answer;
        answer.set_retcode(code);
        answer.set_deal_type(deal);
        answer.set_eat_times(eatTimes);
        answer.set_team_mate_id(mate);
        Deliver(pb::ID_S2C_HOT_POT_SEARCH_DEAL_RESPONSE, answer);
    }
    void OfferDealt(int deal, int eatTimes, int code = 0) {
        pb::PBMsgS2CHotPotFeedDealResponse answer;
        answer.set_retcode(code);
        answer.set_deal_type(deal);
        answer.set_eat_times(eatTimes);
        Deliver(pb::ID_S2C_HOT_POT_FEED_DEAL_RESPONSE, answer);
    }
    // (role, eats, gifts received) of the feed-list answer.
    void FeedList(const std::vector<std::tuple<int, int, int>>& roles) {
        pb::PBMsgS2CHotPotFeedListResponse answer;
        for (const auto& [role, eats, gifts] : roles) {
            pb::PBFeedRole* entry = answer.add_roles();
            entry->set_eat_times(eats);
            entry->set_feed_times(gifts);
            entry->mutable_player_data()->set_role_id(role);
            entry->mutable_player_data()->set_name("listed " + std::to_string(role));
        }
        Deliver(pb::ID_S2C_HOT_POT_FEED_LIST_RESPONSE, answer);
    }
};

}  // namespace zt::guildtest
