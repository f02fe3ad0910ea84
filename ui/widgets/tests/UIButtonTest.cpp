#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/WidgetScripts.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"
#include "ui/UiScripts.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

using zt::UIButton;
using zt::kit::EventDelegate;

namespace {

std::vector<std::string>* calls = nullptr;

// A panel script whose handlers are reached by name, as prefab data gives them.
class ShopPanel : public engine::MonoBehaviour {
public:
    void OnBuy() { calls->push_back("buy"); }
    void OnClose() { calls->push_back("close"); }
};
ZT_SCRIPT(ShopPanel, engine::MonoBehaviour) {
    t.Method("OnBuy", &ShopPanel::OnBuy);
    t.Method("OnClose", &ShopPanel::OnClose);
}
void RegisterShop(engine::ScriptRegistration& r) { ZT_USE_SCRIPT(r, ShopPanel); }

class UIButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls = &seen;
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &zt::RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &zt::RegisterUiScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterShop);
        button = engine::GameObject::Create("Buy")->AddComponent<UIButton>();
        panel = engine::GameObject::Create("Shop")->AddComponent<ShopPanel>();
    }
public:
    void Note(const char* what) { seen.push_back(what); }
    void NoteFirst() { Note("first"); }
    void NoteLast() { Note("last"); }

protected:
    std::vector<std::string> seen;
    UIButton* button = nullptr;
    ShopPanel* panel = nullptr;
};

TEST_F(UIButtonTest, ClickRunsItsHandlersInOrderWithNamedMethodsResolvedAtTheFirstRun) {
    EventDelegate::Add(button->onClick, ZT_DELEGATE(this, &UIButtonTest::NoteFirst));
    button->onClick.emplace_back(panel, "OnBuy");
    EventDelegate::Add(button->onClick, ZT_DELEGATE(this, &UIButtonTest::NoteLast));
    EventDelegate::Add(button->onClick, ZT_DELEGATE(this, &UIButtonTest::NoteLast));  // already there
    ASSERT_EQ(button->onClick.size(), 3u);

    button->OnClick();
    button->SendMessage("OnClick");  // the event camera's way in
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "buy", "last", "first", "buy", "last"}));

    // Resolution happens at the first run, so a name set before works later.
    EventDelegate late(panel, "OnClose");
    EXPECT_TRUE(late.isValid());
    EXPECT_TRUE(late.Execute());
    EXPECT_EQ(seen.back(), "close");
}

TEST_F(UIButtonTest, UnknownMethodLogsAndRunsNothingAndTheRestStillRun) {
    zt::testing::LogRecorder log;
    button->onClick.emplace_back(panel, "OnSell");
    EventDelegate::Add(button->onClick, ZT_DELEGATE(this, &UIButtonTest::NoteLast));
    button->OnClick();
    EXPECT_EQ(seen, (std::vector<std::string>{"last"}));
    EXPECT_EQ(log.Warnings("OnSell"), 1);

    EventDelegate orphan(panel, "OnBuy");
    engine::Object::DestroyImmediate(panel->gameObject());
    EXPECT_FALSE(orphan.isValid());
    EXPECT_FALSE(orphan.Execute()) << "a destroyed target is never called";
}

TEST_F(UIButtonTest, DisabledButtonsOneShotsAndNestedClicks) {
    EventDelegate::Add(button->onClick, ZT_DELEGATE(this, &UIButtonTest::NoteFirst), /*oneShot=*/true);
    button->set_isEnabled(false);
    EXPECT_EQ(button->state(), UIButton::Disabled);
    button->OnClick();
    EXPECT_TRUE(seen.empty());

    button->set_isEnabled(true);
    button->OnClick();
    button->OnClick();
    EXPECT_EQ(seen, (std::vector<std::string>{"first"})) << "a one-shot handler leaves the list";
    EXPECT_TRUE(button->onClick.empty());

    // A click raised from inside another button's handler is dropped.
    auto* other = engine::GameObject::Create("Other")->AddComponent<UIButton>();
    EventDelegate::Add(other->onClick, ZT_DELEGATE(this, &UIButtonTest::NoteLast));
    EventDelegate::Set(button->onClick, EventDelegate::Callback([&] {
        EXPECT_EQ(UIButton::current, button);
        other->OnClick();
    }));
    button->OnClick();
    EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
    EXPECT_EQ(UIButton::current, nullptr);
}

}  // namespace

namespace {

TEST(UIButtonColorTest, StatesTweenTheTargetColourAndDisablingBringsBackAHiddenScale) {
    engine::GameObject* go = engine::GameObject::Create("Button");
    auto* widget = go->AddComponent<zt::UIWidget>();
    widget->set_color(engine::Color::white());
    auto* button = go->AddComponent<UIButton>();
    zt::testing::FrameStepper frames;

    button->OnPress(true);
    EXPECT_EQ(button->state(), UIButton::Pressed);
    frames.Run(0.3f);
    EXPECT_EQ(widget->color(), button->pressed);
    button->OnPress(false);  // released away from it
    frames.Run(0.3f);
    EXPECT_EQ(widget->color(), engine::Color::white());

    button->set_isEnabled(false);
    frames.Run(0.3f);
    EXPECT_EQ(widget->color(), button->disabledColor);
    button->OnHover(true);
    EXPECT_EQ(button->state(), UIButton::Disabled) << "a disabled button ignores the pointer";

    button->set_isEnabled(true);
    go->transform()->SetLocalScale(engine::Vector3(2, 2, 2));
    button->SetActive(false);
    EXPECT_EQ(go->transform()->localScale(), engine::Vector3::zero());
    button->SetEnabled(false);
    EXPECT_EQ(go->transform()->localScale(), engine::Vector3(2, 2, 2));
    EXPECT_EQ(widget->color(), engine::Color::white()) << "back to normal at once";
}

}  // namespace
