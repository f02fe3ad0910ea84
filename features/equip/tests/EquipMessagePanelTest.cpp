/*
 * Opens the equipment message window through the tips manager and the UI manager, taps its buttons
 * and reads the requests that arrive at the loopback server. SetUp has to put scripts, config,
 * panels, player and bag in place before the first Show, which steps frames until the window
 * stands; Close steps them until it is gone. Where a piece is shown from is not an argument of
 * Show: the window takes it from ShowPlace of the shared pack handle manager, 0 for a worn slot
 * and 1 for the bag, so a test sets it before opening.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "config/records/common_tips.pb.h"
#include "features/equip/CEquipMessage.h"
#include "features/equip/CEquipMessagePanel.h"
#include "features/equip/FurnaceMgr.h"
#include "features/equip/tests/EquipTestSupport.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackHandleManager.h"
#include "features/items/PackPredefine.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/ids/possessions.pb.h"
#include "protocol/messages/item.pb.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StaticStringMgr.h"
#include "shell/GameScripts.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/EquipWindowFixture.h"
#include "testing/ItemWindowFixture.h"
#include "testing/UiPanelFixture.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UILabel.h"

namespace zt {
namespace {

using namespace equiptest;

// The equipment message window over the loopback server: the player wears
// a sword in slot 1; the bag holds a bound helmet at 5 and a sword at 7.
class EquipMessagePanelTest : public ConnectedEquip {
protected:
    void SetUp() override {
        // Widget and game scripts register under separate origins, ahead of the panels and prefabs
        // that are built from them.
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        testing::ItemFixtureBuilder items = EquipItems();
        testing::ItemWindowFixture::ItemClasses(items);
        cfg::ConfEquipTips tips;
        // Only 2 and 5 get an icon. The sprite test relies on 3 having none.
        for (const auto& [star, icon] : {std::pair{2, "two"}, std::pair{5, "five"}}) {
            cfg::ConfIconItem* entry = tips.mutable_propertyicon()->add_iconitem();
            entry->set_star(star);
            entry->set_iconname(icon);
        }
        // Protobuf encodings laid end to end parse as one merged message, so the name in field 1
        // and the icon table are read as a single record.
        items.Object(CEquipMessage::EquipTipsName, "ConfEquipTips",
                     testing::RowMessage().String(1, CEquipMessage::EquipTipsName).bytes() + tips.SerializeAsString());
        ui.DialogPanel();
        testing::EquipWindowFixture::Install(ui);
        // The furnace window is just a bare panel base here. That is enough for the refine test to
        // see that it opens and which arguments it was given.
        ui.Panel(CEquipMessagePanel::FurnacePanelName, 2);
        ui.Prefab(CEquipMessagePanel::FurnacePanelName, "UIPanelBase");
        Install(testing::EquipConfigBuilder(), items);
        ui.InitManager();
        // The wear check reads the role level of the player's record.
        pb::PBEntity record;
        record.set_entity_id(1);
        record.mutable_position();
        record.mutable_player_main_data()->set_occupation(static_cast<pb::PBOccupationType>(PlayerOccupation));
        record.mutable_player_main_data()->set_role_level(60);
        Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, record);
        // The user entity is fetched after AddEntity has received the player's record. Its
        // attribute level is kept apart from the role level in that record, and both are 60 so
        // that code reading either one sees the same player.
        Singleton<EntityManager>::GetInstance()->get_userEntity()->get_Attributes()->set_level(60);
        SendBag(testing::MakeEquipStorage({{.slot = 1, .tpl = Sword}}),
                {{.pos = 5, .tpl = Helmet, .bind = true, .equip = true}, {.pos = 7, .tpl = Sword, .equip = true}});
    }

    static ItemTipsManager* Tips() { return Singleton<ItemTipsManager>::GetInstance(); }
    static PackHandleManager* Handle() { return Singleton<PackHandleManager>::GetInstance(); }
    static PackItemPtr BagPiece(int position) { return Singleton<PackDataManager>::GetInstance()->GetPackItem(1, position); }

    // Shows the window as the tips manager does and waits until it has drawn.
    CEquipMessagePanel* Show(PackItemPtr item, PackItemPtr compare, bool functionButtons, bool stamp = false,
                             bool preview = false) {
        auto* manager = SingleBase<ZtUIManager>::GetInstance();
        // Both items are moved on, so this function must not use them after the call.
        Tips()->ShowEquipMessagePanel(true, std::move(item), std::move(compare), functionButtons, stamp, false, false,
                                      preview);
        frames.StepUntil([&] { return manager->IsPanelVisible(ItemTipsManager::EquipMessagePanelName); });
        // The manager can report the window visible before the component has started and drawn, so
        // it gets one more frame. If it has still not started, or has another type, the result is
        // null, which callers check before going on.
        frames.Step();
        auto* panel = dynamic_cast<CEquipMessagePanel*>(manager->GetPanel(ItemTipsManager::EquipMessagePanelName));
        return panel && panel->isStarted() ? panel : nullptr;
    }
    // Waits until the window is really gone. Otherwise the wait in the next Show could be met at
    // once by the window that is still open.
    void Close() {
        Tips()->ShowEquipMessagePanel(false, nullptr, nullptr, false, false, false, false, false);
        frames.StepUntil([] {
            return !SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(ItemTipsManager::EquipMessagePanelName);
        });
    }
    // Lists the visible buttons in the fixed order of the names below, so an expected list has to
    // use that order too. A button that does not exist counts as not shown.
    static std::vector<std::string> Shown(CEquipMessagePanel* panel) {
        std::vector<std::string> shown;
        for (const char* name : {"Dress", "Sell", "UnDress", "Forge", "Recommend", "Intensify", "Refine"})
            if (engine::GameObject* button = panel->button(name); button && button->activeSelf()) shown.push_back(name);
        return shown;
    }
    // Sends the click straight to the object, so neither a pointer position nor a hit test plays a
    // part.
    static void Tap(engine::GameObject* go) { UICamera::Notify(go, "OnClick"); }

    testing::UiPanelFixture ui;
};

TEST_F(EquipMessagePanelTest, ButtonsByPlace) {
    const PackItemPtr worn = Worn()->GetEquipItem(1);
    const PackItemPtr bagSword = BagPiece(7);
    ASSERT_TRUE(worn && bagSword);
    // Whether the piece can be refined depends on the furnace's own rules. Asking it keeps the
    // expectation tied to the same answer; Refine goes last because Shown lists it last.
    const bool refinable = Singleton<FurnaceMgr>::GetInstance()->CanRefine(bagSword);
    std::vector<std::string> bagButtons = {"Dress", "Sell", "Intensify"};
    if (refinable) bagButtons.push_back("Refine");
    struct Case {
        const char* place;
        int showPlace;
        PackItemPtr item;
        bool functionButtons, stamp, preview;
        std::vector<std::string> shown;
    };
    // The flags matter as much as the place. A stamp comparison drops Sell and Intensify from a
    // bag piece, and the preview of a worn piece gets Dress and Sell in place of the worn buttons
    // even though its place is 0. Without function buttons nothing is shown.
    const std::vector<Case> cases = {
        {"worn slot", 0, worn, true, false, false, {"UnDress", "Forge", "Recommend", "Intensify"}},
        {"bag piece", 1, bagSword, true, false, false, bagButtons},
        {"stamp comparison", 1, bagSword, true, true, false,
         refinable ? std::vector<std::string>{"Dress", "Refine"} : std::vector<std::string>{"Dress"}},
        {"next-stage preview of a worn piece", 0, worn, true, false, true, {"Dress", "Sell", "Intensify"}},
        {"no function buttons", 1, bagSword, false, false, false, {}},
    };
    for (const Case& c : cases) {
        // Set before Show, because the buttons are chosen while the window draws.
        Handle()->ShowPlace = c.showPlace;
        CEquipMessagePanel* panel = Show(c.item, nullptr, c.functionButtons, c.stamp, c.preview);
        ASSERT_NE(panel, nullptr) << c.place;
        EXPECT_EQ(Shown(panel), c.shown) << c.place;
        Close();
    }
}

// The comparison view is created on first need and then kept. Its pointer is held across two
// closings and has to stay the same object, hidden when there is nothing to compare and shown
// again later.
TEST_F(EquipMessagePanelTest, ComparisonViewIsMadeOnceBesideTheMainView) {
    Handle()->ShowPlace = 1;
    CEquipMessagePanel* panel = Show(BagPiece(7), Worn()->GetEquipItem(1), true);
    ASSERT_NE(panel, nullptr);
    CEquipMessage* compare = panel->compareView();
    ASSERT_NE(compare, nullptr);
    engine::Transform* views = panel->mainView()->transform()->parent();
    EXPECT_EQ(compare->transform()->parent(), views);
    // The second view lies beside the main one under the same parent. The parent itself moves to 0
    // to make room for the pair and returns to 234 when the main view stands alone.
    EXPECT_EQ(compare->transform()->localPosition(), engine::Vector3(CEquipMessagePanel::CompareOffsetX, 0, 0));
    EXPECT_EQ(views->localPosition(), engine::Vector3(0, 0, 0));

    Close();
    panel = Show(BagPiece(7), nullptr, true);
    ASSERT_EQ(panel->compareView(), compare) << "hidden, not destroyed";
    EXPECT_FALSE(compare->gameObject()->activeSelf());
    EXPECT_EQ(views->localPosition(), engine::Vector3(234, 0, 0)) << "back at its starting place";

    Close();
    panel = Show(BagPiece(7), Worn()->GetEquipItem(1), true);
    EXPECT_EQ(panel->compareView(), compare);
    EXPECT_TRUE(compare->gameObject()->activeSelf());
}

TEST_F(EquipMessagePanelTest, ShowingAnotherPieceWhileOpenReplacesTheLines) {
    Handle()->ShowPlace = 1;
    CEquipMessagePanel* panel = Show(BagPiece(7), nullptr, true);
    ASSERT_NE(panel, nullptr);
    CEquipMessage* view = panel->mainView();
    CEquipMessagePanelData first, second;
    first.baseProps = {"Attack 10", "Defence 4", "Speed 2"};
    second.baseProps = {"Attack 12"};
    view->Show(&first);
    // Three lines are followed by one without closing the window, so nothing but Show itself can
    // remove the earlier ones.
    view->Show(&second);  // the window still open
    const auto& lines = view->labels(CEquipMessage::BaseBlock);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front()->text(), "Attack 12");
    // Removed lines may remain children of the grid until the frame is over, so the children are
    // counted after a step.
    frames.Step();
    int shownLines = 0;
    // The one valid line is skipped by identity, and what is left and still active would be a
    // leftover of the first call.
    for (engine::Transform* child : lines.front()->transform()->parent()->children())
        if (child->gameObject()->activeSelf() && child->gameObject() != lines.front()->gameObject()) ++shownLines;
    EXPECT_EQ(shownLines, 0) << "the earlier lines are gone from the grid";
}

TEST_F(EquipMessagePanelTest, SellSellsTheShownPieceNotTheBagSelection) {
    // Selection and shown piece differ on purpose: 7 is selected while the piece at 5 is shown, so
    // the position in the request tells which of them Sell used.
    Handle()->Position = 7;
    Handle()->ShowPlace = 1;
    CEquipMessagePanel* panel = Show(BagPiece(5), nullptr, true);
    ASSERT_NE(panel, nullptr);
    Tap(panel->button("Sell"));
    const auto sold = Sent(pb::ID_ITEM_SELL_REQUEST, 1);
    ASSERT_EQ(sold.size(), 1u);
    const auto request = Parse<pb::PBMsgC2SItemSellRequest>(sold[0]);
    EXPECT_EQ(std::vector<int>(request.item_sell_list().begin(), request.item_sell_list().end()), std::vector<int>{5});
}

// The two requests address a piece differently: dressing sends the bag position, 7 here, while
// undressing sends the number of the worn slot, 1.
TEST_F(EquipMessagePanelTest, DressAndUndressSendTheirRequests) {
    Handle()->ShowPlace = 1;
    CEquipMessagePanel* panel = Show(BagPiece(7), nullptr, true);
    ASSERT_NE(panel, nullptr);
    Tap(panel->button("Dress"));
    const auto up = Sent(pb::ID_EQUIP_UP_REQUEST, 1);
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(Parse<pb::PBMsgC2SEquipUpRequest>(up[0]).pos(), 7);

    Handle()->ShowPlace = 0;
    // For a worn piece the handle manager also holds the slot, so it is set along with the place
    // before the window opens.
    Handle()->EquipType = 1;
    panel = Show(Worn()->GetEquipItem(1), nullptr, true);
    ASSERT_NE(panel, nullptr);
    Tap(panel->button("UnDress"));
    const auto down = Sent(pb::ID_EQUIP_DOWN_REQUEST, 1);
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(Parse<pb::PBMsgC2SEquipDownRequest>(down[0]).slot_id(), 1);
}

TEST_F(EquipMessagePanelTest, RefineClosesTheWindowAndOpensTheFurnaceAtTheShownPiece) {
    Handle()->ShowPlace = 1;
    CEquipMessagePanel* panel = Show(BagPiece(7), nullptr, true);
    ASSERT_NE(panel, nullptr);
    // Called directly and not by a tap, so the test does not depend on whether the Refine button
    // is shown for this piece.
    panel->OnRefineEquip();
    auto* manager = SingleBase<ZtUIManager>::GetInstance();
    ASSERT_TRUE(frames.StepUntil([&] { return manager->IsPanelVisible(CEquipMessagePanel::FurnacePanelName); }));
    EXPECT_FALSE(manager->IsPanelVisible(ItemTipsManager::EquipMessagePanelName));
    const UIPanelBase* furnace = manager->GetPanel(CEquipMessagePanel::FurnacePanelName);
    ASSERT_TRUE(furnace && !furnace->args.empty());
    // Starts at a value that no bag position has, so a failed TryGet cannot pass for the expected
    // 7.
    int position = -1;
    furnace->args.front().TryGet(position);
    EXPECT_EQ(position, 7);
}

TEST_F(EquipMessagePanelTest, HalfStarsAndTheBaseQualitySprite) {
    auto* texts = StaticStringMgr::GetInstance();
    // The star sprites get their names from the string table, which makes these two texts the
    // sprite names to expect.
    texts->AddStaticString(2, ePackStaticKeyName(ePackStaticKey::FullStar), "full");
    texts->AddStaticString(2, ePackStaticKeyName(ePackStaticKey::HalfStar), "half");
    Handle()->ShowPlace = 1;
    CEquipMessagePanel* panel = Show(BagPiece(7), nullptr, true);
    ASSERT_NE(panel, nullptr);
    CEquipMessage* view = panel->mainView();
    ASSERT_EQ(view->stars().size(), 5u);
    // An inactive star is written as "-" whatever its sprite name is, because a hidden star may
    // still carry the name from an earlier call.
    const auto shown = [&] {
        std::vector<std::string> sprites;
        for (const auto& star : view->stars())
            sprites.push_back(star->gameObject()->activeSelf() ? star->spriteName() : "-");
        return sprites;
    };
    // Stars are counted in halves: 5 is two full stars and a half one, 4 is two full ones. Going
    // from 5 down to 4 also shows that the half star is hidden again.
    view->SetEquipStar(5);
    EXPECT_EQ(shown(), (std::vector<std::string>{"full", "full", "half", "-", "-"}));
    view->SetEquipStar(4);
    EXPECT_EQ(shown(), (std::vector<std::string>{"full", "full", "-", "-", "-"}));

    view->SetBasePropertyQulity(5);
    EXPECT_EQ(view->baseQualitySprite()->spriteName(), "five");
    // There is no icon for 3, so the sprite must not keep the "five" of the call before.
    view->SetBasePropertyQulity(3);
    EXPECT_EQ(view->baseQualitySprite()->spriteName(), "");
}

}  // namespace
}  // namespace zt
