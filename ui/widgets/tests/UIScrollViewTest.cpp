/*
 * Drives a scroll view by simulated touch, mouse wheel and scroll bars, and checks where the
 * content comes to rest and which notifications it raises on the way. The fixture's View builds a
 * clipped panel with rows, records the view's events in one ordered list and stores the sum of
 * object position and clip offset. Drag tests then press on a row, move and release through
 * UiInput, and step frames until AtRest holds. Scrolling moves the object and the clip window by
 * opposite amounts, so ExpectClipFollows can compare that sum with the stored one after a move.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/NGUIMath.h"
#include "platform/widgets/SpringPanel.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UIScrollBar.h"
#include "platform/widgets/WidgetScripts.h"
#include "testing/FrameStepper.h"
#include "testing/UiInput.h"
#include "ui/UiScripts.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIScrollView.h"
#include "ui/widgets/UIWidget.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using zt::UIScrollView;
using zt::testing::UiInput;

namespace {

// A 200 × 300 clipped view in the middle of a 400 × 400 screen (one world
// unit per pixel), with rows of 40 units that forward their input to it.
// The view's top edge is at screen y 350.
class UIScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &zt::RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &zt::RegisterUiScripts);
        UiInput::PixelEventCamera(400, 400);
    }

    // `rows` rows from `top` down (local y of the first row's top edge).
    UIScrollView* View(int rows, UIScrollView::Movement movement = UIScrollView::Vertical, float top = 150.0f) {
        root = GameObject::Create("View");
        root->transform()->SetPosition({200, 200, 0});
        panel = root->AddComponent<zt::UIPanel>();
        panel->set_clipping(zt::UIPanel::SoftClip);
        // Without softness the tests can reckon with the region's own edges: world x 100 to 300
        // and y 50 to 350.
        panel->set_clipSoftness({0, 0});
        panel->set_baseClipRegion({0, 0, 200, 300});
        view = root->AddComponent<UIScrollView>();
        view->movement = movement;
        for (int i = 0; i < rows; ++i) {
            GameObject* row = GameObject::Create("Row" + std::to_string(i));
            row->transform()->SetParent(root->transform(), false);
            if (movement == UIScrollView::Horizontal) {
                // Columns ignore `top`. Three of them cover local x -100 to 20, which is less than
                // the 200 wide view.
                row->transform()->SetLocalPosition({-80.0f + 40.0f * i, 0, 0});
                row->AddComponent<zt::UIWidget>()->SetDimensions(40, 300);
                row->AddComponent<engine::BoxCollider>()->size = {40, 300, 1};
            } else {
                // The centre lies half a row below its top edge. With `top` at 150 row 0 sits at
                // 130 and touches the view's upper edge, and 20 rows reach down to -650.
                row->transform()->SetLocalPosition({0, top - 20.0f - 40.0f * i, 0});
                row->AddComponent<zt::UIWidget>()->SetDimensions(200, 40);
                row->AddComponent<engine::BoxCollider>()->size = {200, 40, 1};
            }
            row->AddComponent<zt::UIDragScrollView>();
        }
        // The handlers append to one list in the fixture that View does not empty, so a test that
        // builds several views and compares events must clear it.
        view->onMovementStopped += [this] { events.push_back("stopped"); };
        view->onDragToTop += [this] { events.push_back("top"); };
        view->onDragToEnd += [this] { events.push_back("end"); };
        view->onDragReleased += [this] { events.push_back("released"); };
        frames.Step();
        // Taken after one frame has run, so that the reference is the state after start-up and not
        // the raw setup.
        constant = Sum();
        return view;
    }

    // What the scroller keeps fixed: the object one way, the clip window the other.
    Vector2 Sum() const {
        const Vector3 p = root->transform()->localPosition();
        return {p.x + panel->clipOffset().x, p.y + panel->clipOffset().y};
    }
    void ExpectClipFollows() {
        EXPECT_NEAR(Sum().x, constant.x, 0.01f);
        EXPECT_NEAR(Sum().y, constant.y, 0.01f);
    }
    float Y() const { return root->transform()->localPosition().y; }
    // Waits until the last event is something other than the release, no spring is active and the
    // momentum is exactly zero. With no event yet it keeps stepping, so it only fits drags that
    // raise a notification.
    bool AtRest() {
        return frames.StepUntil([&] {
            auto* spring = root->GetComponent<zt::SpringPanel>();
            return !events.empty() && events.back() != "released" && !(spring && spring->enabled()) &&
                   view->currentMomentum().magnitude() == 0.0f;
        });
    }
    // A press, the touch threshold passed (the soft start moves nothing), then the drag itself.
    void Drag(UiInput& input, Vector2 from, Vector2 by, int steps) {
        input.Press(from);
        const Vector2 dir = by.normalized();
        // `by` must not be zero because its direction decides the way past the threshold. From y
        // 300 with `by` -50 the pointer goes to 259 and ends at 209, and the content answers only
        // to the last 50.
        input.MoveTo(from + dir * 41.0f);
        input.MoveTo(from + dir * 41.0f + by, steps);
    }

    GameObject* root = nullptr;
    zt::UIPanel* panel = nullptr;
    UIScrollView* view = nullptr;
    std::vector<std::string> events;
    Vector2 constant;
    zt::testing::FrameStepper frames;
};

// The damping that one pressed frame of real time gives the momentum.
float PressedDamping(float dt) {
    // SpringDampen changes the vector it is given, so a unit length is left holding the factor for
    // one frame at strength 9.
    Vector3 unit(0, 1, 0);
    zt::NGUIMath::SpringDampen(unit, 9.0f, dt);
    return unit.y;
}

TEST_F(UIScrollViewTest, DragBuildsMomentumAndTheClipWindowFollowsEveryMove) {
    View(20);
    UiInput input;
    const float startY = Y();
    input.Press({200, 200});
    input.MoveTo({200, 241});
    EXPECT_FLOAT_EQ(Y(), startY) << "the soft start does not jump by the threshold";
    float expected = 0.0f;
    const float damping = PressedDamping(input.frameSeconds);
    for (int i = 1; i <= 4; ++i) {
        input.MoveTo({200, 241.0f + 20.0f * i});
        expected = (expected + (20.0f * 0.35f) * 0.67f) * damping;  // lerp(m, m + d·0.35, 0.67), damped while held
        EXPECT_NEAR(view->currentMomentum().y, expected, 1e-3f) << i;
        EXPECT_NEAR(Y(), startY + 20.0f * i, 1e-3f);
        ExpectClipFollows();
    }
    EXPECT_TRUE(view->isDragging());
    input.Release();
    ASSERT_TRUE(AtRest());
    // The four moves account for 80 units, so passing 100 needs at least 20 from the glide. The 20
    // rows leave 500 units of travel, which gives the glide room before the far edge.
    EXPECT_GT(Y(), startY + 100.0f) << "momentum carried the content on";
    ExpectClipFollows();
    EXPECT_EQ(events, (std::vector<std::string>{"released", "stopped"})) << "nothing pulled past an edge";
}

TEST_F(UIScrollViewTest, PulledPastTheTopSpringsBackThenStopsAndRaisesDragToTop) {
    View(20);
    UiInput input;
    const float startY = Y();
    Drag(input, {200, 300}, {0, -50}, 2);
    EXPECT_LT(Y(), startY - 20.0f);
    EXPECT_GT(Y(), startY - 50.0f) << "past the edge the content follows at half speed";
    input.Release();
    // The spring exists as soon as the release is handled, without a further frame. The root has
    // no parent, so the target's x is the 200 given in View.
    EXPECT_EQ(root->GetComponent<zt::SpringPanel>()->target, Vector3(200, startY, 0))
        << "springs to the rounded in-bounds position";
    ASSERT_TRUE(AtRest());
    EXPECT_NEAR(Y(), startY, 0.01f);
    ExpectClipFollows();
    // The spring has the content back before the glide ends; the edge still counts.
    EXPECT_EQ(events, (std::vector<std::string>{"released", "stopped", "top"}));
}

TEST_F(UIScrollViewTest, AShortListSpringsBackToItsOriginAndEndsEveryDragInOneEdgeNotification) {
    struct Case {
        const char* name;
        UIScrollView::Movement movement;
        Vector2 by;
        const char* edge;
    } cases[] = {
        {"vertical, pulled down", UIScrollView::Vertical, {0, -40}, "top"},
        {"vertical, pushed up", UIScrollView::Vertical, {0, 40}, "end"},
        // On a horizontal list a leftward momentum counts as toward the top.
        {"horizontal, leftward", UIScrollView::Horizontal, {-40, 0}, "top"},
        {"horizontal, rightward", UIScrollView::Horizontal, {40, 0}, "end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        // Three rows are 120 units tall and fit in the 300 tall view, so there is no edge to rest
        // against in either direction.
        View(3, c.movement, 60.0f);
        const Vector3 origin = view->originPosition();
        UiInput input;
        // Screen (200, 200) hits a row in both layouts, as the press must land on a collider that
        // forwards the drag.
        Drag(input, {200, 200}, c.by, 2);
        EXPECT_NE(root->transform()->localPosition(), origin);
        input.Release();
        EXPECT_FLOAT_EQ(root->GetComponent<zt::SpringPanel>()->strength, 8.0f);
        ASSERT_TRUE(AtRest());
        EXPECT_EQ(root->transform()->localPosition(), origin) << "back to the origin, not to an edge";
        ExpectClipFollows();
        EXPECT_EQ(events, (std::vector<std::string>{"released", "stopped", c.edge}));
        GameObject::DestroyImmediate(root);
    }
}

TEST_F(UIScrollViewTest, WithoutDragEffectReleaseRestrictsAtOnceAndNoMomentumBuilds) {
    View(20)->dragEffect = UIScrollView::None;
    UiInput input;
    const float startY = Y();
    // The pointer goes from 300 to 259 and then 229, and the list is already at its top, so each
    // downward step is undone.
    Drag(input, {200, 300}, {0, -30}, 3);
    EXPECT_FLOAT_EQ(Y(), startY) << "restricted on every drag";
    EXPECT_EQ(view->currentMomentum(), Vector3::zero());
    // The way back from 229 to 300 is 71 units, the 41 of the threshold and the 30 of the drag,
    // and upward movement is within bounds.
    input.MoveTo({200, 300}, 2);
    EXPECT_FLOAT_EQ(Y(), startY + 71.0f) << "the finger's way back moves the content all the way";
    input.Release();
    frames.StepFrames(3);
    EXPECT_FLOAT_EQ(Y(), startY + 71.0f) << "no glide";
}

TEST_F(UIScrollViewTest, ResetPositionAlignsToThePivotNowOrInTheThirdLateUpdate) {
    struct Case {
        int frames;
        int lateUpdatesBeforeReset;
    } cases[] = {{0, 0}, {-3, 0}, {2, 3}};
    // Zero and negative counts act within the call. With 2 the first two late updates leave the
    // content alone and the third one moves it, so the loop checks the old position before each of
    // three steps.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        View(20, UIScrollView::Vertical, 120.0f);  // the first row starts 30 below the view's top
        const Vector3 start = root->transform()->localPosition();
        view->ResetPosition(c.frames);
        for (int i = 0; i < c.lateUpdatesBeforeReset; ++i) {
            EXPECT_EQ(root->transform()->localPosition(), start) << "late update " << i;
            frames.Step();
        }
        // The first row's top is at local 120 and the view's at 150, so the content rises by 30
        // and the clip window drops by 30.
        EXPECT_FLOAT_EQ(Y(), start.y + 30.0f) << "top rows aligned with the view's top";
        EXPECT_FLOAT_EQ(panel->clipOffset().y, -30.0f);
        EXPECT_EQ(view->originPosition(), root->transform()->localPosition());
        GameObject::DestroyImmediate(root);
    }
}

TEST_F(UIScrollViewTest, AViewWithoutWidgetsResetsNothingButTakesItsOrigin) {
    View(0);
    root->transform()->SetLocalPosition({0, 15, 0});
    view->ResetPosition();
    EXPECT_EQ(root->transform()->localPosition(), Vector3(0, 15, 0));
    EXPECT_EQ(view->originPosition(), Vector3(0, 15, 0));
    EXPECT_FALSE(view->shouldMoveHorizontally());
    EXPECT_FALSE(view->shouldMoveVertically());
}

TEST_F(UIScrollViewTest, WheelScrollsTheContentAndASignChangeDropsWhatWasQueued) {
    View(20);
    UiInput input(UiInput::Pointer::Mouse);
    input.MoveTo({200, 200});
    const float startY = Y();
    input.Scroll(-20.0f);
    // The wheel's share dies out and the view comes to rest.
    ASSERT_TRUE(frames.StepUntil([&] { return !events.empty(); }, 300));
    EXPECT_EQ(events, (std::vector<std::string>{"stopped"}));
    EXPECT_EQ(view->wheelScroll(), 0.0f);
    EXPECT_GT(Y(), startY + 1.0f) << "a wheel turn toward the user moves the list on";
    ExpectClipFollows();

    view->Scroll(1.0f);
    view->Scroll(1.0f);
    view->Scroll(-1.0f);
    // The last turn alone gives -0.25. Had the two turns of 1 before it stayed queued at the same
    // rate, the value would be positive.
    EXPECT_FLOAT_EQ(view->wheelScroll(), -0.25f);
}

TEST_F(UIScrollViewTest, BarsFollowTheContentAndFadeWhileDragging) {
    auto bar = [](const char* name, zt::UIProgressBar::FillDirection fill) {
        GameObject* go = GameObject::Create(name);
        auto* scrollBar = go->AddComponent<zt::UIScrollBar>();
        scrollBar->mFG = GameObject::Create("Thumb")->AddComponent<zt::UIWidget>();
        scrollBar->mFill = fill;
        return scrollBar;
    };
    zt::UIScrollBar* vertical = bar("Vertical", zt::UIProgressBar::TopToBottom);
    zt::UIScrollBar* horizontal = bar("Horizontal", zt::UIProgressBar::LeftToRight);
    View(20);
    // The bars are assigned after View has already run a frame, so the view has started without
    // them.
    view->verticalBar = vertical;
    view->horizontalBar = horizontal;
    view->barVisibility = UIScrollView::WhileDragging;
    view->SetEnabled(false);
    view->SetEnabled(true);  // enabling after start hooks the bars
    EXPECT_FLOAT_EQ(vertical->alpha(), 1.0f) << "the content is taller than the view";
    EXPECT_LE(horizontal->alpha(), 0.0011f) << "hidden";

    view->ResetPosition();
    EXPECT_FLOAT_EQ(vertical->value(), 0.0f) << "at the top";
    EXPECT_NEAR(vertical->barSize(), 300.0f / 800.0f, 1e-4f);
    view->SetDragAmount(0.0f, 1.0f, false);
    view->UpdateScrollbars(true);
    EXPECT_FLOAT_EQ(vertical->value(), 1.0f) << "at the end";
    vertical->set_value(0.5f);  // dragging the bar moves the content
    // The clip window can travel 800 - 300 = 500 units; half of that, downwards, is -250.
    EXPECT_FLOAT_EQ(panel->clipOffset().y, -250.0f);
    ExpectClipFollows();

    frames.StepFrames(3);
    // A frame lasts 1/30 s here, so three frames take 0.3 off and leave 0.7.
    EXPECT_NEAR(vertical->alpha(), 1.0f - 3 * 3.0f / 30.0f, 1e-4f) << "fades out at 3 a second when idle";
    UiInput input;
    Drag(input, {200, 200}, {0, 20}, 2);  // the drag drives the touch from its first move
    // Each dragged frame gives back 0.2, so two are enough to bring 0.7 up to the limit of 1.
    EXPECT_NEAR(vertical->alpha(), 1.0f, 1e-4f) << "fades in at 6 a second while dragged";
    EXPECT_LE(horizontal->alpha(), 0.0011f) << "no horizontal movement to show";
}

}  // namespace
