#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/ClientEventManager.h"
#include "features/items/AwardTipsUIMgr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/WidgetScripts.h"
#include "richtext/StyleConfigManager.h"
#include "testing/FrameStepper.h"
#include "ui/UiScripts.h"
#include "ui/controls/MTPromptItemPanel.h"
#include "ui/controls/UIBoxTips.h"
#include "ui/controls/UIMultiKillTips.h"
#include "ui/controls/UISpecialAwardTips.h"
#include "ui/prompts/CScreenPromptPanel.h"
#include "ui/prompts/UIFightPowerUp.h"
#include "ui/prompts/UITelevationWallPanel.h"
#include "ui/widgets/UILabel.h"

namespace zt {
namespace {

using Panel = CScreenPromptPanel;

engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

template <class... Args>
void Raise(int id, Args&&... args) {
    ClientEventManager::GetInstance()->PushEvent(id, true, 0.0f, std::forward<Args>(args)...);
}

// The panel as its prefab holds it: the notices set in the prefab on their
// children, the others' children bare.
class ScreenPromptTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterUiScripts);
        ConfStyleInfo gold;
        gold.mutable_fore()->set_size(20);
        StyleConfigManager::GetInstance()->SetStyleInfo("gold", gold);
        root = engine::GameObject::Create("UIScreenPromptPanel");
        power = Child(root, Panel::FightPowerUpPath)->AddComponent<UIFightPowerUp>();
        awards = Child(root, Panel::SpecialAwardTipsPath)->AddComponent<UISpecialAwardTips>();
        auto* box = Child(root, Panel::BoxTipsPath);
        Child(box, UIBoxTips::NamePath)->AddComponent<UILabel>();
        box->AddComponent<UIBoxTips>();
        Child(Child(root, Panel::MultiKillTipsPath), "Label")->AddComponent<UILabel>();
        Child(root, Panel::TelevationWallPath);
        Child(Child(Child(root, Panel::PromptItemPanelPath), "Template"), "Label")->AddComponent<UILabel>();
        panel = root->AddComponent<Panel>();
        stepper.Step();
    }
    testing::FrameStepper stepper;
    engine::GameObject* root = nullptr;
    UIFightPowerUp* power = nullptr;
    UISpecialAwardTips* awards = nullptr;
    Panel* panel = nullptr;
};

TEST_F(ScreenPromptTest, StartSetsUpTheNoticesHiddenButThePromptItems) {
    ASSERT_TRUE(panel->multiKillTips && panel->televationWallPanel && panel->promptItemPanel && panel->boxTips);
    EXPECT_FALSE(power->gameObject()->activeSelf());
    EXPECT_FALSE(panel->multiKillTips->gameObject()->activeSelf());
    EXPECT_FALSE(panel->televationWallPanel->gameObject()->activeSelf());
    EXPECT_TRUE(panel->promptItemPanel->gameObject()->activeSelf());
}

TEST_F(ScreenPromptTest, FightPowerChangesShowOnlyRealRises) {
    struct Case {
        int first, second;
        bool shown;
    } cases[] = {{5000, 5000, false}, {0, 300, false}, {300, -1, false}, {5000, 5200, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " -> " + std::to_string(c.second));
        power->changes.clear();
        Raise(Panel::FightPowerEvent, c.first, c.second);
        EXPECT_EQ(power->changes.size(), c.shown ? 1u : 0u);
        EXPECT_EQ(power->gameObject()->activeSelf(), c.shown);
    }
    Raise(Panel::FightPowerEvent, 5200, 5600);
    EXPECT_EQ(power->hides, 1) << "a running notice is hidden first";
    EXPECT_EQ(power->changes.back(), std::make_pair(5200, 5600));
}

TEST_F(ScreenPromptTest, EventsReachTheirNoticesWhileShown) {
    auto& queue = AwardTipsUIMgr::GetInstance()->SpecialDataList;
    queue = {{.type = 3, .count = 1, .id = 101}};
    Raise(Panel::AwardTipsEvent, Panel::PromptAwardShowType);
    EXPECT_EQ(queue.size(), 1u) << "show type 2 is not a special award";
    Raise(Panel::AwardTipsEvent, 1);
    EXPECT_TRUE(queue.empty());

    Raise(Panel::MultiKillEvent, 4);
    EXPECT_TRUE(panel->multiKillTips->gameObject()->activeSelf());
    EXPECT_EQ(panel->multiKillTips->shownCount, 4);
    stepper.Run(Panel::MultiKillSeconds + 0.1f);
    EXPECT_FALSE(panel->multiKillTips->gameObject()->activeSelf());

    Raise(Panel::BoxTipEvent, std::string("Old Bridge"), 3.0f);
    EXPECT_TRUE(panel->boxTips->isShowing);
    EXPECT_EQ(panel->boxTips->nameLabel->text(), "Old Bridge");

    Raise(Panel::PromptItemEvent, std::string("gold"), std::string("+10 gold"));
    EXPECT_EQ(panel->promptItemPanel->activeList.size() + panel->promptItemPanel->waitingList.size(), 1u);

    Raise(Panel::TelevationWallEvent, 7);
    EXPECT_TRUE(panel->televationWallPanel->gameObject()->activeSelf());
    EXPECT_EQ(panel->televationWallPanel->handled, std::vector<int>{Panel::TelevationWallEvent});

    root->SetActive(false);
    Raise(Panel::MultiKillEvent, 9);
    Raise(Panel::TelevationWallEvent);
    EXPECT_EQ(panel->multiKillTips->shownCount, 4) << "closed: nothing routed";
    EXPECT_EQ(panel->televationWallPanel->handled.size(), 1u);
}

}  // namespace
}  // namespace zt
