/*
 * Drives the promotion window through its buttons, tabs and rows and compares what it shows with
 * the hub's state. The fixture installs configuration and sends ten slots, three of them filled,
 * before a test opens the window. A click changes the kind or the selection in the hub, and the
 * window then redraws its tab marks, left column and tab panel to match. Tab prefabs load
 * asynchronously, so the tests run frames after clicks before they read the result.
 */
#include <gtest/gtest.h>

#include "features/equip/UIEquipPromotePanelBase.h"
#include "features/equip/UIEquipViewItem.h"
#include "features/equip/UIStrengthenPanel.h"
#include "features/equip/tests/PromoteWindowTestSupport.h"
#include "features/items/PackPredefine.h"
#include "features/items/UIItemNormalScr.h"
#include "ui/controls/UIListView.h"
#include "ui/controls/UITab.h"
#include "ui/controls/UITabGroup.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIPanel.h"

// The promotion window from its prefab, over the loopback game server: the
// openers' routing, the tab marks and the left column, the tabs loaded by kind.
namespace zt {
namespace {

using namespace equiptest;
using Bottom = UIEquipBottomPanel;

class EquipPromoteWindowTest : public PromoteWindowTest {
protected:
    void SetUp() override {
        PromoteWindowTest::SetUp();
        std::vector<testing::StrengthenLevelSpec> levels;
        // Level n has the rules n * 10 and n * 20, so the slot ratios 20 and 40 below equal the
        // last rules of levels 1 and 2. Ten levels exist, while the span above caps the strengthen
        // level at 5.
        for (int level = 1; level <= 10; ++level) levels.push_back({level, "", {level * 10, level * 20}});
        testing::EquipConfigBuilder config;
        config.Strengthen({{1, 100, 5}}, levels).StaticStrings("EquipStar", {{"PROMOTE_STRENGTHEN", "Strengthen"},
                                                                             {"PROMOTE_REFINE", "Refine"},
                                                                             {"PROMOTE_ENGRAVE", "Engrave"},
                                                                             {"PROMOTE_GEM", "Gem"},
                                                                             {"PROMOTE_ADVANCE", "Advance"},
                                                                             {UIEquipStampViewItem::StageKey, "stage {0}"}})
            .StaticStrings("Bag", {{ePackStaticKeyName(ePackStaticKey::UseLevel), "level {value}"}});
        // Swords worn in slot 1, the helmet in 2 and the dress in 3; a sword in the bag.
        std::vector<testing::EquipSlotSpec> slots;
        // Empty slots are sent too: lists by slot count all ten, lists by worn piece only the
        // three filled ones.
        for (int slot = 1; slot <= 10; ++slot)
            slots.push_back({.slot = slot,
                             .tpl = slot == 1 ? Sword : slot == 2 ? Helmet : slot == 3 ? Dress : 0,
                             .strengthLevel = 2,
                             .ratios = {20, 40}});
        Start(config, slots, {{.pos = 4, .tpl = Sword, .equip = true}});
    }
    // Returns the index of each selected tab, in ascending order. Comparing it with a one-element
    // list therefore proves both that the expected tab is marked and that no other one is.
    std::vector<int> MarkedTabs() const {
        std::vector<int> marked;
        for (int i = 0; i < Bottom::TabCount; ++i)
            if (bottom()->tab(static_cast<Bottom::Tab>(i))->selected()) marked.push_back(i);
        return marked;
    }
};

// One opener button with the window state it must lead to. byPlace chooses which of the two left
// lists is checked, and rows is the expected count in that list.
struct OpenerCase {
    FunctionBtnType button;
    int kind;
    Bottom::Tab marked;
    bool tabGroupShown;
    bool byPlace;
    int rows;
    const char* title;
};

class EquipPromoteWindowOpenerTest : public EquipPromoteWindowTest,
                                     public ::testing::WithParamInterface<OpenerCase> {};

// The tab group and the header exclude each other, as do the place group and the worn group, so
// each pair is checked from a single flag. The row count is read from whichever list the flag says
// is shown.
TEST_P(EquipPromoteWindowOpenerTest, TheButtonChoosesKindMarksAndLeftColumn) {
    const OpenerCase c = GetParam();
    ASSERT_TRUE(Open(c.button));
    EXPECT_EQ(Hub()->get_PromoteType(), c.kind);
    EXPECT_EQ(MarkedTabs(), std::vector<int>{c.marked});
    EXPECT_EQ(bottom()->tabGroup()->gameObject()->activeSelf(), c.tabGroupShown);
    EXPECT_EQ(bottom()->header()->activeSelf(), !c.tabGroupShown);
    EXPECT_EQ(left()->placeGroup()->activeSelf(), c.byPlace);
    EXPECT_EQ(left()->wornGroup()->activeSelf(), !c.byPlace);
    UIListView* shown = c.byPlace ? left()->placeList() : left()->wornList();
    EXPECT_EQ(shown->totalCount, c.rows);
    EXPECT_EQ(left()->title()->text(), c.title);
    EXPECT_FALSE(left()->emptyHint()->activeSelf()) << "the first entry is selected";
    if (c.byPlace) {
        EXPECT_TRUE(left()->wornTab()->selected()) << "the bag handler's show place is the worn one";
    }
}

// Strengthen, engrave and gem work on slots and list all 10 of them. Refine and advance work on
// worn pieces and list 3; the sword in the bag is not counted. Two different buttons lead to
// refine.
INSTANTIATE_TEST_SUITE_P(
    Buttons, EquipPromoteWindowOpenerTest,
    ::testing::Values(
        OpenerCase{FunctionBtnType::panel_equip_qianghua, PROMOTE_STRENGTHEN, Bottom::Strengthen, true, false, 10,
                   "Strengthen"},
        OpenerCase{FunctionBtnType::panel_equip_xilian, PROMOTE_REFINE, Bottom::Refine, false, true, 3, "Refine"},
        OpenerCase{FunctionBtnType::panel_equip_jianding, PROMOTE_REFINE, Bottom::Refine, false, true, 3, "Refine"},
        OpenerCase{FunctionBtnType::panel_equip_juanke, PROMOTE_ENGRAVE, Bottom::Engrave, true, false, 10, "Engrave"},
        OpenerCase{FunctionBtnType::panel_equip_baoshi, PROMOTE_GEM, Bottom::Gem, true, false, 10, "Gem"},
        OpenerCase{FunctionBtnType::panel_equip_suit, PROMOTE_ADVANCE, Bottom::Advance, false, true, 3, "Advance"}));

// A button unrelated to promotion still opens the window but leaves both lists empty, marks no tab
// and loads no strengthen tab. The hub's refresh then draws normally, and a later opening without
// a button follows the hub's kind, which shows that the earlier button no longer has an effect.
TEST_F(EquipPromoteWindowTest, AnotherButtonDrawsNothingUntilTheHubRefreshesAndIsForgotten) {
    ASSERT_TRUE(Open(FunctionBtnType::panel_pet_shuxing));
    EXPECT_EQ(left()->wornList()->totalCount, 0);
    EXPECT_EQ(left()->placeList()->totalCount, 0);
    EXPECT_TRUE(MarkedTabs().empty());
    EXPECT_EQ(Loads(PROMOTE_STRENGTHEN), 0);

    Hub()->OpenStrengthenPanel(2);  // visible: the hub's 1701
    Frames(2);
    EXPECT_EQ(left()->wornList()->totalCount, 10);
    EXPECT_EQ(MarkedTabs(), std::vector<int>{Bottom::Strengthen});

    // Shown again without a button: the plain path draws the hub's kind.
    ZtUIManager::GetInstance()->ShowPanel(EquipPromoteController::PromotePanelName, false);
    Frames(1);
    // The kind is changed while the window is hidden, so the engrave mark after Open can only come
    // from reading the hub again.
    Hub()->set_PromoteType(PROMOTE_ENGRAVE);
    Open();
    EXPECT_EQ(MarkedTabs(), std::vector<int>{Bottom::Engrave});
    EXPECT_TRUE(window->strengthenPanel() && !window->strengthenPanel()->gameObject()->activeSelf());
}

// A tab's prefab is loaded on first use, attached under the content root and afterwards only
// switched on and off. Leaving for refine and coming back must therefore keep the strengthen load
// count at 1.
TEST_F(EquipPromoteWindowTest, TheStrengthenTabIsLoadedOnceGivenItsScriptAndShownForItsKind) {
    ASSERT_TRUE(Open(FunctionBtnType::panel_equip_qianghua));
    ASSERT_TRUE(window->strengthenPanel());
    EXPECT_EQ(window->strengthenPanel()->transform()->parent(), window->contentRoot()->transform());
    EXPECT_TRUE(window->strengthenPanel()->gameObject()->activeInHierarchy());
    // Five entries match the configured cap of 5, although ten levels have records.
    EXPECT_EQ(window->strengthenPanel()->levelList().size(), 5u) << "Show drew the selected slot's levels";

    // Away to the stamp tab, which the hub makes refine, and back.
    bottom()->tab(Bottom::Stamp)->OnClick();
    Frames(2);
    EXPECT_EQ(Hub()->get_PromoteType(), PROMOTE_REFINE);
    EXPECT_EQ(MarkedTabs(), std::vector<int>{Bottom::Refine}) << "the stamp tab is marked only for kind 0";
    EXPECT_FALSE(window->strengthenPanel()->gameObject()->activeSelf());
    bottom()->tab(Bottom::Strengthen)->OnClick();
    Frames(2);
    EXPECT_EQ(Loads(PROMOTE_STRENGTHEN), 1);
    EXPECT_TRUE(window->strengthenPanel()->gameObject()->activeSelf());
    // The tab's panels draw inside the window's depth range.
    auto* levelView = ObjectCommon::GetChildComponent<UIPanel>(window->strengthenPanel()->gameObject(), "LevelView");
    EXPECT_EQ(levelView->targetPanel(), window->gameObject()->GetComponent<UIPanel>());
    EXPECT_EQ(levelView->offsetLayer(), window->gameObject()->GetComponent<UIPanel>()->depth());

    // Destroying the window gives back the prefabs of the tabs it attached.
    ZtUIManager::GetInstance()->ShowPanel(EquipPromoteController::PromotePanelName, false);
    Frames(1);
    // The window is hidden before it is destroyed, and a frame runs after each step. The count of
    // 1 then pairs with the single load of the strengthen prefab.
    ASSERT_TRUE(ZtUIManager::GetInstance()->DestroyPanel(EquipPromoteController::PromotePanelName, false));
    Frames(1);
    auto* resources = UIResourceManager::GetInstance();
    EXPECT_EQ(resources->destroyCount(UIequip_promote_panel::TabPrefabName(PROMOTE_STRENGTHEN)), 1);
    EXPECT_EQ(resources->destroyCount(UIequip_promote_panel::TabPrefabName(PROMOTE_ADVANCE)), 0) << "never loaded";
}

// Two tabs are requested with no frame between them, so strengthen arrives when advance is already
// the current kind. The late tab must still be attached and get its script, but stay hidden;
// otherwise the next strengthen click would find nothing to reuse.
TEST_F(EquipPromoteWindowTest, ATabArrivingAfterTheKindChangedGetsItsScriptAndIsReused) {
    ASSERT_TRUE(Open(FunctionBtnType::panel_equip_jianding));
    // Strengthen asked for, then advance before the strengthen tab arrives.
    bottom()->OnStrengthenClick();
    // These two assertions prove that the load is still pending. If it finished at once, the rest
    // of the test would no longer cover a late arrival.
    ASSERT_TRUE(UIResourceManager::GetInstance()->IsLoading(UIequip_promote_panel::TabPrefabName(PROMOTE_STRENGTHEN)));
    ASSERT_FALSE(window->strengthenPanel());
    bottom()->OnAdvanceClick();
    Frames(1);
    ASSERT_EQ(Hub()->get_PromoteType(), PROMOTE_ADVANCE);
    ASSERT_TRUE(window->strengthenPanel()) << "the late tab got its script";
    EXPECT_FALSE(window->strengthenPanel()->gameObject()->activeSelf());
    ASSERT_TRUE(window->tabPanel(PROMOTE_ADVANCE));
    EXPECT_TRUE(window->tabPanel(PROMOTE_ADVANCE)->gameObject()->activeSelf());

    bottom()->OnStrengthenClick();
    Frames(2);
    EXPECT_EQ(Loads(PROMOTE_STRENGTHEN), 1) << "no second copy";
    // A strengthen tab loaded twice would make this 4.
    EXPECT_EQ(window->contentRoot()->transform()->childCount(), 3) << "refine, strengthen and advance";
    EXPECT_TRUE(window->strengthenPanel()->gameObject()->activeSelf());
    EXPECT_FALSE(window->tabPanel(PROMOTE_ADVANCE)->gameObject()->activeSelf());
}

// Rows follow the slots from 1, so the row at index 2 selects equipType 3. The click goes to the
// hub, and the highlight moves only through the redraw that follows, hence the frame before the
// checks.
TEST_F(EquipPromoteWindowTest, RowsSelectThroughTheHubAndAShallowRefreshKeepsThem) {
    ASSERT_TRUE(Open(FunctionBtnType::panel_equip_juanke));
    std::vector<UIEquipViewItem*> rows = left()->wornList()->GetInstanceList<UIEquipViewItem>();
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_TRUE(rows[0]->slot()->MemberVisible(UIEquipViewItem::SelectedMember));
    rows[2]->OnNormalItemClick(0);  // the slot widget's click
    Frames(1);
    EXPECT_EQ(Hub()->get_selectData().equipType, 3);
    EXPECT_FALSE(rows[0]->slot()->MemberVisible(UIEquipViewItem::SelectedMember));
    EXPECT_TRUE(rows[2]->slot()->MemberVisible(UIEquipViewItem::SelectedMember));

    // 1701 without the full flag redraws the same rows.
    Hub()->FreshUIInfo(false);
    Frames(1);
    // The lists hold pointers, so equality means that no row was replaced or reordered.
    EXPECT_EQ(left()->wornList()->GetInstanceList<UIEquipViewItem>(), rows);
    EXPECT_TRUE(rows[2]->slot()->MemberVisible(UIEquipViewItem::SelectedMember));
}

// The reminder is first set to the opposite of what the hub would answer, so a redraw is visible
// whichever answer that is. Under refine the event must leave the wrong value in place; under
// strengthen it must correct it.
TEST_F(EquipPromoteWindowTest, SlotRowsRedrawTheirReminderOn96OnlyForTheirKinds) {
    ASSERT_TRUE(Open(FunctionBtnType::panel_equip_qianghua));
    UIEquipViewItem* row = left()->wornList()->GetInstance<UIEquipViewItem>(0);
    ASSERT_TRUE(row);
    const bool strengthen = Hub()->CheckStrengthenPointByEquipType(1);
    // The callers read the reminder right after this without running a frame, so they depend on
    // the event being delivered inside PushEvent.
    auto raise96 = [] {
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(UIEquipViewItem::RedReminderEvent, true,
                                                                          0.0f);
    };
    row->slot()->SetScrMemberInfo(UIEquipViewItem::RedReminderMember, !strengthen, "", false);
    bottom()->OnRefineClick();
    Frames(1);
    raise96();
    EXPECT_EQ(row->slot()->MemberVisible(UIEquipViewItem::RedReminderMember), !strengthen) << "refine leaves it";
    Hub()->set_PromoteType(PROMOTE_STRENGTHEN);
    raise96();
    EXPECT_EQ(row->slot()->MemberVisible(UIEquipViewItem::RedReminderMember), strengthen);
}

// Each row combines item data with the configured texts: level 30 put into "level {value}" reads
// "level 30", and the name takes the colour code of class 3. The second row is the helmet of slot
// 2, so clicking it selects equipType 2.
TEST_F(EquipPromoteWindowTest, PlaceRowsShowStageColouredNameAndLevel) {
    ASSERT_TRUE(Open(FunctionBtnType::panel_equip_jianding));
    std::vector<UIEquipStampViewItem*> rows = left()->placeList()->GetInstanceList<UIEquipStampViewItem>();
    ASSERT_EQ(rows.size(), 3u);
    const UIEquipStampViewItem* sword = rows[0];
    EXPECT_EQ(sword->EquipType, 1);
    EXPECT_EQ(sword->slot()->MemberValue(UIEquipStampViewItem::StageMember), "stage 0");
    EXPECT_EQ(sword->nameLabel()->text(), PackPredefine::GetClassColorCode(3) + "Sword");
    EXPECT_EQ(sword->levelLabel()->text(), "level 30");
    rows[1]->OnNormalItemClick(0);
    Frames(1);
    EXPECT_EQ(Hub()->get_selectData().equipType, 2);
}

// Both ways into advance must end in the same state. Each round goes back to strengthen first,
// because otherwise the second opener would start from the kind it is meant to set.
TEST_F(EquipPromoteWindowTest, AdvanceTabAndGoToAdvanceOpenAdvanceOverWornPieces) {
    ASSERT_TRUE(Open(FunctionBtnType::panel_equip_qianghua));
    for (engine::GameObject* opener : {bottom()->tab(Bottom::Advance)->gameObject(),
                                       bottom()->gotoAdvanceRedPoint()->transform()->parent()->gameObject()}) {
        Hub()->SwitchPromoteType(PROMOTE_STRENGTHEN);
        Frames(1);
        // Starting from 1 makes the reset to 0 below observable.
        PackHandleManager::GetInstance()->ShowPlace = 1;
        Click(opener);
        Frames(2);
        EXPECT_EQ(Hub()->get_PromoteType(), PROMOTE_ADVANCE);
        EXPECT_TRUE(Hub()->get_StampEquipPlace());
        EXPECT_EQ(PackHandleManager::GetInstance()->ShowPlace, 0);
        EXPECT_EQ(MarkedTabs(), std::vector<int>{Bottom::Advance});
    }
}

// One bag event must refresh the window's own red points and send exactly one reminder event on to
// the rows.
TEST_F(EquipPromoteWindowTest, BagChangeRefreshesRedPointsAndTheRowsReminders) {
    ASSERT_TRUE(Open(FunctionBtnType::panel_equip_qianghua));
    // Switching each existing red point on beforehand means that one found off was really
    // refreshed. A tab may have no red point, hence the null check.
    for (int i = 0; i < Bottom::TabCount; ++i)
        if (engine::GameObject* red = bottom()->redPoint(static_cast<Bottom::Tab>(i))) red->SetActive(true);
    EventLog rows({UIequip_promote_panel::RowRedReminderEvent});
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(UIequip_promote_panel::BagChangedEvent, true,
                                                                      0.0f);
    EXPECT_EQ(rows.Ids(), std::vector<int>{UIequip_promote_panel::RowRedReminderEvent});
    EXPECT_FALSE(bottom()->redPoint(Bottom::Refine)->activeSelf()) << "refine never shows a red point";
    EXPECT_EQ(bottom()->redPoint(Bottom::Strengthen)->activeSelf(), Hub()->CheckStrengthenPoint());
    EXPECT_EQ(bottom()->redPoint(Bottom::Advance)->activeSelf(), Hub()->CheckAdvancePoint());
    EXPECT_EQ(bottom()->gotoAdvanceRedPoint()->activeSelf(), Hub()->CheckAdvancePoint());
}

// The bag is replaced before the window opens. Advance lists worn pieces rather than slots, so ten
// empty slots give no rows, nothing can be selected, and the hint appears.
TEST_F(EquipPromoteWindowTest, NoPieceWornShowsTheEmptyHintAndEmptyLists) {
    std::vector<testing::EquipSlotSpec> slots;
    for (int slot = 1; slot <= 10; ++slot) slots.push_back({.slot = slot});
    SendBag(testing::MakeEquipStorage(slots));
    ASSERT_TRUE(Open(FunctionBtnType::panel_equip_suit));
    EXPECT_EQ(left()->placeList()->totalCount, 0);
    EXPECT_TRUE(left()->emptyHint()->activeSelf());
}

}  // namespace
}  // namespace zt
