/*
 * Drives the furnace window, built from its prefab, against a loopback game server and checks what
 * its widgets show. A test fills the bag with FillBag, shows the window through Open, then acts
 * through button taps, row clicks or direct calls on Furnace(). The window and the tests share the
 * selection of six slots that Furnace() holds, so a change made on one side has to show up on the
 * other. Widget updates are checked after a frame step, and requests are counted on the server
 * side through Sent.
 */
#include <gtest/gtest.h>

#include "features/equip/UIEquipListItem.h"
#include "features/equip/UIFurnacePanel.h"
#include "features/equip/UIGainListItem.h"
#include "features/equip/tests/FurnaceTestSupport.h"
#include "shell/GameScripts.h"
#include "testing/FurnaceWindowBuilder.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UISprite.h"
#include "protocol/messages/player_data.pb.h"
#include "protocol/records/player.pb.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/WidgetScripts.h"
#include "ui/controls/UIListView.h"
#include "testing/UiPanelFixture.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"
#include "ui/widgets/UIScrollView.h"

namespace zt {
namespace {

using namespace furnacetest;

// The furnace window from its prefab over the loopback game server.
class FurnacePanelTest : public ConnectedEquip {
protected:
    // The order matters: item sheet, handlers and connection come first, then the player, then the
    // UI. The widget and game scripts are registered before the prefab is set up and the manager
    // started, so they are known when the window is built. The dialog panel is needed by the melt
    // that asks for confirmation.
    void SetUp() override {
        ConnectedEquip::SetUp();
        FurnaceItems().Install();
        NetHandlerRegister::RegisterAllHandler();
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
        Player(30);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        panels.Panel(FurnaceMgr::PanelName, 2);
        panels.Prefab(FurnaceMgr::PanelName, *testing::FurnaceWindowPrefab());
        panels.DialogPanel();
        panels.InitManager();
        panels.Pump();
    }

    // Opens the window (with the bag position when given) and lets it start.
    UIFurnacePanel* Open(std::optional<int> position = std::nullopt) {
        // The bag position travels as a single boxed int. Without one the argument list stays
        // empty and the window opens with no piece preselected.
        runtime::BoxArray args;
        if (position) args.push_back(runtime::Box(*position));
        ZtUIManager::GetInstance()->ShowPanel(FurnaceMgr::PanelName, true, {}, args);
        panels.Pump();
        frames.Step();
        window = ZtUIManager::GetInstance()->GetPanelInfo(FurnaceMgr::PanelName)->panelObj->GetComponent<UIFurnacePanel>();
        // The flag lives in the fixture, so a window opened a second time in the same test is not
        // told again that its effects are loaded.
        if (window && !effectsFound) {
            window->OnLoadEffectFinish();  // no particle manager here to load it
            effectsFound = true;
        }
        return window;
    }
    static void SetSilver(std::int64_t amount) {
        pb::PBPlayerNumericalData data;
        data.set_silver(amount);
        Singleton<CurrencyDataMgr>::GetInstance()->UpdatePlayerCurrencyData(&data, true, 0);
    }
    // Gives one template id per slot widget in slot order, with 0 for an empty slot. It reads what
    // the window displays, while SlotPositions() reads the selection behind it, so a test can
    // check both sides.
    std::vector<int> SlotTemplates() const {
        std::vector<int> ids;
        for (const auto& slot : window->slotWidgets) ids.push_back(slot->TplID());
        return ids;
    }
    // Clicks through the listener on the button's object, so the handler the window attached there
    // runs as for a player's click.
    void Tap(UIButton* button) { button->gameObject()->GetComponent<ZtUIEventListener>()->Click(); }
    // Row indexes follow the candidate list: row 0 shows the first candidate, which is the lowest
    // class.
    UIEquipListItem* Row(int index) { return window->equipListView->GetInstance<UIEquipListItem>(index); }

    testing::UiPanelFixture panels;
    UIFurnacePanel* window = nullptr;
    bool effectsFound = false;
};

TEST_F(FurnacePanelTest, OpenedWithACandidateItSitsInSlotZeroWithItsCostAndGains) {
    FillBag({{.pos = 7, .tpl = Sword}, {.pos = 8, .tpl = Dress}});
    ASSERT_TRUE(Open(7));
    // Ids and counts are checked in both places: slot 0 holds the sword and the other five widgets
    // exist but show template 0. One unbound sword costs 100 silver and gives ore only, hence a
    // single gain row.
    ASSERT_EQ(window->slotWidgets.size(), 6u);
    EXPECT_FLOAT_EQ(window->slotWidgets[3]->transform()->localPosition().x, 300.0f) << "slots stand on their anchors";
    EXPECT_EQ(SlotTemplates(), (std::vector<int>{Sword, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(window->slotWidgets[0]->MemberVisible(UIFurnacePanel::BetterMember)) << "better: nothing worn";
    EXPECT_TRUE(window->refineButton->isEnabled());
    EXPECT_EQ(window->costLabel->text(), "100");
    EXPECT_EQ(window->costIcon->spriteName(), UIFurnacePanel::SilverSprite);
    ASSERT_EQ(window->gainRows.size(), 1u);
    EXPECT_EQ(window->gainRows[0]->slot->TplID(), Ore);
    EXPECT_EQ(window->equipListView->totalCount, 1) << "the dress has no row";

    // Reopened on a piece that is not a candidate: a fresh, empty selection.
    ZtUIManager::GetInstance()->ShowPanel(FurnaceMgr::PanelName, false);
    panels.Pump();
    // Position 8 holds the dress, which is in the bag but not among the candidates. The sword
    // chosen in the first showing must not survive into this one, so all six slots read 0 and the
    // cost returns to 0.
    Open(8);
    EXPECT_EQ(SlotTemplates(), (std::vector<int>(6, 0)));
    EXPECT_FALSE(window->refineButton->isEnabled());
    EXPECT_EQ(window->costLabel->text(), "0");
    EXPECT_TRUE(window->gainRows.empty());
}

TEST_F(FurnacePanelTest, BatchPutInTakesTheFirstSixPurplePiecesInListOrder) {
    std::vector<Piece> pieces;
    // Nine swords are more than the six slots can hold, so the test shows where the batch stops.
    // The helmet is added last in the bag yet sorts first by class.
    for (int pos = 0; pos < 9; ++pos) pieces.push_back({.pos = pos, .tpl = Sword});
    pieces.push_back({.pos = 9, .tpl = Helmet});
    FillBag(pieces);
    Open();
    EventLog prompts({UIFurnacePanel::PromptEvent});
    Tap(window->batchInButton.get());
    frames.Step();
    const PackItemList& candidates = Furnace()->get_EquipItemList();
    ASSERT_EQ(candidates.size(), 10u);
    EXPECT_EQ(candidates[0]->get_Position(), 9) << "the blue helmet comes first and is not taken";
    // The helmet is candidate 0, so the six pieces taken are candidates 1 to 6 and three swords
    // stay out. The expectation is cut from the live list because the order among equal swords is
    // not fixed here.
    EXPECT_EQ(SlotPositions(), Positions(PackItemList(candidates.begin() + 1, candidates.begin() + 7)));
    EXPECT_TRUE(prompts.log.empty());
    EXPECT_EQ(SlotTemplates(), (std::vector<int>(6, Sword)));
    // A full furnace greys the rows it does not hold.
    frames.Step();
    // Row 0 is the helmet, left out of a full furnace, and loses its normal background. Row 1 is
    // the first sword taken, so it keeps the background and also carries the selected mark.
    EXPECT_FALSE(Row(0)->slot->MemberVisible(UIEquipListItem::NormalBgMember));
    EXPECT_TRUE(Row(1)->slot->MemberVisible(UIEquipListItem::NormalBgMember));
    EXPECT_TRUE(Row(1)->slot->MemberVisible(UIEquipListItem::SelectedMember));
}

TEST_F(FurnacePanelTest, BatchPutInWithoutPurplePiecesPromptsAndKeepsTheSlots) {
    FillBag({{.pos = 0, .tpl = Helmet}});
    // The helmet is a class 2 piece already in slot 0. The batch finds nothing of class 3, raises
    // one prompt and must leave that earlier choice alone.
    Open(0);
    EventLog prompts({UIFurnacePanel::PromptEvent});
    Tap(window->batchInButton.get());
    EXPECT_EQ(prompts.Ids(), std::vector<int>{UIFurnacePanel::PromptEvent});
    EXPECT_EQ(SlotPositions()[0], 0);
}

TEST_F(FurnacePanelTest, RowsPutPiecesInAndTakeThemOut) {
    FillBag({{.pos = 0, .tpl = Sword}, {.pos = 1, .tpl = Sword}});
    Open();
    frames.Step();
    ASSERT_TRUE(Row(1));
    // A row click toggles. The first puts the row's piece into the lowest free slot, here slot 0,
    // and the second takes the same piece out, leaving -1 there and the refine button disabled.
    Row(1)->OnItemClick();
    frames.Step();
    EXPECT_EQ(SlotPositions()[0], Row(1)->item->get_Position());
    EXPECT_TRUE(Row(1)->slot->MemberVisible(UIEquipListItem::SelectedMember));
    Row(1)->OnItemClick();
    frames.Step();
    EXPECT_EQ(SlotPositions()[0], -1);
    EXPECT_FALSE(window->refineButton->isEnabled());
}

TEST_F(FurnacePanelTest, GainAreaCentresBelowFourLinesAndAlignsLeftFromFour) {
    // An unbound sword and a bound helmet give three lines; an unbound
    // helmet adds its dust as a fourth.
    FillBag({{.pos = 0, .tpl = Sword}, {.pos = 1, .tpl = Helmet, .bind = true}, {.pos = 2, .tpl = Helmet}});
    Open(0);
    EXPECT_EQ(window->gainScrollView->contentPivot, UIWidget::Center) << "already on the first showing";
    Furnace()->SelectedItemDictAdd(BagAt(1));
    for (int lines : {3, 4}) {
        SCOPED_TRACE(lines);
        if (lines == 4) Furnace()->SelectedItemDictAdd(BagAt(2));
        frames.Step();
        ASSERT_EQ(static_cast<int>(window->gainRows.size()), lines);
        EXPECT_EQ(window->gainScrollView->contentPivot, lines < 4 ? UIWidget::Center : UIWidget::Left);
    }
    EXPECT_FALSE(window->gainRows[1]->slot->MemberVisible(UIGainListItem::UnboundMember)) << "the bound ore";
    EXPECT_TRUE(window->gainRows[3]->slot->MemberVisible(UIGainListItem::UnboundMember)) << "the unbound dust";
}

TEST_F(FurnacePanelTest, AMeltWithABetterPieceAsksFirstAndTheAnswerPlaysFilledSlotsOnly) {
    SetSilver(1000);
    FillBag({{.pos = 0, .tpl = Sword, .power = 900}, {.pos = 1, .tpl = Sword, .power = 100}},
            {{.slot = 1, .tpl = Sword, .power = 800}});
    // Position 1 has power 100 against the worn sword's 800, so it is not better and the request
    // goes out without a question.
    Open(1);
    Tap(window->refineButton.get());
    EXPECT_EQ(Sent(pb::ID_C2S_EQUIP_FUSE_REQUEST, 1).size(), 1u) << "nothing better: sent at once";

    // Position 0, with power 900, lands in slot 1. Taking position 1 out and adding it again puts
    // it back into slot 0, so the better piece is not the first one and the check has to look past
    // slot 0.
    Furnace()->SelectedItemDictAdd(BagAt(0));
    Furnace()->SelectedItemDictRemove(BagAt(1));
    Furnace()->SelectedItemDictAdd(BagAt(1));
    frames.Step();
    Tap(window->refineButton.get());
    panels.Pump();
    EXPECT_TRUE(ZtUIManager::GetInstance()->IsPanelVisible(DialogBoxManager::DialogPanelName)) << "asks first";
    // The total is still the one request from before: the open question has sent nothing. Only the
    // answer on the right button brings the count to two.
    EXPECT_EQ(Sent(pb::ID_C2S_EQUIP_FUSE_REQUEST, 1).size(), 1u);
    DialogBoxManager::GetInstance()->TriggerFun(DialogBoxManager::Right);
    EXPECT_EQ(Sent(pb::ID_C2S_EQUIP_FUSE_REQUEST, 2).size(), 2u);

    pb::PBMsgS2CEquipFuseResponse accepted;
    ASSERT_TRUE(server.Send(pb::ID_S2C_EQUIP_FUSE_RESPONSE, accepted.SerializeAsString()));
    // The wait ends when all six slots are empty, yet the effects must reflect the two slots that
    // were filled before the answer, so only effects 0 and 1 are active.
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return Furnace()->SelectedItemDictNullCount() == 6; }));
    frames.Step();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(window->slotEffects[i]->gameObject()->activeSelf(), i < 2) << i;
    EXPECT_TRUE(window->finishEffect->activeSelf());
    EXPECT_EQ(SlotTemplates(), (std::vector<int>(6, 0)));
}

}  // namespace
}  // namespace zt

namespace zt {
namespace {

// With stage 3 the sword is listed but has no cost entry. The 1000 silver rules out a shortage as
// the reason that nothing happens.
TEST_F(FurnacePanelTest, APieceWithoutAStageRowMeltsNothingAndSaysNothing) {
    SetSilver(1000);
    FillBag({{.pos = 0, .tpl = Sword, .stage = 3}});
    Open(0);
    ASSERT_EQ(SlotPositions()[0], 0) << "a candidate by level";
    EXPECT_EQ(window->costLabel->text(), "0");
    EventLog prompts({UIFurnacePanel::PromptEvent});
    Tap(window->refineButton.get());
    frames.Step();
    // A count of 0 is met from the start, so the settling inside Sent is what shows that no
    // request went out.
    EXPECT_TRUE(Sent(pb::ID_C2S_EQUIP_FUSE_REQUEST, 0).empty());
    EXPECT_TRUE(prompts.log.empty());
}

TEST_F(FurnacePanelTest, ABagChangeWhileOpenRebuildsTheCandidateRows) {
    FillBag({{.pos = 0, .tpl = Sword}});
    Open();
    ASSERT_EQ(window->equipListView->totalCount, 1);
    UpdateBag(pb::E_PACK_ADD, PieceGrid({.pos = 1, .tpl = Helmet}));
    // The refresh event is pushed by hand after the bag update, and the list is read only after a
    // frame step has let the window handle it.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(FurnaceMgr::BagRefreshEvent, true, 0.0f, true,
                                                                      false);
    frames.Step();
    EXPECT_EQ(window->equipListView->totalCount, 2);
}

}  // namespace
}  // namespace zt
