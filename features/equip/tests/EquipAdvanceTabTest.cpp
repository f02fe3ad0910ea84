/*
 * Opens the promotion window on its advance tab with a worn sword and checks stages, cost, the
 * choice of a cost piece and the request sent. Begin loads the fixture, overwrites the sword's
 * stages in the loaded configuration and then opens the window, in that order, because the tab
 * draws from those stages. The chooser is not operated by hand: Confirm fills in the shared
 * selection and raises the event that the tab listens for. Advance clicks the real button and
 * returns the request as the server received it.
 */
#include <gtest/gtest.h>

#include "config/ConfEquip.h"
#include "config/XmlSheetConfigManager.h"
#include "features/equip/EquipPromoteMsgHandler.h"
#include "features/equip/UIEquipAdvancePanel.h"
#include "features/equip/UIEquipPropertyGrid.h"
#include "features/equip/tests/PromoteWindowTestSupport.h"
#include "features/items/UIItemNormalScr.h"
#include "features/items/UICommonSelectPanel.h"
#include "platform/widgets/EventDelegate.h"
#include "protocol/enums/attribute.pb.h"
#include "protocol/messages/equip_improve.pb.h"
#include "ui/dialogs/CommonSelectManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

// The advance tab in the promotion window: stages, cost, the cost piece and
// the up-stage request 1132 as the loopback server receives it.
namespace zt {
namespace {

using namespace equiptest;
using Tab = UIEquipAdvancePanel;

constexpr int Power = pb::PROPERTY_ENERGY_FIXED;

// A stage's attribute value and the cost of leaving it; an empty cost means that there are no
// entries to pay.
struct StageSpec {
    int value;
    std::string consume;
};

class EquipAdvanceTabTest : public PromoteWindowTest {
protected:
    // The worn sword at `stage`, the bag holding another sword at `bagStage`
    // (none when negative) and five stones.
    void Begin(int stage, int bagStage = 0, std::vector<StageSpec> stages = {{100, "4001,2"}, {150, "4001,3"}, {200, ""}}) {
        testing::EquipConfigBuilder config;
        config.StaticStrings("EquipStar", {{Tab::StageKey, "stage {0}"}});
        std::vector<testing::EquipSlotSpec> slots;
        // All ten slots are sent, with the sword in slot 1 and template 0 in the others.
        for (int slot = 1; slot <= 10; ++slot)
            slots.push_back({.slot = slot, .tpl = slot == 1 ? Sword : 0, .stage = slot == 1 ? stage : 0});
        std::vector<testing::GridSpec> bag{{.pos = 5, .tpl = Stone, .num = 5}};
        // Position 4 is where BagSword looks and the position the tests expect in a request.
        if (bagStage >= 0) bag.push_back({.pos = 4, .tpl = Sword, .equip = true, .stage = bagStage});
        testing::ItemFixtureBuilder items = EquipItems();
        items.MsgCode(Tab::NotEnoughCode, "not enough {0}");
        Start(config, slots, bag, items);
        // Needs the configuration that Start loads, and must come before the window opens, or the
        // first drawing would use the sheet's own stages.
        Stages(stages);
        ASSERT_TRUE(Open(FunctionBtnType::panel_equip_suit));
        tab = dynamic_cast<Tab*>(window->tabPanel(PROMOTE_ADVANCE));
        ASSERT_TRUE(tab);
    }
    // The sword's stages: one attribute each, the cost to the next stage
    // and one more sword at the same stage.
    static void Stages(const std::vector<StageSpec>& stages) {
        // Edits the loaded entity in place, so a second call in the middle of a test reaches the
        // open window's data, though nothing is redrawn until an event or a show asks for it.
        auto* conf = const_cast<ConfEquip*>(dynamic_cast<const ConfEquip*>(
            XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(Sword, true)));
        ASSERT_TRUE(conf && conf->equip_properties());
        auto& list = *conf->mutable_equip_properties()->mutable_equip_stage();
        // The specs overwrite existing entries by index and add none, so their number has to equal
        // what the item sheet lists.
        ASSERT_EQ(list.size(), stages.size());
        for (std::size_t i = 0; i < stages.size(); ++i) {
            ConfEquipBaseProperty property;
            property.set_property_type(Power);
            property.set_property_value(stages[i].value);
            list[i].mutable_equip_properties()->assign(1, property);
            list[i].set_stageup_consume(stages[i].consume);
            list[i].set_stageup_equip_id(Sword);
            // The piece to be consumed must be at the stage being left: from stage 0 a second
            // sword at stage 0 is wanted, and one at stage 1 does not match.
            list[i].set_stageup_equip_stage(static_cast<int>(i));
        }
    }
    pb::PBMsgC2SEquipUpStageRequest Advance() {
        // The count is taken before the click, so the method can be called several times in a test
        // and returns the request of its own click.
        const std::size_t before = server.ReceivedWithId(pb::ID_C2S_ITEM_UPSTAGE_REQUEST).size();
        kit::EventDelegate::Execute(ObjectCommon::GetChildComponent<UIButton>(tab->gameObject(), "Content/Buttons/Advance")
                                        ->onClick);
        auto sent = Sent(pb::ID_C2S_ITEM_UPSTAGE_REQUEST, before + 1);
        if (sent.size() != before + 1) {
            // ASSERT macros work only in functions returning void, so the failure is recorded and
            // an empty message returned.
            ADD_FAILURE() << "no up-stage request";
            return {};
        }
        return Parse<pb::PBMsgC2SEquipUpStageRequest>(sent.back());
    }
    static CommonSelectManager* Selection() { return CommonSelectManager::instance(); }
    static void Confirm(const PackItemPtr& chosen, bool stageMatch) {
        // Both fields are set before the event goes out, since its handlers read them from the
        // shared selection.
        Selection()->selectedItem = chosen;
        Selection()->hasStageMatch = stageMatch;
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(UICommonSelectPanel::ConfirmedEvent, true,
                                                                          0.0f);
    }
    static PackItemPtr BagSword() { return PackDataManager::GetInstance()->GetPackItem(pb::E_PACK_MAIN, 4); }

    Tab* tab = nullptr;
};

TEST_F(EquipAdvanceTabTest, BelowTheTopStageShowsBothStagesTheResultAndTheCost) {
    Begin(0);
    ASSERT_EQ(tab->currentGrid()->rows().size(), 1u);
    EXPECT_EQ(tab->currentGrid()->rows()[0]->valueLabel()->text(), "100");
    EXPECT_EQ(tab->nextGrid()->rows()[0]->valueLabel()->text(), "150");
    EXPECT_TRUE(tab->nextGroup()->activeSelf());
    EXPECT_FALSE(tab->topGroup()->activeSelf());
    EXPECT_TRUE(tab->resultSlot()->gameObject()->activeSelf());
    EXPECT_EQ(tab->resultSlot()->MemberValue(Tab::StageMember), "stage 1");
    EXPECT_TRUE(tab->costObject()->activeSelf());
    EXPECT_TRUE(tab->buttonArea()->activeSelf());
    EXPECT_EQ(tab->costItemSlot()->TplID(), Stone);
    // No cost piece chosen: the template with the no-pick marks.
    EXPECT_EQ(tab->costPieceSlot()->TplID(), Sword);
    EXPECT_TRUE(tab->costPieceSlot()->MemberVisible(Tab::NoPickMember));
    EXPECT_FALSE(tab->costPieceSlot()->MemberVisible(Tab::StageMember));
}

TEST_F(EquipAdvanceTabTest, TheTopStageShowsNoResultCostOrButton) {
    // Stages count from zero, so 2 is the last of the three.
    Begin(2);
    EXPECT_TRUE(tab->isTopStage());
    EXPECT_TRUE(tab->topGroup()->activeSelf());
    EXPECT_FALSE(tab->nextGroup()->activeSelf());
    EXPECT_FALSE(tab->resultSlot()->gameObject()->activeSelf());
    EXPECT_FALSE(tab->costObject()->activeSelf());
    EXPECT_FALSE(tab->buttonArea()->activeSelf());
    EXPECT_EQ(tab->nextPowerLabel()->text(), std::to_string(tab->piece()->get_NextCombatPower()));
    EXPECT_TRUE(tab->nextPowerLabel()->gameObject()->activeSelf());
}

TEST_F(EquipAdvanceTabTest, TheSuitMarkFollowsTheReminderOnlyUpwardsAndLeavingClearsIt) {
    Begin(0);
    EXPECT_FALSE(tab->suitMark()->activeSelf());
    Hub()->suitChanged = true;
    tab->Show();
    EXPECT_TRUE(tab->suitMark()->activeSelf());
    Hub()->suitChanged = false;
    tab->Show();
    EXPECT_TRUE(tab->suitMark()->activeSelf()) << "a cleared reminder leaves the mark";

    // The reminder is raised once more, so that finding it cleared afterwards can only come from
    // leaving the tab.
    Hub()->suitChanged = true;
    bottom()->OnStrengthenClick();  // the tab is disabled
    Frames(1);
    EXPECT_FALSE(Hub()->suitChanged);
}

TEST_F(EquipAdvanceTabTest, AStageWithoutCostEntriesHidesCostAndButtonBelowTheTop) {
    // At stage 0 of three, with empty costs: cost and button are hidden for want of entries, not
    // because the top is reached.
    Begin(0, 0, {{100, ""}, {150, ""}, {200, ""}});
    EXPECT_FALSE(tab->isTopStage());
    EXPECT_FALSE(tab->costObject()->activeSelf());
    EXPECT_FALSE(tab->buttonArea()->activeSelf());
}

TEST_F(EquipAdvanceTabTest, AdvanceSendsTheChosenCostPieceOrZero) {
    Begin(0);
    const pb::PBMsgC2SEquipUpStageRequest bare = Advance();
    EXPECT_EQ(bare.equippack(), pb::E_PACK_EQUIP);
    EXPECT_EQ(bare.equip_pos(), 1);
    // Position 0 stands for no cost piece chosen; the tab still sends the request.
    EXPECT_EQ(bare.del_equip_pos(), 0) << "the server answers a missing cost piece";

    Confirm(BagSword(), true);
    EXPECT_EQ(tab->costPieceSlot()->MemberValue(Tab::StageMember), "stage 0");
    EXPECT_FALSE(tab->costPieceSlot()->MemberVisible(Tab::NoPickMember));
    EXPECT_EQ(Advance().del_equip_pos(), 4);
}

TEST_F(EquipAdvanceTabTest, APieceOfferedOnlyForWantOfTheStageBecomesThePieceToAdvance) {
    // The bag sword is at stage 1 while the worn one at stage 0 needs a stage 0 piece, hence the
    // confirmation without a stage match.
    Begin(0, 1);
    Confirm(BagSword(), false);
    Frames(1);
    EXPECT_EQ(Hub()->get_selectData(), (SelectEquipPromoteData{0, 1, pb::E_PACK_MAIN, 4}));
    EXPECT_EQ(PackHandleManager::GetInstance()->ShowPlace, 1);
    EXPECT_EQ(tab->piece(), BagSword()) << "the window redrew on the hub's 1702";
    EXPECT_FALSE(Selection()->selectedItem) << "a new piece drops the cost choice";
}

TEST_F(EquipAdvanceTabTest, TheCostPieceOpensTheChooserOverTheOtherPieces) {
    Begin(0);
    tab->OnCostEquipItemClick();
    // The worn sword has the same template but is left out of its own list of cost pieces.
    EXPECT_EQ(Selection()->selectList, PackItemList{BagSword()});
    EXPECT_TRUE(Selection()->hasStageMatch);
}

TEST_F(EquipAdvanceTabTest, WithoutAnotherPieceTheCostPieceShowsTheShortage) {
    Begin(0, -1);
    // The log has to be listening before the click, or the notice would be missed.
    EventLog notices({EquipPromoteMsgHandler::NoticeEvent});
    tab->OnCostEquipItemClick();
    EXPECT_TRUE(Selection()->selectList.empty());
    EXPECT_EQ(notices.log, (std::vector<Raised>{{EquipPromoteMsgHandler::NoticeEvent, {"not enough 1001"}}}));
}

TEST_F(EquipAdvanceTabTest, ABagChangeRedrawsTheCostThroughTheWindow) {
    Begin(0);
    ASSERT_TRUE(tab->costObject()->activeSelf());
    // The costs change in the configuration while the window is open. The event then makes the
    // window redraw the tab, and the hidden cost shows that it did.
    Stages({{100, ""}, {150, ""}, {200, ""}});
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(UIequip_promote_panel::BagChangedEvent, true,
                                                                      0.0f);
    EXPECT_FALSE(tab->costObject()->activeSelf());
}

}  // namespace
}  // namespace zt
