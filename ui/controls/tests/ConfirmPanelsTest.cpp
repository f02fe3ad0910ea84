/*
 * Opens the two confirmation windows, one for costs and one for gains, from prefabs assembled in
 * memory, and checks what they list and what their buttons report. An item text of "id,count"
 * entries goes in through DialogBoxManager; the result is read back from the window's object tree
 * as active grid slots, currency icons and labels. The fixture's callbacks write their names into
 * one shared list, so a test can see which ran and in what order. SetUp has to install scripts,
 * item templates and prefabs before the panel manager starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/items/UIItemNormalScr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/WidgetScripts.h"
#include "shell/GameScripts.h"
#include "testing/FrameStepper.h"
#include "testing/ItemFixture.h"
#include "testing/ItemWindowFixture.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/controls/UIConsumeConfirmPanel.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {
namespace {

// Template ids that the item texts refer to. SetUp gives the first three family 5 with a money
// type of their own, and the other two family 4 with a common type, which is what separates the
// currency line from the slots.
constexpr int Silver = 9001, BoundSilver = 9002, YuanBao = 9003, Ore = 5001, Dust = 5002;

// Both confirmation windows from their prefabs: the hidden slot template, the
// grid, the captions, the three buttons and the currency line.
class ConfirmPanelsTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        testing::ItemFixtureBuilder items;
        items.Item({.id = Silver, .family = 5, .type = 202, .name = "Silver"})
            .Item({.id = BoundSilver, .family = 5, .type = 206})
            .Item({.id = YuanBao, .family = 5, .type = 203})
            .Item({.id = Ore, .family = 4, .type = 401, .name = "Ore"})
            .Item({.id = Dust, .family = 4, .type = 401, .name = "Dust"})
            .Install();
        // Both windows get the same object tree under their own panel name, so the helpers below
        // can read either one by the same paths. They differ only in the script on the root.
        for (const char* name : {DialogBoxManager::ConsumeConfirmPanelName, DialogBoxManager::GainConfirmPanelName}) {
            panels.Panel(name, 99);
            testing::PrefabBuilder prefab(name);
            testing::PrefabNode& root = prefab.root();
            // The std::string makes this a comparison of text; two plain char pointers would be
            // compared by address.
            root.Add(name == std::string(DialogBoxManager::GainConfirmPanelName) ? "UIGainConfirmPanel"
                                                                                 : "UIConsumeConfirmPanel");
            for (const char* part : {"Title", "Desc", "Cancel", "Ok", "Close"}) root.Child(part).Child("Label").Add("UILabel");
            testing::ItemWindowFixture::ItemSlot(root.Child(UIConsumeConfirmPanel::TemplatePath), false);
            root.Child(UIConsumeConfirmPanel::GridPath).Add("UIGrid");
            testing::PrefabNode& currency = root.Child("Currency");
            for (const char* icon : {"Silver", "SilverBind", "YuanBao", "YuanBaoBind"}) currency.Child(icon).Add("UISprite");
            currency.Child("Amount").Add("UILabel");
            panels.Prefab(name, prefab);
        }
        // Runs after the loop, when both panels and their prefabs are registered.
        panels.InitManager();
        panels.Pump();
    }

    // Opens a window on the cost or gain text and lets it start.
    engine::GameObject* Open(bool gain, const std::string& items) {
        // Builds a callback that ignores its argument and records `what`. The pointer is kept, not
        // the text, so callers pass string literals, which live as long as the program.
        auto note = [this](const char* what) {
            return DialogBoxManager::ParamDelegate([this, what](const runtime::Box&) { calls.push_back(what); });
        };
        if (gain)
            dialogs->ShowGainConfirmPanel("Get", "gains", "No", "Yes", items, note("ok"), note("cancel"));
        else
            dialogs->ShowConsumeConfirmPanel("Buy", "costs", "No", "Yes", items, note("ok"), note("cancel"));
        // The window is used only after the pump and one frame, so that its scripts have run
        // before a test reads the slots and labels.
        panels.Pump();
        frames.Step();
        const char* name = gain ? DialogBoxManager::GainConfirmPanelName : DialogBoxManager::ConsumeConfirmPanelName;
        return ZtUIManager::GetInstance()->GetPanelInfo(name)->panelObj.get();
    }
    // Template ids of the visible slots in grid order. Inactive children are skipped, so a slot
    // that is merely hidden does not count. An active child must carry UIItemNormalScr, since the
    // result is used without a null check.
    static std::vector<int> Slots(engine::GameObject* window) {
        std::vector<int> templates;
        for (engine::Transform* child : ObjectCommon::GetChild(window, "Grid")->transform()->children())
            if (child->gameObject()->activeSelf()) templates.push_back(child->GetComponent<UIItemNormalScr>()->TplID());
        return templates;
    }
    // The one shown currency icon and the amount, or "" when the line is hidden.
    static std::string CurrencyLine(engine::GameObject* window) {
        // Names of all active icons are joined, so two icons shown at once would give
        // "SilverYuanBao" and match no expected text. A visible amount adds a space and its text,
        // as in "Silver 500".
        std::string shown;
        for (const char* icon : {"Silver", "SilverBind", "YuanBao", "YuanBaoBind"})
            if (ObjectCommon::GetChild(window, std::string("Currency/") + icon)->activeSelf()) shown += icon;
        UILabel* amount = ObjectCommon::GetChildUILabel(window, "Currency/Amount");
        if (amount->gameObject()->activeSelf()) shown += " " + amount->text();
        return shown;
    }

    DialogBoxManager* dialogs = DialogBoxManager::GetInstance();
    testing::UiPanelFixture panels;
    testing::FrameStepper frames;
    // Names of the callbacks that ran, oldest first.
    std::vector<std::string> calls;
};

TEST_F(ConfirmPanelsTest, MoneyGoesToTheCurrencyLineAndItemsToSlots) {
    struct Case {
        const char* name;
        bool gain;
        std::string items;
        std::string currency;
        std::vector<int> slots;
    };
    // In the first case 9001,500 is money and becomes "Silver 500", while 5001 and 5002 take slots
    // in text order. With a count of 0 the same silver entry leaves the currency line hidden and
    // takes a slot instead.
    const std::vector<Case> cases = {
        {"silver and two items", false, "9001,500;5001,2;5002,3", "Silver 500", {Ore, Dust}},
        {"two money entries: only the last shows, neither gets a slot", false, "9001,500;9003,7", "YuanBao 7", {}},
        {"a money entry of count 0 is a slot", false, "9001,0;5001,1", "", {Silver, Ore}},
        {"an unknown template is skipped", false, "7777,1;5001,1", "", {Ore}},
        {"gains list the same way", true, "9002,40;5001,4", "SilverBind 40", {Ore}},
    };
    // The cases share one fixture, so the first four reopen the same cost window. Slots or
    // currency left over from an earlier case would show up in the next comparison.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* window = Open(c.gain, c.items);
        ASSERT_TRUE(window);
        EXPECT_FALSE(ObjectCommon::GetChild(window, UIConsumeConfirmPanel::TemplatePath)->activeSelf());
        EXPECT_EQ(CurrencyLine(window), c.currency);
        EXPECT_EQ(Slots(window), c.slots) << "a reopened window lists only its own request";
        EXPECT_EQ(ObjectCommon::GetChildUILabel(window, "Desc/Label")->text(), c.gain ? "gains" : "costs");
        // An answer goes to both kinds of request, so the loop needs no branch on `gain`. The pump
        // follows so that the answer is worked through before the next case opens a window.
        dialogs->TriggerConsumeConfirmFun(DialogBoxManager::ConfirmOk);
        dialogs->TriggerGainConfirmFun(DialogBoxManager::ConfirmOk);
        panels.Pump();
    }
}

TEST_F(ConfirmPanelsTest, TheCloseButtonCancelsAndClosingForgetsTheRequest) {
    for (bool gain : {false, true}) {
        SCOPED_TRACE(gain ? "gain" : "consume");
        // The list outlives a turn of the loop; without this the second window would be compared
        // against two cancels.
        calls.clear();
        engine::GameObject* window = Open(gain, "5001,1");
        ObjectCommon::GetChild(window, "Close")->GetComponent<ZtUIEventListener>()->Click();
        panels.Pump();
        // Comparing the whole list also shows that the cancel callback ran once and that the ok
        // callback did not run.
        EXPECT_EQ(calls, std::vector<std::string>{"cancel"});
        EXPECT_FALSE(window->activeSelf());
        // Both turns read the request through the same two getters: after closing, the item list
        // holds no value and the title is empty.
        EXPECT_FALSE(dialogs->ConsumeConfirmItemList().has_value());
        EXPECT_EQ(dialogs->strTitleText(), "");
    }
}

}  // namespace
}  // namespace zt
