#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/widgets/UIWidget.h"

using engine::Color;
using engine::Vector3;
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
    w->SetGray(true);  // twice: the colour saved first stays
    EXPECT_EQ(w->color(), Color(0.0f, 1.0f, 0.0f, 0.5f));
    w->SetGray(false);
    EXPECT_EQ(w->color(), Color(0.2f, 0.4f, 0.6f, 0.5f));
    // A plain (0, 1, 0) colour reads as grey too: the shaders key on the marker.
    w->set_color(Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_TRUE(w->GrayState());
}
