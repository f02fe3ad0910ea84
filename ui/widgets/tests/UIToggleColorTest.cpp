/*
 * Checks that a toggle writes its on or off colour to the target widget whenever the state is set,
 * even to the value it already has, and not by itself at start.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "testing/FrameStepper.h"
#include "ui/widgets/UIToggleColor.h"
#include "ui/widgets/UIWidget.h"

namespace zt {
namespace {

const engine::Color Red(1, 0, 0, 1);
const engine::Color Blue(0, 0, 1, 1);
// Differs from both toggle colours, so a widget that still has it was not coloured.
const engine::Color Prefab(0.5f, 0.5f, 0.5f, 1);

TEST(UIToggleColorTest, ColoursTheTargetOnlyWhenSetAndEveryTimeItIsSet) {
    auto* widget = engine::GameObject::Create("Price")->AddComponent<UIWidget>();
    widget->set_color(Prefab);
    auto* colour = widget->gameObject()->AddComponent<UIToggleColor>();
    colour->targetWidget = widget;
    colour->offColor = Red;
    colour->onColor = Blue;
    // Two frames give the component time to start before the check.
    testing::FrameStepper().StepFrames(2);
    EXPECT_EQ(widget->color(), Prefab) << "nothing applies it at start";

    colour->set_Toggle(true);
    EXPECT_TRUE(colour->Toggle());
    EXPECT_EQ(widget->color(), Blue);
    // Without this reset a skipped second set would leave the same blue and go unnoticed.
    widget->set_color(Prefab);
    colour->set_Toggle(true);  // the same state again still colours
    EXPECT_EQ(widget->color(), Blue);
    colour->Switch(false);
    EXPECT_EQ(widget->color(), Red);
    EXPECT_EQ(colour->CurColor(), Red);

    auto* loose = engine::GameObject::Create("Loose")->AddComponent<UIToggleColor>();
    loose->set_Toggle(true);
    EXPECT_TRUE(loose->Toggle()) << "without a target it only stores the state";
}

}  // namespace
}  // namespace zt
