/*
 * Builds a ride panel with a single button by hand and calls its click handlers directly, then
 * counts the mount requests sent to the server. On the ground a click rides at once; in the sky it
 * is held for a quarter second so that a second click can turn it into a layer change. The tests
 * step chosen amounts of time to land on either side of that wait.
 */
#include <gtest/gtest.h>

#include "features/pets/UIRidePanel.h"
#include "features/pets/tests/MountTestSupport.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/UIButton.h"

namespace zt::mounttest {

namespace {

class UIRidePanelTest : public MountTest {
public:
    // The button is built under the root before the panel is added, because the panel looks it up
    // when it starts in the first frame.
    void SetUp() override {
        MountTest::SetUp();
        root = engine::GameObject::Create("Ride");
        engine::GameObject* button = engine::GameObject::Create(UIRidePanel::RideBtnPath);
        button->transform()->SetParent(root->transform(), false);
        button->AddComponent<engine::BoxCollider>();
        button->AddComponent<UIButton>();
        panel = root->AddComponent<UIRidePanel>();
        frames.Step();  // Start: OnStart, OnShow
        ASSERT_NE(panel->get_rideBtn(), nullptr);
        listener = ZtUIEventListener::Get(panel->get_rideBtn()->gameObject());
    }
    void TearDown() override {
        // The time scale is global, so it is put back for the tests that run after this one.
        engine::Time::SetTimeScale(1.0f);
        MountTest::TearDown();
    }
    // Riding a sky mount, settled in the low sky layer.
    void FlyLow() {
        // The height is set after a frame has passed with the mount in place, and the check
        // confirms that the user counts as flying before a test relies on it.
        user->SetLayer(2);
        user->SetRiding(102);
        frames.Step();
        user->get_MoveAbility()->HighStatus = 1;
        ASSERT_TRUE(MountManager::IsFlying());
    }
    // A running total since the test began, so an unchanged count proves that nothing more was
    // sent.
    std::size_t Rests(std::size_t atLeast = 0) {
        return Sent<pb::PBMsgC2SMountRestRequest>(pb::ID_C2S_MOUNT_REST_REQUEST, atLeast).size();
    }
    std::vector<pb::PBMsgC2SMountChangeSkyLayerRequest> Layers(std::size_t atLeast = 0) {
        return Sent<pb::PBMsgC2SMountChangeSkyLayerRequest>(pb::ID_C2S_MOUNT_CHANGE_SKY_LAYER_REQUEST, atLeast);
    }

    engine::GameObject* root = nullptr;
    UIRidePanel* panel = nullptr;
    ZtUIEventListener* listener = nullptr;
};

}  // namespace

TEST_F(UIRidePanelTest, TheButtonShowsOnlyWithAnActivatedMountAndOnTheGroundAClickRidesAtOnce) {
    EXPECT_FALSE(panel->get_rideBtn()->gameObject()->activeSelf()) << "no activated mount when the HUD shows";
    mounts()->ActivateMount(101);
    // Shown again by hand so that the panel takes in the mount activated since it started.
    panel->OnShow();
    EXPECT_TRUE(panel->get_rideBtn()->gameObject()->activeSelf());
    panel->ShowRideState(false);
    EXPECT_FALSE(panel->get_rideBtn()->gameObject()->activeSelf());
    panel->ShowRideState(true);

    listener->OnClick();
    // Zero means no click is waiting.
    EXPECT_EQ(panel->get_pendingClickTime(), 0.0f);
    EXPECT_EQ(Sent<pb::PBMsgC2SMountRideRequest>(pb::ID_C2S_MOUNT_RIDE_REQUEST, 1).size(), 1u);
}

TEST_F(UIRidePanelTest, InTheSkyAClickWaitsAQuarterSecondOfRealTimeWhateverTheTimeScale) {
    FlyLow();
    engine::Time::SetTimeScale(0.5f);
    listener->OnClick();
    // 0.2 s is under the 0.25 s wait; the next step brings it to 0.3 s. Measured in game time that
    // would be 0.15 s, and the request would not have left yet.
    frames.frames.Step(0.2f);
    EXPECT_EQ(Rests(), 0u) << "still waiting for a second click";
    // 0.3 s of real time is only 0.15 s of game time.
    frames.frames.Step(0.1f);
    EXPECT_EQ(Rests(1), 1u) << "from the low layer a single click dismounts";
    EXPECT_EQ(panel->get_pendingClickTime(), 0.0f);
    // Twice the wait again, to show that the click was used up.
    frames.frames.Step(0.5f);
    EXPECT_EQ(Rests(), 1u) << "once";
}

TEST_F(UIRidePanelTest, ADoubleClickInTheSkyOnlyChangesTheLayer) {
    FlyLow();
    listener->OnClick();
    // 0.1 s keeps the first click waiting when the second one comes.
    frames.frames.Step(0.1f);
    listener->OnDoubleClick();
    const auto layers = Layers(1);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0].layer(), pb::LAYER_HIGH_SKY);
    // Goes well past 0.25 s, when the first click would have dismounted if it were still held.
    frames.frames.Step(0.5f);
    EXPECT_EQ(Rests(), 0u) << "the waiting single click was dropped";
    EXPECT_EQ(Layers().size(), 1u);

    // On the ground a double-click changes nothing: its first click already rode.
    user->SetRiding(0);
    frames.Step();
    listener->OnDoubleClick();
    frames.frames.Step(0.5f);
    EXPECT_EQ(Layers().size(), 1u);
}

}  // namespace zt::mounttest
