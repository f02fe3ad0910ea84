#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIAtlas.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UISlider.h"
#include "platform/widgets/UISprite.h"
#include "testing/FrameStepper.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIButtonController.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIProgressBarController.h"
#include "ui/widgets/UIScrollTextController.h"
#include "ui/widgets/UIScrollView.h"

using engine::Vector3;

namespace zt {
namespace {

// Counts the layouts a frame runs.
class CountingButtonController : public UIButtonController {
public:
    void OnValuesChange() override {
        ++layouts;
        UIButtonController::OnValuesChange();
    }
    int layouts = 0;
};

template <class T>
T* On(const std::string& name, engine::GameObject* parent = nullptr) {
    auto* go = engine::GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent->transform(), false);
    return go->AddComponent<T>();
}

class TemplateControllerTest : public ::testing::Test {
protected:
    testing::FrameStepper stepper;
};

TEST_F(TemplateControllerTest, SizesAreClampedToTheLimitsAndOnlyAChangeMarks) {
    auto* plain = On<UIProgressBarController>("Bar");
    struct Case {
        int asked;
        int stored;
        bool marked;
    };
    for (const Case& c : {Case{600, 500, true}, Case{1, 2, true}, Case{2, 2, false}, Case{100, 100, true}}) {
        SCOPED_TRACE(c.asked);
        plain->valuesChanged = false;
        plain->set_Width(c.asked);
        plain->set_Height(c.asked);
        EXPECT_EQ(plain->Width(), c.stored);
        EXPECT_EQ(plain->Height(), c.stored);
        EXPECT_EQ(plain->valuesChanged, c.marked);
    }
    plain->valuesChanged = false;
    plain->set_Title("Health");
    EXPECT_FALSE(plain->valuesChanged) << "the title lays nothing out";

    // A button's background sets its least size.
    auto* button = On<UIButtonController>("Button");
    auto atlas = std::make_shared<UIAtlas>();
    UISpriteData frame;
    frame.name = "frame";
    frame.SetBorder(20, 12, 20, 12);
    atlas->spriteList.push_back(frame);
    auto* bg = On<UISprite>("Background", button->gameObject());
    bg->set_atlas(atlas);
    bg->set_spriteName("frame");
    bg->set_type(UIBasicSprite::Sliced);
    button->Background = bg;
    button->set_Width(10);
    button->set_Height(10);
    EXPECT_EQ(button->Width(), 40);
    EXPECT_EQ(button->Height(), 24);
}

TEST_F(TemplateControllerTest, ChangesInOneFrameLayOutOnceInItsLateUpdate) {
    auto* c = On<CountingButtonController>("Button");
    auto* label = On<UILabel>("Label", c->gameObject());
    auto* bg = On<UIWidget>("Background", c->gameObject());
    auto* button = On<UIButton>("Hit", c->gameObject());
    auto* box = button->gameObject()->AddComponent<engine::BoxCollider>();
    box->size = Vector3(1, 1, 3);
    c->Label = label;
    c->Background = bg;
    c->Button = button;
    stepper.Step();
    ASSERT_EQ(c->layouts, 0) << "nothing changed yet";

    c->set_LabelText("Buy");
    c->set_LabelDepth(15);
    c->set_Width(120);
    EXPECT_EQ(label->text(), "") << "setting only marks";
    stepper.Step();
    EXPECT_EQ(c->layouts, 1);
    EXPECT_EQ(label->text(), "Buy");
    EXPECT_EQ(label->depth(), 15);
    EXPECT_EQ(bg->depth(), 6);
    EXPECT_EQ(bg->width(), 120);
    EXPECT_EQ(bg->height(), 50);
    EXPECT_EQ(box->size, Vector3(120, 50, 3));
    stepper.Step();
    EXPECT_EQ(c->layouts, 1);

    // With the prefab's depths in charge, a new widget depth comes back and lays out once more.
    c->set_IsDepthControllable(false);
    label->set_depth(12);
    stepper.Step();
    EXPECT_EQ(c->LabelDepth(), 12);
    EXPECT_EQ(c->BackgroundDepth(), 6);
    EXPECT_TRUE(c->valuesChanged);
    stepper.StepFrames(2);
    EXPECT_EQ(c->layouts, 3);
    EXPECT_EQ(label->depth(), 12);
}

TEST_F(TemplateControllerTest, InputAndSliderLayouts) {
    auto* input = On<UIInputController>("Input");
    auto* field = On<UIInput>("Field", input->gameObject());
    auto* box = field->gameObject()->AddComponent<engine::BoxCollider>();
    box->center = Vector3(0, 4, 5);
    auto* label = On<UILabel>("Label", input->gameObject());
    input->Input = field;
    input->Label = label;
    input->set_Width(101);
    input->set_CharacterLimit(16);
    stepper.Step();
    EXPECT_EQ(box->center, Vector3(50, 4, 5));
    EXPECT_EQ(box->size.x, 101.0f);
    EXPECT_EQ(label->width(), 80);
    EXPECT_EQ(field->characterLimit, 16);

    auto* slider = On<UISliderController>("Slider");
    auto* bar = On<UISlider>("Bar", slider->gameObject());
    auto* barBox = bar->gameObject()->AddComponent<engine::BoxCollider>();
    auto* thumb = On<UIWidget>("Thumb", slider->gameObject());
    auto* fg = On<UIWidget>("Foreground", slider->gameObject());
    thumb->transform()->SetLocalPosition(Vector3(7, 3, 1));
    slider->Slider = bar;
    slider->Thumb = thumb;
    slider->Foreground = fg;
    bar->set_value(0.5f);
    slider->set_Value(0.25f);
    slider->set_Width(200);
    slider->set_Height(30);
    stepper.Step();
    EXPECT_EQ(thumb->transform()->localPosition(), Vector3(100, 3, 1)) << "placed at the value before this layout";
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
    EXPECT_EQ(fg->width(), 200);
    EXPECT_EQ(fg->height(), 30);
    EXPECT_EQ(barBox->size, Vector3(200, 30, 1));
    EXPECT_EQ(barBox->center.x, 100.0f);
    EXPECT_EQ(thumb->width(), 30);
    EXPECT_EQ(thumb->height(), 30);
}

TEST_F(TemplateControllerTest, ScrollTextBoxClipsInsideItsPaddingsFromTheTopLeft) {
    auto* box = On<UIScrollTextController>("Text");
    auto* bg = On<UIWidget>("Background", box->gameObject());
    auto* view = On<UIScrollView>("View", box->gameObject());
    auto* panel = view->gameObject()->AddComponent<UIPanel>();
    auto* label = On<UILabel>("Label", view->gameObject());
    auto* drag = On<UIDragScrollView>("Drag", box->gameObject());
    auto* dragBox = drag->gameObject()->AddComponent<engine::BoxCollider>();
    drag->transform()->SetLocalPosition(Vector3(5, 5, 0));
    box->Background = bg;
    box->ScrollView = view;
    box->Label = label;
    box->DragScrollView = drag;
    box->set_Width(200);
    box->set_Height(100);
    box->set_Movement(UIScrollView::Vertical);
    stepper.Step();
    EXPECT_EQ(panel->baseClipRegion(), engine::Vector4(100, -50, 180, 80));
    EXPECT_EQ(view->movement, UIScrollView::Vertical);
    EXPECT_EQ(label->width(), 180);
    EXPECT_EQ(label->pivot(), UIWidget::TopLeft);
    EXPECT_EQ(label->transform()->localPosition(), Vector3(10, -10, 0));
    EXPECT_EQ(bg->pivot(), UIWidget::TopLeft);
    EXPECT_EQ(bg->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(bg->width(), 200);
    EXPECT_EQ(dragBox->center, Vector3(100, -50, 0));
    EXPECT_EQ(dragBox->size, Vector3(200, 100, 0));
    EXPECT_EQ(drag->transform()->localPosition(), Vector3(0, 0, 0));

    // Odd sizes and paddings divide each term on its own.
    box->set_Width(101);
    box->set_Height(51);
    box->set_PaddingLeft(5);
    box->set_PaddingTop(3);
    stepper.Step();
    EXPECT_EQ(panel->baseClipRegion(), engine::Vector4(50 + 2 - 5, -25 - 1 + 5, 86, 38));
}

}  // namespace
}  // namespace zt
