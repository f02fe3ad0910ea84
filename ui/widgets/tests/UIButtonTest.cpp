#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UI2DSprite.h"
#include "platform/widgets/UISprite.h"
#include "richtext/ExUIRichLabel.h"
#include "richtext/NewUIRichLabel.h"
#include "testing/ObjectTree.h"
#include "testing/UiInput.h"
#include "ui/widgets/UISpriteMirror.h"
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
        engine::GameObject* go = engine::GameObject::Create("Buy");
        go->AddComponent<engine::BoxCollider>()->size = engine::Vector3(60, 40, 1);
        button = go->AddComponent<UIButton>();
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

TEST_F(UIButtonTest, AHandlerThrowingANonStandardValueLeavesTheNextButtonsClickFree) {
    zt::testing::LogRecorder log;
    EventDelegate::Set(button->onClick, EventDelegate::Callback([] { throw 1; }));
    auto* other = engine::GameObject::Create("Other")->AddComponent<UIButton>();
    EventDelegate::Add(other->onClick, ZT_DELEGATE(this, &UIButtonTest::NoteLast));

    EXPECT_THROW(button->OnClick(), int);
    EXPECT_EQ(UIButton::current, nullptr);
    other->OnClick();
    button->SendMessage("OnClick");  // the event camera's way in logs what escaped
    EXPECT_EQ(log.Count(engine::LogType::Exception), 1);
    other->OnClick();
    EXPECT_EQ(seen, (std::vector<std::string>{"last", "last"}));
}

}  // namespace

namespace {

TEST(UIButtonColorTest, StatesTweenTheTargetColourAndDisablingBringsBackAHiddenScale) {
    engine::GameObject* go = engine::GameObject::Create("Button");
    go->AddComponent<engine::BoxCollider>()->size = engine::Vector3(60, 40, 1);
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

namespace zt {
namespace {

using engine::GameObject;
using engine::Vector2;
using testing::UiInput;

// A 200 × 100 screen; the button is a 60 × 40 box at (100, 50) whose own
// sprite is its target.
class ButtonStatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterUiScripts);
        UiInput::PixelEventCamera(200, 100);
    }

    template <class Target = UISprite>
    UIButton* MakeButton(const char* normal = "btn_n") {
        GameObject* go = GameObject::Create("Button");
        go->transform()->SetPosition({100.0f, 50.0f, 0.0f});
        go->AddComponent<engine::BoxCollider>()->size = engine::Vector3(60, 40, 1);
        auto* target = go->AddComponent<Target>();
        target->set_spriteName(normal);
        target->set_color(engine::Color::white());
        auto* button = go->AddComponent<UIButton>();
        button->hoverSpriteName = "btn_h";
        button->pressedSpriteName = "btn_p";
        button->disabledSpriteName = "btn_d";
        kit::EventDelegate::Add(button->onClick, kit::EventDelegate::Callback([this] { ++clicks; }));
        return button;
    }
    static std::string Shown(UIButton* button) {
        if (auto* sprite = button->targetSprite()) return sprite->spriteName();
        return button->targetMirror()->spriteName();
    }
    static UIWidget* Target(UIButton* button) { return button->gameObject()->GetComponent<UIWidget>(); }

    int clicks = 0;
    const Vector2 centre{100.0f, 50.0f};
    const Vector2 away{10.0f, 10.0f};
};

TEST_F(ButtonStatesTest, GreySurvivesEverySpriteSwapOfAnAtlasOrAMirroredTarget) {
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored sprite" : "atlas sprite");
        UIButton* button = mirrored ? MakeButton<UISpriteMirror>() : MakeButton<UISprite>();
        ASSERT_NE(mirrored ? static_cast<void*>(button->targetMirror()) : button->targetSprite(), nullptr);
        EXPECT_EQ(button->normalSprite(), "btn_n");
        button->SetGray(true);
        UiInput mouse(UiInput::Pointer::Mouse);
        mouse.MoveTo(centre);
        EXPECT_EQ(Shown(button), "btn_h");
        mouse.Press(centre);
        EXPECT_EQ(Shown(button), "btn_p");
        mouse.Hold(0.5f);  // the colour tween of the state has run out
        EXPECT_TRUE(Target(button)->GrayState());
        mouse.Release();
        EXPECT_EQ(clicks, 1) << "grey buttons stay clickable";
        EXPECT_EQ(Shown(button), "btn_h");
        mouse.MoveTo(away);
        EXPECT_EQ(Shown(button), "btn_n");
        EXPECT_TRUE(Target(button)->GrayState());
        EXPECT_TRUE(button->GrayState());
        button->SetGray(false);
        EXPECT_FALSE(Target(button)->GrayState());
        engine::Object::DestroyImmediate(button->gameObject());
        clicks = 0;
    }
}

TEST_F(ButtonStatesTest, AFlatSpriteTargetFallsBackToItsNormalPictureOnHover) {
    GameObject* go = GameObject::Create("Flat");
    auto normal = std::make_shared<engine::Texture2D>(4, 4);
    auto pressed = std::make_shared<engine::Texture2D>(4, 4);
    go->AddComponent<UI2DSprite>()->set_sprite2D(normal);
    auto* button = go->AddComponent<UIButton>();
    button->pressedSprite2D = pressed;
    ASSERT_EQ(button->targetSprite2D(), go->GetComponent<UI2DSprite>());
    button->SetState(UIButton::Pressed, true);
    EXPECT_EQ(button->targetSprite2D()->sprite2D(), pressed);
    button->SetState(UIButton::Hover, true);
    EXPECT_EQ(button->targetSprite2D()->sprite2D(), normal);
    button->SetState(UIButton::Disabled, true);  // no disabled picture: unchanged
    EXPECT_EQ(button->targetSprite2D()->sprite2D(), normal);
}

TEST_F(ButtonStatesTest, SetDisbaleGreysAndSwitchesTheColliderOffAndBackLeavingRichLabelsAlone) {
    UIButton* button = MakeButton();
    auto* label = testing::EnsureChild(button->gameObject(), "Label")->AddComponent<UILabel>();
    label->set_color(engine::Color::white());
    auto* rich = testing::EnsureChild(button->gameObject(), "Rich")->AddComponent<ExUIRichLabel>();
    rich->set_color(engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    button->label = label;
    button->richLabel = rich;
    auto* collider = button->gameObject()->GetComponent<engine::BoxCollider>();
    UiInput touch;

    button->SetDisbale(true);
    EXPECT_TRUE(button->GrayState());
    EXPECT_TRUE(Target(button)->GrayState());
    EXPECT_TRUE(label->GrayState());
    EXPECT_EQ(rich->color(), engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_FALSE(collider->enabled());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->state(), UIButton::Disabled);
    EXPECT_EQ(Shown(button), "btn_d");
    touch.Tap(centre);
    button->OnClick();
    EXPECT_EQ(clicks, 0);

    button->SetDisbale(false);
    EXPECT_FALSE(button->GrayState());
    EXPECT_FALSE(label->GrayState());
    EXPECT_TRUE(collider->enabled());
    EXPECT_EQ(Shown(button), "btn_n");
    touch.Tap(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonStatesTest, EnabledFollowsTheColliderAndSwitchesEveryButtonOfTheObject) {
    struct Case {
        const char* name;
        int collider;  // 0 none, 3 a box, 2 a flat box
        bool colliderOn;
        bool componentOn;
        bool enabled;
    };
    const Case cases[] = {{"box", 3, true, true, true},          {"box off", 3, false, true, false},
                          {"flat box", 2, true, true, true},     {"flat box off", 2, false, true, false},
                          {"component off", 3, true, false, false}, {"no collider", 0, false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = GameObject::Create(c.name);
        if (c.collider == 3) go->AddComponent<engine::BoxCollider>()->SetEnabled(c.colliderOn);
        if (c.collider == 2) go->AddComponent<engine::BoxCollider2D>()->SetEnabled(c.colliderOn);
        auto* button = go->AddComponent<UIButton>();
        button->SetEnabled(c.componentOn);
        EXPECT_EQ(button->isEnabled(), c.enabled);
    }

    UIButton* first = MakeButton();
    auto* second = first->gameObject()->AddComponent<UIButton>();
    first->set_isEnabled(false);
    EXPECT_FALSE(first->gameObject()->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_EQ(second->state(), UIButton::Disabled);
    EXPECT_TRUE(first->enabled()) << "with a collider the component stays on";
    first->set_isEnabled(true);
    EXPECT_EQ(first->state(), UIButton::Normal);
    EXPECT_EQ(second->state(), UIButton::Normal);
}

TEST_F(ButtonStatesTest, DragsLightTheButtonOnlyWhenTheyBeganOnItOrItHighlightsEveryDrag) {
    UIButton* button = MakeButton();
    button->OnDragOver();  // a drag that began elsewhere
    EXPECT_EQ(button->state(), UIButton::Normal);
    button->highlightOnDrag = true;
    button->OnDragOver();
    EXPECT_EQ(button->state(), UIButton::Pressed);
    button->OnDragOut();
    EXPECT_EQ(button->state(), UIButton::Normal);

    // Its own press: out and back over it.
    button->highlightOnDrag = false;
    UiInput touch;
    touch.Press(centre);
    touch.MoveTo(away, 3);
    EXPECT_EQ(button->state(), UIButton::Normal);
    touch.MoveTo(centre, 3);
    EXPECT_EQ(button->state(), UIButton::Pressed);
    EXPECT_EQ(Shown(button), "btn_p");
    touch.Release();
}

TEST_F(ButtonStatesTest, TextGoesOnlyToTheLabelOfItsType) {
    struct Case {
        int labelType;
        bool withRich;
        const char* plain;
        const char* rich;
        const char* newRich;
    };
    const Case cases[] = {{0, true, "Buy", "", ""},
                          {1, true, "", "Buy", ""},
                          {1, false, "", "", ""},  // no fall-back to the plain label
                          {2, true, "", "", "Buy"},
                          {7, true, "", "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.labelType * 10 + c.withRich);
        UIButton* button = MakeButton();
        button->labelType = c.labelType;
        button->label = testing::EnsureChild(button->gameObject(), "Plain")->AddComponent<UILabel>();
        if (c.withRich) {
            button->richLabel = testing::EnsureChild(button->gameObject(), "Rich")->AddComponent<ExUIRichLabel>();
            button->newRichLabel = testing::EnsureChild(button->gameObject(), "NewRich")->AddComponent<NewUIRichLabel>();
        }
        button->set_text("Buy");
        EXPECT_EQ(button->label->text(), c.plain);
        if (c.withRich) {
            EXPECT_EQ(button->richLabel->text(), c.rich);
            EXPECT_EQ(button->newRichLabel->text(), c.newRich);
        }
    }
}

TEST_F(ButtonStatesTest, ANewNormalSpriteWaitsForTheNormalStateUnlessTheTargetShowsTheOldOne) {
    UIButton* button = MakeButton();
    button->OnPress(true);
    ASSERT_EQ(Shown(button), "btn_p");
    button->set_normalSprite("btn_n2");
    EXPECT_EQ(button->normalSprite(), "btn_n2");
    EXPECT_EQ(Shown(button), "btn_p");
    button->OnPress(false);  // released away from it
    EXPECT_EQ(Shown(button), "btn_n2");

    // Without a pressed sprite the pressed target still shows the normal one,
    // which follows the write at once.
    button->pressedSpriteName.clear();
    button->OnPress(true);
    button->set_normalSprite("btn_n3");
    EXPECT_EQ(button->state(), UIButton::Pressed);
    EXPECT_EQ(Shown(button), "btn_n3");
}

TEST_F(ButtonStatesTest, TheClickIntervalCountsRealTimeFromTheLastAcceptedClick) {
    for (float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        engine::Time::SetTimeScale(timeScale);
        UIButton* button = MakeButton();
        button->useClickInterval = true;
        button->clickInterval = 1.0f;
        button->intervalMessage = "slow down";
        std::vector<std::string> refused;
        UIButton::onButtonInterval = [&](const std::string& message) { refused.push_back(message); };
        testing::FrameStepper frames;
        const float start = engine::Time::realtimeSinceStartup();
        std::vector<int> handled;
        // Clicks at 0, 0.5, 1.2 and 2.1 s: the one at 2.1 is refused because
        // the interval counts from 1.2, not from the refused 0.5.
        for (float at : {0.0f, 0.5f, 1.2f, 2.1f}) {
            frames.Step(start + at - engine::Time::realtimeSinceStartup());
            const int before = clicks;
            button->OnClick();
            if (clicks > before) handled.push_back(static_cast<int>(at * 10));
        }
        EXPECT_EQ(handled, (std::vector<int>{0, 12}));
        EXPECT_EQ(refused, (std::vector<std::string>{"slow down", "slow down"}));
        engine::Object::DestroyImmediate(button->gameObject());
        clicks = 0;
    }
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace zt
