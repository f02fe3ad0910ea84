/*
 * Sends simulated pointer and key input through a UICamera and checks which objects receive which
 * messages, and in what order. UiInput plays the gesture, the camera picks the collider under the
 * pointer, and a MessageLog on each widget writes what arrives into one list shared by the
 * fixture. Because the list is shared, its order also holds between widgets. Tests clear it
 * between gestures when they want to count only the latest one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/widgets/UICamera.h"
#include "testing/UiInput.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIWidget.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using zt::UICamera;
using zt::testing::UiInput;

namespace {

// MessageLog registers for exactly these names, so a message left out here would go unheard, and a
// test expecting none of it would pass for the wrong reason.
const char* const kMessages[] = {"OnHover",     "OnPress",     "OnSelect",   "OnClick",   "OnDoubleClick", "OnDragStart",
                                 "OnDrag",      "OnDragOver",  "OnDragOut",  "OnDragEnd", "OnDrop",        "OnScroll",
                                 "OnKey",       "OnSubmit",    "OnTooltip",  "OnLongPress"};

// Hears every kit message; bool arguments are written after the name.
class MessageLog : public engine::MonoBehaviour {
public:
    // Not owned. It must be set before the first message arrives.
    std::vector<std::string>* log = nullptr;
    void Awake() override {
        for (const char* message : kMessages) {
            // The handler reads log when a message comes, not when it is registered, which is why
            // Widget may set it after AddComponent.
            RegisterMessage(message, [this, message](const runtime::Box& argument) {
                std::string line = gameObject()->name() + "." + message;
                bool flag = false;
                // TryGet fails for an argument that is not a bool, and the line stays bare:
                // "A.OnClick" beside "A.OnPress(1)".
                if (argument.TryGet(flag)) line += flag ? "(1)" : "(0)";
                log->push_back(line);
            });
        }
    }
};

// A 200 × 100 screen seen by an orthographic event camera, one world unit
// per pixel, so screen points and widget positions read the same.
class UICameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(200, 100);
        GameObject* go = GameObject::Create("UI Camera");
        // The middle of the screen, set back in z so that the widgets at z 0 lie in front of the
        // camera.
        go->transform()->SetPosition({100.0f, 50.0f, -10.0f});
        auto* camera = go->AddComponent<engine::Camera>();
        camera->orthographic = true;
        // Half the visible height: 100 units over 100 pixels gives the one-to-one scale.
        camera->orthographicSize = 50.0f;
        eventCamera = go->AddComponent<UICamera>();
    }

    // Makes a widget whose collider has the same size as the widget itself, a 2D box when flat and
    // a 3D box otherwise, so tests can reason about hits from centre and size alone.
    GameObject* Widget(const char* name, Vector2 centre, Vector2 size, int depth, bool flat = false) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({centre.x, centre.y, 0.0f});
        auto* widget = go->AddComponent<zt::UIWidget>();
        widget->SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
        widget->set_depth(depth);
        if (flat) {
            go->AddComponent<engine::BoxCollider2D>()->size = size;
        } else {
            go->AddComponent<engine::BoxCollider>()->size = Vector3(size.x, size.y, 1.0f);
        }
        go->AddComponent<MessageLog>()->log = &log;
        return go;
    }
    int Count(const std::string& line) const { return static_cast<int>(std::count(log.begin(), log.end(), line)); }

    UICamera* eventCamera = nullptr;
    std::vector<std::string> log;
};

TEST_F(UICameraTest, TapPressesSelectsAndClicksThroughTheRealRay) {
    GameObject* a = Widget("A", {50, 50}, {60, 40}, 0);
    std::vector<GameObject*> clicked;
    UICamera::onClick += [&](GameObject* go) { clicked.push_back(go); };

    UiInput input;
    // Inside A, which covers x 20 to 80 and y 30 to 70, but off its centre, so the world position
    // check can tell the hit point from the widget's own position.
    input.Press({60, 55});
    EXPECT_TRUE(UICamera::isOverUI());
    EXPECT_EQ(UICamera::hoveredObject(), a);
    EXPECT_NEAR(UICamera::lastWorldPosition().x, 60.0f, 0.01f);
    input.Release();
    // The order matters: selection follows the press, and the click comes only after the release.
    EXPECT_EQ(log, (std::vector<std::string>{"A.OnPress(1)", "A.OnSelect(1)", "A.OnPress(0)", "A.OnClick"}));
    EXPECT_EQ(clicked, (std::vector<GameObject*>{a}));
    EXPECT_EQ(UICamera::selectedObject(), a);

    log.clear();
    // A tap on empty space takes the selection away from A and sends it nothing else.
    input.Tap({150, 50});  // nothing there
    EXPECT_EQ(log, (std::vector<std::string>{"A.OnSelect(0)"}));
    EXPECT_TRUE(input.TapObject(a));
    EXPECT_EQ(Count("A.OnClick"), 1);
}

TEST_F(UICameraTest, PressHoldersSeeEveryPhaseAndADownAnswerCancelsThePress) {
    GameObject* a = Widget("A", {50, 50}, {60, 40}, 0);
    GameObject* list = Widget("List", {150, 50}, {90, 80}, 0);
    std::vector<std::pair<int, GameObject*>> seen;
    bool refuse = false;
    // The handler hears each phase with the object touched. Returning true for PressDown calls the
    // press off.
    eventCamera->CanPress += [&](int kind, GameObject* touched) {
        seen.emplace_back(kind, touched);
        return kind == UICamera::PressDown && refuse;
    };
    UiInput input;
    input.Tap({50, 50});
    input.Tap({50, 50});
    // Each tap gives 1 at the press and 2 at the release; the second follows closely enough to
    // count as a double click and adds 4.
    EXPECT_EQ(seen, (std::vector<std::pair<int, GameObject*>>{{1, a}, {2, a}, {1, a}, {2, a}, {4, a}}));

    seen.clear();
    input.Press({110, 50});
    input.MoveTo({190, 50}, 2);
    input.Release();
    // Moving 80 px across the list puts a single 3 between press and release, although the move
    // takes two frames.
    EXPECT_EQ(seen, (std::vector<std::pair<int, GameObject*>>{{1, list}, {3, list}, {2, list}}));

    seen.clear();
    log.clear();
    // Once the press is refused, its release is not announced to the handler either, and A gets no
    // press or click.
    refuse = true;
    input.Tap({50, 50});
    EXPECT_EQ(seen, (std::vector<std::pair<int, GameObject*>>{{1, a}}));
    EXPECT_EQ(Count("A.OnPress(1)"), 0);
    EXPECT_EQ(Count("A.OnClick"), 0);
}

TEST_F(UICameraTest, DragPastTheThresholdDragsAndDoesNotClick) {
    Widget("List", {100, 50}, {180, 80}, 0);
    UiInput input;
    input.Press({20, 50});
    // The offsets from the press are 20, 40, 60, 80 and 100. 40 is not yet past the threshold, so
    // the drag starts in the third frame and OnDrag comes in the last three.
    input.MoveTo({120, 50}, 5);  // 20 px a frame: the drag starts past 40
    input.Release();
    EXPECT_EQ(Count("List.OnDragStart"), 1);
    EXPECT_EQ(Count("List.OnDrag"), 3);
    EXPECT_EQ(Count("List.OnDragEnd"), 1);
    EXPECT_EQ(Count("List.OnClick"), 0);

    // Under the threshold it is a click.
    log.clear();
    input.Press({20, 50});
    // 30 px in all, which stays below the threshold of 40.
    input.MoveTo({50, 50}, 3);
    input.Release();
    EXPECT_EQ(Count("List.OnDragStart"), 0);
    EXPECT_EQ(Count("List.OnClick"), 1);
}

TEST_F(UICameraTest, DoubleClickWithinTheIntervalAndLongPress) {
    Widget("A", {50, 50}, {60, 40}, 0);
    UiInput input;
    input.Tap({50, 50});
    input.Tap({50, 50});  // two frames later
    EXPECT_EQ(Count("A.OnClick"), 2);
    EXPECT_EQ(Count("A.OnDoubleClick"), 1);

    // Waits out the double click interval, so the next tap is a plain click again.
    input.Hold(0.5f);
    input.Tap({50, 50});
    EXPECT_EQ(Count("A.OnDoubleClick"), 1) << "outside 0.25 s";

    // The long press falls somewhere between 0.5 s and 1.1 s of holding. The further second shows
    // that it does not repeat.
    input.Press({50, 50});
    input.Hold(0.5f);
    EXPECT_EQ(Count("A.OnLongPress"), 0);
    input.Hold(0.6f);
    EXPECT_EQ(Count("A.OnLongPress"), 1);
    input.Hold(1.0f);
    input.Release();
    EXPECT_EQ(Count("A.OnLongPress"), 1) << "once per press";
}

TEST_F(UICameraTest, HitsFlatBoxesSkipDisabledCollidersAndOrderByRaycastDepth) {
    GameObject* low = Widget("Low", {100, 50}, {100, 60}, 5);
    GameObject* high = Widget("High", {100, 50}, {40, 40}, 2, /*flat=*/true);
    // Widgets of a deeper panel win over any depth of a shallower one.
    auto* panel = GameObject::Create("Panel")->AddComponent<zt::UIPanel>();
    // On widget depth alone Low would win with 5 against 2, so only the panel can put High on top.
    panel->set_depth(1);
    high->transform()->SetParent(panel->transform());

    UiInput input;
    input.Tap({100, 50});
    EXPECT_EQ(Count("High.OnClick"), 1);
    EXPECT_EQ(Count("Low.OnClick"), 0);

    // A disabled collider no longer stops the pointer, and the tap falls through to Low behind it.
    high->GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
    input.Tap({100, 50});
    EXPECT_EQ(Count("Low.OnClick"), 1);
    low->GetComponent<engine::BoxCollider>()->SetEnabled(false);
    // With both boxes off the tap hits nothing: Low's count stays at 1 and no object is hovered.
    input.Tap({100, 50});
    EXPECT_EQ(Count("Low.OnClick"), 1);
    EXPECT_EQ(UICamera::hoveredObject(), nullptr);
}

TEST_F(UICameraTest, MouseHoverScrollAndKeysToTheSelection) {
    Widget("A", {50, 50}, {60, 40}, 0);
    // A mouse hovers before any button is down, unlike the default pointer, whose press in the
    // first test logs no OnHover.
    UiInput mouse(UiInput::Pointer::Mouse);
    mouse.MoveTo({50, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"A.OnHover(1)"}));
    mouse.Scroll(0.5f);
    EXPECT_EQ(Count("A.OnScroll"), 1);
    mouse.Tap({50, 50});
    EXPECT_EQ(Count("A.OnClick"), 1);
    // Keys go to the selected object, which the tap made A. Return arrives as OnSubmit and Escape
    // as OnKey, and the counts of one show that neither sends both.
    mouse.Key(engine::KeyCode::Return);
    mouse.Key(engine::KeyCode::Escape);
    EXPECT_EQ(Count("A.OnSubmit"), 1);
    EXPECT_EQ(Count("A.OnKey"), 1);
    mouse.MoveTo({150, 50});
    EXPECT_EQ(log.back(), "A.OnHover(0)");

    // A still mouse over a widget shows its tooltip after the delay.
    mouse.MoveTo({50, 50});
    mouse.Hold(1.2f);
    EXPECT_EQ(Count("A.OnTooltip(1)"), 1);
}

}  // namespace
