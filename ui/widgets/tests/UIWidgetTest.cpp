/*
 * Exercises a widget's own rules without a panel: hiding by scale, the grey marker colour, alpha
 * inherited from a parent, size and pivot arithmetic, and anchors. The checks call the methods
 * directly and read the result, with no frame run in between. Several take one widget through a
 * sequence of states, so the order of their steps and cases is part of the check. The last test
 * reaches the pivot rules through an input field and its label.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIInput.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIWidget.h"

using engine::Color;
using engine::Vector3;
using zt::AnchorPoint;
using zt::UIWidget;

namespace {

UIWidget* MakeWidget() { return engine::GameObject::Create("Widget")->AddComponent<UIWidget>(); }

}  // namespace

TEST(UIWidgetTest, AlphaHidesByScaleAndShowsTheSavedScaleAgain) {
    struct Case {
        float alpha;
        float stored;
        bool active;
        float scale;
    };
    UIWidget* w = MakeWidget();
    w->transform()->SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
    // One widget goes through all cases in this order, so each showing has to bring back the scale
    // of 2 saved by the hiding before it. 0.0005 falls below the visible limit and 0.0012 above
    // it.
    for (const Case& c : {Case{0.0f, UIWidget::HiddenAlpha, false, 0.0f}, Case{0.0012f, 0.0012f, true, 2.0f},
                          Case{0.0005f, UIWidget::HiddenAlpha, false, 0.0f}, Case{1.0f, 1.0f, true, 2.0f}}) {
        SCOPED_TRACE(c.alpha);
        w->set_alpha(c.alpha);
        EXPECT_FLOAT_EQ(w->alpha(), c.stored);
        EXPECT_EQ(w->Active(), c.active);
        EXPECT_FLOAT_EQ(w->transform()->localScale().x, c.scale);
    }
}

TEST(UIWidgetTest, WidgetFirstHiddenAtZeroScaleCanBeShownOnceItHasAScale) {
    UIWidget* w = MakeWidget();
    w->transform()->SetLocalScale(Vector3::zero());
    w->SetActive(false);  // saves the zero scale
    w->transform()->SetLocalScale(Vector3::one());  // e.g. a tween brought it in
    // The widget is already hidden, yet this call has to save the new scale; with the zero saved
    // first, showing it would leave it invisible.
    w->SetActive(false);
    EXPECT_EQ(w->transform()->localScale(), Vector3::zero());
    w->SetActive(true);
    EXPECT_EQ(w->transform()->localScale(), Vector3::one());
    EXPECT_TRUE(w->Active());
}

TEST(UIWidgetTest, GreyMarkerColourIsKeptAndRestored) {
    UIWidget* w = MakeWidget();
    w->set_color(Color(0.2f, 0.4f, 0.6f, 0.5f));
    w->SetGray(true);
    // Saving again here would store the marker itself and lose the real colour.
    w->SetGray(true);  // twice: the colour saved first stays
    EXPECT_EQ(w->color(), Color(0.0f, 1.0f, 0.0f, 0.5f));
    w->SetGray(false);
    EXPECT_EQ(w->color(), Color(0.2f, 0.4f, 0.6f, 0.5f));
    // A plain (0, 1, 0) colour reads as grey too: the shaders key on the marker.
    w->set_color(Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_TRUE(w->GrayState());
}

TEST(UIWidgetTest, FinalAlphaUsesTheParentsStoredValue) {
    UIWidget* up = MakeWidget();
    UIWidget* w = MakeWidget();
    w->transform()->SetParent(up->transform(), false);
    w->set_alpha(0.8f);
    up->finalAlpha = 0.5f;
    up->set_alpha(0.1f);  // not recomputed by the child's read
    // Written again so that the stored value is 0.5 whatever set_alpha did to it. 0.8 · 0.5 gives
    // 0.4, while a value worked out from the parent's alpha of 0.1 would give 0.08.
    up->finalAlpha = 0.5f;
    EXPECT_FLOAT_EQ(w->CalculateFinalAlpha(1), 0.4f);
    EXPECT_FLOAT_EQ(MakeWidget()->CalculateFinalAlpha(1), 1.0f);  // no parent: its own
}

TEST(UIWidgetTest, SizeRulesAspectSourcesAndPlacement) {
    UIWidget* w = MakeWidget();
    w->set_width(1);
    EXPECT_EQ(w->width(), 2);  // the least width

    w->SetDimensions(200, 100);
    EXPECT_FLOAT_EQ(w->aspectRatio, 2.0f);
    w->aspectRatioSource = UIWidget::BasedOnWidth;
    w->SetDimensions(300, 100);
    // Width 300 over the ratio 2 left by the earlier 200 × 100; the 100 passed as height is
    // overruled.
    EXPECT_EQ(w->height(), 150);
    w->set_height(40);  // the width decides
    EXPECT_EQ(w->height(), 150);
    w->aspectRatioSource = UIWidget::BasedOnHeight;
    w->set_width(40);
    EXPECT_EQ(w->width(), 300);
    w->aspectRatioSource = UIWidget::Free;

    // A centred pivot keeps sizes even: 101.4 rounds to 101, then 100.
    w->SetRect(10.0f, 20.0f, 101.4f, 50.0f);
    EXPECT_EQ(w->width(), 100);
    EXPECT_EQ(w->height(), 50);
    // The position comes from the width before rounding: 10 + 101.4 / 2 = 60.7, which rounds to
    // 61. With the final width of 100 it would be 60.
    EXPECT_EQ(w->transform()->localPosition(), Vector3(61.0f, 45.0f, 0.0f));

    // A new pivot keeps the lower-left corner and snaps to whole units.
    w->transform()->SetLocalPosition(Vector3(0.25f, 0.0f, 0.0f));
    const Vector3 corner = w->worldCorners()[0];
    w->set_pivot(UIWidget::TopRight);
    EXPECT_EQ(w->worldCorners()[0], Vector3(-50.0f, -25.0f, 0.0f));
    EXPECT_EQ(corner, Vector3(-49.75f, -25.0f, 0.0f));
    // The old corner at -49.75 plus the size 100 × 50 puts the upper right at (50.25, 25), and
    // snapping then shifts the widget by 0.25.
    EXPECT_EQ(w->transform()->localPosition(), Vector3(50.0f, 25.0f, 0.0f));
}

TEST(UIWidgetTest, AnchoredCentredWidthMovesBothSidesByEvenSteps) {
    auto* host = engine::GameObject::Create("Host");
    UIWidget* w = MakeWidget();
    w->SetDimensions(100, 20);
    w->leftAnchor.Set(host->transform(), 0.0f, -50.0f);
    w->rightAnchor.Set(host->transform(), 0.0f, 50.0f);
    // The change is rounded down to an even step: +1 becomes 0 and -1 becomes -2.
    w->set_width(101);  // an odd change cannot be split: nothing moves
    EXPECT_EQ(w->width(), 100);
    w->set_width(99);   // rounded down to -2: each side moves in by one
    EXPECT_EQ(w->width(), 98);
    EXPECT_EQ(w->leftAnchor.absolute, -49);
    EXPECT_EQ(w->rightAnchor.absolute, 49);
    EXPECT_EQ(w->transform()->localPosition().x, 0.0f);
}

// The rect remembers finding no target; every way of giving it one later,
// and the target dying, must still show.
TEST(UIWidgetTest, AnchoredStateFollowsTargetsGivenAfterItWasAsked) {
    struct Case {
        const char* how;
        std::function<void(UIWidget*, engine::Transform*, AnchorPoint&)> give;
    };
    const std::vector<Case> cases = {
        {"set", [](UIWidget* w, engine::Transform* t, AnchorPoint&) { w->leftAnchor.Set(t, 0.0f, 0.0f); }},
        {"assigned", [](UIWidget* w, engine::Transform* t, AnchorPoint&) { w->topAnchor.target = t; }},
        {"copied", [](UIWidget* w, engine::Transform*, AnchorPoint& ready) { w->bottomAnchor = ready; }},
        {"moved", [](UIWidget* w, engine::Transform*, AnchorPoint& ready) { w->rightAnchor = std::move(ready); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        auto* host = engine::GameObject::Create("Host");
        // Made anew for each case, because the moved case hands its contents over.
        AnchorPoint ready;
        ready.Set(host->transform(), 0.0f, 0.0f);
        UIWidget* w = MakeWidget();
        EXPECT_FALSE(w->isAnchored());
        // The second call is the one that can be answered from what the first remembered.
        EXPECT_FALSE(w->isAnchored());
        c.give(w, host->transform(), ready);
        EXPECT_TRUE(w->isAnchored());
        // The anchor itself is not touched here, so the state must follow the target's death and
        // not only assignments.
        engine::Object::DestroyImmediate(host);
        EXPECT_FALSE(w->isAnchored());
        w->leftAnchor.target = nullptr;
        EXPECT_FALSE(w->isAnchored());
        engine::Object::DestroyImmediate(w->gameObject());
    }
}

// A widget that follows one bare object (a name tag over a character) is
// hidden while that object is behind the camera drawing the widget's layer.
TEST(UIWidgetTest, FollowingOneObjectBehindTheCameraHidesTheWidget) {
    auto* cam = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    cam->cullingMask = 1 << 3;
    auto* target = engine::GameObject::Create("Target");
    UIWidget* w = MakeWidget();
    w->gameObject()->SetLayer(3);
    for (AnchorPoint* a : {&w->leftAnchor, &w->rightAnchor, &w->bottomAnchor, &w->topAnchor})
        a->Set(target->transform(), 0.0f, 0.0f);
    struct Case {
        float z;
        bool cull, inFront;
    };
    for (const Case c : {Case{5.0f, true, true}, Case{-5.0f, true, false}, Case{-5.0f, false, true}}) {
        target->transform()->SetPosition(Vector3(0.0f, 0.0f, c.z));
        w->cullWhenOutside = c.cull;
        // The last case follows one that set inFront to false, so it also shows that the flag
        // comes back when culling is off.
        w->OnAnchor();
        EXPECT_EQ(w->inFront, c.inFront) << c.z << " " << c.cull;
    }
}

TEST(UIWidgetTest, MaterialSettersOfTheBaseNameTheClass) {
    UIWidget* w = MakeWidget();
    try {
        w->set_material(nullptr);
        // Reached only if the setter did not throw; FAIL records the failure and returns from the
        // test.
        FAIL() << "no error";
    } catch (const std::exception& e) {
        // rfind with position 0 tests only the start of the text, so the message has to begin with
        // the class name.
        EXPECT_EQ(std::string(e.what()).rfind("UIWidget", 0), 0u);
    }
}

TEST(UIWidgetTest, InputMovesItsLabelsPivotToAnEdgeInPlace) {
    auto* label = engine::GameObject::Create("Text")->AddComponent<zt::UILabel>();
    label->SetDimensions(100, 20);
    label->set_pivot(UIWidget::Center);
    auto* input = engine::GameObject::Create("Input")->AddComponent<zt::UIInput>();
    input->label = label;
    const Vector3 corner = label->worldCorners()[0];
    input->SetPivotToLeft();
    EXPECT_EQ(label->pivot(), UIWidget::Left);
    input->SetPivotToRight();
    EXPECT_EQ(label->pivot(), UIWidget::Right);  // from the pivot it had first, row kept
    // The label's sides lie on whole units, from -50 to 50, so the snap on a pivot change moves
    // nothing.
    EXPECT_EQ(label->worldCorners()[0], corner);
}
