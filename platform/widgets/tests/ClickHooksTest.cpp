/*
 * Checks when the click hooks of UIToggle and UIPlayTween run relative to the component's own
 * action. The fixture registers the kit's scripts and sets up an event camera, then taps a box
 * placed under it. Hooks append to `seen`, so one comparison covers both which of them ran and in
 * what order.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/UIPlayTween.h"
#include "platform/widgets/UIToggle.h"
#include "platform/widgets/WidgetScripts.h"
#include "testing/LogRecorder.h"
#include "testing/UiInput.h"

// The game's click hooks on the kit's toggle and play-tween trigger, clicked
// through the event camera.
namespace zt {
namespace {

using engine::GameObject;
using testing::UiInput;

class ClickHooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        UiInput::PixelEventCamera(200, 100);
    }
    // A 60 × 40 box at the centre of the screen.
    GameObject* Box(const char* name) {
        GameObject* go = GameObject::Create(name);
        // Centre of the 200 by 100 screen. The box spans x 70 to 130 and y 30 to 70, so the tap at
        // (100, 50) lands inside it.
        go->transform()->SetPosition({100.0f, 50.0f, 0.0f});
        go->AddComponent<engine::BoxCollider>()->size = engine::Vector3(60, 40, 1);
        return go;
    }
    void Click() { input.Tap({100.0f, 50.0f}); }

    UiInput input;
    std::vector<std::string> seen;
};

TEST_F(ClickHooksTest, ToggleRunsItsFirstHookBeforeSwitchingAndTheOffHookInsteadOfSwitching) {
    enum Hook { First, FirstThrows, WhileOff };
    struct Case {
        const char* name;
        Hook hook;
        bool before;
        bool after;
        std::vector<std::string> seen;
        int errors;
    };
    const Case cases[] = {
        {"first hook, then the switch", First, false, true, {"first saw 0", "changed to 1"}, 0},
        {"a throwing first hook is logged", FirstThrows, true, false, {"first saw 1", "changed to 0"}, 1},
        {"off hook while off", WhileOff, false, false, {"while off"}, 0},
        {"off hook while on", WhileOff, true, true, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        auto* toggle = Box(c.name)->AddComponent<UIToggle>();
        // Set before the change handler is added, so this preparation leaves nothing in `seen`.
        toggle->set_value(c.before);
        toggle->onChange.push_back(kit::EventDelegate::Callback(
            [&, toggle] { seen.push_back("changed to " + std::to_string(toggle->value())); }));
        if (c.hook == WhileOff) {
            toggle->clickWhileOffCallback = [&] { seen.push_back("while off"); };
        } else {
            // `throws` is worked out when the hook is made and kept by value. The hook records
            // first and throws second, so even the throwing case shows the value it saw.
            toggle->clickFirstCallback = [&, toggle, throws = c.hook == FirstThrows] {
                seen.push_back("first saw " + std::to_string(toggle->value()));
                if (throws) throw std::runtime_error("hook failed");
            };
        }
        testing::LogRecorder log;
        Click();
        // In the throwing case the toggle still goes from 1 to 0: the exception ends in the log
        // and does not stop the switch.
        EXPECT_EQ(toggle->value(), c.after);
        EXPECT_EQ(seen, c.seen);
        EXPECT_EQ(log.Errors("hook failed"), c.errors);
        // Every case puts its box in the same spot, so the old one has to be gone before the next
        // click.
        engine::Object::DestroyImmediate(toggle->gameObject());
    }
}

TEST_F(ClickHooksTest, ToggleWithItsColliderOffRunsTheFirstHookButKeepsItsValue) {
    auto* toggle = Box("Off")->AddComponent<UIToggle>();
    toggle->clickFirstCallback = [&] { seen.push_back("first"); };
    toggle->OnClick();
    EXPECT_TRUE(toggle->value());
    // A further switch would turn the value to false, so staying true shows that the hook ran
    // alone.
    toggle->gameObject()->GetComponent<engine::BoxCollider>()->SetEnabled(false);
    toggle->OnClick();  // the event camera no longer hits it; a message still may
    EXPECT_TRUE(toggle->value());
    // Now the other way round: the collider is back, so a real click arrives, but the component is
    // off. The hook runs a third time and the value still holds.
    toggle->SetEnabled(false);
    toggle->gameObject()->GetComponent<engine::BoxCollider>()->SetEnabled(true);
    Click();
    EXPECT_TRUE(toggle->value());
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "first", "first"}));
}

TEST_F(ClickHooksTest, PlayTweenHookRunsAfterPlayingAndAlsoWhenTheComponentIsOff) {
    GameObject* go = Box("Fold");
    auto* tween = go->AddComponent<TweenScale>();
    // Starts disabled, so that `enabled()` inside the hook tells whether the trigger has already
    // played the tween.
    tween->SetEnabled(false);
    auto* trigger = go->AddComponent<UIPlayTween>();
    trigger->clickCallback = [&] { seen.push_back(tween->enabled() ? "hook after play" : "hook, nothing played"); };
    Click();
    EXPECT_EQ(seen, (std::vector<std::string>{"hook after play"}));

    // The first click left the tween enabled; without this reset the hook would report a play that
    // did not happen.
    tween->SetEnabled(false);
    trigger->SetEnabled(false);
    Click();
    EXPECT_EQ(seen, (std::vector<std::string>{"hook after play", "hook, nothing played"}));
}

}  // namespace
}  // namespace zt
