/*
 * Opens the selection window through the UI manager over three bag items and checks what row taps,
 * the two buttons and the selection type do to the shared choice. The fixture fills the type and
 * the list of the CommonSelectManager singleton before the window is shown, and the window keeps
 * the chosen item there. Tests compare three things: the chosen item in that singleton, the mark
 * on the row's slot and the events collected in a vector. Rows can be read only after the window
 * has been opened and stepped.
 */
#include <gtest/gtest.h>

#include "core/ClientEventManager.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/UICommonSelectPanel.h"
#include "features/items/UIItemNormalScr.h"
#include "testing/CodeItemSlot.h"
#include "testing/FrameStepper.h"
#include "testing/ItemFixture.h"
#include "testing/ListViewFixture.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/dialogs/CommonSelectManager.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {
namespace {

// All three pieces share this template, so tests tell them apart by pointer.
constexpr int Sword = 1001;

// The selection window from its prefab (a list whose rows carry an item slot
// on "Item"), over three bag swords of one template.
class CommonSelectPanelTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        testing::ItemFixtureBuilder items;
        items.Item({.id = Sword, .family = 1, .type = 100, .itemClass = 3, .level = 30, .equipType = 1, .equipSlot = 1})
            .Install();
        panels.Panel(CommonSelectManager::PanelName, 2);
        panels.InitManager();
        panels.Pump();
        engine::GameObject* root = engine::GameObject::Create(CommonSelectManager::PanelName);
        // Switched off while it is put together, so the manager is handed a complete, hidden
        // object.
        root->SetActive(false);
        for (const char* label : {"Title", "Des"}) Child(root, label)->AddComponent<UILabel>();
        Child(root, "Close");
        Child(root, "Ok");
        list.root->SetName("List");
        list.root->transform()->SetParent(root->transform(), false);
        // The slot goes on the list's row template, before the window is opened and its rows are
        // read through Row.
        testing::CodeItemSlot(Child(list.list->itemTemplate.get(), "Item"));
        root->AddComponent<UICommonSelectPanel>();
        panels.Object(CommonSelectManager::PanelName, root);

        // Only the piece at position 1 is bound, which is what the bound-mark checks on rows 0 and
        // 1 rely on.
        for (int pos = 0; pos < 3; ++pos)
            pieces.push_back(std::make_shared<PackItem>(
                std::make_shared<const pb::PBPropsGrid>(
                    testing::MakeGrid({.pos = pos, .tpl = Sword, .bind = pos == 1, .equip = true, .stage = pos})),
                pb::E_PACK_MAIN));
        // Both values must be in place before Open; a test that needs another type overwrites it
        // first.
        selection->selectType = CommonSelectManager::AdvanceSelect;
        selection->selectList = pieces;
        // Both events feed one vector, so it records how often and in which order they came.
        for (int id : {UICommonSelectPanel::ConfirmedEvent, UICommonSelectPanel::SelectionChangedEvent})
            MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
                id, EventDelegate([this](const ClientEvent& e) { raised.push_back(e.eventId()); }));
    }
    static engine::GameObject* Child(engine::GameObject* parent, const char* name) {
        return testing::CodeChild(parent, name);
    }
    // Pumps and steps a frame before returning, because callers read rows and marks at once. The
    // panel object is used without a check, so it must be loaded by then.
    UICommonSelectPanel* Open() {
        ZtUIManager::GetInstance()->ShowPanel(CommonSelectManager::PanelName, true);
        panels.Pump();
        frames.Step();
        return ZtUIManager::GetInstance()->GetPanelInfo(CommonSelectManager::PanelName)->panelObj->GetComponent<UICommonSelectPanel>();
    }
    UICommonSelectEquip* Row(int index) { return list.list->GetInstance<UICommonSelectEquip>(index); }
    // Reads the mark from the row's slot and not from the manager, so the view and the stored
    // choice are checked apart.
    bool Marked(int index) { return Row(index)->slot->MemberVisible(UICommonSelectEquip::SelectMember); }
    // Clicks through the button's listener, which must already be attached when this is called.
    void Tap(UICommonSelectPanel* panel, const char* button) {
        ObjectCommon::GetChild(panel->gameObject(), button)->GetComponent<ZtUIEventListener>()->Click();
    }

    testing::ListViewFixture list;
    testing::UiPanelFixture panels;
    testing::FrameStepper frames;
    CommonSelectManager* selection = CommonSelectManager::instance();
    PackItemList pieces;
    std::vector<int> raised;
};

TEST_F(CommonSelectPanelTest, TheFirstRowBecomesTheSelectionAndASecondTapOpensItsTips) {
    ASSERT_TRUE(Open());
    ASSERT_EQ(list.list->totalCount, 3);
    // The window picks row 0 by itself, as nothing was chosen before.
    EXPECT_EQ(selection->selectedItem, pieces[0]);
    EXPECT_TRUE(Marked(0));
    EXPECT_FALSE(Marked(1));
    EXPECT_TRUE(Row(1)->slot->MemberVisible(UICommonSelectEquip::BoundMember));
    EXPECT_FALSE(Row(0)->slot->MemberVisible(UICommonSelectEquip::BoundMember));

    Row(2)->OnClick();
    EXPECT_EQ(selection->selectedItem, pieces[2]);
    // Exactly one event: the tap raised it, and the automatic choice of row 0 on opening raised
    // none.
    EXPECT_EQ(raised, std::vector<int>{UICommonSelectPanel::SelectionChangedEvent});
    EXPECT_TRUE(Marked(2));
    EXPECT_FALSE(Marked(0)) << "the mark moves";
    EXPECT_EQ(Singleton<ItemTipsManager>::GetInstance()->PackItems[0], nullptr) << "no tips yet";

    Row(2)->OnClick();
    EXPECT_EQ(raised.size(), 1u) << "a second tap changes nothing";
    EXPECT_EQ(Singleton<ItemTipsManager>::GetInstance()->PackItems[0], pieces[2]) << "its tips";
}

TEST_F(CommonSelectPanelTest, ConfirmRaisesTheEventAndCloseRaisesNothing) {
    UICommonSelectPanel* panel = Open();
    Row(1)->OnClick();
    // Drops the change event of the tap above, so what follows counts the button alone.
    raised.clear();
    Tap(panel, "Close");
    panels.Pump();
    EXPECT_TRUE(raised.empty());
    EXPECT_FALSE(ZtUIManager::GetInstance()->IsPanelVisible(CommonSelectManager::PanelName));
    EXPECT_EQ(selection->selectedItem, pieces[1]) << "the selection stays";

    // The manager still holds piece 1, so reopening marks row 1 and does not fall back to row 0.
    panel = Open();
    EXPECT_TRUE(Marked(1)) << "the kept selection is marked again";
    Tap(panel, "Ok");
    panels.Pump();
    EXPECT_EQ(raised, std::vector<int>{UICommonSelectPanel::ConfirmedEvent});
    EXPECT_FALSE(ZtUIManager::GetInstance()->IsPanelVisible(CommonSelectManager::PanelName));
}

// The list still holds three pieces, yet type 2 shows none of them, and without a first row
// nothing gets chosen.
TEST_F(CommonSelectPanelTest, AnotherSelectionTypeListsNothing) {
    selection->selectType = 2;
    Open();
    EXPECT_EQ(list.list->totalCount, 0);
    EXPECT_EQ(selection->selectedItem, nullptr);
}

}  // namespace
}  // namespace zt
