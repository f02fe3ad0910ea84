/*
 * Drives the stock widgets through their public setters and checks the state they leave, not
 * anything drawn. Each test builds its own game objects, adds the component under test and calls
 * it directly, so no frames are stepped and effects must show as soon as the call returns. Toggle
 * groups, the loaded language and the script registry are reached through static calls, so what a
 * test puts there does not live in a local object. The last test works on type records alone and
 * checks names, bases and whether a script can be created.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/BetterList.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UISlider.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"
#include "platform/widgets/WidgetScripts.h"

using engine::GameObject;
using engine::Vector3;

namespace {

TEST(StockWidgetsTest, BetterListGrowsFromThirtyTwoByDoubling) {
    zt::BetterList<int> list;
    EXPECT_EQ(list.capacity(), 0);
    list.Add(1);
    EXPECT_EQ(list.capacity(), zt::BetterList<int>::InitialCapacity);
    // One element is already in, so 32 more make 33, one past the first 32 slots, and the array
    // doubles to 64.
    for (int i = 0; i < 32; ++i) list.Add(i);
    EXPECT_EQ(list.capacity(), 64);
    list.Clear();
    EXPECT_EQ(list.capacity(), 64) << "clearing keeps the array";
    list.Add(7);
    // Trim cuts the array down to the elements held: one element, one slot, and Pop still finds
    // it.
    list.Trim();
    EXPECT_EQ(list.capacity(), 1);
    EXPECT_EQ(list.Pop(), 7);
}

TEST(StockWidgetsTest, FillAmountAtTheThresholdHidesBySpriteScale) {
    auto* sprite = GameObject::Create("Bar")->AddComponent<zt::UISprite>();
    sprite->transform()->SetLocalScale(Vector3(2, 2, 1));
    // Cleared by hand so that the check below sees only what set_fillAmount does to the flag.
    sprite->changed = false;
    // 0.0011 still counts as hidden: the scale drops to zero, yet the amount is stored and the
    // sprite is marked changed.
    sprite->set_fillAmount(0.0011f);
    EXPECT_FALSE(sprite->Active());
    EXPECT_EQ(sprite->transform()->localScale(), Vector3::zero());
    EXPECT_FLOAT_EQ(sprite->fillAmount(), 0.0011f);
    EXPECT_TRUE(sprite->changed);
    sprite->set_fillAmount(-3.0f);  // clamped to 0: still hidden, the stored amount stays
    EXPECT_FLOAT_EQ(sprite->fillAmount(), 0.0011f);
    // The first amount past the threshold must bring back (2, 2, 1), not a scale of one, so the
    // sprite has to remember the scale it had before hiding.
    sprite->set_fillAmount(0.0012f);
    EXPECT_TRUE(sprite->Active());
    EXPECT_EQ(sprite->transform()->localScale(), Vector3(2, 2, 1));
}

TEST(StockWidgetsTest, SlidersSnapToStepsAndTogglesOfAGroupAreExclusive) {
    auto* slider = GameObject::Create("Slider")->AddComponent<zt::UISlider>();
    int changes = 0;
    // The sender is known only through the static current, which has to point at this slider while
    // the callback runs.
    slider->onChange.push_back(zt::kit::EventDelegate::Callback([&] {
        ++changes;
        EXPECT_EQ(zt::UIProgressBar::current, slider);
    }));
    // Five steps leave the stops 0, 0.25, 0.5, 0.75 and 1. 0.3 goes to 0.25, and 0.35 is 1.4 stops
    // of 0.25, which rounds to the same one, so no second change is reported.
    slider->numberOfSteps = 5;
    slider->set_value(0.3f);
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    slider->set_value(0.35f);  // the same step
    EXPECT_EQ(changes, 1);

    std::vector<zt::UIToggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        toggles.push_back(GameObject::Create("Tab")->AddComponent<zt::UIToggle>());
        toggles.back()->group = 4;
    }
    toggles[0]->set_value(true);
    // Tapping one toggle on must switch off the other member of group 4 that was on.
    toggles[2]->Tap();
    EXPECT_EQ(zt::UIToggle::GetActiveToggle(4), toggles[2]);
    EXPECT_FALSE(toggles[0]->value());
    toggles[2]->Tap();
    EXPECT_TRUE(toggles[2]->value()) << "a group keeps one on";
}

TEST(StockWidgetsTest, GridLaysOutRowsOfMaxPerLine) {
    auto* grid = GameObject::Create("Grid")->AddComponent<zt::UIGrid>();
    grid->maxPerLine = 2;
    grid->cellWidth = 50;
    grid->cellHeight = 30;
    std::vector<GameObject*> cells;
    // Made out of alphabetical order, so cells[0] is "c", cells[1] is "a" and cells[2] is "b", and
    // creation order cannot pass for sorted order.
    for (const char* name : {"c", "a", "b", "hidden"}) {
        cells.push_back(GameObject::Create(name));
        cells.back()->transform()->SetParent(grid->transform());
    }
    cells[3]->SetActive(false);
    grid->sorting = zt::UIGrid::Alphabetic;
    grid->Reposition();
    EXPECT_EQ(cells[1]->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(cells[2]->transform()->localPosition(), Vector3(50, 0, 0));
    EXPECT_EQ(cells[0]->transform()->localPosition(), Vector3(0, -30, 0));
}

TEST(StockWidgetsTest, LocalizationFallsBackToTheKeyAndFormats) {
    zt::Localization::Load("English", {{"hello", "Hello {0}, {1}!"}});
    EXPECT_EQ(zt::Localization::Format("hello", {"a", "b"}), "Hello a, b!");
    EXPECT_EQ(zt::Localization::Get("missing"), "missing");
    EXPECT_FALSE(zt::Localization::set_language("Klingon"));
}

TEST(StockWidgetsTest, StockClassesAreKitScriptsWithTheirBases) {
    // The look-ups below ask for Kit scripts, so the classes have to be registered under that
    // origin first.
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &zt::RegisterWidgetScripts);
    struct Case {
        const char* name;
        const char* base;
    };
    for (const Case& c : {Case{"UISprite", "UIBasicSprite"}, Case{"UITexture", "UIBasicSprite"},
                          Case{"UI2DSprite", "UIBasicSprite"}, Case{"UISlider", "UIProgressBar"},
                          Case{"UIScrollBar", "UIProgressBar"}, Case{"TweenPosition", "UITweener"},
                          Case{"TweenHeight", "UITweener"}, Case{"UIButtonColor", "UIWidgetContainer"},
                          Case{"UIGrid", "UIWidgetContainer"}, Case{"UITable", "UIWidgetContainer"},
                          Case{"UIWrapContent", "MonoBehaviour"}, Case{"UIInput", "UIWidgetContainer"},
                          Case{"UIPopupList", "UIWidgetContainer"}, Case{"UIPlayTween", "MonoBehaviour"},
                          Case{"UIEventListener", "MonoBehaviour"}, Case{"UIDragScrollView", "MonoBehaviour"},
                          Case{"SpringPanel", "MonoBehaviour"}, Case{"SpringPosition", "MonoBehaviour"},
                          Case{"UICamera", "MonoBehaviour"}, Case{"EasyJoystick", "MonoBehaviour"}}) {
        const engine::ScriptType* type = engine::ScriptRegistry::FindType(c.name, engine::ScriptOrigin::Kit);
        // An assertion rather than an expectation, because the next lines go through the pointer;
        // the name in the message tells which row failed.
        ASSERT_NE(type, nullptr) << c.name;
        EXPECT_TRUE(type->creatable) << c.name;
        ASSERT_NE(type->base, nullptr) << c.name;
        EXPECT_EQ(type->base->name, c.base) << c.name;
    }
}

}  // namespace
