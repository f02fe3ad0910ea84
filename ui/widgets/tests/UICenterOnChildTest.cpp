/*
 * Drives UICenterOnChild with a panel, a scroll view and a simulated finger, and checks which item
 * it picks, what it reports and where the spring carries the content. View builds the object tree;
 * Centre adds the component to the grid and logs its callbacks. The first frame step already does
 * one centring, so options such as pageThreshold are set before it and callback counts include it.
 * The spring then needs further frames, which Settled runs. Flick joins these steps into a press,
 * drag and release.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/WidgetScripts.h"
#include "platform/widgets/SpringPanel.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIWrapContent.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"
#include "testing/UiInput.h"
#include "ui/UiScripts.h"
#include "ui/widgets/UICenterOnChild.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIScrollView.h"

using engine::Vector3;
using zt::UICenterOnChild;
using zt::UIScrollView;

namespace {

// A 300 × 100 clipped view centred at (400, 300) on a pixel screen, five
// items 100 apart along the view's axis, the first one in the centre.
struct View {
    View(UIScrollView::Movement movement, float x = 400.0f) {
        engine::GameObject* go = engine::GameObject::Create("View");
        go->transform()->SetPosition({x, 300.0f, 0.0f});
        panel = go->AddComponent<zt::UIPanel>();
        panel->set_clipping(zt::UIPanel::SoftClip);
        panel->set_baseClipRegion({0.0f, 0.0f, 300.0f, 100.0f});
        view = go->AddComponent<UIScrollView>();
        view->movement = movement;
        view->restrictToPanel = false;
        engine::GameObject* grid = engine::GameObject::Create("Grid");
        grid->transform()->SetParent(go->transform(), false);
        for (int i = 0; i < 5; ++i) {
            engine::GameObject* item = engine::GameObject::Create("Item" + std::to_string(i));
            item->transform()->SetParent(grid->transform(), false);
            const float along = 100.0f * static_cast<float>(i);
            // In a default view the horizontal items stand at world x 400, 500, 600, 700 and 800.
            // Vertical ones run downwards and are shifted 30 sideways, so centring that followed
            // the cross axis too would show up as a changed x.
            item->transform()->SetLocalPosition(movement == UIScrollView::Vertical ? Vector3(30.0f, -along, 0.0f)
                                                                                   : Vector3(along, 0.0f, 0.0f));
            // Boxes of 80 at a pitch of 100 leave gaps of 20, so a press at an item's centre hits
            // that item alone.
            item->AddComponent<engine::BoxCollider>()->size = {80.0f, 80.0f, 1.0f};
            items.push_back(item);
        }
        root = grid;
    }
    // Puts the component on the grid, whose children are the candidates. The callback captures
    // this, so the View must stay at its address from here on; a moved or copied View would not
    // receive the log.
    UICenterOnChild* Centre() {
        center = root->AddComponent<UICenterOnChild>();
        center->onCentered = [this](engine::GameObject* go) { centred.push_back(go); };
        return center;
    }
    // Moves the content as the scroll view does: the object one way, the clip offset the other.
    void Scroll(float dx) {
        engine::Transform* t = panel->transform();
        t->SetLocalPosition(t->localPosition() - Vector3(dx, 0.0f, 0.0f));
        panel->set_clipOffset(panel->clipOffset() + engine::Vector2(dx, 0.0f));
    }
    float ItemX(int i) const { return items[static_cast<std::size_t>(i)]->transform()->position().x; }

    zt::UIPanel* panel = nullptr;
    UIScrollView* view = nullptr;
    engine::GameObject* root = nullptr;
    std::vector<engine::GameObject*> items;
    UICenterOnChild* center = nullptr;
    std::vector<engine::GameObject*> centred;
};

class UICenterOnChildTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The event camera's messages reach the listeners through the script registry.
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &zt::RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &zt::RegisterUiScripts);
        zt::testing::UiInput::PixelEventCamera(800, 600);
    }
    // Runs frames until the panel's spring is off, with a budget of 600. The spring is looked up
    // once at the start, so call this after a centring; with no spring the wait ends at once as
    // settled.
    bool Settled(const View& v) {
        auto* spring = v.panel->gameObject()->GetComponent<zt::SpringPanel>();
        return frames.StepUntil([&] { return !spring || !spring->enabled(); }, 600);
    }
    // Centres item `start`, then drags across it by `dx` and releases, the
    // release asking for a recentre as the scroll view's does.
    void Flick(View& v, int start, float dx) {
        // The view has to be at rest with this item at x 400 before the press, or the spring's own
        // motion would mix with the drag.
        v.center->CenterOn(v.items[static_cast<std::size_t>(start)]->transform());
        // A failed ASSERT leaves just this helper; the calling test goes on to its own checks.
        ASSERT_TRUE(Settled(v));
        engine::GameObject* item = v.items[static_cast<std::size_t>(start)];
        zt::UIEventListener::Get(item)->onPress = [&v](engine::GameObject*, bool down) {
            if (!down) v.center->Recenter();
        };
        zt::testing::UiInput finger;
        const engine::Vector2 at(v.ItemX(start), 300.0f);
        finger.Press(at);
        finger.MoveTo(at + engine::Vector2(dx, 0.0f), 3);
        finger.Release();
    }

    zt::testing::FrameStepper frames;
};

TEST_F(UICenterOnChildTest, ReleaseCentresTheNearestItemWithTheSpring) {
    View v(UIScrollView::Horizontal);
    int finished = 0;
    v.Centre()->onSpringFinished = [&] { ++finished; };
    frames.Step();  // start: the first item is in the centre already
    ASSERT_EQ(v.center->centeredObject(), v.items[0]);
    v.Scroll(190.0f);  // item 2 is now 10 right of the centre
    v.center->Recenter();
    // The items next to it are now at 310 and 510, so item 2 at 410 is the nearest.
    EXPECT_EQ(v.center->centeredObject(), v.items[2]);
    EXPECT_EQ(v.centred.back(), v.items[2]);
    ASSERT_TRUE(Settled(v));
    EXPECT_NEAR(v.ItemX(2), 400.0f, 0.2f);
    EXPECT_GE(finished, 1);
}

TEST_F(UICenterOnChildTest, MomentumPicksTheItemTheFlickCarriesToTheCentre) {
    View v(UIScrollView::Horizontal);
    v.Centre();
    frames.Step();
    // Item 0 is in the centre, so distance alone would pick it again. The momentum has to be
    // projected ahead for item 1, 100 to the right, to win.
    v.view->set_currentMomentum({-10.0f, 0.0f, 0.0f});  // content flying left
    v.center->Recenter();
    EXPECT_EQ(v.center->centeredObject(), v.items[1]);
}

// drag is the finger's horizontal travel in pixels; start, inactive and expected are item indices.
struct PageCase {
    const char* what;
    int start;
    float drag;
    bool wrap;
    int inactive;  // -1 none
    int expected;
};
// gtest finds this by argument-dependent lookup and prints the description for a parameter instead
// of its raw bytes.
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.what; }

class UICenterOnChildPageTest : public UICenterOnChildTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(UICenterOnChildPageTest, APageFlickPastTheThresholdStepsToTheNeighbour) {
    const PageCase c = GetParam();
    View v(UIScrollView::Horizontal);
    // Wrapping on the grid lets paging run round the ends: from item 0 a right drag gives item 4,
    // where without it item 0 stays.
    if (c.wrap) v.root->AddComponent<zt::UIWrapContent>();
    // With item 1 off, the active items are 0, 2, 3 and 4, so item 2 is second among them. Mixing
    // that position with its child index 2 would land on the wrong neighbour.
    if (c.inactive >= 0) v.items[static_cast<std::size_t>(c.inactive)]->SetActive(false);
    // The drag must exceed the threshold: 60 steps to a neighbour, while exactly 50 falls back to
    // the nearest item.
    v.Centre()->pageThreshold = 50.0f;
    frames.Step();
    Flick(v, c.start, c.drag);
    ASSERT_NE(v.center->centeredObject(), nullptr) << c.what;
    EXPECT_EQ(v.center->centeredObject()->name(), v.items[static_cast<std::size_t>(c.expected)]->name()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UICenterOnChildPageTest,
    ::testing::Values(PageCase{"right drag 60: previous", 2, 60.0f, false, -1, 1},
                      PageCase{"left drag 60: next", 2, -60.0f, false, -1, 3},
                      PageCase{"drag 50: nearest", 2, 50.0f, false, -1, 2},
                      PageCase{"drag -50: nearest", 2, -50.0f, false, -1, 2},
                      PageCase{"first, no wrap", 0, 60.0f, false, -1, 0},
                      PageCase{"first, wrap", 0, 60.0f, true, -1, 4},
                      PageCase{"last, no wrap", 4, -60.0f, false, -1, 4},
                      PageCase{"last, wrap", 4, -60.0f, true, -1, 0},
                      // Paging steps among the active items, never onto an
                      // inactive one and never back onto the same one.
                      PageCase{"inactive before, next", 2, -60.0f, false, 1, 3},
                      PageCase{"inactive before, previous", 2, 60.0f, false, 1, 0},
                      PageCase{"inactive after, next", 2, -60.0f, false, 3, 4}));

TEST_F(UICenterOnChildTest, AVerticalViewNeverShiftsThePanelSideways) {
    View v(UIScrollView::Vertical);
    v.Centre();
    frames.Step();
    v.center->CenterOn(v.items[2]->transform());
    auto* spring = v.panel->gameObject()->GetComponent<zt::SpringPanel>();
    ASSERT_NE(spring, nullptr);
    // Item 2 is at x 430 and the view's centre at 400, so following both axes would ask for x 370.
    // In y the panel rises from 300 by the item's 200.
    EXPECT_FLOAT_EQ(spring->target.x, v.panel->transform()->localPosition().x);
    EXPECT_FLOAT_EQ(spring->target.y, 500.0f);  // item 2 sits 200 below the centre
}

TEST_F(UICenterOnChildTest, ConnectsOnceAndReconnectsAfterADisable) {
    View v(UIScrollView::Horizontal);
    v.Centre();
    frames.Step();
    for (int i = 0; i < 3; ++i) v.center->Recenter();
    // A second handler from a repeated Recenter would make one release centre several times.
    EXPECT_EQ(v.view->onDragReleased.Count(), 1u);
    EXPECT_EQ(v.view->centerOnChild, v.center);
    v.center->DisableCenterOnChild();
    EXPECT_EQ(v.view->centerOnChild, nullptr);
    v.center->Recenter();
    EXPECT_EQ(v.view->centerOnChild, v.center);
    v.view->onDragReleased();  // the release notification recentres too
    // One centring on the first frame, three in the loop, one after the disable and one from the
    // release make six; the disable itself reports nothing.
    EXPECT_EQ(v.centred.size(), 6u);
}

TEST_F(UICenterOnChildTest, MissingPiecesCentreNothing) {
    zt::testing::LogRecorder log;
    // There is no scroll view above this object, so the component warns and switches itself off.
    auto* lone = engine::GameObject::Create("Lone")->AddComponent<UICenterOnChild>();
    frames.Step();
    EXPECT_GE(log.Warnings("UICenterOnChild"), 1);
    EXPECT_FALSE(lone->enabled());

    View v(UIScrollView::Horizontal);
    v.Centre();
    frames.Step();
    const std::size_t before = v.centred.size();
    v.center->CenterOn(nullptr);  // a missing target still tells the listener
    EXPECT_EQ(v.center->centeredObject(), nullptr);
    ASSERT_EQ(v.centred.size(), before + 1);
    EXPECT_EQ(v.centred.back(), nullptr);

    v.center->CenterOn(v.items[1]->transform());
    for (engine::GameObject* item : v.items) item->SetActive(false);
    v.center->Recenter();  // children, none active: centred on none, and told so
    EXPECT_EQ(v.center->centeredObject(), nullptr);
    // The null target, item 1 and the recentre without active items make three callbacks.
    ASSERT_EQ(v.centred.size(), before + 3);
    EXPECT_EQ(v.centred.back(), nullptr);

    // The pointers in v.items dangle after this loop and must not be used again.
    for (engine::GameObject* item : v.items) engine::Object::DestroyImmediate(item);
    v.center->Recenter();  // no children: no callback
    EXPECT_EQ(v.centred.size(), before + 3);
}

TEST_F(UICenterOnChildTest, MultiModeCentresEachViewOnItsOwnRootOrOneByIndex) {
    std::vector<View> views;
    views.reserve(3);
    for (float x : {200.0f, 400.0f, 600.0f}) views.emplace_back(UIScrollView::Vertical, x);
    // The driver stands apart from the views and reaches them through two parallel lists: entry i
    // of scrollViews belongs with entry i of gridRoots.
    auto* center = engine::GameObject::Create("Driver")->AddComponent<UICenterOnChild>();
    center->multiScrollView = true;
    for (View& v : views) {
        center->scrollViews.push_back(v.view);
        center->gridRoots.push_back(v.root->transform());
    }
    int calls = 0;
    center->onCentered = [&](engine::GameObject*) { ++calls; };
    frames.Step();
    EXPECT_EQ(calls, 3);  // one centring per view at start

    // Index 5 is past the three views, so the call is dropped without a callback.
    center->CenterOn(views[1].items[3]->transform(), 5);
    EXPECT_EQ(calls, 3);
    center->CenterOn(views[1].items[3]->transform(), 1);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(center->centeredObject(), views[1].items[3]);
    // Item 3 lies 300 below its centre, which takes view 1 from 300 to 600. View 0 keeps the
    // target of its first centring.
    EXPECT_EQ(views[0].panel->gameObject()->GetComponent<zt::SpringPanel>()->target.y, 300.0f);
    EXPECT_EQ(views[1].panel->gameObject()->GetComponent<zt::SpringPanel>()->target.y, 600.0f);
}

}  // namespace
