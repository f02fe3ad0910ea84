/*
 * Tests the pet's state machine in two settings. PetStatesTest steps a real user and pet through
 * frames and watches the tactic layer (idle, follow, fight) and the live layer, steering them by
 * positions, the owner's fight status, the hatred list and liveRequest. PetActionStatesTest puts
 * the same machine on a scripted puppet and checks the action layer by the clips played. Many
 * distances are chosen just inside or outside a threshold, so moving a pet or its owner in a test
 * can change which rule applies.
 */
#include <cmath>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "features/cutscene/CDialogPanel.h"
#include "features/items/PackDataManager.h"
#include "protocol/ids/possessions.pb.h"
#include "protocol/messages/item.pb.h"
#include "shell/MedicineSettingDataManager.h"
#include "testing/BlockMapGenerator.h"
#include "testing/ItemFixture.h"
#include "world/ai/AIController.h"
#include "world/ai/AutoBattleDataManager.h"
#include "world/scene/ZtSceneManager.h"
#include "protocol/messages/pet.pb.h"
#include "world/ai/AIRandom.h"
#include "world/entities/tests/UserPetFixture.h"
#include "world/movement/MoveAbility.h"
#include "world/pathfinding/SimpleWorld.h"
#include "world/states/AbstractPetActionState.h"
#include "world/states/BaseStateCommand.h"
#include "world/states/PetFightingState.h"
#include "world/states/PetFreeState.h"
#include "world/states/PetIdleState.h"
#include "world/states/PetStatesManager.h"
#include "world/states/tests/StateFixtures.h"

namespace zt {
namespace {

using engine::Vector3;

// Pet skills by server id: Bite (type 0, cast rank 1), Claw (type 1, rank
// 3, cooldown 77), Pounce (type 0, rank 3) and Howl (type 2, rank 9).
constexpr int Bite = 400, Claw = 401, Pounce = 402, Howl = 403, ClawCd = 77;
constexpr int Mob = 50;
constexpr int Potion = 2001, Field = 40;

class PetStatesTest : public testing::UserPetFixture {
protected:
    // Derives the ids of a skill from its server id: Bite, 400, becomes skill 1400, group 5400 and
    // logic row 8400. Claw alone gets a cooldown entry, which lets a test block it without
    // touching the others.
    void AddTables(testing::CombatConfigBuilder& tables) override {
        struct Row {
            int server, type, castRank, cd;
        };
        for (const Row& r : {Row{Bite, 0, 1, 0}, Row{Claw, 1, 3, ClawCd}, Row{Pounce, 0, 3, 0}, Row{Howl, 2, 9, 0}}) {
            const int group = r.server + 5000, logic = r.server + 8000;
            tables.SkillId({.groupId = group, .skillId = r.server + 1000, .minLvl = 0, .maxLvl = 9})
                .Skill({.id = group, .serverSkillId = r.server, .stages = {logic}, .skillType = r.type,
                        .castRank = r.castRank})
                .Logic({.id = logic, .needCdList = r.cd ? std::vector<int>{r.cd} : std::vector<int>{},
                        .skillId = r.server, .skillType = r.type, .maxRange = 10});
        }
        tables.Item({.id = Potion, .itemType = 301}).Scene({.id = Field, .type = 2});
    }
    // Fills slots from 1 upwards in the given order. The added 1000 must match the skill ids made
    // in AddTables. The skill test calls this repeatedly on one pet and relies on a new list
    // replacing the old one.
    static void LearnPetSkills(const std::vector<int>& servers) {
        google::protobuf::RepeatedPtrField<pb::PBMsgPetSkillSlot> slots;
        int slot = 0;
        for (int server : servers) {
            pb::PBMsgPetSkillSlot* s = slots.Add();
            s->set_slot_id(++slot);
            s->set_skill_id(server + 1000);
            s->set_skill_level(1);
        }
        Singleton<SkillDataManager>::GetInstance()->InitPetSkill(&slots, PetId);
    }

    int Tactic() const { return pet->get_StatesManager()->GetCurrentStateId(StateConstants::TacticLayer); }
    int Live() const { return pet->get_StatesManager()->GetCurrentStateId(StateConstants::LiveLayer); }
    BaseStateCommand* Command() const { return pet->get_StatesCommand(); }
    // Stands the pet first, so that a walk still under way does not go on from the new place.
    void Place(float x, float z) {
        pet->get_MoveAbility()->Stand();
        pet->SetPosition(Vector3(x, 0, z));
    }
    // Measured along the ground; height is left out.
    float Distance() const {
        const Vector3 d = pet->get_position() - user->get_position();
        return std::sqrt(d.x * d.x + d.z * d.z);
    }
    void OwnerFights(bool fighting) { user->get_StatesCommand()->set_FightStatus(fighting ? 1 : 0); }
    // Frames until the tactic state leaves `state`, at most `seconds`.
    bool RunWhile(int state, float seconds) {
        // The state is looked at before each step, so the loop ends in the very frame of the
        // change and a distance read afterwards belongs to that frame. A false result means the
        // time ran out.
        for (float t = 0; t < seconds && Tactic() == state; t += Frame) frames.Step(Frame);
        return Tactic() != state;
    }
    // A living monster on the pet's hatred list.
    void HateAMonster() {
        AddMonster(Mob, 30, 30);
        pet->AddHateValue(Mob, 50, 2);
    }
};

TEST_F(PetStatesTest, IdleFollowsBeyondSixFightsBelowFourWithTheOwnerAndIdlesAgainAtOnePointFive) {
    frames.Step(Frame);
    ASSERT_EQ(pet->get_petStatesManager(), pet->get_StatesManager());
    EXPECT_EQ(Tactic(), StateConstants::TacticMain) << "idle at 2 from the owner";

    // 6.2 is just over the 6 at which following starts, and below the 8 at which the pet is placed
    // beside its owner instead.
    Place(6.2f, 0);
    frames.Step(Frame);
    EXPECT_EQ(Tactic(), StateConstants::TacticFollow);
    ASSERT_TRUE(RunWhile(StateConstants::TacticFollow, 3.0f));
    EXPECT_EQ(Tactic(), StateConstants::TacticMain);
    EXPECT_LE(Distance(), 1.5f);
    EXPECT_GT(Distance(), 1.0f) << "stopped in the frame it came within 1.5";

    HateAMonster();
    OwnerFights(true);
    // At 7 the pet has to follow even though its owner fights and it hates a monster. On the way
    // it joins the fight as soon as it is nearer than 4, without first closing in to 1.5; the two
    // bounds below pin the change to that first frame.
    Place(7.0f, 0);
    frames.Step(Frame);
    ASSERT_EQ(Tactic(), StateConstants::TacticFollow) << "too far to join the fight from idle";
    ASSERT_TRUE(RunWhile(StateConstants::TacticFollow, 3.0f));
    EXPECT_EQ(Tactic(), StateConstants::TacticFighting);
    EXPECT_LT(Distance(), 4.0f);
    EXPECT_GE(Distance(), 3.5f);

    frames.Run(1.0f, Frame);
    EXPECT_EQ(Tactic(), StateConstants::TacticFighting) << "a hated target but no skill: it waits";
    // The monster still lives, so it is the owner's status alone that ends the fight.
    OwnerFights(false);
    frames.Step(Frame);
    EXPECT_EQ(Tactic(), StateConstants::TacticMain);
    EXPECT_FALSE(pet->IfHateEntityByDatasetID(Mob)) << "leaving the fight empties the hatred list";
}

TEST_F(PetStatesTest, APetMoreThanEightAwayIsPlacedBesideItsOwnerAndKeepsItsState) {
    user->SetPosition(Vector3(10, 0, 10));
    struct Case {
        const char* what;
        bool fighting;
        int state;
    };
    const Case cases[] = {{"following", false, StateConstants::TacticFollow},
                          {"fighting", true, StateConstants::TacticFighting}};
    // The owner stands at (10, 10). The following case starts 6.5 away, between the limits of 6
    // and 8; the fighting case starts 3 away, within the 4 needed to join.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OwnerFights(c.fighting);
        // Added just for the fighting case, because leaving a fight empties the list.
        if (c.fighting) HateAMonster();
        Place(c.fighting ? 13 : 16.5f, 10);
        frames.Step(Frame);
        ASSERT_EQ(Tactic(), c.state);
        for (int i = 0; i < 2; ++i) {
            // 9 away from the owner, so the next frame puts the pet at the owner's place plus 2 on
            // both axes. The second round shows that this works again from the same state.
            Place(19, 10);
            frames.Step(Frame);
            EXPECT_EQ(pet->get_position(), Vector3(12, 0, 12));
            EXPECT_EQ(Tactic(), c.state);
        }
        OwnerFights(false);
        // Brings the pet close and out of the fight, so that the next case starts from idle.
        Place(11, 10);
        frames.Run(0.5f, Frame);
        ASSERT_EQ(Tactic(), StateConstants::TacticMain);
    }
}

TEST_F(PetStatesTest, UnderAFlyingOwnerThePetMeasuresAlongTheGroundAndKeepsItsHeight) {
    user->get_MoveAbility()->HighStatus = 1;
    user->SetPosition(Vector3(0, 10, 0));
    // Through the air the distance is the root of 6.5² + 10², about 11.9, which would be over 8
    // and place the pet beside its owner. Along the ground it is 6.5, which means follow.
    Place(6.5f, 0);
    frames.Step(Frame);
    ASSERT_EQ(Tactic(), StateConstants::TacticFollow) << "6.5 along the ground, not 12 through the air";
    frames.Run(0.5f, Frame);
    EXPECT_EQ(pet->get_position().y, 0.0f);
    // Four walking steps are expected at full length. A step aimed at the owner in the air would
    // at first cover only about 6.5 / 11.9, or 0.54, of that along the ground.
    EXPECT_NEAR(pet->get_position().x, 6.5f - 4 * Speed * Frame, 1e-3f) << "the whole step along the ground";
}

TEST_F(PetStatesTest, AFightingPetCastsAtItsTopHatredAndIdlesWhenNoTargetLives) {
    LearnPetSkills({Bite});
    HateAMonster();
    OwnerFights(true);
    frames.Step(Frame);
    ASSERT_EQ(Tactic(), StateConstants::TacticFighting);
    // The first frame enters the fight and this one runs it, still inside the quarter second
    // before a cast.
    frames.Step(Frame);
    EXPECT_EQ(Command()->get_TargetId(), 0) << "the first cast waits a quarter second";
    frames.Run(0.25f, Frame);
    EXPECT_EQ(Command()->get_TargetId(), Mob);

    // The owner goes on fighting, so the return to idle can come only from the lack of a living
    // target.
    Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(Mob)->SetEntityState(1);
    ASSERT_TRUE(RunWhile(StateConstants::TacticFighting, 3.0f)) << "its only target died";
    EXPECT_EQ(Tactic(), StateConstants::TacticMain);
}

TEST_F(PetStatesTest, AnOpenDialogueTakesThePetOutOfTheFightAndStopsItsWalk) {
    // The walk below needs a loaded block map on which (20, 20) can be reached; an open one of 60
    // by 60 does.
    ASSERT_TRUE(SimpleWorld::GetInstance()->LoadBlockDate(testing::BlockMapGenerator::Open(60, 60).File()));
    HateAMonster();
    OwnerFights(true);
    frames.Step(Frame);
    ASSERT_EQ(Tactic(), StateConstants::TacticFighting);
    AIController* ai = pet->get_AIController().get();
    // Gives the pet a walk under way, so that there is something for the dialogue to stop.
    ASSERT_TRUE(ai->DoMove(Vector3(20, 0, 20), false));
    ASSERT_NE(ai->GetState(), AIController::StateNone);

    // A static flag that outlives the fixture. Use EXPECT and not ASSERT until it is reset below,
    // as an early return would leave the dialogue open for later tests.
    CDialogPanel::dialogOpen = true;
    frames.Step(Frame);
    EXPECT_EQ(Tactic(), StateConstants::TacticMain);
    EXPECT_EQ(ai->GetState(), AIController::StateNone);
    frames.Step(Frame);
    EXPECT_EQ(Tactic(), StateConstants::TacticMain) << "the idle pet does not join the fight either";

    CDialogPanel::dialogOpen = false;
    frames.Step(Frame);
    EXPECT_EQ(Tactic(), StateConstants::TacticFighting);
}

TEST_F(PetStatesTest, TheSkillIsTheReadyOneOfTheHighestCastRankAndTiesDrawLots) {
    struct Case {
        const char* what;
        std::vector<int> learned;
        bool clawCooling;
        int chosen;
    };
    // Howl has the highest rank, 9, but is of type 2 and is passed over. That leaves Claw with 3
    // against Bite with 1, and Bite once Claw is cooling down. With Howl alone nothing is chosen,
    // which the check below reads as 0.
    const Case cases[] = {
        {"the highest rank of types 0 and 1", {Bite, Claw, Howl}, false, Claw},
        {"one cooling down is passed over", {Bite, Claw, Howl}, true, Bite},
        {"none of types 0 or 1", {Howl}, false, 0},
    };
    // The state is taken from the machine and entered by hand, so the choice is tested without
    // running frames.
    auto* fighting = dynamic_cast<PetFightingState*>(pet->get_StatesManager()->GetState(StateConstants::TacticFighting));
    ASSERT_NE(fighting, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LearnPetSkills(c.learned);
        // Set in both directions, because the cases share one pet and the second would otherwise
        // leave Claw cooling down.
        pet->get_SkillCd()->SetCD(ClawCd, c.clawCooling ? 1000.0f : -1000.0f);
        fighting->Enter(engine::Time::time());
        const auto skill = fighting->GetSelectSkill();
        EXPECT_EQ(skill ? skill->GetServerSkillID() : 0, c.chosen);
    }

    // Claw and Pounce both have rank 3, so they tie. This counts on the last case above having
    // left Claw ready; if it were cooling down, Pounce would win every draw.
    LearnPetSkills({Claw, Pounce});
    fighting->Enter(engine::Time::time());
    auto draws = [&] {
        std::vector<int> chosen;
        for (int i = 0; i < 64; ++i) chosen.push_back(fighting->GetSelectSkill()->GetServerSkillID());
        return chosen;
    };
    // The same seed before both runs makes the 64 draws repeatable. With that many, both skills
    // are practically certain to turn up.
    AIRandom::Seed(11);
    const std::vector<int> first = draws();
    EXPECT_EQ(std::set<int>(first.begin(), first.end()), (std::set<int>{Claw, Pounce}));
    AIRandom::Seed(11);
    EXPECT_EQ(draws(), first) << "the seeded generator replays the draws";
}

TEST_F(PetStatesTest, TheIdlePetWandersAroundItsOwnerEveryTwoAndAHalfToEightAndAHalfSeconds) {
    AIRandom::Seed(5);
    user->SetPosition(Vector3(10, 0, 10));
    Place(11, 10);
    frames.Step(Frame);
    auto* idle = dynamic_cast<PetIdleState*>(pet->get_StatesManager()->GetState(StateConstants::TacticMain));
    ASSERT_NE(idle, nullptr);
    // Entered again by hand, so that the wait for the first wander point starts at a known time.
    idle->Enter(engine::Time::time());
    std::vector<float> changes;
    Vector3 target = idle->get_WanderTarget();
    // In 30 s, waits of at most 8.5 s leave room for at least three changes: at the latest near
    // 8.5, 17 and 25.5 s.
    for (float t = 0; t < 30.0f; t += Frame) {
        // Taken before the step, as the frame that picks a new point may already move the pet
        // towards it.
        const Vector3 before = pet->get_position();
        frames.Step(Frame);
        ASSERT_EQ(Tactic(), StateConstants::TacticMain);
        const Vector3 now = idle->get_WanderTarget();
        if (now == target) continue;
        // The first change is left out: the point held before it need not be one the pet has
        // walked to.
        if (!changes.empty()) {
            EXPECT_NEAR(before.x, target.x, 1e-3f) << "it had walked to its point";
            EXPECT_NEAR(before.z, target.z, 1e-3f);
        }
        target = now;
        changes.push_back(t);
        const Vector3 d = target - user->get_position();
        EXPECT_LE(std::sqrt(d.x * d.x + d.z * d.z), 2.5f + 1e-4f) << "around the owner";
    }
    ASSERT_GE(changes.size(), 3u);
    for (size_t i = 1; i < changes.size(); ++i) {
        // A change is noticed only at the end of a frame, hence the tolerance of one frame on both
        // limits.
        EXPECT_GE(changes[i] - changes[i - 1], 2.5f - Frame);
        EXPECT_LE(changes[i] - changes[i - 1], 8.5f + Frame);
    }
}

TEST_F(PetStatesTest, ThePetTakesItsOwnMedicineAtItsThresholdAtMostEveryThreeTenthsOfASecond) {
    ASSERT_TRUE(Singleton<ZtSceneManager>::GetInstance()->LoadScene(Field));
    MedicineSettingDataManager::EntryList chosen;
    chosen.Add()->set_itemid(Potion);
    Singleton<MedicineSettingDataManager>::GetInstance()->Init(nullptr, &chosen);
    auto packs = std::make_shared<pb::PBMsgS2CItemPackInit>();
    ASSERT_TRUE(packs->ParseFromString(
        testing::PackInitBody({testing::MakePack(1, 20, {{.pos = 3, .tpl = Potion, .num = 5}})})));
    Singleton<PackDataManager>::GetInstance()->OnItemPackInit(packs);
    AutoBattleDataManager* settings = Singleton<AutoBattleDataManager>::GetInstance();
    // The calls with false as their second argument are the pet's settings. The other switch is
    // turned off so that the uses counted at the end are the pet's own.
    settings->SetAutoUseMedicine(false, true);
    settings->SetAutoUseMedicine(true, false);
    settings->SetAutoUseMedicinePercent(30, false);
    // With a maximum of 100 the health values below read directly as per cent.
    pet->get_Attributes()->set_maxHp(100);
    // Item uses the server has, once a later marker request has arrived.
    auto uses = [&] {
        // Messages on one connection arrive in the order they were sent, so once the new marker is
        // there, the item uses sent before it are too. Markers are counted first, so that one from
        // an earlier call does not end the wait.
        const size_t markers = server.ReceivedWithId(pb::ID_SCENE_CHANGE_SCENE_REQUEST).size();
        EntityMsgHandler::SendChangeSceneRequest(100, 1);
        EXPECT_TRUE(testing::PumpUntil(frames.frames, [&] {
            return server.ReceivedWithId(pb::ID_SCENE_CHANGE_SCENE_REQUEST).size() > markers;
        }));
        return server.ReceivedWithId(pb::ID_ITEM_USE_REQUEST).size();
    };

    // The frames run on the manual clock alone; the server is asked once at the end.
    pet->get_Attributes()->SetCurrentHp(31, true);
    frames.Run(0.5f, Frame);
    // Still 0 means that no attempt was made; an attempt moves it to 0.3 s after the current time.
    EXPECT_EQ(Command()->nextMedicineTime, 0.0f) << "above 30 % nothing is tried";
    pet->get_Attributes()->SetCurrentHp(30, true);
    frames.Step(Frame);
    EXPECT_NEAR(Command()->nextMedicineTime, engine::Time::time() + 0.3f, 1e-4f) << "at exactly the threshold";
    // Together with the extra frame this passes 0.3 s after the first use but not 0.6 s, so
    // exactly one more is sent.
    frames.Run(0.25f, Frame);
    frames.Step(Frame);
    EXPECT_EQ(uses(), 2u) << "one at the threshold, the next 0.3 s on";
}

TEST_F(PetStatesTest, ThePetRevivesAtItsOwnerHalfASecondAfterTheDeadRequestEnds) {
    struct Case {
        const char* what;
        int endWith;
    };
    // For a pet, clearing the dead request is enough: both 3 and 0 lead through the rebirth, and
    // both leave 0 behind.
    const Case cases[] = {{"a revival request", 3}, {"the dead request cleared", 0}};
    user->SetPosition(Vector3(5, 0, 5));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Far from the owner, so that the move to its side can be told from staying put.
        Place(20, 20);
        Command()->liveRequest = 2;
        frames.Step(Frame);
        ASSERT_EQ(Live(), StateConstants::Dead);
        frames.Run(1.0f, Frame);
        EXPECT_EQ(Live(), StateConstants::Dead) << "as long as the request lasts";
        Command()->liveRequest = c.endWith;
        frames.Step(Frame);
        ASSERT_EQ(Live(), StateConstants::Rebirth);
        EXPECT_EQ(pet->get_position(), Vector3(5, 0, 5)) << "at the owner's side";
        // The clock is read in the frame that entered the rebirth. The loop gives up after 2 s, so
        // a pet stuck there fails the check and does not hang the test.
        const float start = engine::Time::time();
        while (Live() == StateConstants::Rebirth && engine::Time::time() - start < 2.0f) frames.Step(Frame);
        EXPECT_EQ(Live(), StateConstants::Alive);
        EXPECT_GE(engine::Time::time() - start, 0.5f - 1e-3f);
        EXPECT_LE(engine::Time::time() - start, 0.5f + Frame + 1e-3f);
        EXPECT_EQ(Command()->liveRequest, 0);
    }
}

TEST_F(PetStatesTest, ADieRequestIsADeadOneAndARebirthWhileAliveMeansNothing) {
    struct Case {
        const char* what;
        int request;
        int live;
        int left;
    };
    // Request 1 is rewritten to 2 and the pet is dead within the same frame, skipping the dying
    // state a character goes through. Request 3 is just cleared.
    const Case cases[] = {
        {"no dying phase", 1, StateConstants::Dead, 2},
        {"a rebirth while alive", 3, StateConstants::Alive, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Command()->liveRequest = c.request;
        frames.Step(Frame);
        EXPECT_EQ(Live(), c.live);
        EXPECT_EQ(Command()->liveRequest, c.left);
        // Clearing the request starts the half-second rebirth of the dead pet, so one second
        // brings it back alive for the next case.
        Command()->liveRequest = 0;
        frames.Run(1.0f, Frame);
        ASSERT_EQ(Live(), StateConstants::Alive);
    }
    // The tactic layer runs again: a pet left behind follows.
    Place(7, 0);
    frames.Step(Frame);
    EXPECT_EQ(Tactic(), StateConstants::TacticFollow);
}

TEST_F(PetStatesTest, ThePetsActionStatesHoldTheirPetAndAnOwnerThatIsNoPetGivesNone) {
    for (int id : {StateConstants::Free, StateConstants::CastingSkill}) {
        auto* state = dynamic_cast<AbstractPetActionState*>(pet->get_StatesManager()->GetState(id));
        ASSERT_NE(state, nullptr) << "state " << id;
        EXPECT_EQ(state->get_Pet(), pet) << "state " << id;
    }
    // Built directly on the user and not registered with the machine. The state must then hold
    // null, so code using get_Pet has to expect that.
    const PetFreeState onThePlayer(user, pet->get_StatesManager());
    EXPECT_EQ(onThePlayer.get_Pet(), nullptr);
}

// The pet machine's action layer on a scripted body: skills 41 and 42 give
// way to each other by level; 500 is a transfer no pet state serves.
class PetPuppet : public testing::Puppet {
public:
    PetPuppet() : Puppet(9) {}
    void InitEntity() override {
        // As with the NPC puppet, the command has to be read before the machine is moved away.
        auto machine = std::make_unique<PetStatesManager>(this);
        BaseStateCommand* command = machine->get_StatesCommand();
        SetStatesManager(std::move(machine), command);
    }
};

class PetActionStatesTest : public testing::DataRootTest {
protected:
    PetActionStatesTest() {
        pet.InitEntity();
        command()->InitStateInfo(&fsm);
        Step();
    }
    BaseStateCommand* command() { return pet.get_StatesCommand(); }
    void Step() { testing::StepMachine(*pet.get_StatesManager()); }
    int Action() { return pet.get_StatesManager()->GetCurrentStateId(StateConstants::ActionLayer); }

    // Unlike in the NPCs' table, 41 and 42 carry no further numbers here. Type 500 again has a
    // row, so that its request gets as far as the machine.
    ConfFSMInfo fsm = testing::MakeFsm({{0}, {1}, {3}, {5}, {41}, {42}, {500}});
    PetPuppet pet;
};

TEST_F(PetActionStatesTest, ACastingPetSwitchesInPlaceToTheSkillTheBoardMovesOnTo) {
    EXPECT_EQ(pet.actor->played.back(), "anim5") << "standing after no idle type";
    command()->SetState(41, false, 3, false, 0);
    Step();
    ASSERT_EQ(Action(), StateConstants::CastingSkill);
    EXPECT_EQ(pet.actor->played.back(), "anim41");

    // Here the request alone is replaced while the first skill is being cast. Both frames are
    // sampled, so a detour through the free state would be seen.
    command()->SetState(42, false, 3, false, 0);
    std::vector<int> seen;
    for (int i = 0; i < 2; ++i) {
        Step();
        seen.push_back(Action());
    }
    EXPECT_EQ(seen, std::vector<int>(2, StateConstants::CastingSkill)) << "never through the free state";
    EXPECT_EQ(pet.actor->played.back(), "anim42");
}

TEST_F(PetActionStatesTest, ARequestNoPetStateServesKeepsThePetFree) {
    command()->SetState(500, false, 3, false, 0);
    Step();
    EXPECT_EQ(Action(), StateConstants::Free);
    EXPECT_TRUE(pet.get_StatesManager()->GetCurrentState(StateConstants::ActionLayer)->get_Active());
    // Drops the clips played so far, so that what is found below was chosen after the refused
    // request.
    pet.actor->played.clear();
    pet.get_MoveAbility()->ServerMarkEntity3DData(Vector3(4, 0, 0), Vector3(1, 0, 0), 2.0f);
    Step();
    ASSERT_FALSE(pet.actor->played.empty()) << "its animations go on";
    EXPECT_EQ(pet.actor->played.back(), pet.get_MoveAbility()->MovingState == 1 ? "anim3" : "anim1");
}

}  // namespace
}  // namespace zt
