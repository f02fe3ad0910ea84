/*
 * Drives a TPCamera through stepped frames and checks where it stands, how it turns and zooms, and
 * which settings it works from. Each TEST_F builds its own rig, then either calls the camera
 * directly or hands it a target and lets the frame stepper move it. Many expected numbers rest on
 * the defaults of TPCameraState, such as distance 5, height 1.5 and minDistance 3.7, so changing a
 * default moves them. One plain TEST covers Helper::ClampAngle without a scene.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Application.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/bundle/asset_bundle.pb.h"
#include "testing/PrefabBuilder.h"
#include "testing/TempDataRoot.h"
#include "world/SceneConfData.h"
#include "testing/CameraRig.h"
#include "testing/FrameStepper.h"
#include "world/camera/Helper.h"
#include "world/camera/TPCamera.h"

namespace zt {
namespace {

using engine::Vector3;

// Failures are reported at these lines and not at the caller's, so a loop over cases needs
// SCOPED_TRACE to tell which case failed. The tolerance of 0.001 suits expected positions written
// to three decimals.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TPCameraTest : public ::testing::Test {
protected:
    engine::Transform* Target(const Vector3& at) {
        auto* go = engine::GameObject::Create("pivot");
        go->transform()->SetPosition(at);
        return go->transform();
    }
    // A wall across the view behind a target at the origin, its near face
    // `h` units from the look point along -z.
    static void Wall(float h) {
        auto* wall = engine::GameObject::Create("wall");
        // The box is 0.2 thick, so its centre sits 0.1 past the face: for h = 4.5 the centre is at
        // z = -4.6 and the near face at -4.5. It spans y from -3.5 to 6.5, which covers both look
        // heights in use, 1.0 and 1.5.
        wall->transform()->SetPosition(Vector3(0, 1.5f, -h - 0.1f));
        wall->AddComponent<engine::BoxCollider>()->size = Vector3(10, 10, 0.2f);
    }
    // Straight behind the pivot: the camera direction is -z.
    static TPCameraState Behind(float minDistance = 3.7f) {
        TPCameraState state(TPCameraListData::DefaultStateName);
        // The default state also stands to the side, which would spread the culling distances over
        // x and z.
        state.right = 0.0f;
        state.minDistance = minDistance;
        return state;
    }
    testing::FrameStepper frames;
};

TEST_F(TPCameraTest, FoundOnceAndKeptAcrossLoads) {
    EXPECT_EQ(TPCamera::get_instance(), nullptr) << "nothing is made by asking";
    TPCamera* camera = testing::MakeCameraRig();
    EXPECT_EQ(TPCamera::get_instance(), camera);
    ASSERT_NE(camera->get_TargetLookAt(), nullptr);
    EXPECT_EQ(camera->get_TargetLookAt()->position(), Vector3(1, 1, 1));
    EXPECT_EQ(camera->get_lerpState()->Name, TPCamera::LerpStateName);
    EXPECT_EQ(camera->get_cameraView(), 2);
    EXPECT_FALSE(camera->isLerping) << "construction does not start the lock lerp";
}

TEST_F(TPCameraTest, WithoutAStateListTheCameraStaysInert) {
    auto* rig = engine::GameObject::Create("rig");
    TPCamera* camera = rig->AddComponent<TPCamera>();
    // A missing look-at pivot shows that the camera's setup did not go through. The later frame
    // must then leave the rig at the origin even though a target is set.
    EXPECT_EQ(camera->get_TargetLookAt(), nullptr);
    camera->ChangeState("Normal", false);  // nothing to change to, and no crash
    camera->target = Target(Vector3(10, 0, 10));
    frames.Step();
    EXPECT_EQ(rig->transform()->position(), Vector3::zero());
}

TEST_F(TPCameraTest, SnapPlacesTheRigBehindTheTarget) {
    TPCamera* camera = testing::MakeCameraRig();
    camera->target = Target(Vector3(10, 0, 10));
    camera->SetCameraInfo();
    // The offset from the look point (10, 1.5, 10) is (1.652, 0, -4.719), whose length is the
    // default distance of 5. It goes 0.35 sideways for every 1 back.
    ExpectNear(camera->transform()->position(), Vector3(11.652f, 1.5f, 5.281f));
    ExpectNear(camera->transform()->forward(), (Vector3(10, 1.5f, 10) - camera->transform()->position()).normalized());
    // The snap writes targetPos in full, where following only closes part of the gap in a frame.
    EXPECT_EQ(camera->targetPos, Vector3(10, 0, 10));
    EXPECT_EQ(camera->get_TargetLookAt()->position(), Vector3(1, 1, 1)) << "the snap leaves the pivot";
}

TEST_F(TPCameraTest, FollowSweepsInFromTheOriginWithoutASnap) {
    TPCamera* camera = testing::MakeCameraRig();
    camera->target = Target(Vector3(10, 0, 10));
    frames.Step();
    // Without a snap targetPos starts at the origin, so its length is the way covered so far. The
    // target is 14.14 away, and one frame must cover some of that but not all.
    const float firstStep = camera->targetPos.magnitude();
    EXPECT_GT(firstStep, 0.0f);
    EXPECT_LT(firstStep, Vector3(10, 0, 10).magnitude());
    frames.StepFrames(60);
    ExpectNear(camera->targetPos, Vector3(10, 0, 10));
    ExpectNear(camera->get_TargetLookAt()->position(), Vector3(10, 1.5f, 10));

    camera->target = nullptr;
    const Vector3 frozen = camera->transform()->position();
    frames.StepFrames(3);
    EXPECT_EQ(camera->transform()->position(), frozen);
}

TEST_F(TPCameraTest, LockViewLerpsToTheLockValues) {
    TPCamera* camera = testing::MakeCameraRig();
    camera->set_cameraView(2);
    // The view is already 2 after construction, so the setter has to start the lerp even when the
    // value stays the same.
    EXPECT_TRUE(camera->isLerping);
    // The cap of 1000 ends the wait if the lerp never settles. The lerp stops close to its goals
    // and not exactly on them, hence the wider tolerances below.
    ASSERT_TRUE(frames.StepUntil([&] { return !camera->isLerping; }, 1000));
    // Yaw 45 and pitch 60 lie outside the 75..80 and 13..45 limits that SetDistance applies, so
    // the lerp must not go through that clamp.
    EXPECT_NEAR(camera->yawAngle, 45.0f, 0.1f);
    EXPECT_NEAR(camera->pitchAngle, 60.0f, 0.15f);
    EXPECT_NEAR(camera->distance, 10.0f, 0.05f);
    // A free-view turn stops a running lerp; setting 2 again restarts it.
    camera->set_cameraView(2);
    camera->set_cameraView(1);
    camera->SetRotation(0.0f, 1.0f);
    EXPECT_FALSE(camera->isLerping);
    camera->set_cameraView(2);
    EXPECT_TRUE(camera->isLerping);
}

TEST_F(TPCameraTest, LockViewZoomStepsByZone) {
    // Only the sign of the delta counts in lock view: -1 and -0.5 both move the camera 0.2 away.
    // In the tilt zone a step also shifts yaw by 1.55 and pitch by 0.25, so 77 and 30 become 75.45
    // and 29.75 on the way in, 78.55 and 30.25 on the way out.
    struct Case {
        float distance;
        float delta;
        float yaw, pitch, expectDistance;
    };
    // Default state: far zone 10..15, tilt zone 6..10, near zone 3.7..6; yaw
    // limited to 75..80 and pitch to 13..45 afterwards.
    const Case cases[] = {
        {12.0f, 1.0f, 77.0f, 30.0f, 11.8f},       // far zone, closer
        {12.0f, -1.0f, 77.0f, 30.0f, 12.2f},      // far zone, farther
        {8.0f, 1.0f, 75.45f, 29.75f, 7.8f},       // tilt zone tilts too
        {8.0f, -0.5f, 78.55f, 30.25f, 8.2f},
        {5.0f, 1.0f, 77.0f, 30.0f, 4.8f},         // near zone
        {20.0f, 1.0f, 77.0f, 30.0f, 15.0f},       // outside every zone: the clamp only
    };
    TPCamera* camera = testing::MakeCameraRig();
    for (const Case& c : cases) {
        // SetDistance changes all three values in place and one camera serves every case, so they
        // are set anew each time. Yaw 77 and pitch 30 lie inside the limits, so the clamp cannot
        // hide a tilt.
        camera->distance = c.distance;
        camera->yawAngle = 77.0f;
        camera->pitchAngle = 30.0f;
        camera->SetDistance(c.delta);
        EXPECT_NEAR(camera->yawAngle, c.yaw, 1e-4f) << c.distance << " " << c.delta;
        EXPECT_NEAR(camera->pitchAngle, c.pitch, 1e-4f) << c.distance << " " << c.delta;
        EXPECT_NEAR(camera->distance, c.expectDistance, 1e-4f) << c.distance << " " << c.delta;
    }
    // The far zone does not tilt, so only the clamp can move these angles. The call also leaves
    // the distance at 11.8, which the joystick check below expects to find unchanged.
    camera->yawAngle = 0.0f;
    camera->pitchAngle = 90.0f;
    camera->distance = 12.0f;
    camera->SetDistance(1.0f);
    EXPECT_EQ(camera->yawAngle, 75.0f);
    EXPECT_EQ(camera->pitchAngle, 45.0f);

    TPCamera::set_IsOnJoystickGUI(true);
    camera->SetDistance(1.0f);
    EXPECT_FLOAT_EQ(camera->distance, 11.8f) << "over the joystick nothing zooms";
}

TEST_F(TPCameraTest, FreeViewZoomAndOrbit) {
    TPCamera* camera = testing::MakeCameraRig();
    camera->SetRotation(3.0f, 0.0f);
    EXPECT_EQ(camera->yawAngle, 0.0f) << "no orbit in lock view";
    camera->set_cameraView(1);
    // One unit of input turns by 3 degrees, so 3 gives a pitch of -9 and -4 gives a yaw of -12.
    // The axes are compared by size and not by sign: -4 beats 1 and turns the yaw.
    camera->SetRotation(3.0f, 3.0f);
    EXPECT_EQ(camera->yawAngle, 0.0f) << "a tie turns the pitch only";
    EXPECT_EQ(camera->pitchAngle, -9.0f);
    camera->SetRotation(-4.0f, 1.0f);
    EXPECT_EQ(camera->yawAngle, -12.0f);
    camera->SetRotation(0.0f, 100.0f);
    EXPECT_EQ(camera->pitchAngle, -40.0f) << "clamped to the pitch limits";

    // Free view scales the input instead of taking fixed steps: -10 at a rate of 0.05 adds 0.5 to
    // the default 5. The 1000 after it would go far below zero and stops at minDistance.
    camera->SetDistance(-10.0f);
    EXPECT_FLOAT_EQ(camera->distance, 5.5f);
    camera->SetDistance(1000.0f);
    EXPECT_FLOAT_EQ(camera->distance, 3.7f);
    // False raises the rate and true lowers it. Taking 9.0 off would make it negative and reverse
    // the zoom, so it stops at 0.05.
    camera->ModifyS_MouseSensitivity(false, 0.05f);
    EXPECT_FLOAT_EQ(camera->S_MouseSensitivity, 0.1f);
    camera->ModifyS_MouseSensitivity(true, 9.0f);
    EXPECT_FLOAT_EQ(camera->S_MouseSensitivity, 0.05f);
}

TEST(HelperTest, ClampAngleBringsAnglesIntoOneTurnThenClamps) {
    // Whole turns come off before the clamp: 725 goes to 365 and then to 5. Taking off a single
    // turn would leave 365, which the clamp would cut to 80.
    struct Case {
        float angle, min, max, expected;
    };
    const Case cases[] = {
        {725.0f, -80.0f, 80.0f, 5.0f},
        {-400.0f, -360.0f, 360.0f, -40.0f},
        {720.0f, -360.0f, 360.0f, 360.0f},  // a whole turn above stops at the bound
        {30.0f, -40.0f, 80.0f, 30.0f},
        {-100.0f, -40.0f, 80.0f, -40.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Helper::ClampAngle(c.angle, c.min, c.max), c.expected) << c.angle;
    // An angle too large for single turns to change still comes back.
    const float huge = Helper::ClampAngle(1.0e30f, -360.0f, 360.0f);
    EXPECT_TRUE(huge >= -360.0f && huge <= 360.0f);
}

TEST_F(TPCameraTest, CullingRayLowersTheLookPointAndShortensTheCamera) {
    // The look height is 1.0 + 0.5 * s. For "on" the snap has s = 0.6 / 1.3 and a height of about
    // 1.231, the frame s = 0.3 / 1.3 and about 1.115. For "no room" 5 - min is 0, so the height
    // has to come out as 1.0 without a usable quotient.
    struct Case {
        const char* what;
        float minDistance;
        bool cull;
        float snapHeight;    // look height after the snap
        Vector3 afterFrame;  // rig after one movement frame
    };
    // Wall at 4.5 along the view, distance 5. Snap: s = (4.5 - 0.2 - min) / (5 - min);
    // movement: s = (4.5 - 0.5 - min) / (5 - min), then the camera stops 0.5 before the wall.
    const Case cases[] = {
        {"off", 3.7f, false, 1.5f, Vector3(0, 1.5f, -5)},
        {"on", 3.7f, true, 1.0f + 0.5f * (0.6f / 1.3f), Vector3(0, 1.0f + 0.5f * (0.3f / 1.3f), -4.0f)},
        {"no room", 5.0f, true, 1.0f, Vector3(0, 1.0f, -4.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reset has to come before the wall and the rig, since each case builds its own of
        // both.
        engine::StaticState::ResetAll();
        Wall(4.5f);
        TPCamera* camera = testing::MakeCameraRig({Behind(c.minDistance)});
        camera->useCullingRay = c.cull;
        camera->target = Target(Vector3::zero());
        camera->SetCameraInfo();
        // The snap lowers the look point but keeps the full distance, so z is -5 even with the
        // wall's face at -4.5. The shortening comes with the frame.
        ExpectNear(camera->transform()->position(), Vector3(0, c.snapHeight, -5));
        frames.Step();
        ExpectNear(camera->transform()->position(), c.afterFrame);
        EXPECT_FLOAT_EQ(camera->cullingDistance, c.cull ? 4.0f : 5.0f);
    }
}

TEST_F(TPCameraTest, StateChangesCopyOrBlend) {
    TPCameraState first("A");
    first.fov = 50.0f;
    TPCameraState second("B");
    second.fov = 70.0f;
    second.height = 3.5f;
    // A setting outside the blend: the blended change must leave it alone and the plain copy must
    // bring it over.
    second.lockYaw = 10.0f;
    TPCamera* camera = testing::MakeCameraRig({first, second});
    camera->target = Target(Vector3::zero());
    engine::Camera* view = camera->mainCamera.get();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(camera->index, 0) << "an unknown default name falls back to the first state";
    EXPECT_EQ(view->fieldOfView, 50.0f);

    // With true the index, the lerp state and the camera's field of view switch at once, while the
    // working state moves towards the new one frame by frame.
    camera->ChangeState("B", true);
    EXPECT_EQ(camera->index, 1);
    EXPECT_EQ(view->fieldOfView, 70.0f);
    EXPECT_EQ(camera->get_lerpState()->height, 3.5f);
    EXPECT_EQ(camera->get_currentState()->height, 1.5f);
    frames.Step();
    // One frame closes 0.05 of the gap from 1.5 to 3.5, which gives 1.6.
    EXPECT_FLOAT_EQ(camera->get_currentState()->height, 1.5f + 2.0f * 0.05f);
    EXPECT_EQ(camera->get_currentState()->lockYaw, 45.0f) << "only the five blended settings follow";
    EXPECT_EQ(view->fieldOfView, 50.0f) << "the next frame goes back to the working state's field of view";

    camera->ChangeState("B", false);
    EXPECT_EQ(camera->get_currentState()->height, 3.5f);
    EXPECT_EQ(camera->get_currentState()->lockYaw, 10.0f);
    EXPECT_EQ(camera->get_currentState()->Name, "") << "the working state keeps its own name";
    view->fieldOfView = 1.0f;
    camera->ChangeState("B", false);
    EXPECT_EQ(view->fieldOfView, 70.0f) << "a repeated change copies again";
}

TEST_F(TPCameraTest, ExtraMovementHookRunsAfterEachStep) {
    TPCamera* camera = testing::MakeCameraRig();
    camera->target = Target(Vector3(2, 0, 2));
    std::vector<Vector3> seen;
    // The hook is kept in a variable because removal has to pass the same delegate that was added.
    CameraExtraMovementDelegate hook([&](TPCamera* c) { seen.push_back(c->transform()->position()); });
    camera->add_cameraExtraMovement(hook);
    frames.Step();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], camera->transform()->position());
    camera->remove_cameraExtraMovement(hook);
    frames.Step();
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(TPCameraTest, PlaceholderPoseAndSwitches) {
    TPCamera* camera = testing::MakeCameraRig();
    // The placeholder is found by this name. Its local pose and field of view are taken over, and
    // it is switched off afterwards.
    auto* dummy = engine::GameObject::Create(TPCamera::DummyCameraName);
    dummy->transform()->SetLocalPosition(Vector3(1, 2, 3));
    dummy->transform()->SetLocalEulerAngles(Vector3(10, 20, 0));
    dummy->AddComponent<engine::Camera>()->fieldOfView = 33.0f;
    camera->CopyDummySetting();
    EXPECT_FALSE(dummy->activeSelf());
    EXPECT_EQ(camera->transform()->localPosition(), Vector3(1, 2, 3));
    ExpectNear(camera->transform()->localEulerAngles(), Vector3(10, 20, 0));
    EXPECT_EQ(camera->mainCamera->fieldOfView, 33.0f);

    camera->set_EnableCamera(false);
    EXPECT_FALSE(camera->get_EnableCamera());
    camera->set_EnableCamera(true);
    EXPECT_TRUE(camera->get_EnableCamera());
    // Both getters can return null, so their callers have to check.
    EXPECT_EQ(camera->GetShadowRender(), nullptr);
    EXPECT_EQ(camera->GetCameraShake(), nullptr);
}

TEST_F(TPCameraTest, TheStateListIsADataAssetOfTheResources) {
    // Declared first and therefore destroyed last, so the data root outlasts the other locals of
    // the test.
    testing::TempDataRoot dataRoot;
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterWorldScripts);
    using testing::PrefabValue;
    // The list is written before the rig exists, because the camera picks it up while it is being
    // set up.
    testing::WriteCameraStateList(
        "game", {PrefabValue::Record({{"Name", "Normal"}, {"minDistance", 2.0f}, {"height", 1.8f}}),
                 PrefabValue::Record({{"Name", "Far"}, {"maxDistance", 30.0f}, {"lockAngleMax", engine::Vector2(70, 40)}})});

    auto* rig = engine::GameObject::Create("rig");
    rig->SetActive(false);
    TPCamera* camera = rig->AddComponent<TPCamera>();
    rig->SetActive(true);
    ASSERT_NE(camera->CameraStateList, nullptr);
    EXPECT_EQ(camera->CameraStateList->Name, "game");
    ASSERT_EQ(camera->CameraStateList->tpCameraStates.size(), 2u) << "the data's states replace the default one";
    camera->ChangeState("Far", false);
    EXPECT_EQ(camera->get_currentState()->maxDistance, 30.0f);
    EXPECT_EQ(camera->get_currentState()->lockAngleMax, engine::Vector2(70, 40));
    // The other record sets minDistance to 2.0, so 3.7 also shows that values do not carry over
    // between records.
    EXPECT_EQ(camera->get_currentState()->minDistance, 3.7f) << "unset fields keep their defaults";
    camera->ChangeState("Normal", false);
    EXPECT_EQ(camera->get_currentState()->minDistance, 2.0f);
    EXPECT_FLOAT_EQ(camera->get_currentState()->height, 1.8f);
}

}  // namespace
}  // namespace zt
