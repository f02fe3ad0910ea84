/*
 * Drives the real panel scripts, built from prefabs, and compares what they show with the requests
 * that reach the loopback server. A test fills bag and holes, opens the panel with a target level,
 * and then taps widgets or delivers a server answer. The panel keeps its selection, levels and
 * remaining need in the gem manager singleton, so the checks read both the widgets and that
 * manager. Bag contents and money have to be in place before the step that reads them, and panels
 * or dialogs need pumped frames before their visibility means anything.
 */
#include <gtest/gtest.h>

#include "config/ConfItemDigit.h"
#include "features/equip/GemCompoundLevelItem.h"
#include "features/equip/UIGemInfo.h"
#include "features/equip/UIGemLevelUp.h"
#include "features/equip/UIgem_compound_panel.h"
#include "features/equip/tests/GemTestSupport.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIToggle.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/messages/item.pb.h"
#include "protocol/messages/player_data.pb.h"
#include "protocol/records/player.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "shell/GameScripts.h"
#include "testing/GemCompoundPanelBuilder.h"
#include "testing/UiPanelFixture.h"
#include "ui/controls/UIListView.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"
#include "ui/widgets/UISpriteMirror.h"

// The gem compound window from its prefab over the loopback game server:
// the centre, the rows sharing the need, the costs, the count buttons and
// the compound and upgrade requests with the bound-yuanbao payment.
namespace zt {
namespace {

using namespace gemtest;
using P = UIgem_compound_panel;
constexpr const char* LevelUpName = "UIGemLevelUp";

class GemCompoundPanelTest : public GemTest {
protected:
    // Replaces the base fixture's SetUp instead of extending it, so config, items and player are
    // installed here. The widget and game scripts are registered before the prefabs that use them
    // are loaded, and both panels and the dialog are declared before InitManager. The caption "Lv
    // {0}" is what later turns into "Lv 2" and "Lv 3" in the level-up frame.
    void SetUp() override {
        testing::EquipConfigBuilder config;
        config.Gems(GemConfig());
        testing::ItemFixtureBuilder items = GemItems();
        items.YuanBaoExchange({.baseId = YuanBaoBind, .exchangeId = 3, .rate = 1.0f, .staticStr = "swap"});
        Install(config, items);
        user = Player(30);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        panels.Panel(P::PanelName, 2);
        panels.Prefab(P::PanelName, *testing::GemCompoundPanelPrefab());
        panels.Panel(LevelUpName, 2);
        panels.Prefab(LevelUpName, *testing::GemLevelUpPrefab());
        panels.DialogPanel();
        panels.InitManager();
        panels.Pump();
        Have(1000, 100);
        Singleton<StaticStringMgr>::GetInstance()->AddStaticString(0, GemManager::LevelCaptionKey, "Lv {0}");
    }
    // Sets both balances to the given amounts and does not add to them: after SetUp's 1000 silver,
    // Have(40, 100) makes a cost of 50 turn red.
    static void Have(std::int64_t silverBind, std::int32_t yuanBaoBind) {
        pb::PBPlayerNumericalData data;
        data.set_silver_bind(silverBind);
        data.set_yuanbao_bind(yuanBaoBind);
        Singleton<CurrencyDataMgr>::GetInstance()->UpdatePlayerCurrencyData(&data, true, 0);
    }
    // Hides an already visible panel first, so that the new arguments arrive with a fresh show.
    // Loading finishes on later frames, hence the pump and step loop, which gives up after ten
    // frames instead of hanging. The boxed arguments are positional: level, gem type, show type,
    // hole.
    P* Open(int level, int gemType, int showType, int hole) {
        ZtUIManager* ui = ZtUIManager::GetInstance();
        if (ui->IsPanelVisible(P::PanelName)) {
            ui->ShowPanel(P::PanelName, false);
            panels.Pump();
        }
        ui->ShowPanel(P::PanelName, true, {}, runtime::MakeBoxArray(level, gemType, showType, hole));
        for (int frame = 0; frame < 10 && !ui->IsPanelVisible(P::PanelName); ++frame) {
            panels.Pump();
            frames.Step();
        }
        window = ui->GetPanelInfo(P::PanelName)->panelObj->GetComponent<P>();
        return window;
    }
    // Clicks through the listener on the widget's own game object, so the handler wired by the
    // panel runs, not a direct call to its method.
    static void Tap(engine::Component* widget) { widget->gameObject()->GetComponent<ZtUIEventListener>()->Click(); }
    UIGemInfo* Row(int i) const { return window->gemList->GetInstance<UIGemInfo>(i); }
    // Reads rows in display order, which is also the order in which they take their share of the
    // need.
    std::vector<std::array<int, 3>> Rows() const {  // (template, used, selected)
        std::vector<std::array<int, 3>> rows;
        for (int i = 0; i < window->gemList->totalCount; ++i)
            rows.push_back({Row(i)->info.gem->id(), Row(i)->usedNum, Row(i)->toggle->value() ? 1 : 0});
        return rows;
    }
    static bool Shown(const engine::Component* widget) { return widget->gameObject()->activeSelf(); }
    // The dialog is a panel of its own and appears through the panel manager, so pump after a tap
    // before asking.
    bool Asked() const { return ZtUIManager::GetInstance()->IsPanelVisible(DialogBoxManager::DialogPanelName); }

    testing::UiPanelFixture panels;
    // A raw pointer refreshed by Open. It dangles once the panel is destroyed, which is why the
    // destruction test watches a Ref instead.
    P* window = nullptr;
};

using R = std::array<int, 3>;

TEST_F(GemCompoundPanelTest, BagGemsCoveringTheNeedAreUsedHighestFirstAndTheCompoundIsSentAtOnce) {
    // Level 3 needs 16: three level-2 gems give 12, four level-1 gems the
    // rest, the defence gems are not needed.
    Bag({{.slot = 1, .tpl = Sword}}, {{.pos = 1, .tpl = Attack2, .num = 3},
                                      {.pos = 2, .tpl = Attack1, .num = 4},
                                      {.pos = 3, .tpl = Defence1, .num = 2}});
    Have(40, 100);
    ASSERT_TRUE(Open(3, AttackType, GemCompoundCreate, 0));
    EXPECT_EQ(window->targetSlot->TplID(), Attack3);
    EXPECT_EQ(window->sourceSlot->TplID(), Attack2);
    EXPECT_FLOAT_EQ(window->sourceSlot->transform()->localPosition().y, P::SourceY);
    EXPECT_FALSE(Shown(window->maxLevelHint.get()));
    EXPECT_TRUE(window->createGroup->activeSelf());
    EXPECT_TRUE(window->openGroup->activeSelf());
    EXPECT_EQ(window->countLabel->text(), "1");
    // 3 x 4 = 12 leaves 4 units, and the four level-1 gems take these, so the need is 0 when the
    // defence row is reached and that row stays unselected.
    EXPECT_EQ(Rows(), (std::vector<R>{{Attack2, 3, 1}, {Attack1, 4, 1}, {Defence1, 0, 0}}));
    EXPECT_EQ(Gems()->get_consumeGemIdList(), (std::vector<int>{Attack2, Attack1}));
    EXPECT_FALSE(Shown(window->yuanBaoLabel.get())) << "nothing to pay in yuanbao";
    // One level-2 price (20) for the missing level-2 gem, the level-3 fee (30).
    EXPECT_EQ(window->silverLabel->text(), "50");
    EXPECT_EQ(window->silverLabel->color(), engine::Color::red()) << "40 bound silver";

    Tap(window->compoundButton.get());
    EXPECT_TRUE(NothingSent(pb::ID_CREATE_GEM_REQUEST)) << "the silver is short";
    // The panel is not reopened: the second tap goes through because the balance is now 1000
    // against a cost of 50.
    Have(1000, 100);
    Tap(window->compoundButton.get());
    const auto sent = Parse<pb::PBMsgC2SCreateGemRequest>(Sent(pb::ID_CREATE_GEM_REQUEST, 1).at(0));
    EXPECT_EQ(sent.gem_id(), Attack3);
    EXPECT_EQ(sent.num(), 1);
    EXPECT_EQ(std::vector<int>(sent.consume_gem_id().begin(), sent.consume_gem_id().end()),
              (std::vector<int>{Attack2, Attack1}));
    EXPECT_FALSE(Asked());

    // Taking the level-2 gems out of the selection leaves 12 level-1 gems to buy.
    Have(1000, 50);
    // Row 0 is the level-2 attack gem. Its tap toggles the template out of the selection, and the
    // 4 level-1 gems still cover 4 of the 16 units.
    Tap(Row(0)->button.get());
    EXPECT_EQ(Gems()->get_consumeGemIdList(), (std::vector<int>{Attack1}));
    EXPECT_TRUE(Shown(window->yuanBaoLabel.get()));
    EXPECT_EQ(window->yuanBaoLabel->text(), "60") << "12 x 5";
    EXPECT_EQ(window->yuanBaoLabel->color(), engine::Color::red()) << "50 bound yuanbao";
}

// Level 2 needs 4 units. The gem in hole 1 counts as one and the single bag gem as another, so an
// upgrade has to buy the last two.
TEST_F(GemCompoundPanelTest, AnUpgradeShortOfGemsAsksToPayInBoundYuanbaoThenSendsTheHole) {
    Bag({{.slot = 1, .tpl = Sword, .gems = {{1, Attack1}}}}, {{.pos = 1, .tpl = Attack1}});
    ASSERT_TRUE(Open(2, AttackType, GemCompoundUpgrade, 1));
    EXPECT_FALSE(window->createGroup->activeSelf());
    EXPECT_EQ(Rows(), (std::vector<R>{{Attack1, 1, 1}}));
    EXPECT_EQ(window->yuanBaoLabel->text(), "10") << "4 - 1 inlaid - 1 selected = 2 gems of 5";
    EXPECT_EQ(window->yuanBaoLabel->color(), engine::Color::white());
    // 2 x 10 + 10 = 30.
    EXPECT_EQ(window->silverLabel->text(), "30") << "two level-1 prices and the level-1 fee";
    window->ShowRightFrame();
    EXPECT_FALSE(window->enoughFrame->activeSelf());
    EXPECT_TRUE(window->lackFrame->activeSelf());
    EXPECT_EQ(window->lackSlot->TplID(), Attack1) << "the missing gems are level-1 gems";
    EXPECT_EQ(window->lackCountLabel->text(), "2");
    EXPECT_EQ(window->lackValueLabel->text(), "10");

    Tap(window->compoundButton.get());
    // Gives the confirmation time to appear; until it is answered the upgrade request must stay
    // unsent.
    panels.Pump();
    EXPECT_TRUE(Asked());
    EXPECT_TRUE(NothingSent(pb::ID_UPGRADE_GEM_REQUEST));
    // Right is the accepting answer: the request leaves only after it, and it carries the
    // equipment slot, the hole and the selected template.
    DialogBoxManager::GetInstance()->TriggerFun(DialogBoxManager::Right);
    const auto sent = Parse<pb::PBMsgC2SUpgradeGemRequest>(Sent(pb::ID_UPGRADE_GEM_REQUEST, 1).at(0));
    EXPECT_EQ(sent.equip_slot_id(), 1);
    EXPECT_EQ(sent.gem_slot_id(), 1);
    EXPECT_EQ(sent.up_gem_id(), Attack2);
    EXPECT_EQ(std::vector<int>(sent.consume_gem_id().begin(), sent.consume_gem_id().end()),
              (std::vector<int>{Attack1}));
    EXPECT_TRUE(server.ReceivedWithId(pb::ID_CREATE_GEM_REQUEST).empty());
}

TEST_F(GemCompoundPanelTest, AConfirmationAnsweredAfterThePanelWasDestroyedRunsNothing) {
    Bag({{.slot = 1, .tpl = Sword, .gems = {{1, Attack1}}}}, {{.pos = 1, .tpl = Attack1}});
    ASSERT_TRUE(Open(2, AttackType, GemCompoundUpgrade, 1));
    Tap(window->compoundButton.get());
    panels.Pump();
    ASSERT_TRUE(Asked()) << "short of gems: the yuanbao payment is asked first";

    // The Ref turns false when the component is gone, whereas window would keep its old address
    // and prove nothing.
    const engine::Ref<P> panel(window);
    ZtUIManager* ui = ZtUIManager::GetInstance();
    ui->ShowPanel(P::PanelName, false);
    panels.Pump();
    ASSERT_TRUE(ui->DestroyPanel(P::PanelName, false));
    // The Ref is checked after a further frame, once the destruction has taken effect.
    frames.Step();
    ASSERT_FALSE(panel) << "the panel is gone";

    // The dialog outlived its panel and its button can still be answered. That answer has to
    // notice the missing panel: it may neither send the upgrade nor open another question.
    DialogBoxManager::GetInstance()->TriggerFun(DialogBoxManager::Right);
    panels.Pump();
    EXPECT_TRUE(NothingSent(pb::ID_UPGRADE_GEM_REQUEST));
    EXPECT_FALSE(Asked()) << "no payment confirmation for a panel that is gone";
}

TEST_F(GemCompoundPanelTest, CountButtonsClampAndAMaxOfNothingSendsNothing) {
    Bag({{.slot = 1, .tpl = Sword}}, {{.pos = 1, .tpl = Attack1, .num = 2}});
    // Even 99 gems would cost just 394 x 5 = 1970 yuanbao and 394 x 10 + 99 x 10 = 4930 silver.
    Have(100000, 100000);  // money is no reason not to send
    ASSERT_TRUE(Open(2, AttackType, GemCompoundCreate, 0));
    Tap(window->subButton.get());
    EXPECT_EQ(window->countLabel->text(), "1");
    // Written straight into the manager, so the label still shows 1 until the add tap redraws it.
    // That tap must stop at 99 and not reach 100.
    Gems()->set_compoundNum(99);
    Tap(window->addButton.get());
    EXPECT_EQ(window->countLabel->text(), "99");
    EXPECT_EQ(Gems()->get_compoundNeedCount(), 99 * 4 - 2) << "recomputed, then the row took its 2";

    // Max rounds down, 2 / 4 = 0, and it may go below the 1 at which the minus button stops. A
    // count of 0 must then block both the question and the request.
    Tap(window->maxButton.get());
    EXPECT_EQ(window->countLabel->text(), "0") << "two level-1 gems make no level-2 gem";
    Tap(window->compoundButton.get());
    panels.Pump();
    EXPECT_FALSE(Asked()) << "no payment asked for nothing";
    EXPECT_TRUE(NothingSent(pb::ID_CREATE_GEM_REQUEST));

    // The bag changes under the open panel and the next Max uses the new stock: 500 / 4 = 125.
    Bag({{.slot = 1, .tpl = Sword}}, {{.pos = 1, .tpl = Attack1, .num = 500}});
    Tap(window->maxButton.get());
    EXPECT_EQ(window->countLabel->text(), "125") << "kept above 99; the server bounds it";
}

TEST_F(GemCompoundPanelTest, AnAcceptedCompoundAndALevelRowMoveThePanelToAnotherLevel) {
    Bag({{.slot = 1, .tpl = Sword}}, {{.pos = 1, .tpl = Attack1, .num = 4}});
    ASSERT_TRUE(Open(2, AttackType, GemCompoundCreate, 0));
    ASSERT_EQ(window->targetSlot->TplID(), Attack2);

    pb::PBMsgS2CCreateGemResponse accepted;
    accepted.set_gem_id(Attack2);
    accepted.set_num(1);
    // The answer alone moves source and target up one level, from 1 and 2 to 2 and 3. No bag
    // update comes with it, so the four level-1 gems are still listed and selected, now as 4 of
    // the 16 units level 3 needs.
    DeliverThenMark(pb::ID_CREATE_GEM_RESPONSE, accepted.SerializeAsString());
    EXPECT_EQ(Gems()->get_targetLevel(), 3);
    EXPECT_EQ(window->targetSlot->TplID(), Attack3) << "98 redrew the centre";
    EXPECT_EQ(Rows(), (std::vector<R>{{Attack1, 4, 1}})) << "99 listed again for level 3";
    EXPECT_EQ(window->effect->calls, (std::vector<std::string>{"Play"})) << "after relisting";

    // The level list: levels not above the source are grey and cannot be hit.
    window->ShowLeft(false);
    // Stops the test here if the list is not complete, since the rows below are reached by index.
    ASSERT_EQ(window->levelItems.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        const GemCompoundLevelItem* row = window->levelItems[static_cast<std::size_t>(i)];
        EXPECT_EQ(row->Level(), i + 1);
        EXPECT_EQ(row->icon->GrayState(), i + 1 < 3) << "the source is level 2";
        EXPECT_EQ(row->boxCollider->enabled(), i + 1 >= 3);
        EXPECT_EQ(row->toggle->value(), i + 1 == 3);
    }
    EXPECT_TRUE(window->levelItems[0]->redDot->activeSelf()) << "the selection makes a level-1 gem";
    // Four selected units fall short of the 16 for a level-3 gem.
    EXPECT_FALSE(window->levelItems[2]->redDot->activeSelf());
    // Row 3 stands for level 4. The choice is accepted although the player is level 30, and the
    // centre is redrawn; the panel then swaps the compound button for the opening-level hint.
    window->levelItems[3]->ClickMe();
    EXPECT_EQ(Gems()->get_targetLevel(), 4);
    EXPECT_EQ(window->targetSlot->TplID(), Attack4);
    EXPECT_FALSE(Shown(window->compoundButton.get())) << "level 4 opens at player level 50";
    EXPECT_TRUE(Shown(window->openLevelHint.get()));
}

TEST_F(GemCompoundPanelTest, LevelUpFrameShowsTheInlaidGemAndTheNextOne) {
    Bag({{.slot = 1, .tpl = Sword, .gems = {{1, Attack2}, {2, 0}}}}, {});
    ZtUIManager* ui = ZtUIManager::GetInstance();
    ui->ShowPanel(LevelUpName, true);
    // This panel has another component type than Open returns, so the bounded loading loop is
    // repeated here.
    for (int frame = 0; frame < 10 && !ui->IsPanelVisible(LevelUpName); ++frame) {
        panels.Pump();
        frames.Step();
    }
    auto* frame = ui->GetPanelInfo(LevelUpName)->panelObj->GetComponent<UIGemLevelUp>();
    ASSERT_TRUE(frame);
    frame->Show(1);
    EXPECT_EQ(frame->currentSlot->TplID(), Attack2);
    EXPECT_EQ(frame->nextSlot->TplID(), Attack3);
    EXPECT_EQ(frame->currentSlot->MemberValue(UIGemLevelUp::LevelMember), "Lv 2");
    EXPECT_EQ(frame->nextSlot->MemberValue(UIGemLevelUp::LevelMember), "Lv 3");
    // The selected hole moves to 2 while the slots keep the gems drawn for hole 1.
    frame->Show(2);
    EXPECT_EQ(frame->holePos, 2);
    EXPECT_EQ(frame->currentSlot->TplID(), Attack2) << "an empty hole changes nothing else";
    // Confirming with the empty hole selected still closes the frame.
    Tap(frame->confirmButton.get());
    EXPECT_FALSE(frame->gameObject()->activeSelf());
}

}  // namespace
}  // namespace zt
