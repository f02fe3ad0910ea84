/*
 * Checks a character controller that walks by joystick, chooses between a run and an idle
 * animation, and steers an orbiting camera. Its set-up looks in the scene for the joystick, touch
 * and camera objects by name and builds what it does not find, so what a test creates before the
 * character decides which path runs. Input is fed through static joystick events and a simulated
 * input state, and handlers are often called directly so that exactly one reaction is measured.
 * Because that input state is global, the tests reset it when they are done. The last tests cover
 * a second camera class that takes its distances from a list of named states, either its own or
 * one loaded from an asset.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "combat/render/BloomOptimized.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/CharacterController.h"
#include "platform/engine/Cursor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/bundle/asset_bundle.pb.h"
#include "platform/touch/EasyJoystick.h"
#include "platform/touch/EasyTouch.h"
#include "platform/widgets/UICamera.h"
#include "testing/FrameStepper.h"
#include "testing/PrefabBuilder.h"
#include "testing/TempDataRoot.h"
#include "world/SceneConfData.h"
#include "world/camera/CameraCollider.h"
#include "world/camera/PersonCamera.h"
#include "world/camera/PersonCameraHelper.h"
#include "world/camera/PersonController.h"
#include "world/camera/TPCamera.h"

namespace zt {
namespace {

using engine::Input;
using engine::Vector3;

// A character with a character controller and an animator whose controller
// has the run and idle states.
class PersonControllerTest : public testing::DataRootTest {
protected:
    // A picture of the given width under the built-in resources.
    static void WritePicture(const std::string& path, int width) {
        const auto file = std::filesystem::path(engine::Application::dataPath()) / "Resources" / (path + ".png");
        std::filesystem::create_directories(file.parent_path());
        // One pixel high, so the width is all that tells one picture from another once it is
        // loaded.
        const std::vector<std::uint8_t> png = engine::Texture2D(width, 1).EncodeToPNG();
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                    static_cast<std::streamsize>(png.size()));
    }
    // The controller component goes on last, when the character controller and the animator are
    // already on the object, and the frame step then completes its set-up. Objects that should be
    // found in the scene have to be created before this is called.
    PersonController* Character() {
        auto* go = engine::GameObject::Create("Hero");
        go->AddComponent<engine::CharacterController>();
        auto controller = std::make_shared<engine::RuntimeAnimatorController>("hero");
        // A state besides run and idle, so the animator has something that Playing can tell apart
        // from both.
        controller->AddState("Entry", runClip);
        controller->AddState(PersonController::RunState, runClip);
        controller->AddState(PersonController::IdleState, idleClip);
        go->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(controller);
        auto* person = go->AddComponent<PersonController>();
        frames.Step();
        return person;
    }
    // Looks at the animator's first layer. Callers run the animator with a time of 0 beforehand,
    // so that a state just asked for has become the current one.
    static bool Playing(PersonController* person, const char* state) {
        return person->animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    engine::AnimationClipPtr runClip = std::make_shared<engine::AnimationClip>("run", 1.0f);
    engine::AnimationClipPtr idleClip = std::make_shared<engine::AnimationClip>("idle", 1.0f);
    testing::FrameStepper frames;
};

TEST_F(PersonControllerTest, BuildsItsOwnRigWhenTheSceneHasNone) {
    PersonController* person = Character();
    // The pivot has to be a child of the character, since it is what the camera targets while the
    // character walks.
    engine::Transform* pivot = person->transform()->Find(PersonController::PivotName);
    ASSERT_NE(pivot, nullptr);
    EXPECT_EQ(pivot->localPosition(), Vector3(-0.1f, 1.6f, 0.0f));
    auto* stick = engine::GameObject::Find(PersonController::JoystickObjectName);
    ASSERT_NE(stick, nullptr);
    EXPECT_EQ(stick->GetComponent<EasyJoystick>()->interactionType, 2);
    EXPECT_EQ(person->joystick.get(), stick->GetComponent<EasyJoystick>());
    ASSERT_NE(engine::GameObject::Find(PersonController::TouchObjectName), nullptr);
    EXPECT_NE(engine::GameObject::Find(PersonController::TouchObjectName)->GetComponent<EasyTouch>(), nullptr);

    TPCamera* camera = person->camera.get();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->gameObject()->name(), PersonController::RigName);
    EXPECT_EQ(camera->target.get(), pivot);
    // A scene rig gets other start values (-45, 45 and 10, tested below), so these show which path
    // was taken.
    EXPECT_EQ(camera->yawAngle, 0.0f) << "a new rig keeps the camera's defaults";
    EXPECT_EQ(camera->distance, 5.0f);
    // The view is a child of the rig: the rig carries the orbit logic, while the child carries the
    // tag, the camera, the collider and the bloom.
    engine::Transform* view = camera->transform()->Find(PersonController::CameraObjectName);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->gameObject()->CompareTag(PersonController::CameraTag));
    EXPECT_NE(view->GetComponent<engine::Camera>(), nullptr);
    EXPECT_NE(view->GetComponent<CameraCollider>(), nullptr);
    ASSERT_NE(view->GetComponent<BloomOptimized>(), nullptr);
    EXPECT_TRUE(runClip->isLooping()) << "every clip of the controller loops";
    EXPECT_TRUE(idleClip->isLooping());
}

TEST_F(PersonControllerTest, TheJoystickTakesItsPicturesAndStartShowsTheCursor) {
    // Two pictures are written and the third is left out. The widths 4 and 2 prove that each
    // picture went into its own slot.
    WritePicture(PersonController::JoystickTextures[0], 4);
    WritePicture(PersonController::JoystickTextures[1], 2);
    // Hidden first, so that the cursor found visible at the end must have been shown by the
    // character's set-up.
    engine::Cursor::set_visible(false);
    PersonController* person = Character();
    EasyJoystick* kit = person->joystick.get();
    ASSERT_NE(kit, nullptr);
    ASSERT_NE(kit->areaTexture, nullptr);
    EXPECT_EQ(kit->areaTexture->width(), 4);
    ASSERT_NE(kit->touchTexture, nullptr);
    EXPECT_EQ(kit->touchTexture->width(), 2);
    EXPECT_EQ(kit->deadTexture, nullptr) << "a missing picture leaves its slot empty";
    EXPECT_TRUE(engine::Cursor::visible());
}

TEST_F(PersonControllerTest, ARigInTheSceneIsTaggedAndTurnedToItsStartView) {
    // Created before the character and without a camera component, so the set-up finds the rig by
    // name and has to complete it.
    auto* rig = engine::GameObject::Create(PersonController::RigName);
    PersonController* person = Character();
    TPCamera* camera = person->camera.get();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->gameObject(), rig) << "the missing camera is added to it";
    // Here the tag goes on the rig itself and not on a child made for the view.
    EXPECT_TRUE(rig->CompareTag(PersonController::CameraTag));
    EXPECT_EQ(camera->yawAngle, -45.0f);
    EXPECT_EQ(camera->pitchAngle, 45.0f);
    EXPECT_EQ(camera->distance, 10.0f);
    EXPECT_EQ(camera->target.get(), person->transform()->Find(PersonController::PivotName));
}

TEST_F(PersonControllerTest, KeypadChangesTheSpeedInStepsOfFiveAndLowersItOnlyAboveFive) {
    struct Case {
        float speed;
        engine::KeyCode key;
        float expected;
    };
    // The check looks at the speed before the change: 5 is not above five and stays, while 8 is
    // and drops to 3, below five.
    const std::vector<Case> cases = {{5, engine::KeyCode::KeypadMinus, 5},
                                     {8, engine::KeyCode::KeypadMinus, 3},
                                     {8, engine::KeyCode::KeypadPlus, 13}};
    PersonController* person = Character();
    for (const Case& c : cases) {
        person->set_speed(c.speed);
        // The frame runs before the key is pressed. If it ran afterwards, the component's regular
        // update could react to the key as well and the speed would change twice.
        frames.Step();
        Input::PressKey(c.key);
        person->Update();
        EXPECT_EQ(person->speed(), c.expected) << c.speed << " key " << static_cast<int>(c.key);
        // Without this the key would still be down in the next case.
        Input::ReleaseAll();
    }
}

TEST_F(PersonControllerTest, AnimationsOtherThanRunAreIdle) {
    PersonController* person = Character();
    // Names other than Run do not fail or keep the current state; they fall back to Idle, even if
    // the animator has no such state.
    for (const auto& [asked, played] : std::vector<std::pair<std::string, const char*>>{
             {"Run", "Run"}, {"Idle", "Idle"}, {"Jump", "Idle"}, {"", "Idle"}}) {
        person->PlayAnimation(asked);
        // A time of 0 applies the requested state without moving the animation on.
        person->animator->Update(0.0f);
        EXPECT_TRUE(Playing(person, played)) << "asked " << asked;
    }
}

// The joystick's direction is taken relative to the main camera; only yaw turns.
TEST_F(PersonControllerTest, JoystickTurnsRelativeToTheCameraAndWalksForward) {
    struct Case {
        engine::Vector2 axis;
        float cameraYaw;
        float expectedYaw;
    };
    // The expected yaw is the stick's angle plus the camera's yaw. Left is -90, and with the
    // camera at 180 that gives 90; forward is 0, and with the camera at 90 that gives 90 too.
    const std::vector<Case> cases = {{{1, 0}, 0, 90}, {{0, 1}, 90, 90}, {{0, -1}, 0, 180}, {{-1, 0}, 180, 90}};
    PersonController* person = Character();
    engine::Camera* view = engine::Camera::main();
    ASSERT_NE(view, nullptr);
    for (const Case& c : cases) {
        // The camera also looks down by 30 degrees, to show that this tilt does not reach the
        // character, whose own pitch is checked to stay 0.
        view->transform()->SetEulerAngles(Vector3(30, c.cameraYaw, 0));
        // Position and rotation are reset because each case measures how far and which way a
        // single event moves the character from the origin.
        person->transform()->SetPosition(Vector3::zero());
        person->transform()->SetEulerAngles(Vector3::zero());
        frames.Step();
        // The turn and the step both happen inside this call, so no frame is run before the result
        // is read.
        EasyJoystick::On_JoystickMove(MovingJoystick{c.axis});
        const Vector3 euler = person->transform()->eulerAngles();
        EXPECT_NEAR(euler.y, c.expectedYaw, 0.05f) << c.axis.x << "," << c.axis.y << " camera " << c.cameraYaw;
        EXPECT_NEAR(euler.x, 0.0f, 0.05f);
        const Vector3 moved = person->transform()->position();
        // One event moves the character by speed × frame time. The comparison below leaves the
        // height out and measures the horizontal part alone.
        const float step = engine::Time::deltaTime() * person->speed();
        EXPECT_NEAR(Vector3(moved.x, 0, moved.z).magnitude(), step, 1e-3f);
        person->animator->Update(0.0f);
        EXPECT_TRUE(Playing(person, "Run"));
    }
    // A centred stick has no direction, so turning to it would snap the character to some fixed
    // yaw. The start yaw of 45 makes such a turn visible.
    person->transform()->SetPosition(Vector3::zero());
    person->transform()->SetEulerAngles(Vector3(0, 45, 0));
    EasyJoystick::On_JoystickMove(MovingJoystick{{0, 0}});
    EXPECT_EQ(person->transform()->position(), Vector3::zero()) << "a centred joystick neither moves";
    EXPECT_NEAR(person->transform()->eulerAngles().y, 45.0f, 0.05f) << "nor turns";
    EasyJoystick::On_JoystickMoveEnd(MovingJoystick{});
    person->animator->Update(0.0f);
    EXPECT_TRUE(Playing(person, "Idle"));
}

TEST_F(PersonControllerTest, DragOrbitsTheCameraOnlyWhenItMayRotate) {
    struct Case {
        const char* name;
        bool button;
        int touchPhase;  // -1: no touch
        bool overUi;
        float expectedYaw;
    };
    // Free view; the mouse axis x of 2 turns the yaw by 2 × 3.
    const std::vector<Case> cases = {
        {"held button", true, -1, false, 6.0f},
        {"no button", false, -1, false, 0.0f},
        {"a moving touch", true, static_cast<int>(engine::TouchPhase::Moved), false, 6.0f},
        {"a resting touch", true, static_cast<int>(engine::TouchPhase::Stationary), false, 0.0f},
        {"over the interface", true, -1, true, 0.0f},
    };
    PersonController* person = Character();
    TPCamera* camera = person->camera.get();
    camera->cameraView = 1;
    for (const Case& c : cases) {
        // The yaw adds up from call to call, so it starts at 0 for each case.
        camera->yawAngle = 0.0f;
        Input::SetMouseButton(0, c.button);
        Input::SetAxis(PersonController::MouseX, 2.0f);
        Input::SetAxis(PersonController::MouseY, 0.5f);
        std::vector<engine::Touch> touches;
        // A phase of -1 leaves the list empty, and setting the empty list also removes the touch
        // of the case before.
        if (c.touchPhase >= 0) touches.push_back({0, {10, 10}, {2, 0}, 0.03f, 1, static_cast<engine::TouchPhase>(c.touchPhase)});
        Input::SetTouches(touches);
        UICamera::SetOverUI(c.overUi);
        // Called directly, so the axis values count once per case and the expected 6 is exact.
        person->CameraInput();
        EXPECT_FLOAT_EQ(camera->yawAngle, c.expectedYaw) << c.name;
    }
    // The interface flag is static and is not part of the input state that ReleaseAll resets.
    UICamera::SetOverUI(false);
    Input::ReleaseAll();
}

TEST(PersonCameraTest, MakesItsOwnStateListAndClampsPitchLikeTheGameCamera) {
    // Whole turns are taken off before the limits apply: 725 is 5 after two turns, and -400 is -40
    // after one, just on the lower limit.
    EXPECT_FLOAT_EQ(PersonCameraHelper::ClampAngle(725, -40, 80), 5.0f);
    EXPECT_FLOAT_EQ(PersonCameraHelper::ClampAngle(-400, -40, 80), -40.0f);
    auto* rig = engine::GameObject::Create("PersonRig");
    // No frame is run after this, so the state list, the current state and the instance must all
    // be ready once the component is added.
    auto* camera = rig->AddComponent<PersonCamera>();
    ASSERT_NE(camera->CameraStateList, nullptr);
    ASSERT_EQ(camera->CameraStateList->tpCameraStates.size(), 1u);
    EXPECT_EQ(camera->get_currentState()->minDistance, 3.7f);
    EXPECT_EQ(camera->get_lerpState()->Name, PersonCamera::LerpStateName);
    EXPECT_EQ(PersonCamera::get_instance(), camera);
    camera->cameraView = 1;
    // The vertical input is multiplied by 3 and subtracted, so -40 raises the pitch by 120, past
    // the limit of 80.
    camera->SetRotation(0.0f, -40.0f);  // pitch 120 is clamped to the limit
    EXPECT_FLOAT_EQ(camera->pitchAngle, 80.0f);
    // The rig above has no camera component, so the helper has no view to measure and returns
    // points at zero.
    const ClipPlanePoints none = PersonCameraHelper::ClipPlaneAtNear(Vector3(1, 2, 3));
    EXPECT_EQ(none.UpperLeft, Vector3::zero()) << "no main camera";
}

// A rig whose content sets its state list takes it instead of making one.
TEST(PersonCameraTest, AStateListAssetSetOnTheRigIsUsed) {
    // This test has no data root fixture, so it makes its own before the asset is written. The
    // folder has to stay in place until the asset has been loaded.
    testing::TempDataRoot dataRoot;
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterWorldScripts);
    using testing::PrefabValue;
    engine::pb::ScriptableObjectData list;
    list.set_type("PersonCameraListData");
    *list.mutable_fields() =
        PrefabValue::Record({{"Name", "person"},
                             {"tpCameraStates", PrefabValue::List({PrefabValue::Record({{"Name", "Near"}, {"minDistance", 2.0f}}),
                                                                   PrefabValue::Record({{"Name", "Far"}, {"maxDistance", 30.0f}})})}})
            .value()
            .record()
            .fields();
    engine::pb::Asset asset;
    asset.set_kind("ScriptableObject");
    asset.set_data(list.SerializeAsString());
    const auto file = std::filesystem::path(engine::Application::dataPath()) / "Resources" / "Camera" / "PersonList.asset";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << asset.SerializeAsString();
    // The path is relative to the resources folder and leaves out the extension that the file was
    // written with.
    auto loaded = engine::Resources::Load<PersonCameraListData>("Camera/PersonList");
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->tpCameraStates.size(), 2u) << "the data's states replace the default one";

    auto* rig = engine::GameObject::Create("PersonRig");
    // An active rig would make its own list as soon as the component is added, so the list is
    // assigned first and the rig is activated afterwards.
    rig->SetActive(false);
    auto* camera = rig->AddComponent<PersonCamera>();
    const engine::ScriptType* type = engine::ScriptRegistry::TypeOf(*camera);
    ASSERT_NE(type, nullptr);
    // The list is set by field name through the script registry, the way content sets it, which
    // also proves that the field is registered under this name.
    const engine::FieldInfo* field = engine::ScriptRegistry::FindField(*type, "CameraStateList");
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->set(*camera, engine::SerializedValue::AssetRef(loaded)));
    rig->SetActive(true);
    EXPECT_EQ(camera->CameraStateList, loaded);
    EXPECT_EQ(camera->get_currentState()->minDistance, 2.0f) << "no default state: the first one";
    // The state is chosen by its name in the asset. Far sets the largest distance alone, so its
    // smallest must be the default 3.7 and not the 2 from Near.
    camera->ChangeState("Far");
    EXPECT_EQ(camera->get_currentState()->maxDistance, 30.0f);
    EXPECT_EQ(camera->get_currentState()->minDistance, 3.7f) << "unset fields keep their defaults";
}

}  // namespace
}  // namespace zt
