/*
 * Checks a camera that follows a pivot on a character at a yaw, pitch and distance steered by
 * drags, pinches and the joystick. Input changes the goal values, and the frame steps move the
 * current values and the transform after them, so many tests call a handler and read the goals
 * without running a frame. The start values come from a settings asset that the fixture writes to
 * a temporary data folder, and the set-up runs as soon as the camera object is made active.
 * Setting the ground height far above or below the camera is how the tests choose between its
 * behaviour near the ground and clear of it.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "net/DataHolder.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/bundle/asset_bundle.pb.h"
#include "platform/touch/EasyJoystick.h"
#include "platform/touch/VirtualScreen.h"
#include "testing/FrameStepper.h"
#include "testing/PrefabBuilder.h"
#include "testing/TempDataRoot.h"
#include "testing/TouchInjector.h"
#include "world/camera/CameraSmoothFollow.h"
#include "world/SceneConfData.h"
#include "world/camera/PersonController.h"

namespace zt {
namespace {

using engine::Vector3;
using testing::PrefabValue;

// The settings asset with round numbers: sensitivity 1, pitch limits ±75,
// zoom 1.1 to 15, ground height 1, last distance 10, yaw 20, pitch 10.
void WriteSettings() {
    // Just two fields are written. The other values that the tests expect, such as the pitch limit
    // of 75, are what the settings type holds when the asset leaves a field out.
    engine::pb::ScriptableObjectData data;
    data.set_type("DataHolder");
    *data.mutable_fields() = PrefabValue::Record({{"dragSensitivity", 1.0f}, {"lastYaw", 20.0f}})
                                 .value()
                                 .record()
                                 .fields();
    engine::pb::Asset asset;
    asset.set_kind("ScriptableObject");
    // The typed data goes into the asset as an already serialized string, so the inner message
    // must be complete before this line.
    asset.set_data(data.SerializeAsString());
    const auto file = std::filesystem::path(engine::Application::dataPath()) / "Resources" /
                      (std::string(CameraSmoothFollow::DataHolderPath) + ".asset");
    // An output stream does not create missing folders; without this the file would silently not
    // be written and the defaults would be used.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << asset.SerializeAsString();
}

// A character with the camera pivot, the joystick object and the camera.
class CameraSmoothFollowTest : public testing::DataRootTest {
protected:
    // The asset names its type as text, so the script types are registered before a test loads it.
    CameraSmoothFollowTest() { engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterWorldScripts); }
    CameraSmoothFollow* Camera(bool joystick = true, bool settings = true, bool locked = false) {
        // The settings file and the joystick object have to exist before the camera is activated,
        // since its set-up looks for both. Leaving one out is how the tests reach the early exits.
        if (settings) WriteSettings();
        if (joystick) engine::GameObject::Create(PersonController::JoystickObjectName)->AddComponent<EasyJoystick>();
        body = engine::GameObject::Create("Hero")->transform();
        body->SetPosition(Vector3(5, 2, 5));
        body->SetEulerAngles(Vector3(0, 10, 0));
        pivot = engine::GameObject::Create(PersonController::PivotName)->transform();
        // Attached without keeping the world position, then placed 1.6 above the body. As the
        // offset is straight up, turning the body does not move the pivot.
        pivot->SetParent(body, false);
        pivot->SetLocalPosition(Vector3(0, 1.6f, 0));
        auto* go = engine::GameObject::Create("FollowCamera");
        // Kept inactive until the target and the lock flag are set, because activating it below
        // runs the set-up that needs them.
        go->SetActive(false);
        auto* follow = go->AddComponent<CameraSmoothFollow>();
        follow->followTarget = pivot;
        follow->lockCamera = locked;
        go->SetActive(true);
        return follow;
    }
    engine::Transform* body = nullptr;
    engine::Transform* pivot = nullptr;
    testing::FrameStepper frames;
};

TEST_F(CameraSmoothFollowTest, StartTakesTheSettingsAndStopsWhereSomethingIsMissing) {
    CameraSmoothFollow* follow = Camera();
    ASSERT_NE(follow->dataHolder, nullptr);
    EXPECT_EQ(follow->dragSensitivity, 1.0f);
    EXPECT_EQ(follow->pitchMax, 75.0f);
    EXPECT_EQ(follow->zoomMin, 1.1f);
    EXPECT_EQ(follow->zoomMax, 15.0f);
    EXPECT_EQ(follow->groundHeight, 1.0f);
    EXPECT_EQ(follow->goalDistance, 10.0f);
    EXPECT_EQ(follow->curYaw, 20.0f);
    EXPECT_EQ(follow->goalPitch, 10.0f);
    EXPECT_EQ(follow->cameraMode, DataHolder::FreeModeName);
    EXPECT_EQ(CameraSmoothFollow::get_instance(), follow);

    frames.Step();
    // The body's height of 2 plus the pivot's 1.6.
    const Vector3 pivotAt = Vector3(5, 3.6f, 5);
    // Measured against the current distance and not the goal, since the camera may still be on its
    // way there.
    EXPECT_NEAR((follow->transform()->position() - pivotAt).magnitude(), follow->curDistance, 1e-3f);
    // The dot product of two unit vectors is 1 when they point the same way.
    EXPECT_NEAR(Vector3::Dot(follow->transform()->forward(), (pivotAt - follow->transform()->position()).normalized()),
                1.0f, 1e-4f)
        << "it looks at the pivot";
}

TEST_F(CameraSmoothFollowTest, WithoutTheJoystickTheSettingsAreNeverRead) {
    // The asset is on disk here, with a sensitivity of 1. Seeing the component's own 10 shows that
    // the set-up stopped before loading it.
    CameraSmoothFollow* follow = Camera(false, true);
    EXPECT_EQ(follow->dataHolder, nullptr);
    EXPECT_EQ(follow->dragSensitivity, 10.0f);
}

TEST_F(CameraSmoothFollowTest, WithoutTheSettingsTheDefaultsStayAndFramesGoOn) {
    CameraSmoothFollow* follow = Camera(true, false);
    EXPECT_EQ(follow->dragSensitivity, 10.0f);
    EXPECT_EQ(follow->zoomMax, 30.0f);
    frames.Step();
    EXPECT_EQ(follow->cameraMode, DataHolder::FreeModeName);
}

TEST_F(CameraSmoothFollowTest, LockModeIgnoresInputAndKeepsItsViewInTheSettings) {
    CameraSmoothFollow* follow = Camera(true, true, true);
    frames.Step();
    EXPECT_EQ(follow->cameraMode, CameraSmoothFollow::LockModeName);
    EXPECT_EQ(follow->dataHolder->cameraMode, CameraSmoothFollow::LockModeName);
    // Both handlers would move the goals in free mode: the drag by almost 4 degrees, the pinch by
    // 5.
    follow->OnCustomDrag_Event(1.0f, 0.0f);
    follow->OnCustomScale_Event2(5.0f);
    EXPECT_EQ(follow->goalYaw, 20.0f);
    EXPECT_EQ(follow->goalDistance, 10.0f);
    // Input is ignored in this mode, so the goals are set directly. The next frame copies all
    // three into the settings object, including the pitch, which is still at its start value of
    // 10.
    follow->goalDistance = 12.0f;
    follow->goalYaw = 33.0f;
    frames.Step();
    EXPECT_EQ(follow->dataHolder->lastDistance, 12.0f);
    EXPECT_EQ(follow->dataHolder->lastYaw, 33.0f);
    EXPECT_EQ(follow->dataHolder->lastPitch, 10.0f);
}

// Screen 1334 × 750 and pitch range 150: dx 1 turns 1334 / 360 degrees; dy 1 is f = 5.
TEST_F(CameraSmoothFollowTest, DragSteps) {
    struct Case {
        const char* name;
        bool nearGround;
        float dx, dy;
        float yaw, pitch, distance;  // changes of the goals
    };
    // About 3.7 degrees for a dx of 1, at the sensitivity of 1 from the settings.
    const float yawStep = 1334.0f / 360.0f;
    // The larger of the two movements decides between yaw and pitch, and yaw wins when they are
    // equal. Near the ground a downward drag shortens the distance by 25 for a dy of 1, so 0.1
    // gives 2.5.
    const std::vector<Case> cases = {
        {"sideways", false, 1, 0.5f, yawStep, 0, 0},
        {"a tie goes to yaw", false, 2, 2, 2 * yawStep, 0, 0},
        {"down away from the ground lowers the pitch", false, 0, 1, 0, -5, 0},
        {"up near the ground raises it", true, 0, -1, 0, 5, 0},
        {"down near the ground zooms in", true, 0, 0.1f, 0, 0, -2.5f},
        {"a jump of 20 is ignored", false, 20, 0, 0, 0, 0},
        {"on either axis", false, 0, -25, 0, 0, 0},
    };
    CameraSmoothFollow* follow = Camera();
    for (const Case& c : cases) {
        follow->goalYaw = 20.0f;
        follow->goalPitch = 10.0f;
        follow->goalDistance = 10.0f;
        // The case that zooms in near the ground saves the old distance, which would otherwise
        // carry over into the cases after it.
        follow->savedDistance = CameraSmoothFollow::Unset;
        // 100 either way is far beyond the camera's own height, so the outcome does not depend on
        // where the camera stands.
        follow->groundHeight = c.nearGround ? 100.0f : -100.0f;
        follow->OnCustomDrag_Event(c.dx, c.dy);
        EXPECT_NEAR(follow->goalYaw - 20.0f, c.yaw, 1e-3f) << c.name;
        EXPECT_NEAR(follow->goalPitch - 10.0f, c.pitch, 1e-3f) << c.name;
        EXPECT_NEAR(follow->goalDistance - 10.0f, c.distance, 1e-3f) << c.name;
    }
    follow->groundHeight = -100.0f;
    follow->goalPitch = 70.0f;
    // f is 10 here, so the pitch would reach 80 without the limit.
    follow->OnCustomDrag_Event(0.0f, -2.0f);
    EXPECT_EQ(follow->goalPitch, 75.0f) << "clamped to the upper limit";
    follow->groundHeight = 100.0f;
    follow->goalPitch = -80.0f;
    // f is 1, which raises -80 to -79. That is still below the lower limit of -75, yet it is not
    // pulled up to it.
    follow->OnCustomDrag_Event(0.0f, -0.2f);
    EXPECT_NEAR(follow->goalPitch, -79.0f, 1e-4f) << "near the ground only the upper limit holds";
}

TEST_F(CameraSmoothFollowTest, AGroundZoomIsGivenBackOnceTheCameraIsClear) {
    CameraSmoothFollow* follow = Camera();
    follow->groundHeight = 100.0f;
    // 25 × 0.4 is 10, which would leave a distance of 0, so the goal ends at the minimum of 1.1.
    // The distance from before the zoom is remembered for the way back.
    follow->OnCustomDrag_Event(0.0f, 0.4f);  // zoom in by 10 to the limit
    EXPECT_EQ(follow->savedDistance, 10.0f);
    EXPECT_FLOAT_EQ(follow->goalDistance, 1.1f);
    follow->OnCustomDrag_Event(0.0f, -0.1f);  // raising arms the recovery
    EXPECT_TRUE(follow->recovering);
    frames.StepFrames(5);
    EXPECT_FLOAT_EQ(follow->goalDistance, 1.1f) << "nothing while still near the ground";
    follow->groundHeight = -100.0f;
    // The saved distance is cleared when the recovery is finished, so it serves as the signal to
    // wait for. Growing from 1.1 to 10 in steps of 25 / 30 takes 11 frames, well inside the 30
    // allowed.
    ASSERT_TRUE(frames.StepUntil([&] { return follow->savedDistance == CameraSmoothFollow::Unset; }, 30));
    EXPECT_GE(follow->goalDistance, 10.0f);
    // The last step may pass the saved distance, so the goal can end up to one step above it.
    EXPECT_LT(follow->goalDistance, 10.0f + 25.0f / 30.0f + 1e-3f);
}

TEST_F(CameraSmoothFollowTest, PinchZoomsExceptOutwardNearTheGroundOrWhileTheJoystickMoves) {
    CameraSmoothFollow* follow = Camera();
    follow->groundHeight = -100.0f;
    testing::TouchInjector touches;
    touches.Pinch({600, 400}, 100.0f, 200.0f);  // out by 100: closer by dt × 100
    EXPECT_NEAR(follow->goalDistance, 10.0f - 100.0f * touches.frameSeconds, 1e-3f);
    follow->goalDistance = 10.0f;
    touches.Pinch({600, 400}, 200.0f, 100.0f);
    EXPECT_NEAR(follow->goalDistance, 10.0f + 100.0f * touches.frameSeconds, 1e-3f);

    // Near the ground the two directions differ: moving closer is still allowed, while moving away
    // is refused.
    follow->groundHeight = 100.0f;
    follow->goalDistance = 10.0f;
    follow->OnCustomScale_Event2(-3.0f);
    EXPECT_EQ(follow->goalDistance, 10.0f) << "pinching in near the ground does not zoom out";
    follow->OnCustomScale_Event2(3.0f);
    EXPECT_EQ(follow->goalDistance, 7.0f);

    // The joystick events are static, so raising one here reaches the camera through its
    // subscription. The pinch that follows would have changed the distance and must now leave it
    // at 7.
    EasyJoystick::On_JoystickMoveStart(MovingJoystick{});
    touches.Pinch({600, 400}, 100.0f, 200.0f);
    EXPECT_EQ(follow->goalDistance, 7.0f);
}

TEST_F(CameraSmoothFollowTest, JoystickDirectionsThatLetTheYawFollow) {
    CameraSmoothFollow* follow = Camera();
    const float rad = 3.14159265f / 180.0f;
    struct Case {
        float degrees;
        bool follows;
    };
    // The limit lies between 79.99 and 80.5 degrees to either side of straight ahead. Walking
    // sideways or towards the camera leaves the yaw alone.
    for (const Case& c : std::vector<Case>{{0, true}, {79.99f, true}, {-79.99f, true}, {80.5f, false}, {180, false}, {-180, false}}) {
        // The sine goes to x and the cosine to y, so 0 degrees is the stick pushed forward and
        // positive angles lean to the right.
        EasyJoystick::On_JoystickMove(MovingJoystick{{std::sin(c.degrees * rad), std::cos(c.degrees * rad)}});
        EXPECT_EQ(follow->canFollow, c.follows) << c.degrees;
    }
}

TEST_F(CameraSmoothFollowTest, TheYawFollowsTheCharacterAlongTheShorterArcKeepingWholeTurns) {
    CameraSmoothFollow* follow = Camera();
    // Two conditions are set up here: the start event marks the joystick as moving, and the move
    // event gives a direction that lets the yaw follow.
    EasyJoystick::On_JoystickMoveStart(MovingJoystick{});
    EasyJoystick::On_JoystickMove(MovingJoystick{{0, 1}});
    // From 350 the way to 10 is 20 degrees up or 340 down. The goal therefore climbs to 370 and is
    // not wrapped back to 10, which would make the camera spin round.
    follow->goalYaw = 350.0f;  // the character faces 10
    frames.Step();
    EXPECT_GT(follow->goalYaw, 350.0f) << "up through 360, not down through 180";
    frames.Run(30.0f, 0.25f);
    EXPECT_NEAR(follow->goalYaw, 370.0f, 0.5f);

    // 730 is two whole turns plus 10, so the camera already faces the character's way and nothing
    // should move.
    follow->goalYaw = 730.0f;
    // The smoothing keeps its speed between frames; what is left from the run above would push the
    // yaw off its goal.
    follow->followVelocity = 0.0f;
    frames.StepFrames(20);
    EXPECT_NEAR(follow->goalYaw, 730.0f, 1e-3f);

    EasyJoystick::On_JoystickMoveEnd(MovingJoystick{});
    follow->goalYaw = 200.0f;
    frames.StepFrames(20);
    EXPECT_EQ(follow->goalYaw, 200.0f) << "no follow once the joystick is let go";
}

TEST_F(CameraSmoothFollowTest, DragAndPinchShareTheTouches) {
    CameraSmoothFollow* follow = Camera();
    const engine::Vector2 ratio = VirtualScreen::GetRatio();
    // The joystick area is a corner square of 300 virtual units, scaled to the real screen
    // separately for x and y.
    const engine::Vector2 corner(300.0f * ratio.x, 300.0f * ratio.y);
    EXPECT_FALSE(follow->NotInJoyStickArea({corner.x - 1, corner.y - 1}));
    // Being beyond the corner on one axis is enough to be outside the area.
    EXPECT_TRUE(follow->NotInJoyStickArea({corner.x + 1, 1}));
    EXPECT_TRUE(follow->NotInJoyStickArea({1, corner.y + 1}));

    // Replaces the whole touch list, numbering the fingers by their order, so nothing remains from
    // the previous check.
    auto touchesAt = [](std::vector<engine::Vector2> points) {
        std::vector<engine::Touch> list;
        for (size_t i = 0; i < points.size(); ++i)
            list.push_back({static_cast<int>(i), points[i], {}, 0.0f, 1, engine::TouchPhase::Moved});
        engine::Input::SetTouches(list);
    };
    engine::Input::SetMousePosition(Vector3(corner.x + 50, 50, 0));
    touchesAt({{corner.x + 50, 50}});
    EXPECT_TRUE(follow->IsTriggerDragEvent()) << "one finger outside the joystick drags";
    EXPECT_FALSE(follow->IsTriggerScaleEvent2());
    touchesAt({{corner.x + 50, 50}, {corner.x + 150, 50}});
    EXPECT_FALSE(follow->IsTriggerDragEvent()) << "two fingers pinch";
    EXPECT_TRUE(follow->IsTriggerScaleEvent2());

    // While the joystick moves, one finger is taken to be holding it, so the same number of
    // touches means something else than above.
    follow->joystickMoving = true;
    // With one finger in the corner and one outside, both triggers answer yes; neither excludes
    // the other.
    touchesAt({{10, 10}, {corner.x + 50, 50}});
    EXPECT_TRUE(follow->IsTriggerDragEvent()) << "the joystick's finger and a second one drag";
    EXPECT_TRUE(follow->IsTriggerScaleEvent2());
    touchesAt({{10, 10}, {20, 20}, {corner.x + 50, 50}});
    EXPECT_FALSE(follow->IsTriggerDragEvent());
    EXPECT_FALSE(follow->IsTriggerScaleEvent2()) << "two fingers on the joystick";
    // The touch list is global state and would be seen by whichever test runs next.
    engine::Input::SetTouches({});
}

}  // namespace
}  // namespace zt
