/*
 * Plays the server and the frame loop for the player's mount and checks the messages sent, the
 * mount built and the rider's height. A press ends in a request; riding itself changes through a
 * mount id given to the entity, by an update message or by SetRiding, which the next state update
 * turns into a mount. Ending a ride takes longer: the status goes to descending and a later height
 * update releases the rider. Some tests go through the loopback connection and whole frames, while
 * the height tests mostly set layer and ground by hand and run the height update themselves, so
 * that each step has an exact result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "combat/effects/AttachedFxManager.h"
#include "features/pets/tests/MountTestSupport.h"
#include "ui/dialogs/CommonProgressManager.h"
#include "world/entities/EntityDisplay.h"
#include "world/states/BaseStateCommand.h"
#include "world/states/SimpleStatesManager.h"

namespace zt::mounttest {

namespace {

// The expected heights on the ground depend on this length: they fit a share of 15 times the
// seconds per update, and 15 / 30 closes half of the gap.
constexpr float Frame = 1.0f / 30.0f;

engine::Transform* RiderBody(UserEntity* user) { return user->get_Display()->get_ActorTransform(); }

}  // namespace

TEST_F(MountTest, ARideRequestRidesOnTheServersWordAndTheRestRequestReleasesOnLanding) {
    MountEvents events;
    // Switched on first, so that the check after the press can see it being stopped.
    user->set_IsAutoFight(true);
    MountManager::OnHandleRideLogic();
    ASSERT_EQ(Sent<pb::PBMsgC2SMountRideRequest>(pb::ID_C2S_MOUNT_RIDE_REQUEST, 1).size(), 1u);
    // The request names no mount. Which one is ridden is settled by the entity update further
    // down.
    EXPECT_FALSE(Sent<pb::PBMsgC2SMountRideRequest>(pb::ID_C2S_MOUNT_RIDE_REQUEST, 1)[0].has_mount_id());
    EXPECT_FALSE(user->get_IsAutoFight()) << "auto-fight stops before riding";

    pb::PBMsgS2CMountRideResponse cd;
    // The value is in milliseconds and counts in whole seconds: 999 gives 0 and starts nothing,
    // 3000 gives 3.
    cd.set_last_cd(999);
    Deliver(pb::ID_S2C_MOUNT_RIDE_RESPONSE, cd);
    EXPECT_FALSE(mounts()->IsInRideCD()) << "below a whole second no bar";
    cd.set_last_cd(3000);
    Deliver(pb::ID_S2C_MOUNT_RIDE_RESPONSE, cd);
    EXPECT_TRUE(mounts()->IsInRideCD());
    EXPECT_EQ(CommonProgressManager::GetInstance()->curProgressType, MountManager::RideProgressType);
    MountManager::OnHandleRideLogic();
    EXPECT_EQ(Sent<pb::PBMsgC2SMountRideRequest>(pb::ID_C2S_MOUNT_RIDE_REQUEST, 1).size(), 1u)
        << "nothing while the cool-down runs";
    // Cancelling reports the stop to the server. The cool-down flag is checked after OnRideCDEnd,
    // the callback for the end of the bar, which is called by hand here.
    mounts()->OnClickCancelRide({});
    EXPECT_EQ(Sent<pb::PBMsgC2SMountStopReport>(pb::ID_C2S_MOUNT_STOP_REPORT, 1).size(), 1u);
    mounts()->OnRideCDEnd({});
    EXPECT_FALSE(mounts()->IsInRideCD());

    // Fetched before the mount exists, because the pivot moves to the horse while riding and has
    // to come back to this same transform afterwards.
    engine::Transform* rider = RiderBody(user);
    ASSERT_NE(rider, nullptr);
    // Entity 1 is the player. The message sets the id, and the frame after it builds the horse.
    MountUpdate(1, 101);
    frames.Step();
    ASSERT_TRUE(mount()->get_riding());
    ActorInstance* horse = mount()->get_MountInstance();
    ASSERT_NE(horse, nullptr);
    frames.Step();
    ASSERT_NE(rider->parent(), nullptr);
    EXPECT_EQ(rider->parent()->gameObject()->name(), "Saddle") << "the rider sits on the mount's bone";
    EXPECT_EQ(horse->gameObject()->layer(), user->get_GetLayerMask());
    EXPECT_EQ(user->get_PivotTran(), horse->transform());
    EXPECT_TRUE(user->get_StatesCommand()->get_IsMounting());
    EXPECT_EQ(user->get_curInstance(), horse);
    auto* fx = Singleton<AttachedFxManager>::GetInstance();
    // Two effects run at once: set 71 from the mount setting gives 710 on the rider, and set 81
    // from the horse's own row gives 810 on the horse. They are looked up by number, 2 and 3 here
    // and 4 after the dismount, so the test depends on the order in which effects start.
    ASSERT_EQ(fx->ActiveCount(), 2);
    const AbstractActiveEffect* shown = fx->FindActive(2);
    const AbstractActiveEffect* own = fx->FindActive(3);
    ASSERT_TRUE(shown && own);
    EXPECT_EQ(shown->get_conf()->id(), 710) << "the show effect on the rider";
    EXPECT_EQ(shown->get_actor(), user->get_Display()->get_ActorInstance());
    EXPECT_EQ(own->get_conf()->id(), 810) << "the mount's own effect on the mount";
    EXPECT_EQ(own->get_actor(), horse);
    EXPECT_EQ(mount()->get_rideType(), 3);
    EXPECT_EQ(mount()->get_ZoneEffectId(), 5);
    EXPECT_TRUE(MountManager::IsRiding());

    // The same entry point as the ride request: with the player riding it asks for rest instead.
    MountManager::OnHandleRideLogic();
    EXPECT_EQ(Sent<pb::PBMsgC2SMountRestRequest>(pb::ID_C2S_MOUNT_REST_REQUEST, 1).size(), 1u);
    // Mount id 0 is the dismount. It starts the descent and leaves the rider on the horse until
    // the height update in the next frame.
    MountUpdate(1, 0);
    EXPECT_EQ(mount()->get_MountStatus(), MountAbility::StatusDescending);
    frames.Step();
    EXPECT_FALSE(mount()->get_riding()) << "on the ground the release comes at the next height update";
    EXPECT_EQ(mount()->get_MountInstance(), nullptr);
    EXPECT_EQ(user->get_PivotTran(), rider);
    EXPECT_FALSE(user->get_StatesCommand()->get_IsMounting());
    // The rider must go back under another parent; a null parent would mean the body was left
    // loose in the scene.
    EXPECT_NE(rider->parent(), nullptr);
    EXPECT_NE(rider->parent()->gameObject()->name(), "Saddle");
    const AbstractActiveEffect* hidden = fx->FindActive(4);
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->get_conf()->id(), 720) << "the dismount effect plays on the rider";
    EXPECT_EQ(hidden->get_actor(), user->get_Display()->get_ActorInstance());
}

// The way back to login closes the cool-down's bar without its callbacks; a
// reconnect leaves the bar running.
TEST_F(MountTest, TheWayBackToLoginEndsTheRideCoolDownAndAReconnectKeepsIt) {
    pb::PBMsgS2CMountRideResponse cd;
    cd.set_last_cd(3000);
    Deliver(pb::ID_S2C_MOUNT_RIDE_RESPONSE, cd);
    ASSERT_TRUE(mounts()->IsInRideCD());
    mounts()->OnReConnect();
    EXPECT_TRUE(mounts()->IsInRideCD());

    // The bar goes first and does not report its end, so the manager's own Clear has to drop the
    // flag. If the flag stayed set, the press below would send nothing.
    CommonProgressManager::GetInstance()->Clear();
    mounts()->Clear();
    EXPECT_FALSE(mounts()->IsInRideCD());
    MountManager::OnHandleRideLogic();
    EXPECT_EQ(Sent<pb::PBMsgC2SMountRideRequest>(pb::ID_C2S_MOUNT_RIDE_REQUEST, 1).size(), 1u)
        << "the next session rides";
}

TEST_F(MountTest, InAHugNoRideRequestLeavesAndTheReasonIsShown) {
    struct Case {
        int holdState;
        const char* text;
    } cases[] = {{pb::HOLD_STATE_HOLD_OTHER, "holding someone"}, {pb::HOLD_STATE_BE_HOLD, "being held"}};
    MountEvents events;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Emptied for each case, so that the comparison below sees exactly the one notice of this
        // press.
        events.texts.clear();
        user->ChangeHugState(nullptr, c.holdState);
        ASSERT_TRUE(user->IsHuging());
        MountManager::OnHandleRideLogic();
        EXPECT_EQ(events.texts, std::vector<std::string>{c.text});
        // The argument asks quietly: the request is still held back by the hug, but the list of
        // notices must not grow.
        MountManager::SendMountRideRequest(true);
        EXPECT_EQ(events.texts.size(), 1u) << "quiet asks show nothing";
        // The hug ends before the next case, which then enters its own hold state from a clean
        // start.
        user->ChangeHugState(nullptr, pb::HOLD_STATE_NONE);
    }
    EXPECT_TRUE(Sent<pb::PBMsgC2SMountRideRequest>(pb::ID_C2S_MOUNT_RIDE_REQUEST, 0).empty());
}

// Heights driven frame by frame with the ground altitude set by hand.
class MountHeightTest : public MountTest {
public:
    // SetRiding stores the id and the state update acts on it. A time step of 0 does this without
    // running a whole frame, which could also move the height.
    void Ride(int mountId) {
        user->SetRiding(mountId);
        user->get_StatesManager()->DoUpdate(0);
    }
    void Ground(float altitude) { user->get_MoveAbility()->GroundAltitude = altitude; }
    float Height() const { return user->get_position().y; }
    void SetHeight(float y) { user->SetPositiony(y); }
    // Calls the height update directly, so one call is one step of exactly the given seconds.
    void Update(float seconds = Frame) { mount()->OnUpdateMountHeight(seconds); }
};

TEST_F(MountHeightTest, OnTheGroundTheGapHalvesEachFrameAndALongFrameLands) {
    Ride(101);
    ASSERT_TRUE(mount()->get_riding());
    EXPECT_EQ(mount()->get_MountStatus(), MountAbility::StatusNone);
    Ground(1.0f);
    // From 0 towards 1 each update halves what is left: 0.5, 0.25, 0.125 and so on. With 0.03125
    // left the sixth update lands on 1.0 instead of 0.984375, so a small remainder is closed at
    // once and the approach ends.
    const float expected[] = {0.5f, 0.75f, 0.875f, 0.9375f, 0.96875f, 1.0f};
    for (float y : expected) {
        Update();
        EXPECT_FLOAT_EQ(Height(), y);
    }
    Ground(0.0f);
    Update(0.07f);
    EXPECT_FLOAT_EQ(Height(), 0.0f) << "a frame longer than 1/15 s lands at once";
}

TEST_F(MountHeightTest, RisingFollowsTheSkyLawWithoutPassingTheTargetAndSettlesWithinATenth) {
    Ride(102);
    user->SetLayer(2);
    EXPECT_EQ(mount()->get_MountStatus(), MountAbility::StatusRising);
    Ground(10.0f);
    // One update takes the new ground altitude in as the target before the press is tried and the
    // curve is followed.
    Update();
    MountManager::OnHandleRideLogic();
    EXPECT_TRUE(Sent<pb::PBMsgC2SMountChangeSkyLayerRequest>(pb::ID_C2S_MOUNT_CHANGE_SKY_LAYER_REQUEST, 0).empty())
        << "no press while rising";
    EXPECT_TRUE(Sent<pb::PBMsgC2SMountRestRequest>(pb::ID_C2S_MOUNT_REST_REQUEST, 0).empty());
    float y = Height();
    int frames = 0;
    // The limit stops a climb that does not settle from hanging the test. From 10 units away the
    // law needs about 45 frames.
    while (mount()->get_MountStatus() == MountAbility::StatusRising && frames < 200) {
        // The speed is the root of 14.7 times the remaining gap, so it falls as the target comes
        // near. A gap of 10 gives about 12.12 per second, or 0.404 in one frame; a gap of 0.1
        // gives about 0.04. The step is computed from the height before the update, as the update
        // must do it.
        const float step = std::sqrt(29.4f * 0.5f * std::fabs(10.0f - y)) * Frame;
        Update();
        y = std::min(10.0f, y + step);
        ASSERT_NEAR(Height(), y, 1e-4f) << "frame " << frames;
        ASSERT_LE(Height(), 10.0f);
        ++frames;
    }
    EXPECT_EQ(mount()->get_MountStatus(), MountAbility::StatusInSky);
    // The status may change while the rider is still up to 0.1 short; the extra 1e-4 allows for
    // float rounding.
    EXPECT_LE(std::fabs(Height() - 10.0f), 0.1f + 1e-4f);
    EXPECT_TRUE(MountManager::IsFlying());

    // A small change of the ground does not move the target during a transition.
    user->SetLayer(4);
    EXPECT_EQ(mount()->get_MountStatus(), MountAbility::StatusRising);
    // A shift of 0.3 is ignored and the target stays at 10, while the jump to 20 below replaces
    // it.
    Ground(10.3f);
    Update();
    EXPECT_FLOAT_EQ(mount()->get_targetHeight(), 10.0f);
    Ground(20.0f);
    Update();
    EXPECT_FLOAT_EQ(mount()->get_targetHeight(), 20.0f);
    // Placing the rider on the target skips the climb, and the next update settles at once.
    SetHeight(20.0f);
    Update();
    EXPECT_EQ(mount()->get_MountStatus(), MountAbility::StatusInSky);
    user->SetLayer(2);
    EXPECT_EQ(mount()->get_MountStatus(), MountAbility::StatusToLowSky);
    // The height at which the descent began is kept, here the 20 set above.
    EXPECT_FLOAT_EQ(mount()->get_FlyStartDownHeight(), 20.0f);
}

TEST_F(MountHeightTest, RidingChangesFollowTheLayerTheEntityIsIn) {
    struct Case {
        const char* what;
        int first;      // mount ridden first
        bool sky;       // in the low sky layer when the change comes
        int then;       // the new mount id (0 dismounts)
        bool riding;    // right after the change
        int status;     // right after the change
        int builtAfterLanding;  // the mount built once down (0: none)
    } cases[] = {
        {"same id", 101, false, 101, true, MountAbility::StatusNone, 101},
        {"dismount on the ground", 101, false, 0, true, MountAbility::StatusDescending, 0},
        {"dismount in the sky", 102, true, 0, true, MountAbility::StatusDescending, 0},
        {"ground switch", 101, false, 103, true, MountAbility::StatusNone, 103},
        {"sky to ground mount in the air", 102, true, 103, true, MountAbility::StatusDescending, 103},
        {"sky to sky mount in the air", 102, true, 105, true, MountAbility::StatusRising, 105},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ride(c.first);
        ASSERT_TRUE(mount()->get_riding());
        Ground(0);
        if (c.sky) {
            user->SetLayer(2);
            Ground(8.0f);
            // Climbs until the mount has settled, since the case is about a change made in steady
            // flight. The assertion after it catches a climb that used up the 300 updates.
            for (int i = 0; i < 300 && mount()->get_MountStatus() != MountAbility::StatusInSky; ++i) Update();
            ASSERT_EQ(mount()->get_MountStatus(), MountAbility::StatusInSky);
        }
        ActorInstance* before = mount()->get_MountInstance();
        Ride(c.then);
        // A second dismount during the descent must change nothing: the checks below still expect
        // the id 0, the descending status and the old mount.
        if (c.then == 0) user->SetRiding(0);
        EXPECT_EQ(mount()->get_riding(), c.riding);
        // The id is the new one at once, even where the old mount is still the one carrying the
        // rider.
        EXPECT_EQ(mount()->get_mountId(), c.then);
        EXPECT_EQ(mount()->get_MountStatus(), c.status);
        if (c.status == MountAbility::StatusDescending) {
            EXPECT_EQ(mount()->get_MountInstance(), before) << "the old mount carries the rider down";
            // The ground layer and altitude 0 let the descent end. The loop stops when the old
            // instance is replaced by the new mount or by none.
            user->SetLayer(1);
            Ground(0.0f);
            for (int i = 0; i < 300 && mount()->get_MountInstance() == before; ++i) Update();
        }
        EXPECT_EQ(mount()->get_riding(), c.builtAfterLanding != 0);
        // The column serves as the expected id too, so 0 stands for both no mount and no id.
        EXPECT_EQ(mount()->get_mountId(), c.builtAfterLanding);
        // Back to the ground without a mount for the next case.
        user->SetRiding(0);
        // With height and ground both at 0 the release needs no long descent. A mount left over
        // here would falsify the next case, hence the assertion at the end.
        SetHeight(0);
        Ground(0);
        user->SetLayer(1);
        for (int i = 0; i < 300 && mount()->get_riding(); ++i) Update();
        ASSERT_FALSE(mount()->get_riding());
    }
}

TEST_F(MountHeightTest, AMountBuiltInTheSkyRisesFirstAndDeathKeepsItsIdAndHeightStatus) {
    Ride(104);
    EXPECT_FALSE(mount()->get_riding()) << "a mount without client info builds nothing";
    EXPECT_EQ(mount()->get_mountId(), 104);
    user->SetRiding(0);
    // The layer is set before riding, so the crane is built with the player already in the sky and
    // has to start by rising.
    user->SetLayer(2);
    Ride(102);
    EXPECT_EQ(mount()->get_MountStatus(), MountAbility::StatusRising);
    mount()->HideMount();
    EXPECT_FALSE(mount()->get_riding());
    EXPECT_EQ(mount()->get_mountId(), 102);
    EXPECT_EQ(mount()->get_MountInstance(), nullptr);
    // Overwritten between hiding and showing, so the 1 found afterwards can come just from what
    // HideMount kept.
    user->get_MoveAbility()->HighStatus = 0;
    mount()->ShowMount();
    EXPECT_TRUE(mount()->get_riding());
    EXPECT_EQ(user->get_MoveAbility()->HighStatus, 1) << "the sky status of the moment of death";
    EXPECT_EQ(mount()->get_MountStatus(), MountAbility::StatusRising);
}

TEST_F(MountHeightTest, AnimationRatesComeFromTheRiddenMountsTable) {
    // Uses a character other than the player, so the rates are shown to work for other entities
    // and their own mounts.
    Singleton<EntityManager>::GetInstance()->AddEntity(2, 1, testing::EntityRecord(2, 1));
    auto* other = Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(2);
    ASSERT_NE(other, nullptr);
    frames.Step();
    other->SetLayer(1);
    auto ride = [&](int id) {
        other->SetRiding(id);
        other->get_StatesManager()->DoUpdate(0);
    };
    MountAbility* mount = other->get_Mount();
    ride(101);
    other->get_MoveAbility()->curActualSpeed = 4.0f;
    // The rate is the actual speed over the table's speed: 4 / 2 = 2 on the horse and 4 / 8 = 0.5
    // on the ox. An entry of 0 gives 0 instead of a division by zero, and a missing entry or table
    // gives 1.
    EXPECT_FLOAT_EQ(mount->GetPlayAnimationSpeedRate("run"), 2.0f);
    EXPECT_FLOAT_EQ(mount->GetPlayAnimationSpeedRate("walk"), 0.0f) << "an entry with speed 0";
    EXPECT_FLOAT_EQ(mount->GetPlayAnimationSpeedRate("jump"), 1.0f) << "no entry";
    ride(103);
    EXPECT_FLOAT_EQ(mount->GetPlayAnimationSpeedRate("run"), 0.5f) << "the new mount's table, not the first one's";
    ride(102);
    EXPECT_FLOAT_EQ(mount->GetPlayAnimationSpeedRate("run"), 1.0f) << "a mount without a table";
}

TEST_F(MountTest, SkyLayerPressesComeDownBeforeDismountingAndArrivalFollowsThePath) {
    user->SetLayer(4);
    user->SetRiding(102);
    frames.Step();
    ASSERT_TRUE(mount()->get_riding());
    // Without sky colliders the layer's altitude is the current height: settled at once.
    ASSERT_EQ(mount()->get_MountStatus(), MountAbility::StatusInSky);
    // In the high sky a press asks for the low layer and not for rest, so dismounting from there
    // takes more than one press.
    MountManager::OnHandleRideLogic();
    auto layers = Sent<pb::PBMsgC2SMountChangeSkyLayerRequest>(pb::ID_C2S_MOUNT_CHANGE_SKY_LAYER_REQUEST, 1);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0].layer(), pb::LAYER_LOW_SKY);
    EXPECT_TRUE(Sent<pb::PBMsgC2SMountRestRequest>(pb::ID_C2S_MOUNT_REST_REQUEST, 0).empty());
    // The player's own layer does not change by asking, so this call and the arrival after it
    // start from the high sky again and both ask for the low one.
    MountManager::SendChangeFlyHeight();
    MountManager::OnHandleAIArrivedLogic(user, 0, 2);
    layers = Sent<pb::PBMsgC2SMountChangeSkyLayerRequest>(pb::ID_C2S_MOUNT_CHANGE_SKY_LAYER_REQUEST, 3);
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[1].layer(), pb::LAYER_LOW_SKY);
    EXPECT_EQ(layers[2].layer(), pb::LAYER_LOW_SKY);

    // Set by hand in place of the server's answer and the flight down: 1 is the low sky and 0 the
    // ground.
    user->get_MoveAbility()->HighStatus = 1;
    MountManager::OnHandleRideLogic();
    MountManager::OnHandleAIArrivedLogic(user, 0, 1);
    MountManager::OnHandleAIArrivedLogic(user, 2, 1);
    // The three calls above give two rest requests and no layer request: the fourth layer request,
    // checked below, is the one for the high sky.
    EXPECT_EQ(Sent<pb::PBMsgC2SMountRestRequest>(pb::ID_C2S_MOUNT_REST_REQUEST, 2).size(), 2u);
    MountManager::SendChangeFlyHeight();
    layers = Sent<pb::PBMsgC2SMountChangeSkyLayerRequest>(pb::ID_C2S_MOUNT_CHANGE_SKY_LAYER_REQUEST, 4);
    ASSERT_EQ(layers.size(), 4u);
    EXPECT_EQ(layers[3].layer(), pb::LAYER_HIGH_SKY);
    user->get_MoveAbility()->HighStatus = 0;
    MountManager::SendChangeFlyHeight();
    EXPECT_EQ(Sent<pb::PBMsgC2SMountChangeSkyLayerRequest>(pb::ID_C2S_MOUNT_CHANGE_SKY_LAYER_REQUEST, 4).size(), 4u)
        << "nothing on the ground";
}

}  // namespace zt::mounttest
