/*
 * Checks how auto-battle choices are answered, created from defaults, marked as changed and sent.
 * Install writes the config tables first; the manager then answers from the saved record where it
 * has an entry and from the fight settings where it has none. A default that is true is written
 * into the record by the question itself, so the order in which a test asks decides whether a
 * record exists. The dirty flag is separate from the record: the switch setters change the record
 * without raising it, and SendAutoBattleData acts only while it is raised. The second fixture adds
 * a loopback server to count what leaves the client.
 */
#include <gtest/gtest.h>

#include "combat/skills/SkillDataManager.h"
#include "combat/skills/tests/SkillTestSupport.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/LoopbackPump.h"
#include "protocol/ids/core.pb.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/core_messages.pb.h"
#include "shell/ClientDataManager.h"
#include "testing/CombatConfigBuilder.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/TempDataRoot.h"
#include "world/ai/AutoBattleDataManager.h"
#include "world/ai/AutoFightConst.h"
#include "world/entities/EntityMsgHandler.h"

namespace zt {
namespace {

using testing::RowMessage;

// Skill 300 is on the settings' button list unselected; 301 is learned but
// not on the list. Monster areas [1, 30) and [30, 60).
constexpr int Listed = 300, Unlisted = 301;

// The area holds from minLv up to, but not including, maxLv. The order of the scene and npc pairs
// matters, because a query with scene 0 gets the npc of the first pair.
RowMessage Area(int minLv, int maxLv, std::initializer_list<std::pair<int, int>> monsters) {
    RowMessage area;
    area.Int32(1, minLv).Int32(2, maxLv);
    for (const auto& [scene, npc] : monsters) area.Message(3, RowMessage().Int32(1, scene).Int32(2, npc));
    return area;
}

// A test calls Install before it asks the manager anything, and AddPlayer as well when it asks
// about skills.
class AutoBattleDataManagerTest : public testing::DataRootTest {
protected:
    // Without settings the fight settings object is missing altogether, not present and empty. The
    // monster areas are installed either way. An attackRange of 0 is left in by tests that do not
    // read the range.
    void Install(bool withSettings, float attackRange = 0) {
        testing::CombatConfigBuilder tables;
        tables.SkillId({.groupId = 5300, .skillId = 1300, .minLvl = 0, .maxLvl = 9})
            .SkillId({.groupId = 5301, .skillId = 1301, .minLvl = 0, .maxLvl = 9})
            .Skill({.id = 5300, .serverSkillId = Listed, .stages = {8100}})
            .Skill({.id = 5301, .serverSkillId = Unlisted, .stages = {8101}});
        if (withSettings) {
            RowMessage autoFight;
            autoFight.Bool(2, true).Float(3, attackRange).Bool(5, true).Int32(6, 40).Int32(9, 100).Bool(10, false);
            autoFight.Message(7, RowMessage().Int32(1, Listed).Bool(2, false));
            tables.Object(AutoBattleDataManager::FightSettingName, "ConfRuntime.PBFightSettingConfig",
                          RowMessage()
                              .String(1, AutoBattleDataManager::FightSettingName)
                              .Message(11, RowMessage().Float(1, 12.0f).Float(2, 7.0f))
                              .Message(12, autoFight)
                              .bytes());
        }
        tables.Object(AutoBattleDataManager::MonsterAreaConfigName, "ConfMonsterAreaConfig",
                      RowMessage()
                          .String(1, AutoBattleDataManager::MonsterAreaConfigName)
                          .Message(12, Area(1, 30, {{961, 11}}))
                          .Message(12, Area(30, 60, {{962, 21}, {963, 22}}))
                          .bytes());
        tables.Install();
    }
    // The local player with both skills learned.
    static void AddPlayer() {
        skilltest::AddUser();
        pb::PBSkillInfoList list;
        // The ids 1300 and 1301 lead through the groups 5300 and 5301 to the server ids 300 and
        // 301, which are the ids GetSelect is asked with.
        skilltest::AddSkill(list, 1300, 1, 1);
        skilltest::AddSkill(list, 1301, 2, 1);
        Singleton<SkillDataManager>::GetInstance()->InitConfig(&list);
    }
    static AutoBattleDataManager* Choices() { return Singleton<AutoBattleDataManager>::GetInstance(); }
};

TEST_F(AutoBattleDataManagerTest, ASkillOffTheButtonListIsSelectedByDefaultAndWrittenForSending) {
    Install(true);
    AddPlayer();
    // No record may exist yet, or the answers would not come from the defaults. Listed is asked
    // first because its false default leaves this state alone, while asking for Unlisted creates
    // the record.
    ASSERT_FALSE(Choices()->GetAutoBattleData());
    EXPECT_FALSE(Choices()->GetSelect(Listed)) << "the button list unselects it";
    EXPECT_FALSE(Choices()->IsDirty()) << "a false default writes nothing";

    EXPECT_TRUE(Choices()->GetSelect(Unlisted));
    EXPECT_TRUE(Choices()->IsDirty());
    // One question about a skill filled in the whole record, including fields nobody asked for:
    // the configured 40 is taken over, the configured 100 is replaced.
    const pb::PBAutoBattleData* saved = Choices()->GetAutoBattleData();
    ASSERT_TRUE(saved);
    // The record came from all defaults: the button entry, then the written skill.
    ASSERT_EQ(saved->useskilllist_size(), 2);
    EXPECT_EQ(saved->useskilllist(0).secialid(), Listed);
    EXPECT_FALSE(saved->useskilllist(0).isselect());
    EXPECT_EQ(saved->useskilllist(1).secialid(), Unlisted);
    EXPECT_TRUE(saved->useskilllist(1).isselect());
    EXPECT_TRUE(saved->isautorevive());
    EXPECT_TRUE(saved->isusemedicine());
    EXPECT_EQ(saved->usemedicinepercent(), 40);
    EXPECT_EQ(saved->usemedicinepercentpet(), AutoBattleDataManager::FallbackMedicinePercent)
        << "a configured 100 is out of range";

    // Saved entries answer from then on.
    Choices()->ClearDirty();
    // The entry exists now, so the same question is a plain read. If it wrote the default again,
    // the flag would be raised once more.
    EXPECT_TRUE(Choices()->GetSelect(Unlisted));
    EXPECT_FALSE(Choices()->IsDirty());
}

TEST_F(AutoBattleDataManagerTest, DefaultsThatAreTrueCreateTheRecordAndFalseOnesDoNot) {
    Install(true);
    // This question has to come before IsAutoRelive, whose true default creates the record that is
    // expected to be absent here.
    EXPECT_FALSE(Choices()->IsAutoCatchPet());
    EXPECT_FALSE(Choices()->GetAutoBattleData());
    EXPECT_FALSE(Choices()->IsDirty());
    EXPECT_TRUE(Choices()->IsAutoRelive());
    ASSERT_TRUE(Choices()->GetAutoBattleData());
    EXPECT_TRUE(Choices()->IsDirty());

    // Setting the saved percentage again leaves the flag as it was.
    Choices()->ClearDirty();
    // The record took 40 from the settings when IsAutoRelive created it, so 40 is no change and 55
    // is one.
    Choices()->SetAutoUseMedicinePercent(40, true);
    EXPECT_FALSE(Choices()->IsDirty());
    Choices()->SetAutoUseMedicinePercent(55, true);
    EXPECT_TRUE(Choices()->IsDirty());
    EXPECT_EQ(Choices()->GetAutoUseMedicinePercent(true), 55);
    // The switches write without marking.
    Choices()->ClearDirty();
    Choices()->SetAutoCatchPet(true);
    Choices()->SetAutoUseMedicine(false, false);
    EXPECT_FALSE(Choices()->IsDirty());
    EXPECT_TRUE(Choices()->IsAutoCatchPet());
}

TEST_F(AutoBattleDataManagerTest, WithoutFightSettingsEveryDefaultIsOffAndTheRadiiAreTheFallbacks) {
    Install(false);
    AddPlayer();
    EXPECT_FALSE(Choices()->GetSelect(Unlisted));
    EXPECT_FALSE(Choices()->IsAutoRelive());
    EXPECT_FALSE(Choices()->IsAutoUseMedicine(true));
    EXPECT_FALSE(Choices()->IsDirty());
    // A missing percentage or radius gets a usable number, unlike the switches, which are simply
    // off.
    EXPECT_EQ(Choices()->GetDefaultUseMedicinePercent(true), 50);
    EXPECT_FLOAT_EQ(Choices()->GetWarningRange(), 20.0f);
    EXPECT_FLOAT_EQ(Choices()->GetChangeTargetRadius(), 6.0f);
    EXPECT_FLOAT_EQ(Choices()->GetAttackRange(), 5.0f);
    EXPECT_FLOAT_EQ(Choices()->GetFollowRange(), 5.0f);
}

TEST_F(AutoBattleDataManagerTest, TheConfiguredRadiiAnswerAboveTheirFloors) {
    Install(true, 7.5f);
    // 7.5 lies above the attack range's floor of 5 and is used unchanged, by the manager and by
    // AutoFightConst alike. The configured warning range of 12 is lower than its fallback of 20,
    // so that fallback fills in for a missing setting and is not a minimum.
    EXPECT_FLOAT_EQ(Choices()->GetAttackRange(), 7.5f);
    EXPECT_FLOAT_EQ(AutoFightConst::attackRange(), 7.5f);
    EXPECT_FLOAT_EQ(AutoFightConst::changeTargetRadius(), 7.0f);
    EXPECT_FLOAT_EQ(Choices()->GetWarningRange(), 12.0f);
}

TEST_F(AutoBattleDataManagerTest, AMonsterAreaCoversItsLowerLevelButNotItsUpperOne) {
    Install(true);
    // Scene 0 asks for the first monster of the level's area. Level 29 is in [1, 30) and gives 11;
    // level 30 is in [30, 60) and gives 21. Scene 961 at level 30 finds nothing because only the
    // lower area lists it, and levels 60 and 0 are in no area.
    struct Case {
        int level, scene;
        int npc;  // 0: none
    } cases[] = {{29, 0, 11}, {30, 0, 21}, {30, 963, 22}, {30, 961, 0}, {59, 962, 21}, {60, 0, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        const ConfMonsterInfo* monster = Choices()->GetMonsterInfo(c.level, c.scene);
        EXPECT_EQ(monster ? monster->npc_id() : 0, c.npc) << "level " << c.level << " scene " << c.scene;
    }
}

class AutoBattleDataSendTest : public AutoBattleDataManagerTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
        // The client data arrives without auto-battle choices, so the choices sent later come from
        // the test's own calls and the defaults.
        pb::PBClientData record;
        record.mutable_runecasedata();
        record.add_medicinesettingdata()->set_itemid(ClientDataManager::DefaultMedicineItem);
        ClientDataManager::GetInstance()->InitializeServerData(&record);
    }
    void TearDown() override { testing::DestroyNetManager(); }

    testing::FakeGameServer server;
    testing::FrameStepper frames;
    NetManager* net = nullptr;
};

TEST_F(AutoBattleDataSendTest, OnlyDirtyChoicesAreSentAndSendingClearsTheFlag) {
    Install(true);
    // Nothing has been written or marked at this point, so this send must stay silent.
    Choices()->SendAutoBattleData();
    Choices()->SetAutoCatchPet(true);  // written, not marked
    Choices()->SendAutoBattleData();
    // 70 differs from the configured 40 and raises the flag. The send that follows carries the
    // whole record, and so also the pet switch that was written without a mark.
    Choices()->SetAutoUseMedicinePercent(70, true);
    ASSERT_TRUE(Choices()->IsDirty());
    Choices()->SendAutoBattleData();
    EXPECT_FALSE(Choices()->IsDirty());
    Choices()->SendAutoBattleData();
    // The one dirty send arrives; the others, sent around it, would have too.
    // Frames arrive in order: once a request sent last has arrived, so has every send before it.
    EntityMsgHandler::SendLineDataRequest();
    ASSERT_TRUE(testing::PumpUntil(
        frames, [&] { return !server.ReceivedWithId(pb::ID_SCENE_C2S_LINE_DATA_REQUEST).empty(); }));
    const auto sent = server.ReceivedWithId(pb::ID_CORE_CLIENTDATA_NOTIFY);
    ASSERT_EQ(sent.size(), 1u);
    pb::PBMsgC2SClientDataNotify notify;
    ASSERT_TRUE(notify.ParseFromString(sent[0].body));
    EXPECT_TRUE(notify.client_data().autobattledata().isautocatchpet());
    EXPECT_EQ(notify.client_data().autobattledata().usemedicinepercent(), 70);
}

}  // namespace
}  // namespace zt
