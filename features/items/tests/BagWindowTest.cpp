/*
 * Plays the role window as a user would, from the bag frame the server sends, through taps on
 * cells and buttons, to the requests that come back to the server. SetUp installs the sheet,
 * texts, window and handlers and then connects; a test chooses its state with SendBag and shows
 * the window with Open. PackDataManager holds the packs the cells display, while PackHandleManager
 * and ItemTipsManager keep the selected position, the sale and the tips. Window and tests share
 * these singletons, so tests also read and set them directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/equip/EntityEquipManager.h"
#include "features/items/CItemTipsPanel.h"
#include "features/items/CPackagePanel.h"
#include "features/items/CPackageTabPanel.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackHandleManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/PackPredefine.h"
#include "features/items/UIPackListItemBase.h"
#include "features/items/tests/BagTestSupport.h"
#include "net/NetHandlerRegister.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/ids/possessions.pb.h"
#include "protocol/messages/item.pb.h"
#include "protocol/records/equipment.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "shell/GameScripts.h"
#include "testing/ItemWindowFixture.h"
#include "testing/UiPanelFixture.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {
namespace {

using namespace bagtest;
using testing::ItemWindowFixture;

// Priced at 3 in SetUp, which makes a sale of two scraps worth 6.
constexpr int Scrap = 2005;

// The role window over the loopback game server: the bag of a dozen items
// (a potion stack at 1, a sword at 2, ten bound scraps at 3 to 12) in a pack
// of 60, a player of occupation 1.
class BagWindowTest : public ConnectedBag {
protected:
    // The order matters: widget and game scripts are registered before the UI is built, the sheet
    // and texts are installed before a panel can look them up, and the message handlers are
    // registered before the connection can bring in a frame.
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        testing::ItemFixtureBuilder items;
        items.Item({.id = Sword, .family = 1, .type = 100, .itemClass = 2, .level = 10, .saleable = true,
                    .occupations = "0110", .equipType = 1, .equipSlot = 1})
            .Item({.id = Helmet, .family = 1, .type = 100, .itemClass = 2, .level = 10, .equipType = 2, .equipSlot = 2})
            .MsgCode(-999, "code {0}")
            .Item({.id = Potion, .family = 2, .type = 301, .saleable = true, .price = 7, .cdId = PotionCd,
                    .cdValue = 1500, .shortcut = true, .useSound = 44, .tipsButton = ItemWindowFixture::PotionTipsKey})
            .Item({.id = Scrap, .family = 5, .type = 501, .saleable = true, .price = 3})
            .MsgCode(40013, "code 40013");
        // Both helpers add their entries to the same builder, so they have to run before Install.
        ItemWindowFixture::ItemClasses(items);
        ItemWindowFixture::DefaultTipsButtons(items);
        items.Install();
        // Short stand-alone texts with a placeholder let a test check the filled-in number as well
        // as the choice of text: "sells for {value}" becomes "sells for 6".
        auto* texts = Singleton<StaticStringMgr>::GetInstance();
        texts->AddStaticString(2, ePackStaticKeyName(ePackStaticKey::SellNothing), "pick what to sell");
        texts->AddStaticString(2, ePackStaticKeyName(ePackStaticKey::SellPrice), "sells for {value}");
        texts->AddStaticString(2, ePackStaticKeyName(ePackStaticKey::FightAbility), "power {value}");
        texts->AddStaticString(0, PackItemHelpFunction::BagCountFormatKey, "{0}");
        ui.DialogPanel();
        ItemWindowFixture::Install(ui);
        ui.InitManager();
        NetHandlerRegister::RegisterAllHandler();
        // The returned pointers are dropped on purpose; the calls make sure both managers exist
        // before the first frame arrives.
        Singleton<PackHandleManager>::GetInstance();
        Singleton<ItemTipsManager>::GetInstance();
        Connect();
        // The player the window reads. Level 20 is above the sword's 10, and no power is set,
        // which is why the label starts at "power 0".
        pb::PBEntity record;
        record.set_entity_id(1);
        // Called only to mark the position as present in the message; its coordinates keep their
        // defaults.
        record.mutable_position();
        record.mutable_player_main_data()->set_occupation(pb::OCCUPATION_XIANYI);
        record.mutable_player_main_data()->set_role_level(20);
        Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, record);
    }

    void SendBag() {
        // Five potions fill one place, so the bag counts as 1 + 1 + 10 = 12 items, not 16.
        std::vector<testing::GridSpec> grids{{.pos = 1, .tpl = Potion, .num = 5}, {.pos = 2, .tpl = Sword, .bind = true}};
        for (int pos = 3; pos <= 12; ++pos) grids.push_back({.pos = pos, .tpl = Scrap, .bind = true});
        auto* bag = Singleton<PackDataManager>::GetInstance();
        // The wait ends as soon as pack 1 exists, so it proves arrival only for the first bag of a
        // test; a second one would find the condition already met.
        ASSERT_TRUE(Deliver(pb::ID_ITEM_PACK_INIT, testing::PackInitBody({testing::MakePack(1, 60, grids)}),
                            [&] { return bag->GetPackData(1) != nullptr; }));
    }

    // Waits for the panel to become visible, then steps one more frame before handing it out.
    // Returns null if the panel is missing or of another type. With `withArgument` the window gets
    // a single int 1, which makes it open on its second tab.
    CPackagePanel* Open(bool withArgument = false) {
        auto* manager = SingleBase<ZtUIManager>::GetInstance();
        runtime::BoxArray args;
        if (withArgument) args.emplace_back(1);
        manager->ShowPanel(PackHandleManager::PackagePanelName, true, {}, args);
        frames.StepUntil([&] { return manager->IsPanelVisible(PackHandleManager::PackagePanelName); });
        frames.Step();
        return dynamic_cast<CPackagePanel*>(manager->GetPanel(PackHandleManager::PackagePanelName));
    }

    // The index counts cells from 0 and includes the empty ones; it is not a bag position.
    static UIPackListItemBase* Row(CPackagePanel* panel, int index) {
        return panel->bagPage()->cellList()->GetInstance<UIPackListItemBase>(index);
    }
    // The cell showing the item at a bag position.
    static UIPackListItemBase* CellOf(CPackagePanel* panel, int position) {
        // Searches by content because a cell's index and its item's position differ: position 1
        // sits in row 0. Empty cells are ruled out by their template 0 before positions are
        // compared. Callers use the result at once, so the position must be one the bag holds.
        for (int i = 0; i < panel->bagPage()->cellList()->totalCount; ++i)
            if (UIPackListItemBase* row = Row(panel, i); row && row->slot()->TplID() != 0 && row->slot()->ID() == position)
                return row;
        return nullptr;
    }
    // Delivers the click straight to the object, with no screen position involved, so the object
    // passed must be the one that carries the click handler.
    static void Tap(engine::GameObject* go) { UICamera::Notify(go, "OnClick"); }
    static std::string Count(CPackagePanel* panel) { return panel->bagPage()->countLabel()->text(); }

    // Null stands for both "hidden" and "shown but not started", so the same call serves as a wait
    // condition and as the check that the tips are closed.
    CItemTipsPanel* Tips() {
        auto* manager = SingleBase<ZtUIManager>::GetInstance();
        if (!manager->IsPanelVisible(ItemTipsManager::ItemTipsPanelName)) return nullptr;
        auto* tips = dynamic_cast<CItemTipsPanel*>(manager->GetPanel(ItemTipsManager::ItemTipsPanelName));
        // Shown once its start has run.
        return tips && tips->isStarted() ? tips : nullptr;
    }
    static std::vector<std::string> Captions(CItemTipsPanel* tips) {
        std::vector<std::string> captions;
        for (CItemTipsBtn* button : tips->Buttons()) captions.push_back(button->caption()->text());
        return captions;
    }

    testing::UiPanelFixture ui;
};

TEST_F(BagWindowTest, WithoutAPackTheGridShowsEightyEmptyCellsAndZeroOfZero) {
    Singleton<PackDataManager>::GetInstance()->set_CurPackType(pb::E_PACK_NULL);
    CPackagePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->bagPage()->cellList()->totalCount, 80);
    // The first, a middle and the last index stand for the whole grid of 80.
    for (int i : {0, 40, 79}) {
        ASSERT_NE(Row(panel, i), nullptr) << i;
        EXPECT_EQ(Row(panel, i)->slot()->TplID(), 0) << i;
        EXPECT_TRUE(Row(panel, i)->slot()->MemberVisible(24)) << "an empty cell shows its base frame";
    }
    EXPECT_EQ(Count(panel), "0/0");
}

TEST_F(BagWindowTest, CellsShowThePackAndEmptyCellsPastItsItems) {
    SendBag();
    CPackagePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->bagPage()->cellList()->totalCount, 60);
    const PackItemList& items = Singleton<PackDataManager>::GetInstance()->GetPackData(1)->GetPackItems();
    // The expected values come from the pack's own list, so this checks that row i shows item i in
    // list order, whatever that order is.
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(Row(panel, i)->slot()->ID(), items[static_cast<std::size_t>(i)]->get_Position()) << "row " << i;
        EXPECT_EQ(Row(panel, i)->slot()->MemberVisible(10), items[static_cast<std::size_t>(i)]->Bind()) << "bound mark";
    }
    // Items fill rows 0 to 11, so row 12 is the first empty one.
    EXPECT_EQ(Row(panel, 12)->slot()->TplID(), 0) << "past the items";
    EXPECT_FALSE(Row(panel, 12)->newMark()->activeSelf());
    EXPECT_EQ(CellOf(panel, 1)->slot()->MemberValue(19), "5") << "the potion stack's count";
    EXPECT_EQ(Count(panel), "12/60");
    EXPECT_EQ(panel->powerLabel()->text(), "power 0");
}

TEST_F(BagWindowTest, APotionTapOpensItsTipsATenthOfASecondLaterAndTheUseButtonSends1094) {
    SendBag();
    CPackagePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Tap(CellOf(panel, 1)->slot()->gameObject());
    // Half of the expected delay: the tap alone must not open the tips yet.
    frames.Step(0.05f);
    EXPECT_EQ(Tips(), nullptr) << "not before the bag refresh";
    ASSERT_TRUE(frames.StepUntil([&] { return Tips() != nullptr; }, 10));
    CItemTipsPanel* tips = Tips();
    EXPECT_EQ(Singleton<ItemTipsManager>::GetInstance()->TplId, Potion);
    // Has to be fatal: the tap below takes Buttons()[0] to be "Use", and with another order it
    // would trigger a different action.
    ASSERT_EQ(Captions(tips), (std::vector<std::string>{"Use", "Sell"})) << "in configured order";
    EXPECT_TRUE(tips->bindLabel()->gameObject()->activeSelf());
    Tap(tips->Buttons()[0]->gameObject());
    const auto used = Sent(pb::ID_ITEM_USE_REQUEST, 1);
    ASSERT_EQ(used.size(), 1u);
    pb::PBMsgC2SItemUseRequest request;
    request.ParseFromString(used[0].body);
    // The request names the place in the bag, not the template, and uses one potion out of the
    // stack of five.
    EXPECT_EQ(request.pack_type(), 1);
    EXPECT_EQ(request.pack_pos(), 1);
    EXPECT_EQ(request.use_num(), 1);
    // Closing is checked a frame after the tap, not directly after it.
    frames.Step();
    EXPECT_EQ(Tips(), nullptr) << "a button closes the tips";

    // Opened twice, the tips keep one row of buttons.
    Singleton<ItemTipsManager>::GetInstance()->ShowItemTipsPanel(Potion, true);
    frames.StepUntil([&] { return Tips() != nullptr; }, 10);
    // The panel is still up here, so this second call has to replace the buttons: "Use" and "Sell"
    // make 2, while appending would give 4.
    Singleton<ItemTipsManager>::GetInstance()->ShowItemTipsPanel(Potion, true);
    frames.Step();
    EXPECT_EQ(Captions(Tips()).size(), 2u);
}

TEST_F(BagWindowTest, EquipmentComparesWithTheWornPieceAndAnEmptyWornPlaceHasNothingToRecommend) {
    SendBag();
    // Only slot 1 is filled, which leaves slot 2 as the empty place. It is stored before Open so
    // that the window finds it when it first draws.
    auto storage = std::make_shared<pb::PBEquipStorage>();
    pb::PBEquipSlot* worn = storage->add_equip_list();
    worn->set_slot_id(1);
    *worn->mutable_equip() = testing::MakeGrid({.tpl = Sword, .equip = true}).props();
    Singleton<EntityEquipManager>::GetInstance()->InitItemEquipInfo(storage);
    CPackagePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Panel places count from 0 and slot ids from 1, so equipSlot(0) shows slot 1 and equipSlot(1)
    // shows slot 2.
    EXPECT_EQ(panel->equipSlot(0)->TplID(), Sword) << "worn slot 1";
    EXPECT_TRUE(panel->equipSlot(1)->MemberVisible(21)) << "the empty place's picture";
    EXPECT_EQ(panel->equipSlot(1)->MemberValue(21), "equip_empty_helmet");

    Tap(CellOf(panel, 2)->slot()->gameObject());
    // Read without stepping a frame: the tap itself fills in the message. The tapped piece comes
    // from bag position 2, and the piece worn in slot 1 is set beside it.
    const auto message = Singleton<ItemTipsManager>::GetInstance()->equipMessage();
    ASSERT_NE(message.shown, nullptr);
    EXPECT_EQ(message.shown->get_Position(), 2);
    EXPECT_EQ(message.compare, Singleton<EntityEquipManager>::GetInstance()->GetEquipItem(1));

    // Created after the first tap, so only notices from the tap on the empty place are counted.
    EventLog notices{{107}};
    Tap(panel->equipSlot(1)->m_button->gameObject());
    ASSERT_EQ(notices.log.size(), 1u);
    // The sheet knows a helmet but the bag holds none, so there is nothing to put in slot 2 and
    // the notice text appears instead.
    EXPECT_EQ(notices.log[0].args[0], "code 40013");
    EXPECT_EQ(Singleton<PackHandleManager>::GetInstance()->EquipType, 2);
}

TEST_F(BagWindowTest, SellModeCountsDownThePickedItemsAndSubmitSends1100) {
    SendBag();
    CPackagePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    CPackageTabPanel* page = panel->bagPage();
    page->OnSellItem();
    EXPECT_EQ(page->sellBar()->text(), "pick what to sell");
    EXPECT_TRUE(page->sellBar()->gameObject()->activeSelf());
    // Entering sell mode alone leaves the count as it was; only picked items lower it.
    EXPECT_EQ(Count(panel), "12/60");
    Tap(CellOf(panel, 3)->slot()->gameObject());
    Tap(CellOf(panel, 4)->slot()->gameObject());
    // Taps reach the labels through a delayed refresh, so time has to pass before they are read.
    // Two picked scraps then give 12 - 2 = 10 and 2 * 3 = 6.
    frames.Run(0.2f);
    EXPECT_EQ(Count(panel), "10/60");
    EXPECT_EQ(page->sellBar()->text(), "sells for 6");
    EXPECT_TRUE(CellOf(panel, 3)->slot()->MemberVisible(6)) << "the sell mark";

    // Tips opened while selling carry no function buttons.
    Singleton<PackHandleManager>::GetInstance()->Position = 1;
    CPackageTabPanel::ShowUseItemPanel(true);
    ASSERT_TRUE(frames.StepUntil([&] { return Tips() != nullptr; }, 10));
    // The same potion offers "Use" and "Sell" outside sell mode, so an empty row shows that the
    // mode removed them.
    EXPECT_TRUE(Captions(Tips()).empty());
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(ItemTipsManager::ItemTipsPanelName, false);

    page->OnSubmitSell();
    const auto sold = Sent(pb::ID_ITEM_SELL_REQUEST, 1);
    ASSERT_EQ(sold.size(), 1u);
    pb::PBMsgC2SItemSellRequest request;
    request.ParseFromString(sold[0].body);
    // The request lists bag positions in the order they were picked.
    EXPECT_EQ(std::vector<int>(request.item_sell_list().begin(), request.item_sell_list().end()),
              (std::vector<int>{3, 4}));
}

TEST_F(BagWindowTest, PackTabsClearTheSaleButKeepSellModeAndTheSecondTabComesWithAnArgument) {
    SendBag();
    CPackagePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->bagPage()->gameObject()->activeSelf());
    auto* handle = Singleton<PackHandleManager>::GetInstance();
    panel->bagPage()->OnSellItem();
    // A sale and a selected position are set by hand so that the tab change has something to
    // clear; -1 then means that no position is selected.
    handle->AddSellList(3);
    handle->Position = 3;
    panel->bagPage()->packTabs()->OnTabClick(panel->bagPage()->packTabs()->tabList[1].get());
    EXPECT_EQ(Singleton<PackDataManager>::GetInstance()->get_CurPackType(), pb::E_PACK_TASK);
    EXPECT_TRUE(handle->GetSellList().empty());
    EXPECT_EQ(handle->Position, -1);
    EXPECT_TRUE(handle->SellMode);

    // The window has to be hidden before Open is called again, because both the tab choice and the
    // reset of sell mode are tied to opening it.
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PackHandleManager::PackagePanelName, false);
    frames.Step();
    panel = Open(true);
    EXPECT_FALSE(panel->bagPage()->gameObject()->activeSelf());
    EXPECT_TRUE(panel->attributePage()->gameObject()->activeSelf());
    EXPECT_FALSE(handle->SellMode) << "the window leaves sell mode when it opens";
}

TEST_F(BagWindowTest, ThePowerLabelFollowsThePlayerOnlyWhileTheWindowIsOpen) {
    SendBag();
    CPackagePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    pb::PBPlayerNumericalData data;
    data.set_power(1500);
    // The label is checked with no frame in between, so the attribute change must reach it within
    // this call.
    user->get_Attributes()->UpdatePlayerNumericalData(data);
    EXPECT_EQ(panel->powerLabel()->text(), "power 1500");
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PackHandleManager::PackagePanelName, false);
    frames.Step();
    // Raises the power once more with the window hidden. The label keeps 1500, which shows that it
    // no longer follows the player.
    data.set_power(1700);
    user->get_Attributes()->UpdatePlayerNumericalData(data);
    EXPECT_EQ(panel->powerLabel()->text(), "power 1500");
}

}  // namespace
}  // namespace zt
