/*
 * Drives the click, press, hover, drag and key listeners of the interface and compares what their
 * callbacks recorded. The fixture registers the scripts and an event camera, builds widgets with
 * colliders and hooks listeners to a shared text log; UiInput then taps and drags at pixel
 * positions, or a test calls a handler directly. The rich label test instead counts game events
 * and row clicks in separate variables. The last test needs neither fixture nor camera, because it
 * calls the pointer handlers itself. The log and the raised events accumulate, so tests clear them
 * between phases where a count has to start from zero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Physics.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/WidgetScripts.h"
#include "richtext/ExUIRichCommon.h"
#include "richtext/NewUIRichLabel.h"
#include "testing/FontBuilder.h"
#include "testing/UiInput.h"
#include "ui/UiScripts.h"
#include "ui/manager/EventOnClick.h"
#include "ui/manager/EventTriggerListener.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIRoot.h"
#include "ui/widgets/UIWidget.h"

namespace zt {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using testing::UiInput;

// A 200 × 100 screen seen by the kit's event camera, one world unit per pixel.
class ListenerTest : public ::testing::Test {
protected:
    // Scripts are registered before a test creates its objects. With one world unit per pixel, a
    // tap at (50, 50) lands on a widget placed at (50, 50), so the tests use the same numbers for
    // both.
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterUiScripts);
        UiInput::PixelEventCamera(200, 100);
    }

    // A 60 × 40 widget at (x, 50) with a 3D or a 2D collider.
    template <class W = UIWidget>
    GameObject* Widget(const char* name, float x, bool flat) {
        // The collider gets the widget's own 60 × 40 size. At x 50 it covers x 20 to 80 and y 30
        // to 70, so a press at x 30 hits it and a move to x 130 leaves it.
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({x, 50.0f, 0.0f});
        go->AddComponent<W>()->SetDimensions(60, 40);
        if (flat)
            go->AddComponent<engine::BoxCollider2D>()->size = Vector2(60, 40);
        else
            go->AddComponent<engine::BoxCollider>()->size = Vector3(60, 40, 1);
        return go;
    }
    // Looks for both collider kinds, so a caller need not know which one Widget added; a kind the
    // object lacks is skipped.
    void SwitchCollider(GameObject* go, bool on) {
        if (auto* c = go->GetComponent<engine::Collider>()) c->SetEnabled(on);
        if (auto* c = go->GetComponent<engine::BoxCollider2D>()) c->SetEnabled(on);
    }
    // Replaces the callbacks of the object's listener with ones that append to log. They capture
    // the fixture, so they must not run after the test has ended. Click and drag start or end
    // carry the object's name, press and hover carry their flag, as in "press(1)".
    ZtUIEventListener* Listen(GameObject* go) {
        auto* listener = ZtUIEventListener::Get(go);
        auto note = [this](const char* what) {
            return ZtUIEventListener::VoidDelegate([this, what](GameObject* g) { log.push_back(std::string(what) + ":" + g->name()); });
        };
        auto noteFlag = [this](const char* what) {
            return ZtUIEventListener::BoolDelegate(
                [this, what](GameObject*, bool on) { log.push_back(std::string(what) + (on ? "(1)" : "(0)")); });
        };
        listener->onClick = note("click");
        listener->onDragStart = note("dragstart");
        listener->onDragEnd = note("dragend");
        listener->onDrag = [this](GameObject*, Vector2) { log.push_back("drag"); };
        listener->onPress = noteFlag("press");
        listener->onHover = noteFlag("hover");
        // Scaled by ten and cut to an integer to keep the text exact: a delta of 0.5 becomes
        // "scroll:5".
        listener->onScroll = [this](GameObject*, float delta) { log.push_back("scroll:" + std::to_string(int(delta * 10))); };
        listener->onKey = [this](GameObject*, engine::KeyCode) { log.push_back("key"); };
        return listener;
    }
    // Compares whole entries, so counting "drag" does not pick up "dragstart:Button" or
    // "dragend:Button".
    long Count(const std::string& entry) const { return std::count(log.begin(), log.end(), entry); }

    std::vector<std::string> log;
};

TEST_F(ListenerTest, TouchesReachTheCallbacksAndASwitchedOffColliderOnlyPassesDrags) {
    for (bool flat : {false, true}) {
        SCOPED_TRACE(flat ? "2D collider only" : "3D collider");
        GameObject* button = Widget("Button", 50, flat);
        ZtUIEventListener* listener = Listen(button);
        // Get was already called inside Listen; a second call must find that component again, not
        // add another.
        EXPECT_EQ(ZtUIEventListener::Get(button), listener);
        EXPECT_EQ(button->GetComponents<ZtUIEventListener>().size(), 1u);
        EXPECT_TRUE(listener->isColliderEnabled());

        UiInput input;
        input.Tap({50, 50});
        // One tap is a press, a release and a click, each reported once.
        EXPECT_EQ(Count("press(1)"), 1);
        EXPECT_EQ(Count("press(0)"), 1);
        EXPECT_EQ(Count("click:Button"), 1);

        // Messages the camera sends while the collider is off, straight to the listener.
        log.clear();
        SwitchCollider(button, false);
        EXPECT_FALSE(listener->isColliderEnabled());
        listener->OnClick();
        listener->OnPress(true);
        listener->OnHover(true);
        listener->OnScroll(0.5f);
        listener->OnKey(engine::KeyCode::Return);
        EXPECT_TRUE(log.empty());

        // A drag that began on the widget still ends cleanly once it is off.
        SwitchCollider(button, true);
        // The press is logged while the collider is still on. It goes off before the pointer
        // moves, so the drag callbacks must work without it, while the release and the click are
        // held back.
        input.Press({30, 50});
        SwitchCollider(button, false);
        input.MoveTo({130, 50}, 5);
        input.Release();
        // Stops here on an empty log, since front() and back() below need at least one entry.
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.front(), "press(1)");
        EXPECT_EQ(Count("dragstart:Button"), 1);
        // A lower bound, because the number of drag messages depends on how the move is split into
        // steps.
        EXPECT_GE(Count("drag"), 1);
        EXPECT_EQ(log.back(), "dragend:Button");
        EXPECT_EQ(Count("click:Button"), 0);
        EXPECT_EQ(Count("press(0)"), 0);

        // Every other message of the camera arrives with its value.
        log.clear();
        SwitchCollider(button, true);
        listener->OnScroll(0.5f);
        listener->OnKey(engine::KeyCode::Return);
        EXPECT_EQ(log, (std::vector<std::string>{"scroll:5", "key"}));
        // The second pass puts its button at the same place, so this one has to be gone first. The
        // log is cleared afterwards to start that pass empty.
        engine::Object::DestroyImmediate(button);
        log.clear();
    }
    // Without any collider nothing passes the test.
    auto* bare = ZtUIEventListener::Get(GameObject::Create("Bare"));
    EXPECT_FALSE(bare->isColliderEnabled());
}

// The path is built from names between the node and the panel directly under the UIRoot object,
// that panel's own name left out. For the cell under UIRoot/UIBagPanel/Grid/Inner it is
// "Grid/Inner/Cell".
TEST_F(ListenerTest, NodePathStopsBelowThePanelUnderTheInterfaceRoot) {
    GameObject* root = GameObject::Create("UIRoot");
    root->AddComponent<UIRoot>();
    GameObject* panel = GameObject::Create("UIBagPanel");
    panel->AddComponent<UIPanel>();
    panel->transform()->SetParent(root->transform(), false);
    auto child = [](GameObject* parent, const char* name) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    };
    GameObject* grid = child(panel, "Grid");
    GameObject* inner = child(grid, "Inner");
    inner->AddComponent<UIPanel>();  // a nested panel is part of the path
    GameObject* cell = child(inner, "Cell");
    // This chain has no UIRoot above it, so nothing ends the walk early and the topmost object's
    // name is included.
    GameObject* loose = child(GameObject::Create("Loose"), "Leaf");

    EXPECT_EQ(ZtUIEventListener::GenerateUINodePath(grid), "Grid");
    EXPECT_EQ(ZtUIEventListener::GenerateUINodePath(cell), "Grid/Inner/Cell");
    EXPECT_EQ(ZtUIEventListener::GenerateUINodePath(loose), "Loose/Leaf");
    EXPECT_EQ(ZtUIEventListener::GenerateUINodePath(nullptr), "");
    // isContinue is the stopping test: false for the panel right under the root, true for a panel
    // nested deeper.
    EXPECT_FALSE(ZtUIEventListener::isContinue(panel));
    EXPECT_TRUE(ZtUIEventListener::isContinue(inner));
}

struct RaisedEvent {
    int id;
    std::vector<std::string> pieces;
};
// NoteEvent is a free function without access to a fixture, so the events land here. The vector
// outlives a test and has to be cleared before use.
std::vector<RaisedEvent> raised;
void NoteEvent(int id, const runtime::Box& argument) {
    // Get yields null when the box holds another type; the event is then recorded with no pieces,
    // which the later comparison would show.
    const auto* pieces = argument.Get<std::vector<std::string>>();
    raised.push_back({id, pieces ? *pieces : std::vector<std::string>{}});
}

TEST_F(ListenerTest, RichLabelTapsRaiseTheLinksGameEventOrTheRowsClick) {
    raised.clear();
    ExUIRichCommon::SetOnEventClick(&NoteEvent);
    // Label at x 20..80, its 6-wide characters centred from x 26: a numbered
    // link over "ab", a link without a number over "cd", then plain text.
    GameObject* row = Widget<NewUIRichLabel>("Row", 50, false);
    auto* label = row->GetComponent<NewUIRichLabel>();
    engine::FontPtr font = testing::FontBuilder::Dynamic(12);
    label->set_trueTypeFont(font);
    label->set_fontSize(12);
    label->set_text("[E=12,a,b]ab[/E][E=x,a]cd[/E]efgh");
    auto* clicks = row->AddComponent<EventOnClick>();
    int rowClicks = 0, presses = 0;
    clicks->onClick = [&](GameObject*) { ++rowClicks; };
    clicks->onPress = [&](GameObject*, bool) { ++presses; };

    // Taps are made in this order and the expected numbers are running totals, not counts per tap:
    // events stays at 1 after the first link. The eight characters span x 26 to 74, with "ab" up
    // to 38 and "cd" up to 50.
    struct Case {
        float x;
        int events, rowClicks;
    } cases[] = {
        {31, 1, 0},  // "12,a,b"
        {45, 1, 0},  // "x,a": id 0 raises nothing, and is no row click either
        {70, 1, 1},  // beside the links
    };
    UiInput input;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        input.Tap({c.x, 50});
        EXPECT_EQ(static_cast<int>(raised.size()), c.events);
        EXPECT_EQ(rowClicks, c.rowClicks);
    }
    // Guards the index below. The number 12 became the event id, and the pieces after it became
    // the argument.
    ASSERT_FALSE(raised.empty());
    EXPECT_EQ(raised[0].id, 12);
    EXPECT_EQ(raised[0].pieces, (std::vector<std::string>{"a", "b"}));
    // Three taps with a press and a release each give 6, so presses are reported on links too,
    // unlike row clicks.
    EXPECT_EQ(presses, 6) << "every press and release";

    // No rich label on the object: taps and presses are ignored.
    GameObject* plain = Widget("Plain", 150, false);
    auto* ignored = plain->AddComponent<EventOnClick>();
    bool called = false;
    ignored->onClick = [&](GameObject*) { called = true; };
    ignored->onPress = [&](GameObject*, bool) { called = true; };
    input.Tap({150, 50});
    EXPECT_FALSE(called);

    // Destroying the component lets go of the row's click callback.
    clicks->OnDestroy();
    EXPECT_FALSE(clicks->onClick);
    // OnDestroy empties onClick but leaves onPress set.
    EXPECT_TRUE(clicks->onPress);
    // Takes NoteEvent out again, so it does not stay installed after this test.
    ExUIRichCommon::SetOnEventClick(nullptr);
}

TEST(EventTriggerListenerTest, PointerEventsCallTheirFieldWithTheObject) {
    GameObject* go = GameObject::Create("Stick");
    auto* other = go->AddComponent<UIWidget>();
    EventTriggerListener* listener = EventTriggerListener::Get(go);
    // Get accepts a component as well as an object and finds the same listener through either.
    EXPECT_EQ(EventTriggerListener::Get(other), listener);
    std::vector<std::string> log;
    auto note = [&](const char* what) {
        return EventTriggerListener::VoidDelegate([&log, what](GameObject* g) { log.push_back(std::string(what) + ":" + g->name()); });
    };
    listener->onClick = note("click");
    listener->onDown = note("down");
    listener->onEnter = note("enter");
    listener->onExit = note("exit");
    listener->onUp = note("up");
    listener->onSelect = note("select");
    listener->onUpdateSelect = note("update");
    engine::PointerEventData pointer;
    // The handlers are called through the base type, so this also checks that the listener
    // overrides them.
    engine::EventTrigger* trigger = listener;
    trigger->OnPointerEnter(&pointer);
    trigger->OnPointerDown(&pointer);
    trigger->OnPointerUp(&pointer);
    trigger->OnPointerClick(&pointer);
    trigger->OnPointerExit(&pointer);
    trigger->OnSelect(&pointer);
    trigger->OnUpdateSelected(&pointer);
    EXPECT_EQ(log, (std::vector<std::string>{"enter:Stick", "down:Stick", "up:Stick", "click:Stick", "exit:Stick",
                                             "select:Stick", "update:Stick"}));
    // The last entry so far is "update:Stick", so a trailing "click:Stick" proves that the
    // inactive object's callback still ran.
    go->SetActive(false);  // no enabled test either
    trigger->OnPointerClick(&pointer);
    EXPECT_EQ(log.back(), "click:Stick");
}

}  // namespace
}  // namespace zt
