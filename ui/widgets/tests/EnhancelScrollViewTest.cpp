/*
 * Exercises the carousel from building its items to sliding, wrapping and clearing them. Make
 * wakes a carousel with its curves set, a test calls Init to create the items, and Settle steps
 * frames until a slide is over, since an index chosen during one is ignored. The checks then read
 * positions, tints and panel depths from the item objects themselves. Curve mode is the default;
 * one test covers row mode.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/WidgetScripts.h"
#include "platform/widgets/UITexture.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"
#include "testing/UiInput.h"
#include "ui/UiScripts.h"
#include "ui/widgets/EnhancelScrollView.h"

using engine::Vector3;
using zt::EnhancelScrollView;

namespace {

// A carousel over a 250-unit curve centred at (400, 300) on a pixel screen:
// slide position 0.5 is the centre, the scale falls off to either side.
class EnhancelScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The event camera's messages reach the listeners through the script registry.
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &zt::RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &zt::RegisterUiScripts);
        zt::testing::UiInput::PixelEventCamera(800, 600);
    }

    EnhancelScrollView* Make(bool curveMode = true) {
        engine::GameObject* templ = engine::GameObject::Create("Template");
        templ->AddComponent<zt::UIPanel>()->set_depth(5);
        templ->AddComponent<zt::UITexture>();
        templ->AddComponent<engine::BoxCollider>()->size = {60.0f, 60.0f, 1.0f};
        parent = engine::GameObject::Create("Items");
        parent->transform()->SetPosition({400.0f, 300.0f, 0.0f});
        // Woken with its fields set, as a prefab would be.
        engine::GameObject* go = engine::GameObject::Create("Carousel");
        go->SetActive(false);
        auto* carousel = go->AddComponent<EnhancelScrollView>();
        carousel->curveMode = curveMode;
        carousel->itemTemplate = templ;
        carousel->itemParent = parent->transform();
        carousel->curveWidth = curveMode ? 250.0f : 500.0f;
        // Maps the slide position to -1..1 with 0 in the middle. Scaled by the curve width of 250,
        // position 0.9 gives 0.8, or 200 units right of the centre.
        carousel->positionCurve = engine::AnimationCurve::Linear(0.0f, -1.0f, 1.0f, 1.0f);
        // The tangents between the keys, 1 and -1, match the slopes there, so the scale is a
        // straight tent: 1 in the middle, 0.5 at the ends, 0.6 at positions 0.1 and 0.9.
        carousel->scaleCurve = engine::AnimationCurve(
            {engine::Keyframe(0.0f, 0.5f, 0.0f, 1.0f), engine::Keyframe(0.5f, 1.0f, 1.0f, -1.0f),
             engine::Keyframe(1.0f, 0.5f, -1.0f, 0.0f)});
        carousel->targetValue = carousel->originValue = 0.5f;
        go->SetActive(true);
        return carousel;
    }
    // Valid after Init, while items holds a list and i lies inside it.
    static zt::EnhanceItem* Item(EnhancelScrollView* c, int i) { return (*c->items)[static_cast<std::size_t>(i)].get(); }
    static float Tint(EnhancelScrollView* c, int i) { return Item(c, i)->GetComponent<zt::UITexture>()->color().r; }
    static float X(EnhancelScrollView* c, int i) { return Item(c, i)->transform()->position().x; }
    void Settle() { frames.Run(0.3f, 0.05f); }

    zt::testing::FrameStepper frames;
    engine::GameObject* parent = nullptr;
};

TEST_F(EnhancelScrollViewTest, InitLaysFiveItemsAroundTheMiddleOne) {
    EnhancelScrollView* c = Make();
    EXPECT_EQ(EnhancelScrollView::GetInstance(), c);
    EXPECT_FALSE(c->itemTemplate->activeSelf());
    c->Init<zt::EnhanceItem>(5);
    ASSERT_EQ(c->items->size(), 5u);
    const std::vector<float> offsets = *c->curveOffsets;
    ASSERT_EQ(offsets.size(), 5u);
    // Five items lie a fifth apart round the middle index 2. The offset falls as the index grows,
    // so item 0 is rightmost: 0.5 + 0.4 = 0.9 on the curve, which is x = 400 + 200 = 600.
    const float expected[] = {0.4f, 0.2f, 0.0f, -0.2f, -0.4f};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(offsets[static_cast<std::size_t>(i)], expected[i], 1e-6f);
    EXPECT_EQ(c->currentItem.get(), Item(c, 2));
    Settle();
    const float x[] = {600.0f, 500.0f, 400.0f, 300.0f, 200.0f};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(X(c, i), x[i], 0.01f) << i;
    EXPECT_NEAR(Item(c, 2)->transform()->localScale().x, 1.0f, 1e-4f);
    // The largest item draws in front: depths from the template's 5 upward by size.
    EXPECT_EQ(Item(c, 2)->GetComponent<zt::UIPanel>()->depth(), 9);
    // Items 0 and 4 share the scale 0.6, so the order between them is left open and a bound is
    // checked instead of an exact depth.
    EXPECT_LT(Item(c, 0)->GetComponent<zt::UIPanel>()->depth(), 7);
}

TEST_F(EnhancelScrollViewTest, AClickTwoPlacesRightSlidesItToTheCentreAndRetints) {
    EnhancelScrollView* c = Make();
    c->Init<zt::EnhanceItem>(5);
    Settle();
    ASSERT_FLOAT_EQ(Tint(c, 2), 1.0f);
    zt::testing::UiInput finger;
    ASSERT_TRUE(finger.TapObject(Item(c, 0)->gameObject()));
    // Item 0 has offset 0.4, so the target must be 0.5 - 0.4 = 0.1 for the two to add up to the
    // centre.
    EXPECT_NEAR(c->targetValue, 0.1f, 1e-6f);
    EXPECT_FALSE(c->canChangeItem);
    EXPECT_FLOAT_EQ(Tint(c, 2), 1.0f);  // tints change when the slide ends
    c->SetHorizontalTargetItemIndex(3);  // ignored during the slide
    EXPECT_EQ(c->currentItem.get(), Item(c, 0));
    Settle();
    EXPECT_TRUE(c->canChangeItem);
    EXPECT_NEAR(X(c, 0), 400.0f, 0.01f);
    EXPECT_FLOAT_EQ(Tint(c, 0), 1.0f);
    for (int i : {1, 2, 3, 4}) EXPECT_FLOAT_EQ(Tint(c, i), 0.5f) << i;
    EXPECT_EQ(c->previousItem.get(), Item(c, 2));
}

TEST_F(EnhancelScrollViewTest, ButtonsWrapAroundTheEnds) {
    EnhancelScrollView* c = Make();
    c->Init<zt::EnhanceItem>(5);
    Settle();
    c->SetHorizontalTargetItemIndex(4);
    // The slide has to finish before the next selection, so that the button starts from a settled
    // item 4.
    Settle();
    c->OnBtnRightClick();
    EXPECT_EQ(c->currentItem.get(), Item(c, 0));
    Settle();
    c->OnBtnLeftClick();
    EXPECT_EQ(c->currentItem.get(), Item(c, 4));
    c->SetHorizontalTargetItemIndex(7);  // past the items: nothing
}

TEST_F(EnhancelScrollViewTest, RowModeSpreadsTheItemsAndSelectsNothing) {
    EnhancelScrollView* c = Make(false);
    c->Init<zt::EnhanceItem>(4);
    Settle();
    // The places are 125 apart, the 500-unit width shared among four items, and are compared as
    // local positions.
    const float x[] = {200.0f, 325.0f, 450.0f, 575.0f};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Item(c, i)->transform()->localPosition(), Vector3(x[i], 46.0f, 0.0f));
    c->SetHorizontalTargetItemIndex(1);
    EXPECT_EQ(c->currentItem.get(), nullptr);
}

TEST_F(EnhancelScrollViewTest, AnItemWithoutPanelLeavesTheDepthsToTheOthers) {
    EnhancelScrollView* c = Make();
    c->Init<zt::EnhanceItem>(5);
    // Removed at once, so the frames that follow already meet an item without a panel.
    engine::Object::DestroyImmediate(Item(c, 2)->GetComponent<zt::UIPanel>());
    Settle();
    for (int i : {0, 1, 3, 4}) EXPECT_GE(Item(c, i)->GetComponent<zt::UIPanel>()->depth(), 6) << i;
}

TEST_F(EnhancelScrollViewTest, ClearDestroysTheItemsAndInitBuildsAgain) {
    EnhancelScrollView* c = Make();
    c->Init<zt::EnhanceItem>(5);
    Settle();
    c->Clear();
    EXPECT_FALSE(c->items.has_value());
    EXPECT_EQ(c->itemCount, 0);
    // Clear empties the list at once, but the selected item is looked at one frame later, when the
    // destruction has gone through.
    frames.Step();
    EXPECT_EQ(c->currentItem.get(), nullptr);  // the destroyed item reads as none
    // Recording starts here, so the error counts cover the two Init calls below and not the first
    // one.
    zt::testing::LogRecorder log;
    c->Init<zt::EnhanceItem>(4);  // even: logged, still built
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_EQ(c->currentItem.get(), Item(c, 2));
    c->itemTemplate = nullptr;
    c->Clear();
    // Without a template Init logs the second error and builds nothing. The Clear before it
    // removes the four items made above, so the empty list checked last is this call's result.
    c->Init<zt::EnhanceItem>(3);
    EXPECT_EQ(log.Errors(), 2);
    EXPECT_FALSE(c->items.has_value());
}

}  // namespace
