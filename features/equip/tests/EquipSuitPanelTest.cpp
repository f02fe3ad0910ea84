/*
 * Drives the suit panel through the real panel manager and checks its labels, arrows and closing
 * behaviour. The fixture builds the panel's object tree by hand, with the children the panel looks
 * up by path, and registers it under the panel's name. Tests open the panel, tap its buttons and
 * read the texts back. Opening and closing take effect when the fixture is pumped, and a change of
 * worn equipment is drawn on the next frame, so these steps must come before the expectations.
 */
#include <gtest/gtest.h>

#include "features/equip/EquipAdvanceManager.h"
#include "features/equip/UIEquipSuitPanel.h"
#include "features/equip/tests/EquipTestSupport.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/WidgetScripts.h"
#include "shell/GameScripts.h"
#include "testing/UiPanelFixture.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/hud/ZtUIAvatar.h"

namespace zt {
namespace {

using namespace equiptest;

// Finds the object at a slash-separated path and creates the parts that do not exist yet. Existing
// parts are reused, so "Suit/Left" and "Suit/Right" end up under one "Suit" object.
engine::GameObject* Child(engine::GameObject* parent, const std::string& path) {
    engine::GameObject* at = parent;
    std::size_t start = 0;
    while (start <= path.size()) {
        // After the last slash find returns npos, which is cut down to the length of the path. For
        // "Suit/Left" the first end is 4 and the second is 9; start then becomes 10, past the size
        // of 9, and the loop ends.
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string name = path.substr(start, end - start);
        engine::GameObject* next = ObjectCommon::GetDirectChild(at, name);
        if (!next) {
            next = engine::GameObject::Create(name);
            next->transform()->SetParent(at->transform(), false);
        }
        at = next;
        start = end + 1;
    }
    return at;
}

// Three suit stages: any one piece; two pieces at stage 1; two at stage 3.
// The player wears a sword at stage 2 and a helmet at stage 1, so the
// current stage is the second.
class EquipSuitPanelTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        // Registration comes first, before any panel or component of these scripts is created.
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        testing::ItemFixtureBuilder items = EquipItems();
        testing::EquipConfigBuilder()
            .Suit({{.num = 1, .stage = 0, .suitId = 1}, {.num = 2, .stage = 1, .suitId = 2}, {.num = 2, .stage = 3, .suitId = 3}})
            .StaticStrings("EquipStar", {{UIEquipSuitPanel::ReachedKey, "reached"},
                                         {UIEquipSuitPanel::NotReachedKey, "not reached"},
                                         {UIEquipSuitPanel::SlotMetKey, "{0}/{1} met"},
                                         {UIEquipSuitPanel::SlotUnmetKey, "{0}/{1} unmet"},
                                         {UIEquipSuitPanel::MissingStageKey, "none"},
                                         {UIEquipSuitPanel::PowerKey, "power {0}"}})
            .AddTo(items)
            .Install();
        // Both pieces are at stage 1 or more but the helmet is below 3, so the second unit holds
        // and the third does not. There is a stage to browse to on either side.
        Wear({{.slot = 1, .tpl = Sword, .stage = 2}, {.slot = 2, .tpl = Helmet, .stage = 1}});
        panels.Panel(UIEquipSuitPanel::PanelName, 2);
        panels.Panel(UIEquipSuitPanel::BagPanelName, 1);
        // The tests only look at whether the bag panel is visible, so an existing simple prefab is
        // enough for it.
        panels.Prefab(UIEquipSuitPanel::BagPanelName, "UIMaskPanel");
        panels.InitManager();
        panels.Pump();
        engine::GameObject* root = engine::GameObject::Create(UIEquipSuitPanel::PanelName);
        // The root stays inactive while it is being put together, and the panel component is added
        // last, when the children it needs are there.
        root->SetActive(false);
        Child(root, "Close");
        for (const char* part : {"Suit/Left", "Suit/Right", "Suit/Model"}) Child(root, part);
        for (const char* label : {"Suit/Condition", "Suit/Power", "Suit/State"}) Child(root, label)->AddComponent<UILabel>();
        // Slot objects count from 0 and equipment slots from 1, so Slot0 shows equipment slot 1.
        for (int i = 0; i < 10; ++i)
            for (const char* label : {"Name", "Stage"})
                Child(root, "Suit/Slots/Slot" + std::to_string(i) + "/" + label)->AddComponent<UILabel>();
        root->AddComponent<UIEquipSuitPanel>();
        panels.Object(UIEquipSuitPanel::PanelName, root);
    }
    // Replaces the worn set without a message. Called while the panel is open, it stands for the
    // player changing equipment.
    static void Wear(const std::vector<testing::EquipSlotSpec>& slots) {
        EntityEquipManager::GetInstance()->InitItemEquipInfo(
            std::make_shared<pb::PBEquipStorage>(testing::MakeEquipStorage(slots)));
    }
    // Shows the panel, lets the manager finish loading it and runs one frame before fetching the
    // component. It also stores the panel for the helpers below, which must not be used before it.
    UIEquipSuitPanel* Open(runtime::BoxArray args = {}) {
        ZtUIManager::GetInstance()->ShowPanel(UIEquipSuitPanel::PanelName, true, {}, args);
        panels.Pump();
        frames.Step();
        panel = ZtUIManager::GetInstance()->GetPanelInfo(UIEquipSuitPanel::PanelName)->panelObj->GetComponent<UIEquipSuitPanel>();
        return panel;
    }
    std::string Text(const std::string& path) const {
        return ObjectCommon::GetChildUILabel(panel->gameObject(), path)->text();
    }
    std::string Slot(int index) const { return Text("Suit/Slots/Slot" + std::to_string(index) + "/Stage"); }
    bool Arrow(const char* side) const { return ObjectCommon::GetChild(panel->gameObject(), side)->activeSelf(); }
    // Clicks through the listener on the object. The fixture adds none, so a tap works only if the
    // panel itself has wired up that button.
    void Tap(const char* path) {
        ObjectCommon::GetChild(panel->gameObject(), path)->GetComponent<ZtUIEventListener>()->Click();
    }
    static bool Visible(const char* name) { return ZtUIManager::GetInstance()->IsPanelVisible(name); }

    testing::UiPanelFixture panels;
    testing::FrameStepper frames;
    UIEquipSuitPanel* panel = nullptr;
};

TEST_F(EquipSuitPanelTest, ShowsTheCurrentStageAndBrowsesToTheEnds) {
    ASSERT_TRUE(Open());
    // The panel opens on the stage the player has reached, here index 1, and not on the first one.
    EXPECT_EQ(panel->unitIndex, 1);
    EXPECT_TRUE(Arrow("Suit/Left"));
    EXPECT_TRUE(Arrow("Suit/Right"));
    EXPECT_EQ(Text("Suit/State"), "reached");
    EXPECT_EQ(Text("Suit/Power"), "power 0");
    // The first number is the piece's stage, the second the stage the suit asks for: the sword has
    // 2 where 1 is needed.
    EXPECT_EQ(Slot(0), "2/1 met");
    EXPECT_EQ(Slot(1), "1/1 met");
    EXPECT_EQ(Slot(2), "none/1 unmet") << "nothing worn";
    EXPECT_TRUE(panel->modelView->shownUser);

    Tap("Suit/Right");
    EXPECT_EQ(panel->unitIndex, 2);
    EXPECT_FALSE(Arrow("Suit/Right")) << "the last stage";
    EXPECT_EQ(Text("Suit/State"), "not reached");
    EXPECT_EQ(Slot(0), "2/3 unmet");
    // The arrow is hidden by now, so the handler is called directly to check that the index has
    // its own limit.
    panel->OnClickRightBtn();
    EXPECT_EQ(panel->unitIndex, 2) << "nothing past the end";

    Tap("Suit/Left");
    Tap("Suit/Left");
    EXPECT_EQ(panel->unitIndex, 0);
    EXPECT_FALSE(Arrow("Suit/Left"));
    panel->OnClickLeftBtn();
    EXPECT_EQ(panel->unitIndex, 0);
    // The first suit stage asks for stage 0, so the helmet at stage 1 meets it.
    EXPECT_EQ(Slot(1), "1/0 met");
}

TEST_F(EquipSuitPanelTest, TakingAPieceOffRedrawsTheBrowsedStage) {
    Open();
    // Going away and coming back leaves the panel on a stage the player chose by browsing, though
    // it has the same index as at opening.
    Tap("Suit/Left");
    Tap("Suit/Right");
    ASSERT_EQ(panel->unitIndex, 1);
    // Slot 2 is listed without a piece. One piece at stage 1 is left where two are needed, so the
    // player's own stage falls back to the first while the panel must stay on the second.
    Wear({{.slot = 1, .tpl = Sword, .stage = 2}, {.slot = 2}});
    frames.Step();
    EXPECT_EQ(panel->unitIndex, 1) << "the browsed stage stays";
    EXPECT_EQ(Text("Suit/State"), "not reached");
    EXPECT_EQ(Slot(1), "none/1 unmet");
    EXPECT_EQ(Slot(0), "2/1 met");
}

TEST_F(EquipSuitPanelTest, ClosingReopensTheBagOnlyWhenOpenedFromIt) {
    // The argument true tells the panel that it was opened from the bag.
    Open({runtime::Box(true)});
    Tap("Close");
    panels.Pump();
    EXPECT_FALSE(Visible(UIEquipSuitPanel::PanelName));
    EXPECT_TRUE(Visible(UIEquipSuitPanel::BagPanelName));
    EXPECT_FALSE(panel->modelView->shownUser) << "closing takes the model away";

    // The bag reopened by the first half is hidden again; otherwise the last expectation would
    // find it still on screen.
    ZtUIManager::GetInstance()->ShowPanel(UIEquipSuitPanel::BagPanelName, false);
    panels.Pump();
    // Opening without an argument must not reuse the true from the previous opening.
    Open();
    Tap("Close");
    panels.Pump();
    EXPECT_FALSE(Visible(UIEquipSuitPanel::BagPanelName));
}

}  // namespace
}  // namespace zt
