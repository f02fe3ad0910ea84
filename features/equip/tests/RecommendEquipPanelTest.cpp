/*
 * Opens the equipment recommendation window through the item tips manager and checks its list, its
 * side window of obtain paths and how it reacts to bag refreshes. SetUp prepares the items,
 * groups, paths and panels, then puts the sword on the player. Each test opens the window with
 * Open, presses a row's button, and calls the bag refresh itself to make the window update. Frames
 * are stepped between action and check, since opening and closing may take more than one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/records/common_tips.pb.h"
#include "features/equip/UIrecommend_equip_panel.h"
#include "features/equip/tests/EquipTestSupport.h"
#include "features/items/CItemTipsDropOutItem.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/PackMsgHandler.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/ids/possessions.pb.h"
#include "shell/GameScripts.h"
#include "testing/EquipWindowFixture.h"
#include "testing/ItemWindowFixture.h"
#include "testing/UiPanelFixture.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {
namespace {

using namespace equiptest;

// The recommendation window for the weapon slot. The player wears the
// quality-3 sword, the item groups recommend a quality-4 blade, whose
// obtain paths are two.
constexpr int Blade = 1201;

class RecommendEquipPanelTest : public ConnectedEquip {
protected:
    // The item builder must be complete before Install takes it, and the worn sword is sent last,
    // once the panels and the player exist.
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        testing::ItemFixtureBuilder items = EquipItems();
        // The blade shares the sword's slot, type and level and differs in class, 4 against 3.
        // That makes it the better piece to recommend.
        items.Item({.id = Blade, .family = 1, .type = 100, .itemClass = 4, .level = 30, .occupations = "10",
                    .equipType = 1, .equipSlot = 1})
            .Group({.id = Sword, .type = 100, .itemClass = 3, .level = 30, .slot = 1})
            .Group({.id = Blade, .type = 100, .itemClass = 4, .level = 30, .slot = 1});
        // The obtain paths are supplied as a serialized record under the name the tips manager
        // uses. Two details under the blade's id become the two rows expected in the side list.
        cfg::ConfComomDropOutTips paths;
        auto* tips = paths.mutable_comomdropouttipslist()->add_dropouttips();
        tips->set_itemid(Blade);
        tips->add_dropouttipsdetail()->set_des("the arena shop");
        tips->add_dropouttipsdetail()->set_des("the dragon's lair");
        items.Object(ItemTipsManager::DropOutTipsName, "ConfComomDropOutTips", paths.SerializeAsString());
        testing::ItemWindowFixture::ItemClasses(items);
        testing::EquipWindowFixture::Install(ui);
        Install(testing::EquipConfigBuilder(), items);
        ui.InitManager();
        Player(60);
        SendBag(testing::MakeEquipStorage({{.slot = 1, .tpl = Sword}}));
    }

    // Shows the window for one slot and waits until the manager reports it visible, then steps
    // once more before the list is read. The result is null if the panel is of another class, so
    // the tests assert on it first.
    UIrecommend_equip_panel* Open(int slot = 1) {
        auto* manager = SingleBase<ZtUIManager>::GetInstance();
        Singleton<ItemTipsManager>::GetInstance()->ShowRecommendEquipPanel(slot);
        frames.StepUntil([&] { return manager->IsPanelVisible(ItemTipsManager::RecommendEquipPanelName); });
        frames.Step();
        return dynamic_cast<UIrecommend_equip_panel*>(manager->GetPanel(ItemTipsManager::RecommendEquipPanelName));
    }
    static UIRecommendEquipItem* Row(UIrecommend_equip_panel* panel, int index) {
        return panel->list()->GetInstance<UIRecommendEquipItem>(index);
    }
    static bool Visible() {
        return SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(ItemTipsManager::RecommendEquipPanelName);
    }

    testing::UiPanelFixture ui;
};

TEST_F(RecommendEquipPanelTest, ObtainButtonOpensThePathsBesideTheShiftedList) {
    UIrecommend_equip_panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->list()->totalCount, 2) << "the blade to obtain, then the worn sword";
    UIRecommendEquipItem* obtain = Row(panel, 0);
    ASSERT_NE(obtain, nullptr);
    EXPECT_EQ(obtain->type, 0);
    EXPECT_EQ(obtain->target, Blade);
    EXPECT_EQ(Row(panel, 1)->type, 1);

    // Row 0 has type 0, the piece to obtain, so its button opens the paths. On a worn piece's row
    // the same button sends a take-off request, as the other test shows.
    UICamera::Notify(ObjectCommon::GetChild(obtain->gameObject(), "Button"), "OnClick");
    frames.Step();
    // The list's container moves sideways by a fixed shift to make room, and must return to zero
    // when the side window closes.
    EXPECT_EQ(panel->container()->transform()->localPosition(),
              engine::Vector3(UIrecommend_equip_panel::SideWindowShift, 0, 0));
    EXPECT_TRUE(panel->dropOut()->activeSelf());
    EXPECT_EQ(panel->dropOutList()->totalCount, 2);
    EXPECT_EQ(panel->list()->totalCount, 2) << "rebuilt";

    // A bag refresh closes the side window again.
    PackMsgHandler::FreshPackagePanel(true, false);
    // The refresh need not take effect at once, so frames are stepped until the side window is
    // gone.
    frames.StepUntil([&] { return !panel->dropOut()->activeSelf(); });
    EXPECT_FALSE(panel->dropOut()->activeSelf());
    EXPECT_EQ(panel->container()->transform()->localPosition(), engine::Vector3(0, 0, 0));
}

TEST_F(RecommendEquipPanelTest, TakingOffTheLastListedPieceClosesTheWindowOnTheNextRefresh) {
    // No suit piece is grouped for the helmet slot, so only the worn helmet is listed.
    SendBag(testing::MakeEquipStorage({{.slot = 2, .tpl = Helmet}}));
    UIrecommend_equip_panel* panel = Open(2);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->list()->totalCount, 1);
    UICamera::Notify(ObjectCommon::GetChild(Row(panel, 0)->gameObject(), "Button"), "OnClick");
    ASSERT_EQ(Sent(pb::ID_EQUIP_DOWN_REQUEST, 1).size(), 1u);
    // The server's answer has to be handled before the refresh. Slot 2 is then empty, nothing is
    // left to list, and the window closes instead of staying open without rows.
    DeliverThenMark(pb::ID_EQUIP_DOWN_RESPONSE, testing::EquipDownAnswerBody(0, 2));
    PackMsgHandler::FreshPackagePanel(true, false);
    EXPECT_TRUE(frames.StepUntil([] { return !Visible(); }));
}

}  // namespace
}  // namespace zt
