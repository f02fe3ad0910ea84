/*
 * Runs the auto fight of a real player entity frame by frame and checks which tactic state it is
 * in, what it targets, where it walks and what it casts. The player's BaseStateCommand is the
 * board the states share: target, chosen skill, way points, requested kind and the time of the
 * next decision. Tests write to that board or force a state, step some frames and read the board
 * again. A nextAITime that stays put is the sign that no tactic frame ran. StartAutoFight takes
 * the player's position as the origin of the leash, so it has to follow the placing of the player.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "combat/fight/tests/FightFixture.h"
#include "combat/skills/SkillData.h"
#include "config/ConfScene.h"
#include "core/MathfUtils.h"
#include "features/cutscene/CDialogPanel.h"
#include "features/items/PackDataManager.h"
#include "net/MsgCodeManager.h"
#include "protocol/ids/possessions.pb.h"
#include "protocol/messages/item.pb.h"
#include "shell/MedicineSettingDataManager.h"
#include "testing/FightServerScript.h"
#include "testing/BlockMapGenerator.h"
#include "testing/ItemFixture.h"
#include "world/ai/AIController.h"
#include "world/ai/AIRandom.h"
#include "world/ai/AutoBattleDataManager.h"
#include "world/ai/AutoFightFightingState.h"
#include "world/ai/AutoFightMoveAlongPathPointsState.h"
#include "world/entities/PropertyManager.h"
#include "world/pathfinding/DynamicEntityBlockMgr.h"
#include "world/pathfinding/SimpleWorld.h"
#include "world/scene/ZtSceneManager.h"
#include "world/states/AbstractPlayerAIState.h"
#include "world/states/BaseStateCommand.h"

namespace zt {
namespace {

using engine::Vector3;
using testing::RowMessage;

// A field (scene type 2: a leash around the origin) and a dungeon (type 3:
// the whole map), both on an open 60 x 60 grid. Skills by server id:
// Strike (cast rank 1), Heal (rank 5, only at or below 30 % HP), Twin
// (rank 5, no tactics, learned where a test says), Normal (the normal
// attack), Unlearned (level 0: every cast is refused) and Lunge (rank 9,
// learned where a test says: cast from within 2.0 only).
constexpr int Field = 40, Dungeon = 41;
// The other ids are offsets from these: Strike, 300, has skill id 1300, group 5300 and logic 8300.
constexpr int Strike = 300, Heal = 301, Twin = 302, Normal = 303, Unlearned = 304, Lunge = 305;
constexpr int Potion = 2001, MedicineUsedEvent = 7004;
constexpr int Mob = 60, OtherMob = 61;
// Far enough from the edges of the 60 x 60 grid that the offsets used below stay on it, up to (50,
// 50).
const Vector3 Start(20, 0, 20);

// Each test begins on the field with the player at Start, at 100 of 100 HP, with Strike, Heal and
// Normal learned and auto fight not yet started.
class AutoFightTest : public fighttest::FightFixture {
protected:
    void SetUp() override {
        testing::CombatConfigBuilder tables;
        const std::string masks[] = {"100", "10", "100", "10"};
        tables.Character({.id = 7000, .creatureType = 1});
        for (int server : {Strike, Heal, Twin, Normal, Unlearned, Lunge}) {
            const int group = server + 5000, logic = server + 8000;
            const bool normal = server == Normal;
            // The rank decides between castable skills, the higher one first. Heal and Twin share
            // rank 5 so that a draw between equals can be observed.
            const int rank = server == Lunge ? 9 : server == Heal || server == Twin ? 5 : 1;
            tables.SkillId({.groupId = group, .skillId = server + 1000, .minLvl = 0, .maxLvl = 9})
                .Skill({.id = group, .serverSkillId = server, .stages = {logic}, .skillType = normal ? 1 : 0,
                        .castRank = rank})
                .Logic({.id = logic, .skillId = server, .skillType = normal ? 1 : 0, .skillShowId = 900,
                        .maxRange = 10, .needTarget = true, .relationMask = masks[0], .statusMask = masks[1],
                        .entityTypeMask = masks[2], .creatureTypeMask = masks[3]});
            // Tells the scripted server which logic belongs to a skill it is asked to cast.
            fight.logicBySkill[server] = logic;
        }
        tables.Express({.id = 900})
            .Item({.id = Potion, .itemType = 301, .icon = "potion_icon"})
            .NoticeCode(BaseStateCommand::BreakTipCode, "paused -50802")
            .NoticeCode(BaseStateCommand::ResumeTipCode, "resumed -50801")
            .Scene({.id = Field, .type = 2})
            .Scene({.id = Dungeon, .type = 3});
        // A configured attack range of 4 is raised to 5; the change radius is 6.
        RowMessage autoFight;
        // The medicine threshold is 30 percent for the player. No button list is given, so learned
        // skills are on by default.
        autoFight.Float(3, 4.0f).Bool(5, true).Int32(6, 30);
        RowMessage healTactics;
        // The tactics entry is tied to the logic id and not only to the skill. Its 0.3 is a
        // fraction of full health: 30 of 100 HP just meets it.
        healTactics.Int32(1, Heal + 1000).Message(2, RowMessage().Int32(1, Heal + 8000).Int32(2, 2).Float(3, 0.3f));
        RowMessage lungeTactics;
        // Lunge reaches 10 by its logic like the others, but this entry wants it cast from within
        // 2.0, which forces a walk first.
        lungeTactics.Int32(1, Lunge + 1000)
            .Message(2, RowMessage().Int32(1, Lunge + 8000).Int32(2, 1).Float(3, 2.0f).Bool(4, true));
        tables.Object(AutoBattleDataManager::FightSettingName, "ConfRuntime.PBFightSettingConfig",
                      RowMessage()
                          .String(1, AutoBattleDataManager::FightSettingName)
                          .Message(11, RowMessage().Float(1, 20.0f).Float(2, 6.0f))
                          .Message(12, autoFight)
                          .Message(13, healTactics)
                          .Message(13, lungeTactics)
                          .bytes());
        tables.Install();
        fight.Install(server);
        Connect();
        handler.RegisterMessageHandler();
        // Both listeners capture the fixture. The first keeps the notice texts, whose codes Count
        // looks for later.
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
            MsgCodeManager::NoticeEvent,
            EventDelegate([this](const ClientEvent& e) { notices.push_back(e.GetParameter<std::string>(0)); }));
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
            MedicineUsedEvent, EventDelegate([this](const ClientEvent&) { ++medicineUses; }));
        EnterScene(Field);
        user = skilltest::AddUser();
        user->SetPosition(Start);
        // At 4 units a second a frame of 0.0625 s moves the player 0.25 units, which is the
        // precision the distance checks below can expect.
        SetSpeed(4.0f);
        Learn({Strike, Heal, Normal});
        // With a maximum of 100, HP values in the tests read directly as percentages.
        user->get_Attributes()->set_maxHp(100);
        user->get_Attributes()->SetCurrentHp(100, true);
        // Both pointers are borrowed from the player and are usable only as long as the entity
        // exists.
        command = user->get_StatesCommand();
        ai = user->get_AIController().get();
    }

    // Loads the scene and then puts an open grid in as its block data, so no obstacle bends a
    // walk. Tests call it again to move from the field to the dungeon.
    static void EnterScene(int scene) {
        ASSERT_TRUE(Singleton<ZtSceneManager>::GetInstance()->LoadScene(scene));
        ASSERT_TRUE(SimpleWorld::GetInstance()->LoadBlockDate(testing::BlockMapGenerator::Open(60, 60).File()));
        Singleton<DynamicEntityBlockMgr>::GetInstance()->Init();
    }
    // The properties hold thousandths of a unit, so 4.0 is stored as 4000. Walk and run speed are
    // set together, so it makes no difference which of them a walk uses.
    void SetSpeed(float unitsPerSecond) {
        PropertyManager* properties = user->get_Attributes()->get_PropertyMgr();
        for (auto id : {pb::PROPERTY_WALK_SPEED, pb::PROPERTY_RUN_SPEED})
            properties->GetProperty(id)->UpdateValue(static_cast<int>(unitsPerSecond * 1000));
    }
    // Normal goes into slot 0 and the others into slots 1, 2 and so on in the order given.
    // Unlearned is added every time at level 0, so a test can pick a skill whose cast is refused.
    static void Learn(std::initializer_list<int> serverIds) {
        pb::PBSkillInfoList list;
        int slot = 0;
        for (int server : serverIds) skilltest::AddSkill(list, server + 1000, server == Normal ? 0 : ++slot, 1);
        skilltest::AddSkill(list, Unlearned + 1000, 9, 0);
        Singleton<SkillDataManager>::GetInstance()->InitConfig(&list);
    }
    // Moves the monster if it exists and creates it otherwise, so one id can be reused across the
    // cases of a test. The position is set in both cases, because creation is given only the x
    // coordinate.
    NPCEntity* Mobile(int id, const Vector3& at) {
        auto* entities = Singleton<EntityManager>::GetInstance();
        NPCEntity* monster = entities->GetEntity<NPCEntity>(id);
        if (!monster) monster = Monster(id, at.x);
        monster->SetPosition(at);
        return monster;
    }
    int TacticState() const { return user->get_StatesManager()->GetCurrentStateId(StateConstants::TacticLayer); }
    // Lets a test ask for a target directly, without stepping a frame. The cast gives null if the
    // state is of another class.
    AbstractPlayerAIState* Main() const {
        return dynamic_cast<AbstractPlayerAIState*>(user->get_StatesManager()->GetState(StateConstants::TacticMain));
    }
    // Enters a state without waiting for a decision to lead there. Tests also use it to put the
    // layer back to main between cases.
    void ForceTactic(int state) {
        user->get_StatesManager()->GetStateLayer(StateConstants::TacticLayer)->ChangeState(state, true);
    }
    // Counts the notices that contain the code, not how often it occurs within one.
    int Count(const std::string& code) const {
        int n = 0;
        for (const std::string& text : notices) n += text.find(code) != std::string::npos;
        return n;
    }
    // A frame, noting the goal of a walk that began in it.
    void Step() {
        Frame();
        const auto& action = ai->get_curAction();
        // A walk lasts many frames, so a goal is noted only when it differs from the last one. Two
        // walks in a row to the same goal therefore count as one.
        if (action && ai->get_curExecuteActionType() == BaseAIAction::Move &&
            (goals.empty() || !(goals.back() == action->position)))
            goals.push_back(action->position);
    }
    const std::vector<Vector3>& Goals() const { return goals; }
    static ConfPointInfo Point(float x, float z) {
        ConfPointInfo point;
        point.set_x(x);
        point.set_z(z);
        return point;
    }

    testing::FightServerScript fight;
    BattleMsgHandler handler;
    UserEntity* user = nullptr;
    BaseStateCommand* command = nullptr;
    AIController* ai = nullptr;
    std::vector<std::string> notices;
    std::vector<Vector3> goals;
    int medicineUses = 0;
};

TEST_F(AutoFightTest, TheLeashPullsThePlayerBackFromTheAttackRangeOnAField) {
    // The configured attack range of 4 is raised to 5, and that limit itself already counts as too
    // far: 4.9 stays, 5.0 returns.
    struct Case {
        float away;
        bool returns;
    } cases[] = {{4.9f, false}, {5.0f, true}};
    for (const Case& c : cases) {
        user->SetPosition(Start);
        user->StartAutoFight();
        user->SetPosition(Start + Vector3(0, 0, c.away));
        // One frame decides and asks for the other state, the next one makes the change, so two
        // are needed before looking.
        Step();
        Step();
        EXPECT_EQ(TacticState(), c.returns ? StateConstants::TacticReturnOrigin : StateConstants::TacticMain)
            << c.away;
        if (c.returns) {
            ASSERT_FALSE(Goals().empty());
            EXPECT_EQ(Goals().back(), Start) << "the walk goes to the origin";
            // The way back from 5.0 to 2.5 takes about 0.6 s at this speed; the 3 s only keep a
            // failure from looping forever.
            for (float t = 0; t < 3.0f && TacticState() == StateConstants::TacticReturnOrigin; t += Tick) Step();
            EXPECT_EQ(TacticState(), StateConstants::TacticMain);
            EXPECT_LE(MathfUtils::GetDistanceEx(user->get_position(), Start), 2.5f);
            EXPECT_GT(MathfUtils::GetDistanceEx(user->get_position(), Start), 2.0f) << "stopped on reaching 2.5";
            EXPECT_EQ(ai->GetState(), AIController::StateNone);
        }
        // The origin and the state must not carry over into the next case.
        user->StopAutoFight();
        ForceTactic(StateConstants::TacticMain);
    }
}

TEST_F(AutoFightTest, InADungeonThereIsNoLeashAndTargetsAreSoughtOverTheWholeMap) {
    EnterScene(Dungeon);
    user->StartAutoFight();
    ASSERT_TRUE(command->searchWholeMap);
    // 8 units would be well past the leash of 5 on the field.
    user->SetPosition(Start + Vector3(8, 0, 0));
    Run(0.5f);
    EXPECT_EQ(TacticState(), StateConstants::TacticMain);
    // The monster stands at (50, 50) and the player at (28, 20). The larger difference is 30,
    // beyond the warning range of 20, so only a search of the whole map can find it.
    Mobile(Mob, Start + Vector3(30, 0, 30));
    EXPECT_EQ(Main()->GetAttackTarget(), Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(Mob));
}

// Another kind written into the board takes the layer in the next frame,
// whose tactic is skipped; kinds without a state of their own go to main.
TEST_F(AutoFightTest, ARequestedKindTakesTheLayerAndUnknownKindsGoToTheMainState) {
    user->StartAutoFight();
    Step();
    ASSERT_EQ(TacticState(), StateConstants::TacticMain);
    command->requestedAI = BaseAIState::KindFighting;
    Step();
    EXPECT_EQ(TacticState(), StateConstants::TacticFighting)
        << "without a skill the fighting state would have left in a frame of its own";
    // No state belongs to kind 9, so main takes over and writes its own kind back. If it left the
    // 9 there, the request would stay pending.
    command->requestedAI = 9;
    Step();
    EXPECT_EQ(TacticState(), StateConstants::TacticMain);
    EXPECT_EQ(command->requestedAI, BaseAIState::KindMain) << "entering claims the layer";
}

TEST_F(AutoFightTest, ASceneChangeKeepsTheFightOnlyWhereTheSceneSavesTheFlag) {
    // The fight is started in the dungeon so that the first change finds it running. The loaded
    // scene decides whether it goes on.
    EnterScene(Dungeon);
    user->StartAutoFight();
    command->wayPointIndex = 2;
    command->OnSceneChanged();
    EXPECT_TRUE(user->get_IsAutoFight()) << "a dungeon keeps the fight across its scenes";
    EXPECT_TRUE(command->IsTemporaryBreakAutoFight());
    EXPECT_EQ(command->wayPointIndex, -1) << "the patrol starts over";

    // The field does not keep the flag, so both the fight and the whole-map search have to be gone
    // afterwards.
    EnterScene(Field);
    command->OnSceneChanged();
    EXPECT_FALSE(user->get_IsAutoFight());
    EXPECT_FALSE(command->searchWholeMap);
}

TEST_F(AutoFightTest, TheTargetIsKeptOnlyWhileNearerThanTheChangeRadius) {
    user->StartAutoFight();
    // At 5.9 the old target is kept although another monster is nearer, at 3.0. At exactly 6.0 it
    // is given up for that one. With the other at 8.0 neither qualifies, and the stored id is
    // cleared to 0.
    struct Case {
        float keptAway, otherAway;
        int expected;
    } cases[] = {{5.9f, 3.0f, Mob}, {6.0f, 3.0f, OtherMob}, {6.0f, 8.0f, 0}};
    for (const Case& c : cases) {
        // The square distance: the larger of the x and z differences.
        Mobile(Mob, Start + Vector3(c.keptAway, 0, -2.0f));
        Mobile(OtherMob, Start + Vector3(-1.0f, 0, c.otherAway));
        command->set_TargetId(Mob);
        CharacterEntity* target = Main()->GetAttackTarget();
        EXPECT_EQ(command->get_TargetId(), c.expected) << c.keptAway << " / " << c.otherAway;
        EXPECT_EQ(target ? target->get_entityId() : 0, c.expected);
    }
}

TEST_F(AutoFightTest, AHealingSkillIsChosenOnlyAtOrBelowItsHealthFraction) {
    user->StartAutoFight();
    // StartAutoFight builds this list, so only Strike and Heal are candidates. The normal attack
    // is held apart in normalSkill.
    ASSERT_EQ(command->skillList.size(), 2u) << "the normal attack and the unlearned skill stay out";
    ASSERT_TRUE(command->normalSkill);
    EXPECT_EQ(command->normalSkill->GetServerSkillID(), Normal);
    // Above the threshold Heal is withheld despite its higher rank and Strike wins. 31 of 100 is
    // 0.31 and still too much; 30 of 100 meets 0.3 exactly and is enough.
    struct Case {
        int hp, chosen;
    } cases[] = {{100, Strike}, {31, Strike}, {30, Heal}, {10, Heal}};
    for (const Case& c : cases) {
        user->get_Attributes()->SetCurrentHp(c.hp, true);
        const auto skill = command->GetSelectSkill();
        ASSERT_TRUE(skill) << c.hp;
        EXPECT_EQ(skill->GetServerSkillID(), c.chosen) << c.hp;
    }
}

TEST_F(AutoFightTest, EqualCastRanksAreBothChosenThroughTheSeededGenerator) {
    // The skills are learned before StartAutoFight, which builds the list from them. At 10 HP Heal
    // qualifies too, so it ties with Twin at rank 5, and Strike with rank 1 must not turn up.
    Learn({Strike, Heal, Twin, Normal});
    user->get_Attributes()->SetCurrentHp(10, true);
    user->StartAutoFight();
    auto draws = [&] {
        std::vector<int> chosen;
        for (int i = 0; i < 64; ++i) chosen.push_back(command->GetSelectSkill()->GetServerSkillID());
        return chosen;
    };
    // Seeding makes the 64 draws repeatable. Without a fixed seed, the check that both skills
    // appear could fail by chance.
    AIRandom::Seed(7);
    const std::vector<int> first = draws();
    EXPECT_EQ(std::set<int>(first.begin(), first.end()), (std::set<int>{Heal, Twin}));
    AIRandom::Seed(7);
    EXPECT_EQ(draws(), first) << "the same seed replays the same choices";
}

TEST_F(AutoFightTest, ThePatrolStartsAtTheNearestWayPointAndEndsAfterTheLast) {
    // In the dungeon no leash interferes; on the field the last point, 8 away from the origin,
    // would be out of bounds.
    EnterScene(Dungeon);
    // From (20, 20) the points are 25, 4 and 8 away, so the patrol begins at index 1 and never
    // visits index 0.
    const std::vector<ConfPointInfo> points = {Point(45, 45), Point(24, 21), Point(28, 26)};
    user->StartAutoFight();
    // The board keeps only a pointer, so the vector has to live as long as the patrol. An index of
    // -1 asks for the nearest point to be looked up.
    command->wayPoints = &points;
    command->wayPointIndex = -1;
    std::vector<float> leftAt;  // distance to the point just left when the next walk began
    std::size_t walks = Goals().size();
    for (float t = 0; t < 12.0f; t += Tick) {
        Step();
        if (Goals().size() == walks) continue;
        walks = Goals().size();
        // An index of 2 or more means a walk from one way point to the next. The first walk starts
        // from the player's own place and has no point to measure from.
        if (command->wayPointIndex > 1) {
            const ConfPointInfo& before = points[static_cast<std::size_t>(command->wayPointIndex - 1)];
            leftAt.push_back(MathfUtils::GetDistanceEx(user->get_position(), Vector3(before.x(), 0, before.z())));
        }
    }
    EXPECT_EQ(Goals(), (std::vector<Vector3>{Vector3(24, 0, 21), Vector3(28, 0, 26)}));
    ASSERT_EQ(leftAt.size(), 1u);
    EXPECT_LE(leftAt[0], 1.5f) << "the next point is taken within 1.5 of the current one";
    EXPECT_EQ(command->wayPointIndex, 3) << "past the last point: the patrol of this map is over";
    EXPECT_EQ(TacticState(), StateConstants::TacticMain);
}

TEST_F(AutoFightTest, EveryWalkingStateGivesUpAfterItsTime) {
    const std::vector<ConfPointInfo> far = {Point(55, 55)};
    // Each prepare gives its state something it cannot finish: a refused skill, or a goal that is
    // out of reach at 0.1 units a second. Only the time limit can then end the state.
    struct Case {
        int state;
        float giveUp;
        std::function<void()> prepare;
    } cases[] = {
        {StateConstants::TacticFighting, 1.0f,
         [&] { command->selectSkill = Singleton<SkillDataManager>::GetInstance()->GetSkillDataByServerSkillID(1, Unlearned); }},
        {StateConstants::TacticReturnOrigin, 8.0f, [&] { user->SetPosition(Start + Vector3(30, 0, 30)); }},
        {StateConstants::TacticAlongPathPoints, 20.0f,
         [&] {
             command->wayPoints = &far;
             command->wayPointIndex = 0;
         }},
        {StateConstants::TacticMove2Target, 4.0f,
         [&] {
             // In 4 s the player covers 0.4 units and is still 2.6 away, well outside the approach
             // distance of 0.5.
             command->set_TargetId(Mobile(Mob, user->get_position() + Vector3(3, 0, 0))->get_entityId());
             command->approachDistance = 0.5f;
         }},
        {StateConstants::TacticClose2Target, 4.0f,
         [&] {
             // Here 2.6 remain as well, short of the 2.0 wanted. The long cooldown keeps Strike
             // unavailable meanwhile.
             command->set_TargetId(Mobile(Mob, user->get_position() + Vector3(3, 0, 0))->get_entityId());
             command->approachDistance = 2.0f;
             user->get_SkillExt()->SetClientShowCD(Strike, 60000.0f);
         }},
    };
    for (const Case& c : cases) {
        // Walk, fight, state and position are all reset first, so the time one case used up does
        // not reach the next.
        ai->Stop();
        user->StopAutoFight();
        ForceTactic(StateConstants::TacticMain);
        user->SetPosition(Start);
        SetSpeed(0.1f);
        user->StartAutoFight();
        Frame();
        c.prepare();
        // Taken right before the state is entered, so the measured time begins with it.
        const float entered = engine::Time::time();
        ForceTactic(c.state);
        std::optional<float> left;
        for (float t = 0; t < c.giveUp + 2.0f && !left; t += Tick) {
            Frame();
            if (TacticState() != c.state) left = engine::Time::time() - entered;
        }
        ASSERT_TRUE(left) << c.state;
        // The state has to outlast its limit and then go within two frames. For the fighting state
        // that means more than 1.0 s and at most 1.125 s.
        EXPECT_GT(*left, c.giveUp) << c.state;
        EXPECT_LE(*left, c.giveUp + 2 * Tick) << c.state;
    }
}

TEST_F(AutoFightTest, TwoBreaksHoldTheFightAndShowThePauseAndTheResumptionOnce) {
    user->StartAutoFight();
    Frame();
    command->TemporaryBreakAutoFight(true, true);
    Run(0.5f);
    // The second break comes 0.5 s after the first and must extend it. The wait of 1.4 s runs past
    // the end the first break alone would have had.
    command->TemporaryBreakAutoFight(true, true);
    const float lastBreak = engine::Time::time();
    const float decision = command->nextAITime;
    const Vector3 movedTo = Start + Vector3(2, 0, 1);
    // The player is moved during the break, so the new origin can be told from the old one.
    user->SetPosition(movedTo);
    while (engine::Time::time() < lastBreak + 1.4f) Frame();
    EXPECT_EQ(command->nextAITime, decision) << "no tactic frame runs during the break";
    EXPECT_EQ(Count("-50801"), 0);
    // The end of the break falls within this quarter second, and the notices show one pause and
    // one resumption for the two breaks.
    Run(0.25f);
    EXPECT_EQ(Count("-50802"), 1);
    EXPECT_EQ(Count("-50801"), 1);
    EXPECT_GT(command->nextAITime, decision);
    EXPECT_EQ(command->originPosition, movedTo) << "the fight starts over where the player stands";
}

TEST_F(AutoFightTest, MedicineIsUsedAtExactlyTheThresholdAndAtMostEveryThreeTenthsOfASecond) {
    // The potion has to be both chosen in the settings and present in the pack, or no use could
    // happen at any health.
    MedicineSettingDataManager::EntryList chosen;
    chosen.Add()->set_itemid(Potion);
    Singleton<MedicineSettingDataManager>::GetInstance()->Init(&chosen, nullptr);
    auto packs = std::make_shared<pb::PBMsgS2CItemPackInit>();
    ASSERT_TRUE(packs->ParseFromString(
        testing::PackInitBody({testing::MakePack(1, 20, {{.pos = 3, .tpl = Potion, .num = 5}})})));
    Singleton<PackDataManager>::GetInstance()->OnItemPackInit(packs);
    user->StartAutoFight();

    user->get_Attributes()->SetCurrentHp(31, true);
    Run(0.5f);
    EXPECT_EQ(medicineUses, 0) << "above 30 %";
    user->get_Attributes()->SetCurrentHp(30, true);
    Frame();
    EXPECT_EQ(medicineUses, 1);
    // These are four frames. The fifth, at 0.3125 s, is the first past the 0.3 s, so the second
    // use falls into the next run.
    Run(0.25f);
    EXPECT_EQ(medicineUses, 1) << "within 0.3 s nothing is tried";
    Run(0.125f);
    EXPECT_EQ(medicineUses, 2);
    // The counter rises on the client's own event. The request arrives at the server later, so it
    // has to be waited for.
    ASSERT_TRUE(server.WaitUntil([&] { return server.ReceivedWithId(pb::ID_ITEM_USE_REQUEST).size() >= 1; }));
}

TEST_F(AutoFightTest, AMonsterInRangeIsTargetedAndStruckWithTheChosenSkill) {
    // 3 units away is inside the attack range, so no walk is needed, and at full health Strike is
    // the only candidate.
    Mobile(Mob, Start + Vector3(3, 0, 0));
    user->StartAutoFight();
    const auto casts = [&] { return server.ReceivedWithId(pb::ID_FIGHT_USESKILL_REQUEST).size(); };
    // The cast is sent within a few decisions; the server's copy is then awaited.
    for (float t = 0; t < 2.0f && TacticState() != StateConstants::TacticFighting; t += Tick) Frame();
    for (float t = 0; t < 2.0f && casts() == 0; t += Tick) Frame();
    EXPECT_EQ(command->get_TargetId(), Mob);
    // Both loops above are limited to 2 s, so a missing cast ends up as a failure here and not as
    // a hang.
    const auto requests = Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.front().skill_id(), Strike);
    EXPECT_EQ(requests.front().target_id(), Mob);
}

}  // namespace
}  // namespace zt

namespace zt {
namespace {

TEST_F(AutoFightTest, ASkillThatMustApproachWalksToItsDistanceBeforeItIsCast) {
    // Lunge replaces Strike and Heal on the bar. The monster is 4 away, twice the distance Lunge
    // may be cast from.
    Learn({Lunge, Normal});
    Mobile(Mob, Start + Vector3(4, 0, 0));
    user->StartAutoFight();
    Step();
    Step();
    ASSERT_EQ(TacticState(), StateConstants::TacticMove2Target);
    EXPECT_FLOAT_EQ(command->approachDistance, 2.0f);
    ASSERT_FALSE(Goals().empty());
    EXPECT_EQ(Goals().back(), Start + Vector3(4, 0, 0)) << "the walk goes to the target";
    // Holds the distance on entering the fighting state, which is when the approach ends; the
    // request goes out later.
    std::optional<float> castFrom;
    for (float t = 0; t < 3.0f && !castFrom; t += Tick) {
        Step();
        if (TacticState() == StateConstants::TacticFighting)
            castFrom = MathfUtils::GetDistanceEx(user->get_position(), Start + Vector3(4, 0, 0));
    }
    ASSERT_TRUE(castFrom);
    EXPECT_LT(*castFrom, 2.0f);
    for (float t = 0; t < 2.0f && server.ReceivedWithId(pb::ID_FIGHT_USESKILL_REQUEST).empty(); t += Tick) Step();
    const auto requests = Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.front().skill_id(), Lunge);
}

TEST_F(AutoFightTest, TheFightingStateLeavesAtOnceForADeadTargetOrAnotherWantedSkill) {
    // The first case is the control: with a refused skill and nothing changed the state stays, so
    // leaving in the other two is due to the change and not to the time limit.
    struct Case {
        const char* what;
        std::function<void(NPCEntity*)> set;
        bool leaves;
    } cases[] = {
        {"nothing changed", [](NPCEntity*) {}, false},
        {"the target died", [](NPCEntity* mob) { mob->SetEntityState(1); }, true},
        {"another skill is wanted", [&](NPCEntity*) { user->get_SkillAutoUse()->SetWantUseSkillID(Heal, true); }, true},
    };
    for (const Case& c : cases) {
        NPCEntity* mob = Mobile(Mob, Start + Vector3(3, 0, 0));
        // Brings the monster back to life after the case that killed it, and the next line drops
        // the skill wanted by an earlier one.
        mob->SetEntityState(0);
        user->get_SkillAutoUse()->Stop();
        user->StartAutoFight();
        Step();
        // Written after the frame, so these are the values the fighting state is entered with, not
        // those of main's own decision.
        command->set_TargetId(Mob);
        command->selectSkill = Singleton<SkillDataManager>::GetInstance()->GetSkillDataByServerSkillID(1, Unlearned);
        ForceTactic(StateConstants::TacticFighting);
        // The change must come after entering, since it is the running state that has to notice
        // it.
        c.set(mob);
        Step();
        EXPECT_EQ(TacticState() != StateConstants::TacticFighting, c.leaves) << c.what;
        user->StopAutoFight();
        ForceTactic(StateConstants::TacticMain);
    }
}

TEST_F(AutoFightTest, ADeadPlayerMakesNoDecisions) {
    user->StartAutoFight();
    Step();
    // Every decision moves this time forward. Half a second would hold several, so an unchanged
    // value means none was made.
    const float decision = command->nextAITime;
    user->SetEntityState(1);
    Run(0.5f);
    EXPECT_EQ(command->nextAITime, decision);
    user->SetEntityState(0);
    Step();
    EXPECT_GT(command->nextAITime, decision);
}

}  // namespace
}  // namespace zt

namespace zt {
namespace {

// A target that leaves view while a state walks to it or fights it is let
// go, its freed entity never read: the walking states go back to the main
// one at once, the fighting state by its give-up time.
TEST_F(AutoFightTest, ATargetLeavingViewIsLetGoByEveryTargetState) {
    // The monster is removed at the end of each round, so Mobile creates a new one under the same
    // id.
    for (int state : {StateConstants::TacticFighting, StateConstants::TacticMove2Target,
                      StateConstants::TacticClose2Target}) {
        Mobile(Mob, Start + Vector3(4, 0, 0));
        user->StartAutoFight();
        Step();
        command->set_TargetId(Mob);
        command->approachDistance = 0.5f;
        command->selectSkill = Singleton<SkillDataManager>::GetInstance()->GetSkillDataByServerSkillID(1, Unlearned);
        user->get_SkillExt()->SetClientShowCD(Strike, 60000.0f);
        ForceTactic(state);
        // The board still holds the id at this moment, so the state meets a target that can no
        // longer be looked up.
        Singleton<EntityManager>::GetInstance()->RemoveEntity(Mob);
        Step();
        if (state == StateConstants::TacticFighting)
            for (float t = 0; t < AutoFightFightingState::GiveUpSeconds && TacticState() == state; t += Tick) Step();
        EXPECT_NE(TacticState(), state) << state;
        user->StopAutoFight();
        ForceTactic(StateConstants::TacticMain);
    }
}

}  // namespace
}  // namespace zt

namespace zt {
namespace {

TEST_F(AutoFightTest, APatrolEndsWithinHalfASecondOfATargetComingIntoRange) {
    EnterScene(Dungeon);
    // The point is 30 units away, about 7.5 s of walking, so the patrol cannot have ended by
    // itself after the first second.
    const std::vector<ConfPointInfo> points = {Point(50, 20)};
    user->StartAutoFight();
    command->wayPoints = &points;
    command->wayPointIndex = -1;
    Step();
    Step();
    ASSERT_EQ(TacticState(), StateConstants::TacticAlongPathPoints);
    Run(1.0f);
    ASSERT_EQ(TacticState(), StateConstants::TacticAlongPathPoints);
    // Placed relative to where the walk has brought the player, since a spot near Start would be
    // farther away by now.
    Mobile(Mob, user->get_position() + Vector3(0, 0, 3));
    const float appeared = engine::Time::time();
    while (TacticState() == StateConstants::TacticAlongPathPoints && engine::Time::time() < appeared + 1.0f) Step();
    EXPECT_NE(TacticState(), StateConstants::TacticAlongPathPoints);
    EXPECT_LE(engine::Time::time() - appeared, AutoFightMoveAlongPathPointsState::SearchSeconds + Tick);
    EXPECT_EQ(command->get_TargetId(), Mob);
}

}  // namespace
}  // namespace zt

namespace zt {
namespace {

TEST_F(AutoFightTest, AnOpenDialogueSkipsTheTacticFrameAndStopsTheWalkAndTheCast) {
    user->StartAutoFight();
    Step();
    // A walk and a wanted skill under way when the flag is next read; frames
    // of 0.0625 s are each past the 0.05 s to the next decision.
    ASSERT_TRUE(ai->DoMove(Start + Vector3(20, 0, 0), false));
    ASSERT_NE(ai->GetState(), AIController::StateNone);
    user->get_SkillAutoUse()->SetWantUseSkillID(Strike, true);
    const float decision = command->nextAITime;
    // Counted from here to show that the dialogue stops the walk once and not merely that it
    // stands still.
    const int stops = ai->stops;

    CDialogPanel::dialogOpen = true;
    EXPECT_TRUE(AIController::IsCannotOperateManual());
    Frame();
    EXPECT_EQ(command->nextAITime, decision) << "no tactic frame while the dialogue is open";
    EXPECT_EQ(ai->GetState(), AIController::StateNone);
    EXPECT_EQ(ai->stops, stops + 1);
    EXPECT_EQ(user->get_SkillAutoUse()->GetWantSkillID(), 0);

    // The flag is static and would hold up the fights of later tests if it stayed set.
    CDialogPanel::dialogOpen = false;
    Run(0.25f);
    EXPECT_GT(command->nextAITime, decision) << "the fight goes on once the dialogue closed";
}

TEST_F(AutoFightTest, TurningTheFightBackOnDuringABreakWaitsForTheBreakToEnd) {
    user->StartAutoFight();
    Step();
    command->TemporaryBreakAutoFight(false, false);
    const float broke = engine::Time::time();
    user->StopAutoFight();
    Run(0.5f);
    user->StartAutoFight();
    // Read after the restart, so whatever StartAutoFight does to this time is not taken for a
    // decision.
    const float decision = command->nextAITime;
    while (engine::Time::time() < broke + BaseStateCommand::TemporaryBreakSeconds - Tick) Step();
    EXPECT_EQ(command->nextAITime, decision);
    // Covers the last frame left out above and some more, so the break is over and decisions must
    // resume.
    Run(0.25f);
    EXPECT_GT(command->nextAITime, decision);
}

}  // namespace
}  // namespace zt

namespace zt {
namespace {

// Every skill here has cooldown id 0, so one running cooldown holds them all.
TEST_F(AutoFightTest, AWantedSkillGoesFirstUnlessItCoolsDownWhenItIsDropped) {
    user->StartAutoFight();
    // At this health Heal is a candidate with rank 5, so choosing Strike shows that a wanted skill
    // comes before the ranking.
    user->get_Attributes()->SetCurrentHp(10, true);
    SkillAutoUseAbility* wanted = user->get_SkillAutoUse();
    wanted->SetWantUseSkillID(Strike, true);
    // Asking twice gives a skill both times: choosing a wanted skill does not use the wish up.
    ASSERT_TRUE(command->GetSelectSkill());
    EXPECT_EQ(command->GetSelectSkill()->GetServerSkillID(), Strike) << "wanted, over the higher-ranked heal";

    // The wanted skill is now blocked, so the choice drops the wish. The normal attack is handed
    // back although the same cooldown covers it too, so a caller gets a skill even then.
    user->get_SkillCd()->SetCD(0, 10000.0f);
    const auto chosen = command->GetSelectSkill();
    EXPECT_EQ(wanted->GetWantSkillID(), 0);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->GetServerSkillID(), Normal) << "every candidate cools down: the normal attack";
}

}  // namespace
}  // namespace zt
