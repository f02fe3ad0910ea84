/*
 * Drives the purchase dialog through its real buttons on a hand-built object tree and checks the
 * labels, the notice codes and the requests that reach the test server. The fixture builds the
 * tree once for each test and registers it with the panel manager, and Open then brings the dialog
 * up the way the shop does. All openings within a test share one dialog object, so tests close it
 * between cases and set again whatever an earlier part may have left behind. Silver and friends
 * are fed in through the same managers that the dialog asks.
 */
#include <gtest/gtest.h>

#include "features/items/CurrencyDataMgr.h"
#include "features/shop/UIshop_goods_panel.h"
#include "features/shop/tests/ShopTestSupport.h"
#include "features/social/FriendMgr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UIInput.h"
#include "protocol/ids/reward_shop_rank.pb.h"
#include "protocol/messages/friend.pb.h"
#include "protocol/records/player.pb.h"
#include "testing/ObjectTree.h"
#include "testing/UiPanelFixture.h"
#include "ui/DialogBoxManager.h"
#include "ui/UIListView.h"
#include "ui/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIToggleColor.h"

// The buy and present dialog: its count rules with their codes, the held
// buttons, and what buying or presenting sends.
namespace zt {
namespace {

using namespace shoptest;
using Texts = std::vector<std::string>;
using P = UIshop_goods_panel;

// The tree holds just the children that these tests read or press. The tests use the dialog's own
// path constants for it, so a renamed path changes both sides together.
class BuyDialogTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        root = engine::GameObject::Create(ShopDataManager::GoodsPanelName);
        for (const char* path : {P::NamePath, P::OwnerPath, P::LimitPath, P::PricePath, P::BuyLabelPath, P::FriendTitlePath,
                                 P::FriendTipPath})
            testing::EnsureChild(root, path)->AddComponent<UILabel>();
        testing::EnsureChild(root, P::InputPath)->AddComponent<UIInput>();
        engine::GameObject* label = testing::EnsureChild(root, P::CountLabelPath);
        label->AddComponent<UILabel>();
        // The tween sits on the same object as the count label.
        label->AddComponent<TweenPosition>()->duration = 0.3f;
        // The price object already has its label from the loop above; this adds the colour switch
        // that marks a price beyond the player's means.
        testing::EnsureChild(root, P::PricePath)->AddComponent<UIToggleColor>();
        for (const char* path : {P::ReducePath, P::AddPath, P::MinPath, P::MaxPath, P::BuyPath, P::ClosePath})
            testing::EnsureChild(root, path);
        auto* list = testing::EnsureChild(root, P::FriendListPath)->AddComponent<UIListView>();
        engine::GameObject* row = testing::EnsureChild(root, std::string(P::FriendListPath) + "/Row");
        for (const char* path : {UIShopTargetItem::NamePath, UIShopTargetItem::RelationPath})
            testing::EnsureChild(row, path)->AddComponent<UILabel>();
        testing::EnsureChild(row, UIShopTargetItem::SelectedPath);
        // The row is only the pattern for the list's items, so it stays hidden itself.
        row->SetActive(false);
        list->itemTemplate = row;
        // Hidden before the script is added, so that it is the manager that brings the dialog up.
        root->SetActive(false);
        root->AddComponent<UIshop_goods_panel>();
        panels.Panel(ShopDataManager::GoodsPanelName, 2);
        panels.Object(ShopDataManager::GoodsPanelName, root);
        panels.InitManager();
        // Purchases go to the current shop, which is why the buying test can expect this id in the
        // request.
        Shops()->SetCurShopId(MallShop);
        // The shop's own goods matter little here: the dialog shows what Open passes in, such as
        // goods 7 or 8, which this list does not hold.
        const pb::PBMsgShop shop = testing::MakeShop(MallShop, {{.id = 1, .cost = {{Silver, 1}}}});
        Shops()->InitShop(&shop);
    }
    void HaveSilver(std::int64_t silver) {
        pb::PBPlayerNumericalData data;
        data.set_silver(silver);
        Singleton<CurrencyDataMgr>::GetInstance()->UpdatePlayerCurrencyData(&data, true, 0);
    }
    // Hands the manager a server answer instead of setting its state, so the friends arrive in the
    // given order. The present test relies on that for its default choice.
    void HaveFriends(std::vector<std::pair<int, std::string>> friends) {
        pb::PBMsgS2CFriendListResponse answer;
        for (const auto& [id, name] : friends) {
            pb::PBFriend* f = answer.add_friend_list();
            f->mutable_role_info()->set_role_id(id);
            f->mutable_role_info()->set_name(name);
            f->set_relationship(3);
        }
        Singleton<FriendMgr>::GetInstance()->OnFriendListResponse(&answer);
    }
    // The switch to the gift shop has to come before the goods are opened, since the request
    // itself carries no mode. Two pumps let the panel finish loading and showing. The returned
    // pointer is found on the root whether or not the panel is visible; Shown() tells that.
    UIshop_goods_panel* Open(const testing::GoodsSpec& spec, bool gift = false) {
        if (gift) Shops()->ChangeToGiftShop();
        Shops()->BuyShopGood(testing::MakeGoods(spec));
        panels.Pump();
        panels.Pump();
        return Dialog();
    }
    UIshop_goods_panel* Dialog() const { return root->GetComponent<UIshop_goods_panel>(); }
    UILabel* Label(const char* path) const { return ObjectCommon::GetChildUILabel(root, path); }
    bool Shown() const { return SingleBase<ZtUIManager>::GetInstance()->IsPanelShown(ShopDataManager::GoodsPanelName); }
    void Click(const char* path) { ZtUIEventListener::Get(ObjectCommon::GetChild(root, path))->Click(); }

    testing::UiPanelFixture panels;
    engine::GameObject* root = nullptr;
    // Notices pile up over a test, so one that compares them after earlier actions clears the
    // recorder first.
    EventRecorder notices{{107}};
};

TEST_F(BuyDialogTest, CountStepsKeepToTheLimitsAndSayWhy) {
    enum Op { Reduce, Add, Min, Max, Type };
    // The action is repeated the given number of times, and the count and notices are compared
    // only after the last repetition. The typed text matters for Type alone.
    struct Step {
        Op op;
        int times;
        const char* typed;
        int count;
        Texts notices;
    };
    // A buy limit of -1 leaves only the general ceiling: 98 adds take the count from 1 to 99 in
    // silence, and the next is refused with 99 as the bound. With a limit of 0 the dialog opens at
    // 0, and both add and reduce answer with the sold-out code.
    struct Case {
        int buyLimit;
        std::int64_t silver;
        int start;
        std::vector<Step> steps;
    } const cases[] = {
        {-1, 1000, 1, {{Reduce, 1, "", 1, {"code 52001 1"}}, {Add, 98, "", 99, {}}, {Add, 1, "", 99, {"code 52000 99"}},
                       {Min, 1, "", 1, {}}}},
        // The add limit ignores the currency; the maximum does not.
        {3, 25, 1, {{Max, 1, "", 2, {}}, {Add, 1, "", 3, {}}, {Add, 1, "", 3, {"code 52000 3"}}}},
        {0, 1000, 0, {{Reduce, 1, "", 0, {"code 52003"}}, {Add, 1, "", 0, {"code 52003"}}, {Min, 1, "", 0, {}},
                      {Max, 1, "", 1, {}}}},
        {10, 1000, 1, {{Type, 1, "500", 10, {}}, {Type, 1, "many", 10, {}}, {Type, 1, "-3", 0, {}}, {Type, 1, "7", 7, {}},
                       {Type, 1, " 4 ", 4, {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buyLimit);
        HaveSilver(c.silver);
        UIshop_goods_panel* dialog = Open({.id = 1, .dropItem = Potion, .cost = {{Silver, 10}}, .buyLimit = c.buyLimit});
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->count, c.start);
        for (const Step& s : c.steps) {
            // Cleared for each step, so an empty expectation proves that the step itself was
            // silent.
            notices.clear();
            for (int i = 0; i < s.times; ++i) {
                switch (s.op) {
                    case Reduce: Click(P::ReducePath); break;
                    case Add: Click(P::AddPath); break;
                    case Min: Click(P::MinPath); break;
                    case Max: Click(P::MaxPath); break;
                    case Type:
                        // Typing is imitated by writing the count label and then submitting the
                        // input.
                        Label(P::CountLabelPath)->set_text(s.typed);
                        ObjectCommon::GetChildUIInput(root, P::InputPath)->Submit();
                        break;
                }
            }
            EXPECT_EQ(dialog->count, s.count) << s.op << " " << s.typed;
            EXPECT_EQ(Label(P::CountLabelPath)->text(), std::to_string(s.count));
            EXPECT_EQ(notices.Notices(), s.notices) << s.op;
        }
        // Closed and pumped so that the next case is a new showing with its own starting count.
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(ShopDataManager::GoodsPanelName, false);
        panels.Pump();
    }
}

TEST_F(BuyDialogTest, ThePriceIsTheCountTimesTheFirstCostEntryInFull) {
    HaveSilver(25);
    // One piece costs 10 of the 25 silver, so the price starts out affordable. Two adds reach the
    // limit of 3 and a price of 30, which is not.
    UIshop_goods_panel* dialog = Open({.id = 1, .dropItem = Potion, .cost = {{Silver, 10}}, .buyLimit = 3});
    auto* shortage = ObjectCommon::GetChildComponent<UIToggleColor>(root, P::PricePath);
    EXPECT_EQ(Label(P::PricePath)->text(), "10");
    EXPECT_FALSE(shortage->Toggle());
    Click(P::AddPath);
    Click(P::AddPath);
    EXPECT_EQ(Label(P::PricePath)->text(), "30");
    EXPECT_TRUE(shortage->Toggle()) << "30 silver is more than the 25 owned";
    EXPECT_EQ(Label(P::LimitPath)->text(), "BuyLimitLeft(2)");
    EXPECT_EQ(Label(P::OwnerPath)->text(), "OwnedCount(0)");
    EXPECT_EQ(Label(P::BuyLabelPath)->text(), "BuyButton({0})");
    ASSERT_TRUE(dialog->firstCost.has_value());
    EXPECT_EQ(dialog->firstCost->tpl_id(), Silver);

    // Wide products: no wrap at the 32-bit bound.
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(ShopDataManager::GoodsPanelName, false);
    panels.Pump();
    dialog = Open({.id = 1, .dropItem = Potion, .cost = {{Silver, 2000000000}}, .buyLimit = 5});
    // Add does not look at the silver, so 25 silver does not stop the count from reaching 3. The
    // product 6000000000 lies above 2147483647, the largest signed 32-bit value, and would come
    // out as a different number if it were formed in 32 bits.
    Click(P::AddPath);
    Click(P::AddPath);
    EXPECT_EQ(Label(P::PricePath)->text(), "6000000000");
}

TEST_F(BuyDialogTest, HoldingAddRepeatsAfterAPauseAtShrinkingIntervalsNeverBelowTheFloor) {
    HaveSilver(1000000);
    // The times of the repeats while add is held for `frames` frames of `frame` seconds.
    const auto hold = [&](float frame, int count) {
        UIshop_goods_panel* dialog = Open({.id = 1, .dropItem = Potion, .cost = {{Silver, 1}}});
        // Both holds run on the same dialog object, so each one starts from the full interval
        // whatever the one before it left.
        dialog->repeatInterval = UIshop_goods_panel::FirstRepeatInterval;
        engine::GameObject* add = ObjectCommon::GetChild(root, P::AddPath);
        dialog->OnPressAddCount(add, true);
        std::vector<float> repeats;
        // Read after the press, so that only steps made in later frames are recorded as repeats.
        int last = dialog->count;
        const float start = engine::Time::time();
        for (int i = 0; i < count; ++i) {
            frames.Step(frame);
            EXPECT_LE(dialog->count, last + 1) << "one step a frame at most";
            if (dialog->count != last) repeats.push_back(engine::Time::time() - start);
            last = dialog->count;
            EXPECT_GE(dialog->repeatInterval, UIshop_goods_panel::ShortestRepeatInterval);
        }
        dialog->OnPressAddCount(add, false);
        // Five frames are longer than the shortest interval at both rates, 0.042 s at 120 frames a
        // second against 0.02 s, so a repeat still running at the floor would show up here.
        frames.StepFrames(5, frame);
        EXPECT_EQ(dialog->count, last) << "released: no more steps";
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(ShopDataManager::GoodsPanelName, false);
        panels.Pump();
        return repeats;
    };
    // 120 frames a second: 0.2 s, then 0.5 - 20 frames' time, and on down to the floor.
    const std::vector<float> fine = hold(1.0f / 120.0f, 120);
    // The 120 frames last one second. Repeats fall near 0.2, 0.53 and 0.7 s and then follow at the
    // floor, which leaves ample room for the five that are read below.
    ASSERT_GE(fine.size(), 5u);
    EXPECT_NEAR(fine[0], 0.2f, 0.02f);
    // 20 frames last 0.167 s, so the second repeat comes about 0.333 s after the first; the next
    // shrink leaves about 0.167 s.
    EXPECT_NEAR(fine[1] - fine[0], 0.5f - 20.0f / 120.0f, 0.02f);
    EXPECT_NEAR(fine[2] - fine[1], 0.5f - 40.0f / 120.0f, 0.02f);
    // The floor of 0.02 s is 2.4 frames at this rate, and a step can only fall on a frame, so it
    // takes 3 frames or 0.025 s.
    EXPECT_NEAR(fine[4] - fine[3], 0.025f, 0.01f) << "the floor, rounded up to whole frames";
    // 30 frames a second: the first shrink would go below zero; the floor holds.
    const std::vector<float> coarse = hold(1.0f / 30.0f, 30);
    ASSERT_GE(coarse.size(), 3u);
    // The delay of 0.2 s is exactly six frames here, so rounding may push the step a frame later;
    // the tolerance takes in both.
    EXPECT_NEAR(coarse[0], 0.2f + 1.0f / 30.0f, 0.04f);
    // 20 frames now last 0.667 s, more than the whole 0.5 s interval. The floor that takes over is
    // shorter than a frame of 0.033 s, so there is one step in every frame.
    EXPECT_NEAR(coarse[2] - coarse[1], 1.0f / 30.0f, 0.01f);
}

TEST_F(BuyDialogTest, BuyingPaysThenSendsAndTheDialogClosesAtOnce) {
    HaveSilver(100);
    Open({.id = 7, .dropItem = Potion, .cost = {{Silver, 10}}, .buyLimit = 5});
    // One add on top of the starting count of 1 makes the 2 that the request must carry.
    Click(P::AddPath);
    Click(P::BuyPath);
    // Checked before anything is awaited: the dialog closes on the click, not on the server's
    // answer.
    EXPECT_FALSE(Shown());
    const auto sent = Await<pb::PBMsgC2SShopBuyGoodsRequest>(pb::ID_C2S_SHOP_BUY_GOODS_REQUEST);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].shop_id(), MallShop);
    EXPECT_EQ(sent[0].goods_id(), 7);
    EXPECT_EQ(sent[0].goods_count(), 2);

    // Sold out: the code, nothing sent.
    Open({.id = 7, .dropItem = Potion, .cost = {{Silver, 10}}, .buyLimit = 0});
    notices.clear();
    Click(P::BuyPath);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(notices.Notices(), (Texts{"code 52003"}));
    // Not affordable: the payment check refuses, nothing sent.
    HaveSilver(5);
    Open({.id = 7, .dropItem = Potion, .cost = {{Silver, 10}}, .buyLimit = 5});
    Click(P::BuyPath);
    // A request that must not come cannot be awaited, so the test lets things settle and then
    // counts. The total covers the whole test: the 1 is the first purchase, so neither the
    // sold-out nor the unaffordable click sent anything.
    Settle();
    EXPECT_EQ(server.ReceivedWithId(pb::ID_C2S_SHOP_BUY_GOODS_REQUEST).size(), 1u);
}

TEST_F(BuyDialogTest, PresentingAsksForConfirmationAndSendsToTheChosenFriend) {
    // Without friends: the code, and the dialog closes.
    Open({.id = 8, .dropItem = Gem, .cost = {{Silver, 10}}, .canGive = true}, true);
    // The friends part belongs to the present mode and is shown even when there is no friend to
    // list.
    EXPECT_TRUE(ObjectCommon::GetChild(root, P::FriendsPath)->activeSelf());
    Click(P::BuyPath);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(notices.Notices(), (Texts{"code -50810"}));

    HaveFriends({{501, "Ann"}, {502, "Bo"}});
    Open({.id = 8, .dropItem = Gem, .cost = {{Silver, 10}}, .canGive = true}, true);
    EXPECT_EQ(Shops()->SelectGiftRoleId, 501) << "the first friend to start with";
    EXPECT_EQ(Label(P::OwnerPath)->text(), "PresentTarget(Ann)");
    EXPECT_EQ(Label(P::BuyLabelPath)->text(), "PresentButton({0})");
    auto* list = ObjectCommon::GetChildUIListView(root, P::FriendListPath);
    ASSERT_EQ(list->totalCount, 2);
    UIShopTargetItem* second = list->GetInstance<UIShopTargetItem>(1);
    ASSERT_NE(second, nullptr);
    // The row object itself takes the click, not a child button.
    ZtUIEventListener::Get(second->gameObject())->Click();
    EXPECT_EQ(Shops()->SelectGiftRoleId, 502);
    EXPECT_TRUE(ObjectCommon::GetChild(second->gameObject(), UIShopTargetItem::SelectedPath)->activeSelf());
    // The choice has to move, not add up: the row selected by default must lose its mark when
    // another is clicked.
    EXPECT_FALSE(ObjectCommon::GetChild(list->GetInstance<UIShopTargetItem>(0)->gameObject(), UIShopTargetItem::SelectedPath)
                     ->activeSelf());
    Click(P::BuyPath);
    EXPECT_FALSE(Shown());
    DialogBoxManager* dialogs = Singleton<DialogBoxManager>::GetInstance();
    // The name in the question comes from the friend clicked last, not from the default first one.
    EXPECT_EQ(dialogs->strMessageInfo(), "give to Bo?");
    // The dialog is already closed by now; the request goes out only through this answer, the
    // right button being the one that agrees.
    dialogs->TriggerFun(DialogBoxManager::Right);
    const auto sent = Await<pb::PBMsgC2SShopPresentGoodsRequest>(pb::ID_C2S_SHOP_PRESENT_GOODS_REQUEST);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].to_role_id(), 502);
    EXPECT_EQ(sent[0].goods_id(), 8);
    EXPECT_EQ(sent[0].goods_count(), 1);

    // A chosen role that is no friend: no owner line and the button does nothing.
    Open({.id = 8, .dropItem = Gem, .cost = {{Silver, 10}}, .canGive = true}, true);
    // Set directly, because no row could offer a role outside the friend list. The panel has to be
    // refreshed afterwards for the owner line to follow.
    Shops()->SelectGiftRoleId = 999;
    Dialog()->FreshPanel(&*Dialog()->goods, true);
    EXPECT_FALSE(ObjectCommon::GetChild(root, P::OwnerPath)->activeSelf());
    Click(P::BuyPath);
    // Still open, unlike the case without any friends, where the same button closes the dialog.
    EXPECT_TRUE(Shown());
}

}  // namespace
}  // namespace zt
