/*
 * Exercises what happens when a skill is pressed: the use goes to the server, is kept as the
 * wanted skill, becomes a walk of the AI, or is refused. SetUp installs the configuration,
 * connects, creates the user and fills its slots; the tests then press slots on SkillExt and step
 * the frame clock. Results are read on two sides, from the requests the loopback server received
 * and from the entity's own casting, state and cooldown objects. Presses are mostly spaced by
 * Run(0.25f), because a second use within 0.2 s of a request is held back by the common cooldown.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "combat/effects/SkillExpressManager.h"
#include "combat/skills/SkillAbility.h"
#include "combat/skills/SkillCommon.h"
#include "combat/skills/SkillData.h"
#include "combat/skills/SkillExt.h"
#include "combat/skills/tests/CastFixture.h"
#include "core/ClientEventManager.h"
#include "net/MsgCodeManager.h"
#include "testing/BlockMapGenerator.h"
#include "world/ai/AIActions.h"
#include "world/ai/AIController.h"
#include "world/pathfinding/SimpleWorld.h"
#include "world/states/BaseStateCommand.h"

namespace zt {
namespace {

// Server skill ids, the ones a request carries. The skill list uses 1000 + id and the skill row
// 5000 + id, so Triple is skill 1300 in row 5300.
constexpr int Triple = 300, Sung = 301, Normal = 302, Keep = 303, Breaker = 304, Unlearnt = 305, Plain = 306;
constexpr int MonsterId = 50;
constexpr const char* Bit11 = "100000000000";

testing::CombatConfigBuilder Tables() {
    testing::CombatConfigBuilder b;
    const int servers[] = {Triple, Sung, Normal, Keep, Breaker, Unlearnt, Plain};
    for (int i = 0; i < 7; ++i) {
        // The position in servers[] fixes the logic id: Triple at 0 gets 8101, Sung 8201, and so
        // on to Plain at 8701. The Logic rows below spell these ids out, so reordering the array
        // would part skills from their rows.
        const int server = servers[i], row = 5000 + server, logic = 8001 + 100 * (i + 1);
        b.SkillId({.groupId = row, .skillId = 1000 + server, .minLvl = 0, .maxLvl = 9});
        std::vector<std::int32_t> stages = {logic};
        if (server == Triple) stages = {logic, logic + 1, logic + 2};
        b.Skill({.id = row, .serverSkillId = server, .stages = stages, .skillType = server == Normal ? 1 : 0});
    }
    // Each stage carries the break option, so a press 0.25 s later can cut into the running cast;
    // without it the chain would be held up as Plain's cast holds Breaker.
    for (int stage = 0; stage < 3; ++stage)
        b.Logic({.id = 8101 + stage, .skillId = Triple, .skillStage = stage, .skillShowId = 900, .breakOption = Bit11});
    // Each row differs in the one property its test needs: Sung has a sing time, Keep has
    // keepRange and cooldown 78, Breaker has the break option and cooldown 77, and Plain has none
    // of these.
    b.Logic({.id = 8201, .singTime = 500, .skillId = Sung, .skillShowId = 900})
        .Logic({.id = 8301, .skillId = Normal, .skillType = 1, .skillShowId = 900, .maxRange = 3, .needTarget = true,
                .breakOption = Bit11, .relationMask = "100", .statusMask = "10", .entityTypeMask = "100",
                .creatureTypeMask = "10"})
        .Logic({.id = 8401, .todoCdList = {{78, 1000}}, .skillId = Keep, .skillShowId = 900, .keepRange = true})
        .Logic({.id = 8501, .todoCdList = {{77, 1000}}, .skillId = Breaker, .skillShowId = 900, .breakOption = Bit11})
        .Logic({.id = 8601, .skillId = Unlearnt, .skillShowId = 900})
        .Logic({.id = 8701, .skillId = Plain, .skillShowId = 900});
    // An instant cast plays castFx 950, whose state type 12 the first test reads back from the
    // user.
    b.Express({.id = 900, .singId = 951, .castFx = 950})
        .FxSet({.id = 950, .stateType = 12, .allowMoveType = 1})
        .FxSet({.id = 951, .stateType = 13});
    b.Character({.id = 7000, .creatureType = 1});
    b.NoticeCode(SkillExt::NotLearntCode, "not learnt");
    return b;
}

// Extends the fixture with the tables, an AI controller and filled slots. The controller is kept
// in a member so that a test can update it directly and look at its current action.
class CastDecisionTest : public skilltest::CastFixture {
protected:
    void SetUp() override {
        Tables().Install();
        Connect();
        user = skilltest::AddUser();
        ai = std::make_shared<AIController>(user);
        user->set_AIController(ai);
        pb::PBSkillInfoList list;
        // Slot 9 stays empty for the refusal test, and slot 6 gets the only skill at level 0,
        // which makes it unlearnt.
        const std::pair<int, int> slots[] = {{Normal, 0}, {Triple, 1}, {Sung, 2}, {Keep, 3}, {Breaker, 4}, {Plain, 7}};
        for (auto [server, slot] : slots) skilltest::AddSkill(list, 1000 + server, slot, 1);
        skilltest::AddSkill(list, 1000 + Unlearnt, 6, 0);
        Singleton<SkillDataManager>::GetInstance()->InitConfig(&list);
    }
    SkillExt* skills() { return user->get_SkillExt(); }
    SkillAutoUseAbility* autoUse() { return user->get_SkillAutoUse(); }
    // (skill, stage, target) of every request sent so far.
    std::vector<std::tuple<int, int, int>> Sent() {
        // Requests() first waits for a marker sent behind everything else, so the list is complete
        // up to the call. The actor check ties this helper to the user; the pet test has to read
        // Requests() itself.
        std::vector<std::tuple<int, int, int>> out;
        for (const auto& r : Requests()) {
            EXPECT_EQ(r.actor_id(), 1);
            out.emplace_back(r.skill_id(), r.skill_stage(), r.target_id());
        }
        return out;
    }

    UserEntity* user = nullptr;
    std::shared_ptr<AIController> ai;
};

using Use = std::tuple<int, int, int>;

TEST_F(CastDecisionTest, StagesChainWithinTwoSecondsAndAPauseOfExactlyTwoStartsOver) {
    struct Press {
        float wait;  // before the press
        // The fourth press wraps from the last stage to 0. A wait of 1.9375 s is 31 ticks of
        // 0.0625 s, one tick short of the limit, and still continues with stage 1; 32 ticks make
        // exactly 2.0 s and start over at 0.
        int stage;
    } presses[] = {{0, 0}, {0.25f, 1}, {0.25f, 2}, {0.25f, 0}, {1.9375f, 1}, {2.0f, 0}};
    std::vector<Use> expected;
    for (const Press& p : presses) {
        // The step has to be Tick here: Run stops only once the time is reached, so quarter-second
        // frames would stretch 1.9375 s to 2.0 s and the fifth press would no longer chain.
        if (p.wait > 0) Run(p.wait, Tick);
        EXPECT_TRUE(skills()->UseSkillBySlot(1)) << "stage " << p.stage;
        expected.emplace_back(Triple, p.stage, 0);
    }
    EXPECT_EQ(Sent(), expected);
    // The position goes out before the first cast; a player standing since tells nothing new.
    const std::vector<int> ids = ReceivedIds();
    const auto firstCast = std::find(ids.begin(), ids.end(), pb::ID_FIGHT_USESKILL_REQUEST);
    ASSERT_NE(firstCast, ids.end());
    // The search ends at firstCast, so getting firstCast back means that no move request came
    // before it.
    EXPECT_NE(std::find(ids.begin(), firstCast, pb::ID_CORE_ENTITY_MOVE_REQUEST), firstCast);
    EXPECT_EQ(std::count(firstCast, ids.end(), pb::ID_CORE_ENTITY_MOVE_REQUEST), 0);

    // The instant cast was shown at once: the cast state of its effect set.
    EXPECT_TRUE(user->IsPreShowSkill(8101));
    EXPECT_TRUE(user->get_Skill()->get_isCastingSkill());
    EXPECT_EQ(user->get_Skill()->get_SkillStateId(), 12);
    const BaseStateCommand::Request state = user->get_StatesCommand()->requests.back();
    EXPECT_EQ(state, (BaseStateCommand::Request{12, false, 1, false, 0}));
}

// The request goes out at 0 s and Breaker, pressed at once, is only remembered. Frames end at
// 0.125 s, inside the 0.2 s, and at 0.25 s, where the entity update itself sends the wanted skill
// and clears it. Triple's running cast does not stand in the way, since its row has the break
// option.
TEST_F(CastDecisionTest, APressInTheCommonCooldownWaitsAndIsSentOnTheFirstPassingFrame) {
    ASSERT_TRUE(skills()->UseSkillBySlot(1));
    EXPECT_TRUE(skills()->IsInCommonCD());
    EXPECT_FALSE(skills()->UseSkillBySlot(4)) << "0.2 s after a request";
    EXPECT_EQ(autoUse()->GetWantSkillID(), Breaker);
    EXPECT_FALSE(skills()->UseSkillByID(Plain, false)) << "an automatic use does not replace the wanted skill";
    EXPECT_EQ(autoUse()->GetWantSkillID(), Breaker);

    Frame(0.125f);
    EXPECT_EQ(Sent().size(), 1u) << "still inside 0.2 s";
    Frame(0.125f);
    EXPECT_EQ(Sent(), (std::vector<Use>{{Triple, 0, 0}, {Breaker, 0, 0}}));
    EXPECT_EQ(autoUse()->GetWantSkillID(), 0);
}

// Plain's row has no break option, so Breaker stays wanted although the common cooldown has long
// passed. The cast starts at 0 s, the second press comes at 0.25 s, nothing has changed at 3.25 s,
// and the frame that reaches 3.5 s both releases the cast and sends Breaker.
TEST_F(CastDecisionTest, ACastWithoutTheBreakBitHoldsTheNextSkillUntilTheStuckCastIsReleasedAfter3_5s) {
    ASSERT_TRUE(skills()->UseSkillBySlot(7));
    Run(0.25f);
    EXPECT_FALSE(skills()->UseSkillBySlot(4));
    EXPECT_EQ(autoUse()->GetWantSkillID(), Breaker);
    Run(3.0f);  // 3.25 s into the cast
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_TRUE(user->get_Skill()->get_isCastingSkill());
    Frame(0.25f);  // 3.5 s: the cast counts as stuck
    EXPECT_EQ(Sent(), (std::vector<Use>{{Plain, 0, 0}, {Breaker, 0, 0}}));
    // The last state request belongs to Breaker's own cast, so the release is the one before it.
    EXPECT_EQ(user->get_StatesCommand()->requests.at(user->get_StatesCommand()->requests.size() - 2),
              (BaseStateCommand::Request{5, true, 4, false, 0}))
        << "the stuck cast stood the user up before the new one played";
}

TEST_F(CastDecisionTest, RefusalsSendNothingAndOnlyAnUnlearntSkillSaysSo) {
    std::vector<std::string> notices;
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
        MsgCodeManager::NoticeEvent,
        EventDelegate([&](const ClientEvent& e) { notices.push_back(e.GetParameter<std::string>(0)); }));
    EXPECT_FALSE(skills()->UseSkillBySlot(6));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("-50701"), std::string::npos) << notices[0];

    // The monster stands at x = 2, within the normal attack's range of 3, so slot 0 has a target
    // in reach during the cases below.
    AddMonster(MonsterId, 2);
    google::protobuf::RepeatedField<int32_t> effects;
    struct Case {
        const char* what;
        std::vector<int> buffs;
        // Expected results for slot 4 and slot 0. Silence blocks the skill but not the normal
        // attack, root blocks neither, stun blocks both.
        bool skill, normal;
    } cases[] = {
        {"stun", {1}, false, false},
        {"silence", {4}, false, true},
        {"root", {2}, true, true},
    };
    int sent = 0;
    for (const Case& c : cases) {
        effects.Clear();
        for (int e : c.buffs) effects.Add(e);
        user->get_BufferState()->SetBuffEffect(effects);
        EXPECT_EQ(skills()->UseSkillBySlot(4), c.skill) << c.what;
        Run(0.25f);
        EXPECT_EQ(skills()->UseSkillBySlot(0), c.normal) << c.what;
        // A normal attack with a target repeats by itself; left running, it would send again
        // during the next Run and spoil the count.
        autoUse()->Stop();
        Run(0.25f);
        sent += c.skill + c.normal;
    }
    effects.Clear();
    user->get_BufferState()->SetBuffEffect(effects);

    // Each condition is undone before the next is set, so every refusal has a single cause.
    user->set_isRideNpc(true);
    EXPECT_FALSE(skills()->UseSkillBySlot(7)) << "riding an NPC";
    user->set_isRideNpc(false);
    user->SetEntityState(1);
    EXPECT_FALSE(skills()->UseSkillBySlot(7)) << "dead";
    user->SetEntityState(0);
    // A map whose first cell is a wall: standing on it refuses, one cell on casts.
    SimpleWorld::GetInstance()->LoadBlockDate(testing::BlockMapGenerator::FromRows({"#.."}).File());
    user->SetPosition({0.5f, 0, 0.5f});
    EXPECT_FALSE(skills()->UseSkillBySlot(7)) << "on a blocked cell";
    user->SetPosition({1.5f, 0, 0.5f});
    EXPECT_TRUE(skills()->UseSkillBySlot(7)) << "beside it";
    ++sent;
    // Lets the common cooldown of the last cast run out, so it cannot be the reason for the next
    // refusal.
    Run(0.25f);
    EXPECT_FALSE(skills()->UseSkillBySlot(9)) << "an empty slot";
    EXPECT_TRUE(skills()->UseSkillByID(4242, true)) << "an id without skill data counts as handled";
    // Silence gave one request, root two and the free cell one, four in all; the unknown id
    // returned true without sending.
    EXPECT_EQ(Sent().size(), static_cast<size_t>(sent));
    EXPECT_EQ(notices.size(), 1u) << "every other refusal is silent";
    EXPECT_EQ(autoUse()->GetWantSkillID(), 0) << "a static refusal is not remembered";
}

TEST_F(CastDecisionTest, KeepRangeAndSungSkillsSendButShowNothingYet) {
    const std::size_t states = user->get_StatesCommand()->requests.size();
    ASSERT_TRUE(skills()->UseSkillBySlot(3));
    EXPECT_TRUE(skills()->IsInCommonCD());
    EXPECT_FALSE(user->get_Skill()->get_isCastingSkill());
    EXPECT_EQ(user->get_StatesCommand()->requests.size(), states) << "no expression";
    Run(0.25f);
    // Keep has no break option either, yet it does not hold Sung back, because no cast was started
    // locally for it.
    ASSERT_TRUE(skills()->UseSkillBySlot(2));
    EXPECT_FALSE(user->get_Skill()->get_isCastingSkill()) << "a sung skill waits for its cast-begin report";
    EXPECT_EQ(skills()->get_castSkillLogicId(), 0);
    EXPECT_EQ(skills()->get_stageController().stageSkillId, 0);
    EXPECT_EQ(Sent(), (std::vector<Use>{{Keep, 0, 0}, {Sung, 0, 0}}));
}

// Follows the normal attack through three situations: without a target it is sent with target 0
// and does not repeat, with a monster in reach it repeats, and with the monster too far away it
// turns into an AttackAction. In the last case the press returns true although no request is sent
// until the user is in range.
TEST_F(CastDecisionTest, ANormalAttackTargetsTheMonsterAndRepeatsButNotWhenNoneIsFound) {
    ASSERT_TRUE(skills()->UseSkillBySlot(0));
    EXPECT_FALSE(autoUse()->get_autoNormalAttack()) << "no target found";
    Run(0.25f);

    NPCEntity* monster = AddMonster(MonsterId, 2);
    ASSERT_TRUE(skills()->UseSkillBySlot(0));
    EXPECT_TRUE(autoUse()->get_autoNormalAttack());
    EXPECT_EQ(user->get_StatesCommand()->get_TargetId(), MonsterId);
    Run(0.25f);  // the automatic attack goes again once the common cooldown is over
    EXPECT_EQ(Sent(), (std::vector<Use>{{Normal, 0, 0}, {Normal, 0, MonsterId}, {Normal, 0, MonsterId}}));

    // Out of range: the AI walks there instead (range = reach + body + buff bonus).
    autoUse()->Stop();
    Run(0.25f);
    user->get_BufferState()->AddSkillModifyRange(Normal, 1.5f);
    monster->SetPosition(engine::Vector3(10, 0, 0));
    // An open grid to plan on; the player has no speed, so the walk stays under way.
    ASSERT_TRUE(SimpleWorld::GetInstance()->LoadBlockDate(testing::BlockMapGenerator::Open(64, 64).File()));
    ASSERT_TRUE(skills()->UseSkillBySlot(0));
    const auto attack = std::dynamic_pointer_cast<AttackAction>(ai->get_curAction());
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->SkillID, Normal);
    EXPECT_EQ(attack->position, engine::Vector3(10, 0, 0));
    // The 3 is maxRange of row 8301 and the 1.5 the buff bonus added above. With the monster's
    // radius that makes 4.5 plus the radius.
    EXPECT_FLOAT_EQ(attack->offset, 3 + monster->get_Attributes()->get_Radius() + 1.5f);
    EXPECT_EQ(ai->GetState(), AIController::StateStarted);
    Run(0.25f);
    EXPECT_FALSE(skills()->UseSkillBySlot(0)) << "the AI is busy";
    EXPECT_EQ(Sent().size(), 3u);

    // Two units from the monster, well inside the offset, so the next AI update can end the walk
    // and use the skill.
    user->SetPosition(engine::Vector3(8, 0, 0));
    ai->DoUpdate(0.05f);  // the walk sees it is in range
    EXPECT_EQ(std::get<2>(Sent().back()), MonsterId) << "used on arrival";

    // An NPC never walks into range.
    NPCEntity* far = AddMonster(51, 25);
    // The stage row is borrowed from the user's record (entity 1, slot 0), as TryUseSkill takes it
    // as an argument and needs no slot on the monster.
    const ConfSkillLogic* stage = Singleton<SkillDataManager>::GetInstance()->GetSkillDataBySlot(1, 0)->GetConfSkillLogic(0);
    EXPECT_FALSE(far->get_SkillExt()->TryUseSkill(Normal, 0, stage));
}

// Both skills list a cooldown in their rows, Breaker 77 and Keep 78. The pet starts 77 locally
// when the request is sent, while keepRange suppresses 78; the user, with the same rows, starts
// nothing itself.
TEST_F(CastDecisionTest, ThePetStartsItsOwnCooldownsButNotForAKeepRangeSkill) {
    pb::PBEntity record;
    record.set_entity_id(9);
    record.set_entity_type(9);
    record.mutable_position()->set_x(1);
    Singleton<EntityManager>::GetInstance()->AddEntity(9, 9, record);
    auto* pet = Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(9);
    ASSERT_NE(pet, nullptr);
    google::protobuf::RepeatedPtrField<pb::PBMsgPetSkillSlot> slots;
    const std::pair<int, int> skills[] = {{Breaker, 1}, {Keep, 2}};
    for (auto [server, slot] : skills) {
        pb::PBMsgPetSkillSlot* s = slots.Add();
        s->set_slot_id(slot);
        s->set_skill_id(1000 + server);
        s->set_skill_level(1);
    }
    Singleton<SkillDataManager>::GetInstance()->InitPetSkill(&slots, 9);

    ASSERT_TRUE(pet->get_SkillExt()->UseSkillBySlot(2));
    EXPECT_FALSE(pet->get_SkillCd()->IsInCD(78)) << "keep_range starts no local cooldown";
    Run(0.25f);
    ASSERT_TRUE(pet->get_SkillExt()->UseSkillBySlot(1));
    EXPECT_TRUE(pet->get_SkillCd()->IsInCD(77));
    EXPECT_FALSE(user->get_SkillCd()->IsInCD(77)) << "the user's cooldowns come from the server";
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].actor_id(), 9);
    EXPECT_EQ(requests[1].skill_id(), Breaker);
}

TEST(SkillCommonTest, ConversionsAndFlightTimes) {
    // The client value is scaled by 100 and cut toward zero: -123.9 becomes -123, where rounding
    // down would give -124. Converting back therefore yields -1.23, not the original.
    EXPECT_EQ(SkillCommon::ConverClientPosToServer(-1.239f), -123);
    EXPECT_NEAR(SkillCommon::ConvertServerPosToClient(-123), -1.23f, 1e-6f);
    // Height is ignored: the points differ by 4 in y, and a full 3D distance would be about 7.21.
    EXPECT_FLOAT_EQ(SkillCommon::GetDistance({0, 4, 0}, {6, 0, 0}), 6.0f);
}

}  // namespace
}  // namespace zt
