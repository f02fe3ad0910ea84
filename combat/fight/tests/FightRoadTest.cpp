/*
 * Runs one skill from the slot press to the end of its buff, with the loopback server answering in
 * place of a real one. The request goes out over the connection, the script's report comes back
 * and waits in the replay, and frames then bring the numbers, the HP and the buff. The client's HP
 * is compared with the script's own count, so both must start from the same value.
 */
#include <gtest/gtest.h>

#include "combat/fight/BuffExt.h"
#include "combat/fight/tests/FightFixture.h"
#include "combat/skills/SkillExt.h"
#include "testing/FightServerScript.h"

namespace zt {
namespace {

using fighttest::FightFixture;
constexpr int Mob = 50, Skill = 300, Logic = 8101;

// A cast answered by the loopback server's fight script: two numbers at the
// hit time, the HP settling on the server's value, the buff added and gone.
class FightRoadTest : public FightFixture {
protected:
    void SetUp() override {
        testing::CombatConfigBuilder tables;
        // The rows form a chain: skill 1300 belongs to group 5300 for levels 0 to 9, that skill
        // row names server skill 300 and stage 8101, and the stage leads through express 900 to
        // fly set 910.
        tables.Character({.id = 7000, .creatureType = 1})
            .SkillId({.groupId = 5300, .skillId = 1300, .minLvl = 0, .maxLvl = 9})
            .Skill({.id = 5300, .serverSkillId = Skill, .stages = {Logic}})
            .Logic({.id = Logic, .skillId = Skill, .skillShowId = 900, .castTime = 250, .maxRange = 10, .needTarget = true,
                    .relationMask = "100", .statusMask = "10", .entityTypeMask = "100", .creatureTypeMask = "10"})
            .Express({.id = 900, .flyFx = 910})
            .FlySet({.id = 910, .flyType = 1, .speed = 12})
            .Buff({.id = 4001, .uiShow = 1});
        tables.Install();
        fight.logicBySkill[Skill] = Logic;
        // Matches the 1000 HP that Monster gives by default.
        fight.SetHp(Mob, 1000);
        fight.Install(server);
        Connect();
        handler.RegisterMessageHandler();
        user = skilltest::AddUser();
        Monster(Mob, 3);
        pb::PBSkillInfoList list;
        skilltest::AddSkill(list, 1300, 1, 1);
        Singleton<SkillDataManager>::GetInstance()->InitConfig(&list);
        Frame();
    }
    // The script dies before the server: its answers stop first.
    void TearDown() override {
        // Replacing the answer to message 769, the skill request, drops the callback that works on
        // the script, so a late request finds no dangling object.
        server.AnswerRequest(769, [](const testing::FakeGameServer::ReceivedFrame&) {
            return std::vector<testing::FakeGameServer::OutFrame>{};
        });
        FightFixture::TearDown();
    }

    testing::FightServerScript fight;
    BattleMsgHandler handler;
    UserEntity* user = nullptr;
};

TEST_F(FightRoadTest, ACastComesBackAsNumbersAtTheHitTimeAndTheHpSettles) {
    ASSERT_TRUE(user->get_SkillExt()->UseSkillBySlot(1));
    ASSERT_TRUE(server.WaitUntil([&] { return !server.ReceivedWithId(769).empty(); }));
    pb::PBMsgUseSkillRequest request;
    request.ParseFromString(server.ReceivedWithId(769).front().body);
    ASSERT_EQ(request.target_id(), Mob);
    // The answer crosses a real connection, so frames are pumped until it is pending, and only
    // then is the time taken.
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return !Replay()->pendingActions.empty(); }, testing::LoopbackWait, Tick));
    const float sent = engine::Time::time();
    const std::size_t texts = Texts().size();
    float shownAt = 0;
    // The cast takes 0.25 s and the flight 3 / 12 = 0.25 s. The cap of 40 frames ends the loop if
    // the numbers do not appear, and the assertion after it then reports that.
    for (int i = 0; i < 40 && Texts().size() < texts + 2; ++i) {
        Frame();
        shownAt = engine::Time::time();
    }
    ASSERT_EQ(Texts().size(), texts + 2);
    EXPECT_EQ(Texts()[texts].value, fight.firstHit);
    EXPECT_EQ(Texts()[texts + 1].kind, pb::DAMAGE_CRIT);
    EXPECT_GT(shownAt, sent + 0.25f) << "not before the cast has ended and the flight of 3 / 12 s";
    EXPECT_EQ(Hp(Mob), 1000 - fight.firstHit - fight.secondHit);
    EXPECT_EQ(Hp(Mob), fight.Hp(Mob));
    auto* mob = Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(Mob);
    // Finding the buff here first proves that the empty list later means it ran out, not that it
    // was never added.
    ASSERT_EQ(mob->get_BufferState()->get_buffList().size(), 1u);
    Run(5.25f);
    EXPECT_TRUE(mob->get_BufferState()->get_buffList().empty()) << "the 5 s buff has run out";
}

}  // namespace
}  // namespace zt
