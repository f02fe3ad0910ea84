/*
 * Checks how a guide target is found, lifted, measured and shown on a small tree of interface
 * objects. A test either asks the guide manager for a target by path or adds the component to an
 * object itself, then reads back transforms, the scroll view and the manager's registry. Some
 * effects come at once and others only after a frame, so the place of each frame step among the
 * checks is part of what is tested.
 */
#include <gtest/gtest.h>

#include "features/tasks/GuideScale.h"
#include "features/tasks/GuideTarget.h"
#include "features/tasks/tests/GuideTestSupport.h"
#include "platform/engine/Transform.h"
#include "ui/widgets/UIScrollView.h"

namespace zt::guidetest {
namespace {

using testing::GuideUiTree;

class GuideTargetTest : public GuideBed {
protected:
    // An empty guide list still builds the panel tree and the player; no log-in and no connection
    // is made.
    void SetUp() override { Build({}); }
    bool Registered(const std::string& id) { return guides()->guideTargets().count(id) > 0; }
};

TEST_F(GuideTargetTest, OnDemandTargetsRegisterUnderTheAskedAndTheComputedId) {
    // Asked by a path that skips the grid's name: found by name below the panel.
    const std::string asked = "UIGuideTreePanel/Go";
    // The lookup registers the target at once under the path it was asked with; the path the
    // target computes for itself is checked only after a frame.
    GuideTarget* target = guides()->GetGuideTarget(asked);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->gameObject(), tree.go);
    EXPECT_TRUE(Registered(asked));
    frames.Step();
    EXPECT_EQ(target->targetID, GuideUiTree::GoPath);
    EXPECT_TRUE(Registered(GuideUiTree::GoPath));

    // Deactivating takes the computed id out of the registry and activating puts it back, both
    // without another frame.
    tree.go->SetActive(false);
    EXPECT_FALSE(Registered(GuideUiTree::GoPath));
    tree.go->SetActive(true);
    EXPECT_TRUE(Registered(GuideUiTree::GoPath));

    // Paths outside an open panel or naming nothing give no target.
    for (const char* path : {"UIGuideTreePanel/Nothing", "UIClosedPanel/Go", "Go", "",
                             "UIGuideTreePanel/../UIGuideTreePanel/Close"})
        EXPECT_EQ(guides()->GetGuideTarget(path), nullptr) << path;

    engine::Object::DestroyImmediate(tree.go);
    EXPECT_FALSE(Registered(asked));
}

TEST_F(GuideTargetTest, LiftingDisablesTheScrollViewUntilTheTargetGoesHomeOrAway) {
    auto* target = tree.go->AddComponent<GuideTarget>();
    frames.Step();
    auto* scroll = tree.scroll->GetComponent<UIScrollView>();
    engine::GameObject* guidePanel = engine::GameObject::Create("Lift");
    // Taken before the lift, to show that the change of parent leaves the object where it was.
    const engine::Vector3 before = tree.go->transform()->position();

    EXPECT_TRUE(target->TempChangeParent(guidePanel->transform()));
    EXPECT_FALSE(target->TempChangeParent(guidePanel->transform()));  // already lifted
    EXPECT_FALSE(scroll->enabled());
    EXPECT_EQ(tree.go->transform()->position(), before);
    // A scale effect added during the lift must go as well: WhenNotGuide puts the object back
    // under Grid, enables the scroll view and removes the GuideScale.
    tree.go->AddComponent<GuideScale>();
    target->WhenNotGuide();
    EXPECT_TRUE(scroll->enabled());
    EXPECT_EQ(tree.go->transform()->parent()->gameObject()->name(), "Grid");
    EXPECT_EQ(tree.go->GetComponent<GuideScale>(), nullptr);
    EXPECT_FALSE(target->RecoveryParent());  // not lifted

    // Destroyed while lifted: the scroll view works again.
    target->TempChangeParent(guidePanel->transform());
    // The lifted object is a child of this panel and is destroyed with it, so the target never
    // gets a call to go home.
    engine::Object::DestroyImmediate(guidePanel);
    EXPECT_TRUE(scroll->enabled());
}

TEST_F(GuideTargetTest, AHomeGoneWhileLiftedDropsTheTarget) {
    auto* target = tree.close->AddComponent<GuideTarget>();
    engine::GameObject* home = engine::GameObject::Create("Home");
    engine::GameObject* lone = engine::GameObject::Create("Lone");
    lone->transform()->SetParent(home->transform());
    auto* loneTarget = lone->AddComponent<GuideTarget>();
    engine::GameObject* lift = engine::GameObject::Create("Lift");
    ASSERT_TRUE(loneTarget->TempChangeParent(lift->transform()));
    // The lifted object hangs below Lift, so it outlives its old parent. RecoveryParent still
    // returns true, but with no home left the object is destroyed, which is complete after a
    // frame.
    engine::Object::DestroyImmediate(home);
    engine::Ref<engine::GameObject> held = lone;
    EXPECT_TRUE(loneTarget->RecoveryParent());
    frames.Step();
    EXPECT_FALSE(held);
    EXPECT_FALSE(target->IsLifted());
}

TEST_F(GuideTargetTest, BoundsUseTheColliderCentreAndSize) {
    auto* target = tree.go->AddComponent<GuideTarget>();
    engine::GameObject* anchor = engine::GameObject::Create("Anchor");
    engine::Vector3 centre, topLeft, bottomRight;
    target->GetWidgetBounds(anchor, centre, topLeft, bottomRight);
    // The collider's centre is (5, 3) in the object's own space, so it goes through the object's
    // transform. The corners lie half the size away: 40 / 2 = 20 across and 20 / 2 = 10 up or
    // down.
    EXPECT_EQ(centre, tree.go->transform()->TransformPoint({5, 3, 0}));
    EXPECT_EQ(topLeft, centre + engine::Vector3(-20, 10, 0));  // the 40 x 20 collider, not the 20 x 10 sprite
    EXPECT_EQ(bottomRight, centre + engine::Vector3(20, -10, 0));
}

TEST_F(GuideTargetTest, VisibilityForcesTheScaleAfterItsDelayAndTheGuideScaleTweens) {
    auto* target = tree.close->AddComponent<GuideTarget>();
    frames.Step();
    EXPECT_EQ(tree.close->transform()->localScale(), engine::Vector3::one());  // registering shows it
    target->TargetVisible(false, 0.0f);
    EXPECT_EQ(tree.close->transform()->localScale(), engine::Vector3::zero());
    target->TargetVisible(true, 0.5f);
    target->TargetVisible(true, 0.0f);  // a delayed show is pending: nothing at once
    // 0.4 s is short of the 0.5 s delay; 0.2 s more makes 0.6 s and passes it.
    frames.Run(0.4f);
    EXPECT_EQ(tree.close->transform()->localScale(), engine::Vector3::zero());
    frames.Run(0.2f);
    EXPECT_EQ(tree.close->transform()->localScale(), engine::Vector3::one());

    auto* scale = tree.close->AddComponent<GuideScale>();
    scale->from = {1, 1, 1};
    scale->to = {2, 2, 2};
    scale->updateTable = true;
    scale->Sample(0.5f, false);
    EXPECT_EQ(tree.close->transform()->localScale(), engine::Vector3(1.5f, 1.5f, 1.5f));
    EXPECT_FALSE(scale->updateTable);  // no table above it
}

}  // namespace
}  // namespace zt::guidetest
