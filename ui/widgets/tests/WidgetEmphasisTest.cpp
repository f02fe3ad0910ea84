/*
 * Exercises how ExUIWidget shows a breath effect over its sprite, along with its helpers for
 * replaying tweens and switching objects on and off. SetUp builds a fresh frame, icon and effect
 * prefab for each test, and the clone of the effect lands beside the icon, under the same frame.
 * The prefab is given to the class and not to one widget, so InitBreathEffect has to run before
 * EnableEmphasize can make a clone. Tests that destroy or discard objects step a frame before they
 * check what is left.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/WidgetScripts.h"
#include "testing/FrameStepper.h"
#include "ui/UiScripts.h"
#include "ui/widgets/ExUIWidget.h"
#include "ui/widgets/UIParticleSystem.h"

namespace zt {
namespace {

// A widget with a 200 × 100 sprite at (30, 40) under a frame, and a breath effect whose
// particle widget is 100 × 100.
class WidgetEmphasisTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clone is made from the registered fields.
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterUiScripts);
        frame = engine::GameObject::Create("Frame");
        engine::GameObject* widgetObject = engine::GameObject::Create("Icon");
        widgetObject->transform()->SetParent(frame->transform(), false);
        widgetObject->transform()->SetLocalPosition(engine::Vector3(30, 40, 0));
        widget = widgetObject->AddComponent<ExUIWidget>();
        sprite = widgetObject->AddComponent<UISprite>();
        sprite->SetDimensions(200, 100);
        sprite->mDepth = 6;
        // Not a default to rely on: the first test expects the clone's particle widget to take
        // over this pivot, as it does the depth.
        sprite->set_rawPivot(UIWidget::Left);

        prefab = engine::GameObject::Create("Breath");
        engine::GameObject* glow = engine::GameObject::Create("Glow");
        glow->transform()->SetParent(prefab->transform(), false);
        glow->AddComponent<UIParticleSystem>()->SetDimensions(100, 100);
    }
    // Counts by name under the frame, not through emphasizeClone, so a clone that the widget made
    // but no longer refers to is found as well.
    std::vector<engine::GameObject*> Clones() const {
        std::vector<engine::GameObject*> clones;
        for (engine::Transform* child : frame->transform()->children())
            if (child->gameObject()->name() == std::string("Icon") + ExUIWidget::EmphasizeSuffix)
                clones.push_back(child->gameObject());
        return clones;
    }

    engine::GameObject* frame = nullptr;
    ExUIWidget* widget = nullptr;
    UISprite* sprite = nullptr;
    engine::GameObject* prefab = nullptr;
};

TEST_F(WidgetEmphasisTest, TheCloneIsFittedOverTheSpriteOneDepthAboveAndMadeOnce) {
    widget->EnableEmphasize();
    EXPECT_EQ(widget->emphasizeClone.get(), nullptr) << "no effect given yet";

    ExUIWidget::InitBreathEffect(prefab);
    // The prefab itself is switched off when handed over, so the clone has to be switched on
    // separately, which is checked below.
    EXPECT_FALSE(prefab->activeSelf());
    widget->EnableEmphasize();
    engine::GameObject* clone = widget->emphasizeClone.get();
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->activeSelf());
    EXPECT_EQ(clone->transform()->parent(), sprite->transform()->parent());
    EXPECT_EQ(clone->transform()->localPosition(), engine::Vector3(30, 40, 0));
    // Sprite size over particle size: 200 / 100 gives 2 across and 100 / 100 gives 1 down; z stays
    // 1.
    EXPECT_EQ(clone->transform()->localScale(), engine::Vector3(2, 1, 1));
    auto* particles = clone->GetComponentInChildren<UIParticleSystem>();
    // The sprite's depth of 6 plus one, so the effect draws just over it.
    EXPECT_EQ(particles->depth(), 7);
    EXPECT_EQ(particles->pivot(), UIWidget::Left);

    widget->CancelEmphasize();
    // Cancelling only hides the clone. The next EnableEmphasize must bring back the same object,
    // so the pointer is compared and the frame is searched for a second one.
    EXPECT_FALSE(clone->activeSelf());
    widget->EnableEmphasize();
    EXPECT_EQ(widget->emphasizeClone.get(), clone);
    EXPECT_EQ(Clones().size(), 1u);
}

TEST_F(WidgetEmphasisTest, DestroyingTheWidgetHidesItsCloneAndLeavesItUnderTheSpritesParent) {
    ExUIWidget::InitBreathEffect(prefab);
    widget->EnableEmphasize();
    // Held as a Ref, because the test asks after the destruction whether the object still exists.
    engine::Ref<engine::GameObject> clone = widget->emphasizeClone;
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->transform()->parent(), frame->transform());
    engine::Object::Destroy(widget->gameObject());
    testing::FrameStepper frames;
    // Destruction is checked after a full frame, once the widget's own teardown has had its turn.
    frames.Step();
    ASSERT_TRUE(clone) << "the frame's owner takes it down";
    EXPECT_FALSE(clone->activeSelf());
    EXPECT_EQ(clone->transform()->parent(), frame->transform());
}

TEST_F(WidgetEmphasisTest, NothingIsShownWithoutASpriteOrWithAZeroSizedEffectAndEachTryDiscardsItsClone) {
    ExUIWidget::InitBreathEffect(prefab);
    // The argument true includes inactive objects; without it the search would miss the particle
    // widget, since InitBreathEffect has already switched the prefab off. A width of 0 leaves no
    // scale that could fit the sprite's 200.
    prefab->GetComponentInChildren<UIParticleSystem>(true)->mWidth = 0;
    testing::FrameStepper frames;
    widget->EnableEmphasize();
    EXPECT_EQ(widget->emphasizeClone.get(), nullptr);
    // A second try shows that the first failure left nothing behind that counts as a clone, and
    // gives the search below two discarded objects to look for.
    widget->EnableEmphasize();
    EXPECT_EQ(widget->emphasizeClone.get(), nullptr);
    frames.Step();
    EXPECT_TRUE(Clones().empty()) << "the discarded clones are gone";

    // This widget has no UISprite, so there is nothing to fit the effect to, although the effect
    // is set.
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<ExUIWidget>();
    bare->EnableEmphasize();
    EXPECT_EQ(bare->emphasizeClone.get(), nullptr);
    widget->CancelEmphasize();  // no clone: nothing to do
}

TEST_F(WidgetEmphasisTest, ReplayedTweensStartAgainFromTheirBeginning) {
    testing::FrameStepper frames;
    auto* go = engine::GameObject::Create("Pop");
    auto* tween = go->AddComponent<TweenScale>();
    tween->from = engine::Vector3::one();
    tween->to = engine::Vector3(3, 3, 3);
    tween->duration = 1.0f;
    tween->PlayForward();
    frames.Run(0.5f, 0.125f);
    // Half of the one-second duration should bring the factor to about 0.5; 0.3 leaves slack and
    // still proves that the tween was well under way before the replay.
    ASSERT_GT(tween->tweenFactor(), 0.3f);
    // The null entry must be skipped without stopping the replay of the others.
    std::vector<UITweener*> tweens{tween, nullptr};
    ExUIWidget::PlayTweenEffect(&tweens);
    EXPECT_EQ(tween->tweenFactor(), 0.0f);
    EXPECT_TRUE(tween->enabled());
    frames.Run(0.25f, 0.125f);
    EXPECT_GT(tween->tweenFactor(), 0.0f);
    // A quarter of a second after the restart the factor is at most 0.25, plus a rounding margin.
    // A tween that had merely carried on would be near 0.75.
    EXPECT_LE(tween->tweenFactor(), 0.25f + 1e-4f);
    ExUIWidget::PlayTweenEffect(nullptr);

    ExUIWidget::activeObj(go, false);
    EXPECT_FALSE(go->activeSelf());
    // Null is accepted here, as is the null list given to PlayTweenEffect above.
    ExUIWidget::activeObj(nullptr, true);
    widget->Active(false);
    EXPECT_FALSE(widget->gameObject()->activeSelf());
}

}  // namespace
}  // namespace zt
