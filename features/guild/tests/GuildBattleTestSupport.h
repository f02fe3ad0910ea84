#pragma once

#include "features/guild/tests/GuildTestSupport.h"

#include <string>
#include <vector>

#include "features/guild/GuildBattleManager.h"
#include "features/guild/GuildChallengeManager.h"
#include "features/pvp/ScreenPromptManager.h"
#include "features/pvp/UICommonResultPanel.h"
#include "protocol/messages/guild_battle.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/GuildBattleFixture.h"
#include "testing/ObjectTree.h"
#include "ui/dialogs/DialogBoxManager.h"

namespace zt::guildtest {

constexpr int EnemyGuild = 9;

// The guild test with the battle configuration: rule 31, signup costs 1000,
// 600 and 300, capture threshold 20 of 100, points 1 to 7 each reached within
// 5 (point 7 has no distance), a target score of 500, and the awards of
// groups 1 and 2 (group 1: season ranks 11, 4, 2, 1 in that order).
class GuildBattleTest : public GuildTest {
public:
    void AddConfiguration(testing::ItemFixtureBuilder& items) override {
        testing::GuildBattleConfigSpec spec{.ruleId = 31, .jiaCost = 1000, .yiCost = 600, .bingCost = 300,
                                            .threshold = 20, .total = 100, .winPoint = 500};
        for (int id = 1; id <= 6; ++id) spec.points.emplace_back(id, 5);
        spec.groups.push_back({.group = 1,
                               .desc = "First",
                               .win = {"1,10", "2,1"},
                               .lose = {"1,5", ""},
                               .draw = {"1,7", ""},
                               .season = {{"top 11", 11, "3,11", ""},
                                          {"top 4", 4, "3,4", ""},
                                          {"top 2", 2, "3,2", ""},
                                          {"top 1", 1, "3,1", ""}}});
        spec.groups.push_back({.group = 2,
                               .desc = "Second",
                               .win = {"1,20", ""},
                               .season = {{"top 1", 1, "4,1", ""}, {"top 2", 2, "4,2", ""}, {"top 4", 4, "4,4", ""}}});
        battleConfig = spec;
        testing::AddObject(items, testing::GuildBattleConfigObject(battleConfig));
        items.MsgCode(GuildChallengeManager::CodeTooManyTakenTimes, "too many");
        for (const char* name : {GuildBattleManager::MainPanelName, GuildBattleManager::FinalPanelName,
                                 GuildBattleManager::AwardPanelName, GuildBattleManager::DataPanelName,
                                 GuildChallengeManager::MainPanelName, GuildChallengeManager::WarBookPanelName,
                                 GuildChallengeManager::FinalPanelName})
            panels.Panel(name, 2);
        AddResultPanel();
    }
    void SetUp() override {
        GuildTest::SetUp();
        battles()->Init();
        // The fight and leave groups exist, so a text without an entry comes back as its key.
        for (int type : {10, 14, 19}) StaticStringMgr::GetInstance()->AddStaticString(type, "fixture", "");
    }

    // The common result banner, which calls back when its seconds are over.
    void AddResultPanel() {
        engine::GameObject* root = engine::GameObject::Create(ScreenPromptManager::ResultPanelName);
        testing::EnsureChild(root, UICommonResultPanel::ResultSpritePath);
        root->SetActive(false);
        root->AddComponent<UICommonResultPanel>();
        panels.Panel(ScreenPromptManager::ResultPanelName, 3);
        panels.Object(ScreenPromptManager::ResultPanelName, root);
    }

    // Delivers without letting game time pass, for tests on the clock.
    template <class T>
    void DeliverHeld(int id, const T& message) {
        const int before = delivered;
        ASSERT_TRUE(server.Send(id, message.SerializeAsString()));
        ASSERT_TRUE(server.Send(pb::ID_S2C_TEAM_FOLLOW_NOTIFY, ""));
        ASSERT_TRUE(testing::PumpUntil(frames, [&] { return delivered > before; }, testing::LoopbackWait, 0.0f));
    }

    // Requests of `id` the server has, once everything sent before has
    // arrived: a marker request sent last travels behind them.
    std::size_t SentAfterFlush(int id) {
        const std::size_t markers = SentCount(pb::ID_C2S_GUILD_CHALLENGE_LIST_REQUEST);
        GuildMsgHandler::SendGuildChallengeListRequest();
        Sent<pb::PBMsgC2SGuildChallengeListRequest>(pb::ID_C2S_GUILD_CHALLENGE_LIST_REQUEST, markers + 1);
        return SentCount(id);
    }

    static GuildBattleManager* battles() { return SingleBase<GuildBattleManager>::GetInstance(); }
    static GuildChallengeManager* challenges() { return SingleBase<GuildChallengeManager>::GetInstance(); }
    static DialogBoxManager* dialog() { return Singleton<DialogBoxManager>::GetInstance(); }

    static pb::PBGuildBattleUnitInfo Unit(int guildId, const std::string& name) {
        pb::PBGuildBattleUnitInfo unit;
        unit.set_guild_id(guildId);
        unit.set_guild_name(name);
        return unit;
    }
    static pb::PBGuildBattleBattleInfo Battle(int round, int a, int b, int resultA = 0) {
        pb::PBGuildBattleBattleInfo battle;
        battle.set_round(round);
        battle.set_guild_id_a(a);
        battle.set_guild_id_b(b);
        battle.set_guild_name_a("guild " + std::to_string(a));
        battle.set_guild_name_b(b ? "guild " + std::to_string(b) : "");
        battle.set_result_a(static_cast<pb::EGuildBattleResult>(resultA));
        return battle;
    }
    // The running match: the own guild (a, blue) against guild 9 (b, red).
    static pb::PBMsgS2CGuildBattleBattleInfoNotice Match() {
        pb::PBMsgS2CGuildBattleBattleInfoNotice notice;
        notice.set_guild_id_a(OwnGuild);
        notice.set_guild_id_b(EnemyGuild);
        notice.set_guild_name_a("Lanterns");
        notice.set_guild_name_b("Ravens");
        notice.set_score_a(120);
        notice.set_score_b(340);
        return notice;
    }
    static void AddRole(pb::PBMsgS2CGuildBattleBattleInfoNotice& notice, int roleId, double score, int guildId = OwnGuild) {
        pb::PBGuildBattleRoleData* role = notice.add_role_data();
        role->set_role_id(roleId);
        role->set_guild_id(guildId);
        role->set_score(score);
    }
    static void AddPoint(pb::PBMsgS2CGuildBattleBattleInfoNotice& notice, int pointId, int entityId, int value) {
        pb::PBGuildBattlePointData* point = notice.add_point_data();
        point->set_point_id(pointId);
        point->set_point_entity_id(entityId);
        point->set_point_value(value);
    }
    // A character of that guild at (x, z) in the scene (a player's body, which
    // builds without configuration).
    static void AddEntity(int entityId, float x, float z, int guildId = 0) {
        pb::PBEntity record;
        record.set_entity_id(entityId);
        record.set_entity_type(1);
        record.mutable_position();
        record.mutable_player_main_data()->set_role_id(entityId + 100000);
        record.mutable_player_main_data()->set_guild_id(guildId);
        auto* entities = Singleton<EntityManager>::GetInstance();
        ASSERT_NE(entities->AddEntity(0, 1, record), nullptr);
        entities->GetEntity(entityId)->SetPosition(engine::Vector3(x, 0, z));
    }

    testing::GuildBattleConfigSpec battleConfig;
};

}  // namespace zt::guildtest
