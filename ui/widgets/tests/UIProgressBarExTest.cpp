/*
 * Drives a layered progress bar built from real sprites and checks what it draws, reports and
 * switches for given values. The fixture makes the bar, its four sprites and its count label,
 * wires them together and hands them to the tests as plain pointers. Tests either write mValue
 * directly and then trigger a redraw, or go through set_value, which rounds to steps, redraws and
 * notifies. The expected widths and thumb positions all follow from the 200 unit sprites made
 * here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/TweenWidth.h"
#include "platform/widgets/UIAtlas.h"
#include "platform/widgets/UISprite.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIProgressBarEx.h"

using engine::Vector4;
using zt::UIProgressBarEx;
using zt::UISprite;

namespace {

// The members are shortcuts to what SetUp wires into the bar, so a test can read a widget without
// asking the bar for it.
class UIProgressBarExTest : public ::testing::Test {
protected:
    void SetUp() override {
        atlas = std::make_shared<zt::UIAtlas>();
        // The atlas entries carry just the names that layerSpriteNames lists, which is enough to
        // tell by name which layer a sprite shows.
        for (const char* name : {"green", "yellow", "red"}) {
            zt::UISpriteData s;
            s.name = name;
            atlas->spriteList.push_back(s);
        }
        // The bar comes first because Child and Sprite parent their objects to it.
        bar = engine::GameObject::Create("Bar")->AddComponent<UIProgressBarEx>();
        // The order counts: the first name is the lowest layer, the last one the top layer of
        // three.
        bar->layerSpriteNames = {"green", "yellow", "red"};
        bar->mFG = fg = Sprite("FG");
        bar->mAssistantFG = current = Sprite("Current");
        bar->mAssistantBG = trailing = Sprite("Trailing");
        bar->mBG = bg = Sprite("BG");
        label = Child("Count")->AddComponent<zt::UILabel>();
        bar->layerCountLabel = label;
    }
    engine::GameObject* Child(const std::string& name) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetParent(bar->transform(), false);
        return go;
    }
    UISprite* Sprite(const std::string& name) {
        auto* s = Child(name)->AddComponent<UISprite>();
        s->set_atlas(atlas);
        // A width of 200 makes half a bar 100 wide and places the thumb between -100 and 100.
        s->SetDimensions(200, 20);
        return s;
    }
    // The tween the trailing bar was given, as (width, seconds); -1 when none.
    std::pair<int, float> TrailingTween() {
        // Reads the width the tween is heading for, not the sprite's present width, so no time has
        // to pass in a test.
        auto* tween = trailing->GetComponent<zt::TweenWidth>();
        return tween ? std::pair<int, float>(tween->to, tween->duration) : std::pair<int, float>(-1, 0.0f);
    }

    std::shared_ptr<zt::UIAtlas> atlas;
    UIProgressBarEx* bar = nullptr;
    UISprite *fg = nullptr, *current = nullptr, *trailing = nullptr, *bg = nullptr;
    zt::UILabel* label = nullptr;
};

TEST_F(UIProgressBarExTest, LayersLabelAndTrailingBarPerCountAndValue) {
    struct Case {
        int count;
        float value;
        bool fgShown;
        std::string fgSprite;  // with a full region
        bool labelShown;
        std::string labelText;
        bool currentShown;
        std::string currentSprite;
        float currentFraction;
        int trailingWidth;
    };
    // Value times count gives the layers left. For 3 layers at 0.5 that is 1.5: the second layer,
    // yellow, is half drawn over a full green one, and the label counts 2. At 0.2 it is 0.6 of the
    // lowest layer, so nothing lies beneath, the label hides and the trailing bar heads for 0.6 ×
    // 200 = 120.
    const Case cases[] = {
        {3, 1.0f, true, "yellow", true, "3", true, "red", 1.0f, 200},
        {3, 0.5f, true, "green", true, "2", true, "yellow", 0.5f, 100},
        {3, 0.2f, false, "", false, "", true, "green", 0.6f, 120},
        {3, 0.0f, false, "", false, "", false, "", 0.0f, 0},
        {1, 0.25f, false, "", false, "", true, "green", 0.25f, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " layers at " + std::to_string(c.value));
        // Writing the field draws nothing by itself. set_count then redraws, even in the cases
        // where the count is the same as before.
        bar->mValue = c.value;
        bar->set_count(c.count);
        EXPECT_EQ(fg->gameObject()->activeSelf(), c.fgShown);
        if (c.fgShown) {
            EXPECT_EQ(fg->spriteName(), c.fgSprite);
            EXPECT_EQ(fg->drawRegion(), Vector4(0, 0, 1, 1));
        }
        EXPECT_EQ(label->gameObject()->activeSelf(), c.labelShown);
        if (c.labelShown) {
            EXPECT_EQ(label->text(), c.labelText);
        }
        EXPECT_EQ(current->gameObject()->activeSelf(), c.currentShown);
        if (c.currentShown) {
            EXPECT_EQ(current->spriteName(), c.currentSprite);
            EXPECT_NEAR(current->drawRegion().z, c.currentFraction, 1e-5f);
        }
        EXPECT_TRUE(trailing->gameObject()->activeSelf()) << "the trailing bar is never hidden";
        EXPECT_EQ(TrailingTween(), std::make_pair(c.trailingWidth, 0.3f));
        // The next case starts from shown widgets, as a bar in use would.
        for (UISprite* s : {fg, current}) s->gameObject()->SetActive(true);
    }
}

TEST_F(UIProgressBarExTest, FillDirectionsPickTheRegionOrTheFill) {
    bar->mValue = 0.25f;
    // Regions are given as left, bottom, right, top. A quarter filled from the right therefore
    // starts at 0.75, and one filled from the top has its lower edge at 0.75.
    for (auto [fill, region] : {std::pair{UIProgressBarEx::RightToLeft, Vector4(0.75f, 0, 1, 1)},
                                std::pair{UIProgressBarEx::BottomToTop, Vector4(0, 0, 1, 0.25f)},
                                std::pair{UIProgressBarEx::TopToBottom, Vector4(0, 0.75f, 1, 1)}}) {
        bar->set_fillDirection(fill);
        EXPECT_EQ(current->drawRegion(), region) << fill;
    }

    // A filled sprite beside a trailing sprite: linear fills follow the bar and the width runs 180..360.
    bar->set_fillDirection(UIProgressBarEx::RightToLeft);
    current->set_type(zt::UIBasicSprite::Filled);
    // Starts from the wrong direction, so the loop shows that the bar corrects it to horizontal,
    // and to inverted for right to left.
    current->set_fillDirection(zt::UIBasicSprite::Vertical);
    // The width is 180 + 180 × value, so 0.5 gives 270. That value comes last because the fill
    // amount checked after the loop is the one it leaves.
    for (auto [value, width] : {std::pair{0.0f, 180}, std::pair{1.0f, 360}, std::pair{0.5f, 270}}) {
        bar->mValue = value;
        bar->ForceUpdate();
        EXPECT_EQ(current->width(), width);
        EXPECT_EQ(current->fillDirection(), zt::UIBasicSprite::Horizontal);
        EXPECT_TRUE(current->invert());
    }
    EXPECT_FLOAT_EQ(current->fillAmount(), 0.5f);
    current->set_fillDirection(zt::UIBasicSprite::Radial360);
    bar->set_fillDirection(UIProgressBarEx::BottomToTop);
    EXPECT_EQ(current->fillDirection(), zt::UIBasicSprite::Radial360) << "radial fills stay";
}

TEST_F(UIProgressBarExTest, SteppedValuesRedrawAndNotifyOncePerVisibleStep) {
    std::vector<float> seen;
    // The callback runs inside set_value, while currentBar points at the notifying bar; the
    // pointer is null again once the call returns.
    bar->onValueChanged.emplace_back(zt::kit::EventDelegate::Callback([&] {
        ASSERT_EQ(UIProgressBarEx::currentBar, bar);
        seen.push_back(bar->value());
    }));
    // Five steps mean the values 0, 0.25, 0.5, 0.75 and 1. 0.6 × 4 = 2.4 rounds to 2, which is
    // 0.5.
    bar->stepCount = 5;
    bar->set_value(0.6f);
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    EXPECT_EQ(seen, std::vector<float>{0.5f});
    EXPECT_EQ(UIProgressBarEx::currentBar, nullptr);
    EXPECT_NEAR(current->drawRegion().z, 0.5f, 1e-6f);

    current->set_drawRegion(Vector4(0, 0, 0.9f, 1));  // a redraw would put 0.5 back
    // 0.55 × 4 = 2.2 also rounds to 2. The raw value is stored, but the visible step is unchanged,
    // so neither a redraw nor a notification follows.
    bar->set_value(0.55f);
    EXPECT_FLOAT_EQ(bar->mValue, 0.55f);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_FLOAT_EQ(current->drawRegion().z, 0.9f);

    // The same count still redraws.
    bar->set_count(1);
    EXPECT_NEAR(current->drawRegion().z, 0.5f, 1e-6f);

    // The position within the current fifth.
    bar->stepCount = 0;
    bar->mValue = 0.5f;
    // 0.5 ÷ 0.2 = 2.5 and 0.9 ÷ 0.2 = 4.5, so both values lie halfway through their fifth.
    EXPECT_NEAR(bar->cur_value(), 0.5f, 1e-5f);
    bar->mValue = 0.9f;
    EXPECT_NEAR(bar->cur_value(), 0.5f, 1e-4f);
}

TEST_F(UIProgressBarExTest, AlphaSwitchesTheCollidersOfBarAndThumb) {
    // One 3D and one 2D collider, so both kinds are covered. The thumb's is a third, on an object
    // the bar knows through its transform.
    auto* fgCollider = fg->gameObject()->AddComponent<engine::BoxCollider>();
    auto* bgCollider = bg->gameObject()->AddComponent<engine::BoxCollider2D>();
    auto* knob = Sprite("Thumb");
    auto* knobCollider = knob->gameObject()->AddComponent<engine::BoxCollider>();
    bar->thumb = knob->transform();
    // A fully transparent bar must not take input, so its colliders go off with it and come back
    // at 0.5.
    bar->set_alpha(0.0f);
    EXPECT_FALSE(fgCollider->enabled());
    EXPECT_FALSE(bgCollider->enabled());
    EXPECT_FALSE(knobCollider->enabled());
    EXPECT_FALSE(fg->Active());
    bar->set_alpha(0.5f);
    EXPECT_TRUE(fgCollider->enabled());
    EXPECT_TRUE(bgCollider->enabled());
    EXPECT_TRUE(knobCollider->enabled());
    EXPECT_FLOAT_EQ(bar->alpha(), 0.5f);
}

TEST_F(UIProgressBarExTest, ThumbFollowsTheValueAndPanMovesIt) {
    auto* knob = Child("Thumb");
    bar->thumb = knob->transform();
    bar->mValue = 0.25f;
    // Needed because the field was written directly. The thumb lands at -100 + 0.25 × 200 = -50,
    // and LocalToValue is the inverse of that.
    bar->ForceUpdate();
    EXPECT_EQ(knob->transform()->localPosition(), engine::Vector3(-50, 0, 0));
    EXPECT_FLOAT_EQ(bar->LocalToValue(engine::Vector2(-50, 0)), 0.25f);

    // The pan amount is added to the value, 0.25 + 0.5 = 0.75. The next pan would reach 1.75 and
    // is held at 1.
    bar->OnPan(engine::Vector2(0.5f, 0.0f));
    EXPECT_FLOAT_EQ(bar->value(), 0.75f);
    EXPECT_EQ(knob->transform()->localPosition(), engine::Vector3(50, 0, 0));
    bar->OnPan(engine::Vector2(1.0f, 0.0f));
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);

    // The direction mirrors the mapping: a full bar now has its thumb at -100, and -50 reads as
    // 0.75. A pan to the right lowers the value, 1 - 0.25 = 0.75.
    bar->set_fillDirection(UIProgressBarEx::RightToLeft);
    EXPECT_EQ(knob->transform()->localPosition(), engine::Vector3(-100, 0, 0));
    EXPECT_FLOAT_EQ(bar->LocalToValue(engine::Vector2(-50, 0)), 0.75f);
    bar->OnPan(engine::Vector2(0.25f, 0.0f));
    EXPECT_FLOAT_EQ(bar->value(), 0.75f);
}

}  // namespace
