/*
 * Drives a clipped, draggable panel with a simulated finger and checks where it ends up. Panel
 * builds the scene; a test then presses, moves and releases, and may step frames until the
 * momentum is gone. Dragging moves the panel's object and shifts its clip offset the opposite way,
 * so the visible window stays put on screen, and several checks watch this pair of values. The
 * last test covers the press forwarder without a panel.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/WidgetScripts.h"
#include "testing/FrameStepper.h"
#include "testing/UiInput.h"
#include "ui/UiScripts.h"
#include "ui/widgets/ExUIDragPanelContents.h"
#include "ui/widgets/ExUIDraggablePanel.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIWidget.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using zt::ExUIDraggablePanel;
using zt::testing::UiInput;

namespace {

// A 200 × 300 clipped panel in the middle of a 400 × 400 screen (one unit
// per pixel) over a content block of w × h whose top-left corner sits at
// the view's top-left; the block's collider forwards to the panel.
class ExUIDraggablePanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &zt::RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &zt::RegisterUiScripts);
        UiInput::PixelEventCamera(400, 400);
    }

    ExUIDraggablePanel* Panel(Vector3 speed, int w, int h) {
        root = GameObject::Create("Text");
        root->transform()->SetPosition({200, 200, 0});
        panel = root->AddComponent<zt::UIPanel>();
        panel->set_clipping(zt::UIPanel::SoftClip);
        panel->set_clipSoftness({0, 0});
        panel->set_baseClipRegion({0, 0, 200, 300});
        drag = root->AddComponent<ExUIDraggablePanel>();
        drag->set_DragSpeed(speed);
        block = GameObject::Create("Block");
        block->transform()->SetParent(root->transform(), false);
        // Half the size brings the block's top-left corner to (-100, 150), the corner of the 200
        // by 300 view. A 200 by 400 block is centred at (0, -50) and reaches 100 below the view.
        block->transform()->SetLocalPosition({-100.0f + w / 2.0f, 150.0f - h / 2.0f, 0});
        block->AddComponent<zt::UIWidget>()->SetDimensions(w, h);
        block->AddComponent<engine::BoxCollider>()->size = {static_cast<float>(w), static_cast<float>(h), 1};
        GameObject* content = GameObject::Create("Content");
        content->transform()->SetParent(root->transform(), false);
        // The world position is kept, so the corner worked out above still holds under the new
        // parent.
        block->transform()->SetParent(content->transform(), true);
        content->AddComponent<zt::ExUIDragPanelContents>()->draggablePanel = drag;
        frames.Step();
        return drag;
    }
    Vector3 At() const { return root->transform()->localPosition(); }
    void ExpectClipFollows(Vector3 start) {
        const Vector3 p = At();
        // The start is taken with a clip offset of zero, so position plus offset has to give it
        // back: 60 up goes with an offset of -60.
        EXPECT_NEAR(p.x + panel->clipOffset().x, start.x, 0.01f);
        EXPECT_NEAR(p.y + panel->clipOffset().y, start.y, 0.01f);
    }

    // Null until Panel is called; the forwarder test fills root by itself and leaves the other
    // pointers null.
    GameObject* root = nullptr;
    GameObject* block = nullptr;
    zt::UIPanel* panel = nullptr;
    ExUIDraggablePanel* drag = nullptr;
    zt::testing::FrameStepper frames;
};

TEST_F(ExUIDraggablePanelTest, TheFirstMovementLocksATwoAxisPanelForItsLifetime) {
    Panel({1, 1, 0}, 800, 800);
    const Vector3 start = At();
    UiInput input;
    input.Press({200, 200});
    // 50 across against 10 up, so the lock falls on x.
    input.MoveTo({150, 210}, 2);  // mostly sideways
    EXPECT_EQ(drag->axisLock(), Vector2(1, 0));
    EXPECT_LT(At().x, start.x - 20.0f);
    EXPECT_FLOAT_EQ(At().y, start.y) << "the vertical part is dropped";
    input.Release();
    // The glide has to run out first, or it would mix with what the second drag does.
    ASSERT_TRUE(frames.StepUntil([&] { return drag->currentMomentum().magnitude() == 0.0f; }));

    const Vector3 before = At();
    input.Press({200, 200});
    input.MoveTo({200, 300}, 3);  // straight up
    // The press puts the content on whole units; the drag itself moves nothing.
    EXPECT_NEAR(At().x, before.x, 0.5f);
    EXPECT_EQ(At().y, before.y) << "a later vertical drag moves nothing";
    EXPECT_EQ(drag->currentMomentum(), Vector3::zero()) << "and builds no momentum";
    input.Release();
    ExpectClipFollows(start);
}

TEST_F(ExUIDraggablePanelTest, AVerticalPanelTakesOnlyTheVerticalPartOfADrag) {
    Panel({0, 1, 0}, 200, 900);
    const Vector3 start = At();
    UiInput input;
    input.Press({200, 200});
    // The finger goes 60 both ways; the drag speed of 0 on x leaves that part out.
    input.MoveTo({260, 260}, 3);
    EXPECT_FLOAT_EQ(At().x, start.x);
    EXPECT_FLOAT_EQ(At().y, start.y + 60.0f);
    EXPECT_EQ(drag->currentMomentum().x, 0.0f);
    EXPECT_GT(drag->currentMomentum().y, 0.0f);
    ExpectClipFollows(start);
}

TEST_F(ExUIDraggablePanelTest, WithoutDragEffectItStillGlidesAndIsPutBackOnceMoreThanAUnitOut) {
    Panel({0, 1, 0}, 200, 400)->dragEffect = ExUIDraggablePanel::None;
    const Vector3 start = At();
    UiInput input;
    input.Press({200, 200});
    input.MoveTo({200, 290}, 3);  // 90 up: content ends 100 below the view, 10 from its end
    input.Release();
    frames.Step();
    EXPECT_GT(At().y, start.y + 90.0f) << "momentum built without a drag effect";
    ASSERT_TRUE(frames.StepUntil([&] { return drag->currentMomentum().magnitude() == 0.0f; }));
    // The block is 400 high in a view of 300, so its end is reached 100 up. The tolerance of 1
    // matches the unit it may stay out without being put back.
    EXPECT_NEAR(At().y, start.y + 100.0f, 1.0f) << "held at the end";
    ExpectClipFollows(start);
}

TEST_F(ExUIDraggablePanelTest, PagesResetAndMoveToIndex) {
    Panel({0, 1, 0}, 700, 900);  // three and a half views wide
    EXPECT_EQ(drag->MaxPage(), 3);

    const Vector3 wake = At();
    const Vector2 wakeClip = panel->clipOffset();
    UiInput input;
    input.Press({200, 200});
    input.MoveTo({200, 320}, 3);
    EXPECT_FLOAT_EQ(At().y, wake.y + 120.0f);
    EXPECT_FLOAT_EQ(panel->clipOffset().y, wakeClip.y - 120.0f);
    // Called while the finger is still down, so the reset has to work in the middle of a drag.
    drag->Reset();
    EXPECT_EQ(At(), Vector3(wake.x, wake.y, 0));
    EXPECT_EQ(panel->clipOffset(), wakeClip) << "object and clip window both back";
    input.Release();

    drag->cellSize = {0, 40};
    drag->MoveToIndex(2);
    // Index 2 times the cell height of 40 is 80 up from OldPos, and the clip offset goes down by
    // the same 80.
    EXPECT_FLOAT_EQ(At().y, drag->OldPos().y + 80.0f);
    EXPECT_FLOAT_EQ(panel->clipOffset().y, wakeClip.y - 80.0f);
}

TEST_F(ExUIDraggablePanelTest, TheContentsForwarderTakesOverChildCollidersPresses) {
    int ownPresses = 0;
    root = GameObject::Create("Row");
    GameObject* button = GameObject::Create("Button");
    button->transform()->SetParent(root->transform(), false);
    button->AddComponent<engine::BoxCollider>();
    // Attached before the forwarder exists, so a count of 0 later shows that this handler was
    // displaced.
    zt::UIEventListener::Get(button)->onPress += [&](GameObject*, bool) { ++ownPresses; };
    auto* contents = root->AddComponent<zt::ExUIDragPanelContents>();
    // No frame is stepped in between: the takeover must be in place once the component has been
    // added.
    zt::UIEventListener::Get(button)->OnPress(true);
    EXPECT_EQ(ownPresses, 0) << "replaced, not added to";
    // Looked up with GetComponent because Get would itself add a listener where there is none.
    EXPECT_EQ(root->GetComponent<zt::UIEventListener>(), nullptr) << "the forwarder's own object is left alone";
    (void)contents;
}

}  // namespace
