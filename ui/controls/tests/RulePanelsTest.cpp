/*
 * Checks the text window and the picture window for game rules, both built by code and opened
 * through the panel manager with a pointer to a rule record. In the text window each item places
 * itself below the one before by means of a static running offset, UIRuleItem::nextOffset, which
 * is shared by all items and outlives a window. The tests therefore follow that offset through a
 * showing, a closing and a second showing, and set it by hand where an item is tried alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ConfOpenFunctionConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/WidgetScripts.h"
#include "testing/FontBuilder.h"
#include "testing/FrameStepper.h"
#include "testing/ObjectTree.h"
#include "testing/PrefabBuilder.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/UiScripts.h"
#include "ui/controls/UIRuleImagePanel.h"
#include "ui/controls/UIRuleItem.h"
#include "ui/controls/UIRulePanel.h"
#include "ui/framework/CommonRuleManager.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UITextureController.h"

namespace zt {
namespace {

// Both rule windows built by code, as their prefabs hold them; the item
// template's content prints 20 units per line.
class RulePanelsTest : public testing::DataRootTest {
protected:
    // Scripts are registered first, then the two panels with the functions that fill their roots,
    // and the manager starts last.
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterUiScripts);
        panels.CodePanel<UIRulePanel>(CommonRuleManager::RulePanelName, 3, [](engine::GameObject* root) {
            for (const char* child : {UIRulePanel::ScrollViewPath, UIRulePanel::TitlePath, UIRulePanel::ExitPath})
                testing::EnsureChild(root, child);
            engine::GameObject* item = testing::EnsureChild(root, UIRulePanel::TemplatePath);
            testing::EnsureChild(item, UIRuleItem::TitlePath)->AddComponent<UILabel>();
            UILabel* content = testing::EnsureChild(item, UIRuleItem::ContentPath)->AddComponent<UILabel>();
            content->set_bitmapFont(testing::FontBuilder::Monospace(20, 10, 20));
            content->set_fontSize(20);
            content->set_width(400);
            content->set_height(400);
            // Added after the title and content labels exist, so the item can find them whenever
            // it looks.
            item->AddComponent<UIRuleItem>();
        });
        panels.CodePanel<UIRuleImagePanel>(CommonRuleManager::ImageRulePanelName, 3, [](engine::GameObject* root) {
            for (const char* child : {UIRuleImagePanel::TitlePath, UIRuleImagePanel::TexturePath, UIRuleImagePanel::ExitPath})
                testing::EnsureChild(root, child);
        });
        panels.InitManager();
        panels.Pump();
    }
    // Shows the panel with the rule as its only argument and returns its script, or null when
    // there is no panel object or it lacks that script. Only the pointer is boxed, so the rule
    // must outlive its use by the window; the tests keep it in a local variable.
    template <class T>
    T* Open(const char* name, const ConfRuleInfo* rule) {
        ui()->ShowPanel(name, true, {}, {runtime::Box(rule)});
        panels.Pump();
        frames.Step();
        engine::GameObject* object = ui()->GetPanelInfo(name)->panelObj.get();
        return object ? object->GetComponent<T>() : nullptr;
    }
    static ZtUIManager* ui() { return SingleBase<ZtUIManager>::GetInstance(); }

    testing::UiPanelFixture panels;
    testing::FrameStepper frames;
};

// Makes a rule with one item per content text, titled "Rule 1", "Rule 2" and so on in the given
// order. Title and image name are the same for every rule, and an empty list gives a rule without
// items.
ConfRuleInfo Rule(const std::vector<std::string>& contents) {
    ConfRuleInfo rule;
    rule.set_title("Arena rules");
    rule.set_image("arena_map");
    for (std::size_t i = 0; i < contents.size(); ++i) {
        ConfRuleItem item;
        item.set_title("Rule " + std::to_string(i + 1));
        item.set_content(contents[i]);
        rule.mutable_rule_item()->push_back(item);
    }
    return rule;
}

TEST_F(RulePanelsTest, ItemsStackByTheirPrintedHeightsAndAreRebuiltAtEachShowing) {
    // One line, none and five lines: 20, 0 and 100 units printed.
    const ConfRuleInfo rule = Rule({"one line", "", "a\nb\nc\nd\ne"});
    UIRulePanel* panel = Open<UIRulePanel>(CommonRuleManager::RulePanelName, &rule);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->titleLabel->text(), "Arena rules");
    ASSERT_EQ(panel->itemList.size(), 3u);
    std::vector<float> tops;
    for (const auto& item : panel->itemList) {
        EXPECT_EQ(item->transform()->parent(), panel->itemParent.get());
        EXPECT_TRUE(item->gameObject()->activeSelf());
        tops.push_back(item->transform()->localPosition().y);
    }
    // An item takes its printed height plus 60. The first starts at 0 and takes 20 + 60 = 80; the
    // empty second starts at 80 and takes 0 + 60, so the third starts at 140. The values are
    // negative because the list grows downwards.
    EXPECT_EQ(tops, (std::vector<float>{0.0f, -80.0f, -140.0f}));
    EXPECT_EQ(panel->itemList[2]->titleLabel->text(), "Rule 3");
    // The third item takes 100 + 60 = 160, which leaves the offset at 300 for whatever is placed
    // next.
    EXPECT_FLOAT_EQ(UIRuleItem::nextOffset, 140.0f + 160.0f);
    EXPECT_FALSE(panel->itemTemplate->gameObject()->activeSelf());

    // The exit button closes the window, which drops its items.
    engine::Ref<UIRuleItem> first = panel->itemList[0];
    ZtUIEventListener::Get(panel->exitButton->gameObject())->Click();
    frames.Step();
    EXPECT_FALSE(ui()->IsPanelVisible(CommonRuleManager::RulePanelName));
    EXPECT_TRUE(panel->itemList.empty());
    // The reference reads as null once its object is destroyed. The empty list above would not
    // show that, since it could have dropped references to rows that still exist.
    EXPECT_EQ(first, nullptr) << "destroyed at once";

    const ConfRuleInfo shorter = Rule({"x"});
    panel = Open<UIRulePanel>(CommonRuleManager::RulePanelName, &shorter);
    ASSERT_EQ(panel->itemList.size(), 1u);
    // The first showing left the offset at 300, so without a reset this item would sit at -300.
    EXPECT_FLOAT_EQ(panel->itemList[0]->transform()->localPosition().y, 0.0f) << "the offset starts over";
}

TEST_F(RulePanelsTest, AnItemWithoutContentLabelTakesSixtyUnits) {
    auto* item = engine::GameObject::Create("Item")->AddComponent<UIRuleItem>();
    ASSERT_EQ(item->contentLabel, nullptr) << "no content child, no label";
    // The offset is static and may hold what another test left, so it is set here. A start other
    // than 0 also shows the order of work: the item is placed at -10 first, and then the offset
    // moves on by 60 to 70.
    UIRuleItem::nextOffset = 10.0f;
    item->SetHeight();
    EXPECT_FLOAT_EQ(item->transform()->localPosition().y, -10.0f);
    EXPECT_FLOAT_EQ(UIRuleItem::nextOffset, 70.0f);
}

TEST_F(RulePanelsTest, TheImageWindowShowsTheRulesPicture) {
    // No items are needed, as this window is checked for its title and picture alone.
    const ConfRuleInfo rule = Rule({});
    UIRuleImagePanel* panel = Open<UIRuleImagePanel>(CommonRuleManager::ImageRulePanelName, &rule);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->titleLabel->text(), "Arena rules");
    EXPECT_EQ(panel->ruleTexture->textureName, "arena_map");
    EXPECT_EQ(panel->ruleTexture->texturePath, UIRuleImagePanel::PictureFolder);
    ZtUIEventListener::Get(panel->exitButton->gameObject())->Click();
    // Checked without stepping a frame: the click itself hides the window.
    EXPECT_FALSE(ui()->IsPanelVisible(CommonRuleManager::ImageRulePanelName));
}

}  // namespace
}  // namespace zt
