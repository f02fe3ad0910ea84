/*
 * Checks what ties one character to another or to a vehicle, and some abilities beside it:
 * animation pace, transformation and the skill being cast. Entities are built from records, so a
 * hold named in a record takes effect while the entity is added; later changes go through
 * ChangeHugState or ChangeDriveStatus. Results are read from both partners, from the state
 * requests they recorded and, once frames have handed the bodies over, from the scene transforms.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/skills/SkillExt.h"
#include "combat/skills/TransformtionExt.h"
#include "features/pets/MountAbility.h"
#include "platform/engine/Time.h"
#include "testing/TempDataRoot.h"
#include "world/avatar/ActorAssemble.h"
#include "world/avatar/ActorInstance.h"
#include "world/avatar/ActorManager.h"
#include "world/entities/EntityDisplay.h"
#include "world/entities/EntityManager.h"
#include "world/entities/NPCEntity.h"
#include "world/entities/PlayerEntity.h"
#include "world/entities/tests/CharacterFixtures.h"
#include "world/entities/tests/EntityFixtures.h"
#include "world/states/BaseStateCommand.h"

namespace zt {
namespace {

using engine::Vector3;
using testing::EntityRecord;
using testing::States;

class CharacterHoldTest : public testing::DataRootTest {
protected:
    void SetUp() override { testing::WriteCharacterConfig(); }

    static EntityManager* entities() { return Singleton<EntityManager>::GetInstance(); }
    // A partner has to be added before the character whose record names it, since the hold is
    // looked up while that record is applied. Height is dropped: x and z alone reach the record.
    // The result is null if the entity manager made another type.
    static PlayerEntity* Player(int id, int holdState = 0, int holdTarget = 0, Vector3 at = Vector3::zero()) {
        pb::PBEntity record = EntityRecord(id, 1, at.x, at.z);
        record.set_hold_state(holdState);
        record.set_hold_target_id(holdTarget);
        return dynamic_cast<PlayerEntity*>(entities()->AddEntity(id, 1, record));
    }
    static ActorInstance* Body(CharacterEntity* c) { return c->get_curInstance(); }

    testing::CharacterFrames frames;
};

// The hold stands in the held player's record alone, yet both sides must take it up: the holder
// mirrors BE_HOLD as HOLD_OTHER, and the two ask their state machines for different states, 110
// and 112.
TEST_F(CharacterHoldTest, AHeldCharacterHangsOnItsHolderUntilReleased) {
    PlayerEntity* holder = Player(10, 0, 0, Vector3(5, 0, 5));
    PlayerEntity* held = Player(11, pb::HOLD_STATE_BE_HOLD, 10, Vector3(6, 0, 6));
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(holder->get_HugState(), pb::HOLD_STATE_HOLD_OTHER);
    EXPECT_EQ(held->get_HugState(), pb::HOLD_STATE_BE_HOLD);
    EXPECT_EQ(States(holder), std::vector<int>{110});
    EXPECT_EQ(States(held), std::vector<int>{112});
    EXPECT_EQ(holder->get_HugTargetEntity(), held);
    EXPECT_EQ(held->get_HugTargetEntity(), holder);
    EXPECT_TRUE(held->get_IsControlled());
    EXPECT_FALSE(holder->get_IsControlled());

    frames.HandOver();  // both bodies are generated; the held one is attached now
    engine::Transform* hangsOn = Body(held)->get_tran()->parent();
    ASSERT_NE(hangsOn, nullptr);
    EXPECT_EQ(hangsOn->gameObject()->name(), CharacterEntity::HugBoneName);
    // The bone's name would also fit a bone on the held body itself, so the chain up to the
    // holder's root is checked too.
    EXPECT_TRUE(hangsOn->IsChildOf(Body(holder)->get_tran()));

    // Held: it neither turns nor moves its body by itself.
    const Vector3 bodyAt = Body(held)->get_tran()->position();
    // No frame is stepped here, so the comparison shows that SetPosition itself leaves a hanging
    // body's transform to the bone.
    held->SetPosition(Vector3(40, 0, 40));
    EXPECT_EQ(Body(held)->get_tran()->position(), bodyAt);

    holder->ChangeHugState(held, pb::HOLD_STATE_HOLD_OTHER);
    EXPECT_EQ(States(holder).size(), 1u) << "the same state again does nothing";

    // One call on the holder has to release both sides. The held body goes back under the actor
    // root, as it would otherwise keep following the holder's bone.
    holder->ChangeHugState(held, pb::HOLD_STATE_NONE);
    EXPECT_EQ(holder->get_HugState(), 0);
    EXPECT_EQ(held->get_HugState(), 0);
    EXPECT_EQ(holder->get_HugTargetEntity(), nullptr);
    EXPECT_EQ(held->get_HugTargetEntity(), nullptr);
    EXPECT_EQ(Body(held)->get_tran()->parent(), Singleton<ActorManager>::GetInstance()->get_rootTran());
    // States leaves out a 5 without the flag, so a 5 seen here is a forced request.
    EXPECT_EQ(States(holder).back(), 5);
    EXPECT_EQ(States(held).back(), 5);
    EXPECT_FALSE(held->get_IsControlled());
}

TEST_F(CharacterHoldTest, AHoldStateWhosePartnerIsNotInViewChangesNothing) {
    PlayerEntity* alone = Player(11, pb::HOLD_STATE_BE_HOLD, 99);
    EXPECT_EQ(alone->get_HugState(), 0);
    EXPECT_TRUE(States(alone).empty());
    // Id 11 is in view, unlike 99 above, so a missing partner is not what turns this call down.
    alone->CheckEntityHugState(7, 11);
    EXPECT_EQ(alone->get_HugState(), 0) << "states outside 1 to 5";
}

TEST_F(CharacterHoldTest, TheLocalPlayerIsToldItsHugState) {
    PlayerEntity* other = Player(10);
    other->entityName = "player10";
    entities()->AddEntity(1, 0, testing::UserRecord(1, 500));
    UserEntity* user = entities()->get_userEntity();
    std::vector<std::pair<int, std::string>> seen;
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
        CharacterEntity::EventUserHugChanged, EventDelegate([&](const ClientEvent& e) {
            seen.emplace_back(e.GetParameter<int>(0), e.GetParameter<std::string>(1));
        }));
    // The state is given from the caller's side, so HOLD_OTHER on the other player reaches the
    // user as BE_HOLD, with the holder's name as second parameter. The event waits in a queue
    // until the next Step runs the event manager.
    other->ChangeHugState(user, pb::HOLD_STATE_HOLD_OTHER);
    frames.Step();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], (std::pair<int, std::string>{pb::HOLD_STATE_BE_HOLD, "player10"}));
}

TEST_F(CharacterHoldTest, DrivingAVehicleControlsTheDriverOnlyForSomeVehicles) {
    struct Case {
        int logicType;
        bool controlled;
    };
    const Case cases[] = {{84, true}, {80, true}, {85, false}, {0, false}};
    int id = 20;
    for (const Case& c : cases) {
        // Each round takes two fresh ids, from 21 and 22 up to 27 and 28, which keeps clear of 40
        // to 42 below.
        const int vehicleId = ++id;
        auto* vehicle =
            dynamic_cast<NPCEntity*>(entities()->AddEntity(vehicleId, 2, EntityRecord(vehicleId, 2, 0, 0, 605)));
        ASSERT_NE(vehicle, nullptr);
        // Set before the drive starts, because the vehicles share row 605 and this value is what
        // decides whether the driver loses control.
        vehicle->logicType = c.logicType;
        PlayerEntity* driver = Player(++id);
        driver->ChangeDriveStatus(vehicle, pb::HOLD_STATE_DRIVE);
        EXPECT_TRUE(driver->get_IsDriving());
        EXPECT_EQ(driver->get_driveStatus(), vehicle->get_entityId());
        EXPECT_EQ(driver->get_IsControlled(), c.controlled) << c.logicType;
        driver->ChangeDriveStatus(vehicle, pb::HOLD_STATE_NONE);
        EXPECT_FALSE(driver->get_IsDriving());
    }
    // A drive ends a hug first.
    PlayerEntity* holder = Player(40);
    PlayerEntity* held = Player(41, pb::HOLD_STATE_BE_HOLD, 40);
    auto* car = dynamic_cast<NPCEntity*>(entities()->AddEntity(42, 2, EntityRecord(42, 2, 0, 0, 605)));
    holder->ChangeDriveStatus(car, pb::HOLD_STATE_DRIVE);
    // The hug state field is shared with driving: it now reads DRIVE rather than 0, while the hug
    // target is cleared.
    EXPECT_EQ(holder->get_HugState(), pb::HOLD_STATE_DRIVE);
    EXPECT_EQ(holder->get_HugTargetEntity(), nullptr);
    EXPECT_EQ(States(holder).back(), 5) << "the hug was ended";
    EXPECT_NE(held, nullptr);
}

TEST_F(CharacterHoldTest, PowerPassingTurnsTowardsThePartner) {
    Player(10, 0, 0, Vector3(0, 0, 10));
    PlayerEntity* passer = Player(11, pb::HOLD_STATE_CHUANGONG, 10);
    EXPECT_TRUE(passer->IsChuanGong());
    EXPECT_TRUE(passer->get_IsControlled());
    EXPECT_EQ(States(passer), std::vector<int>{113});
    // The partner stands ten units along z from the passer at the origin, so the direction (0, 0,
    // 10) normalises to a forward of (0, 0, 1).
    EXPECT_NEAR(passer->get_Forward().z, 1.0f, 1e-5f);
}

TEST_F(CharacterHoldTest, AnimationsPlayAtTheMovementsPaceOfTheirConfiguredSpeed) {
    auto* npc = dynamic_cast<NPCEntity*>(entities()->AddEntity(30, 2, EntityRecord(30, 2, 0, 0, 600)));
    // The 3.0 is the movement speed the rate is built from: 3 / 4 = 0.75 with the later run entry,
    // where the earlier entry's 2 would give 1.5. A configured speed of 0 can't be a divisor and
    // yields 0.
    npc->get_MoveAbility()->ServerMarkEntity3DData(Vector3(0, 0, 9), Vector3(0, 0, 1), 3.0f);
    EXPECT_FLOAT_EQ(npc->GetPlayAnimationSpeedRate("run"), 0.75f) << "the later entry's speed 4";
    EXPECT_FLOAT_EQ(npc->GetPlayAnimationSpeedRate("idle"), 0.0f) << "speed 0";
    EXPECT_FLOAT_EQ(npc->GetPlayAnimationSpeedRate("walk"), 1.0f) << "not listed";
    auto* plain = dynamic_cast<NPCEntity*>(entities()->AddEntity(31, 2, EntityRecord(31, 2, 0, 0, 601)));
    EXPECT_FLOAT_EQ(plain->GetPlayAnimationSpeedRate("run"), 1.0f) << "no speed row";

    EXPECT_FALSE(npc->PlayAnimation("", "", false, 0));
    frames.Step();
    EXPECT_FALSE(npc->PlayAnimation("run", "mount_run", true, 200)) << "a mount clip while not riding";
    EXPECT_FALSE(npc->IsAnimationPlaying("run", 1));
}

TEST_F(CharacterHoldTest, TransformationHidesTheBodyUntilReleased) {
    auto* npc = dynamic_cast<NPCEntity*>(entities()->AddEntity(30, 2, EntityRecord(30, 2, 0, 0, 600)));
    frames.Step();
    // Fetched once before the change, so the later checks concern the same object: the body is
    // switched off and on again, not rebuilt.
    engine::GameObject* body = Body(npc)->gameObject();
    EXPECT_FALSE(npc->Transformation(6, 3.0f)) << "no such row";
    EXPECT_TRUE(body->activeSelf());
    EXPECT_TRUE(npc->Transformation(5, 3.0f));
    ASSERT_NE(npc->get_transformationExt(), nullptr);
    EXPECT_TRUE(npc->get_transformationExt()->get_Active()) << "the shape's model is shown";
    EXPECT_FALSE(body->activeSelf());
    // Release switches the shape off but keeps the extension object, which is still read below.
    npc->ReleaseTransformation();
    EXPECT_TRUE(body->activeSelf());
    EXPECT_EQ(States(npc).back(), 0);
    EXPECT_FALSE(npc->get_transformationExt()->get_Active());
}

TEST_F(CharacterHoldTest, TheSkillBeingCastKeepsItsTimesAndFlightEffects) {
    PlayerEntity* player = Player(10);
    // Moves the clock on first, so that a start time left at zero could not pass for the current
    // time.
    frames.Step(2.0f);
    // Row 950 gives 1500 ms, kept here as 1.5 seconds, and leads through expression 704 to flight
    // effect set 800.
    player->SetCastSkillInfo(950);
    EXPECT_EQ(player->get_curCastSkillLogicID(), 950);
    EXPECT_FLOAT_EQ(player->get_curSkillCastTime(), 1.5f);
    EXPECT_FLOAT_EQ(player->get_curCastStartTime(), engine::Time::time());
    EXPECT_NE(player->get_curFlyAnimSet(), nullptr);
    player->SetCastSkillInfo(12345);
    EXPECT_EQ(player->get_curCastSkillLogicID(), 0) << "a skill without a row clears it";
    EXPECT_EQ(player->get_curFlyAnimSet(), nullptr);

    EXPECT_FALSE(player->IsPreShowSkill(950)) << "nothing was shown before the server answered";
}

}  // namespace
}  // namespace zt
