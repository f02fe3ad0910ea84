/*
 * Drives the gift panel as a player would and checks three things: what its widgets show, which
 * requests reach a fake game server, and what the server's answer changes. A test first arranges
 * shop goods, owned pieces and silver, then opens the panel through the UI manager, clicks its
 * buttons and reads labels, recorded events or received messages. Frames and network traffic
 * advance only when pumped, so a test waits for a message before asserting on it, and settles the
 * connection before asserting that nothing was sent.
 */
#include <gtest/gtest.h>

#include "features/items/CurrencyDataMgr.h"
#include "features/items/PackDataManager.h"
#include "features/shop/tests/ShopTestSupport.h"
#include "features/social/FriendMgr.h"
#include "features/social/PresentGiftMsgHandler.h"
#include "features/social/UIpresent_gift_panel.h"
#include "net/tests/SettleSends.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "protocol/ids/social.pb.h"
#include "protocol/messages/friend.pb.h"
#include "protocol/records/player.pb.h"
#include "testing/PresentGiftPanelBuilder.h"
#include "testing/UiPanelFixture.h"
#include "ui/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

// The gift panel: the price of the missing pieces, giving or paying, the
// answer refreshing the receiver, and the held count buttons.
namespace zt {
namespace {

using namespace shoptest;
using P = UIpresent_gift_panel;

constexpr int Receiver = 77;
// Registered in SetUp with the text "no silver", so a test can recognise this failure by its
// notice.
constexpr int NoSilverCode = -50602;

class PresentGiftTest : public testing::DataRootTest {
protected:
    // The connection check is fatal: if it fails, SetUp returns before the panel exists and gtest
    // skips the test body, though TearDown still runs.
    void SetUp() override {
        testing::ItemFixtureBuilder items = ShopItems();
        items.MsgCode(NoSilverCode, "no silver").MsgCode(40001, "refused");
        // Gem is the first configured gift.
        ShopLists().AddTo(items);
        items.Install();
        StaticStringMgr* texts = Singleton<StaticStringMgr>::GetInstance();
        texts->AddStaticString(0, P::OwnedKey, "owned {0}");
        texts->AddStaticString(0, P::CaptionKey, "give a gift");
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        NetHandlerRegister::RegisterAllHandler();
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
        root = testing::PresentGiftPanelObject();
        panels.Panel(P::PanelName, 2);
        panels.Object(P::PanelName, root);
        panels.InitManager();
    }
    void TearDown() override { testing::DestroyNetManager(); }

    // Offers one goods entry that drops dropCount pieces of Gem for price silver. A later call
    // within the same test puts a new price in force, which the table of cost cases relies on.
    void SellGem(int dropCount, int price) {
        Shops()->OnGetShopGoodsList(
            {testing::MakeGoods({.id = 9, .dropItem = Gem, .dropCount = dropCount, .cost = {{Silver, price}}})});
    }
    // Can also be called while the panel is open, to change what the player can afford without
    // reopening it.
    void HaveSilver(std::int64_t silver) {
        pb::PBPlayerNumericalData data;
        data.set_silver(silver);
        Singleton<CurrencyDataMgr>::GetInstance()->UpdatePlayerCurrencyData(&data, true, 0);
    }
    static pb::PBPlayerMainData Player(int roleId, const std::string& name, int power) {
        pb::PBPlayerMainData data;
        data.set_role_id(roleId);
        data.set_name(name);
        data.set_user_cp(power);
        return data;
    }
    // The name "old name" and power 1 differ from what the gift answer later carries, so a
    // refreshed record can be told from an untouched one.
    void HaveFriend(int roleId, int relationship) {
        pb::PBMsgS2CFriendListResponse answer;
        pb::PBFriend* f = answer.add_friend_list();
        *f->mutable_role_info() = Player(roleId, "old name", 1);
        f->set_relationship(relationship);
        Singleton<FriendMgr>::GetInstance()->OnFriendListResponse(&answer);
    }
    // The box decides how the receiver is treated: a PBFriend opens the panel for a friend, a
    // PBPlayerMainData for a stranger. The same root object serves every opening.
    P* Open(runtime::Box receiver) {
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(P::PanelName, true, {}, runtime::BoxArray{std::move(receiver)});
        panels.Pump();
        panels.Pump();
        return root->GetComponent<P>();
    }
    // The panel opens at a count of 1, so count - 1 clicks reach the target: 5 takes four clicks
    // on the add button.
    P* OpenFor(int count) {
        P* panel = Open(runtime::Box(Player(Receiver, "Bo", 1200)));
        for (int i = 1; i < count; ++i) Click(P::AddPath);
        return panel;
    }
    void Close() {
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(P::PanelName, false);
        panels.Pump();
    }
    void Click(const char* path) { ZtUIEventListener::Get(ObjectCommon::GetChild(root, path))->Click(); }
    UILabel* Label(const char* path) const { return ObjectCommon::GetChildUILabel(root, path); }
    bool Active(const char* path) const { return ObjectCommon::GetChild(root, path)->activeSelf(); }
    // Here count is the total received so far, not the number of new messages, so a second request
    // is awaited with 2. The result of the wait is not reported; on a timeout the vector is just
    // shorter, and the caller has to check its size.
    template <class T>
    std::vector<T> Await(int id, size_t count = 1) {
        testing::PumpUntil(frames, [&] { return server.ReceivedWithId(id).size() >= count; });
        return server.ReceivedAs<T>(id);
    }
    // What the server sent is handled and what the client sent is at the server.
    void Settle() { EXPECT_TRUE(testing::SettleExchange(server, frames)) << "the marker behind the frames never came back"; }

    // Members are destroyed in reverse order, after TearDown: the event recorder and the panels go
    // first, the server last.
    testing::FakeGameServer server;
    testing::FrameStepper frames;
    NetManager* net = nullptr;
    testing::UiPanelFixture panels;
    engine::GameObject* root = nullptr;
    EventRecorder events{{107, PresentGiftMsgHandler::GiftAnsweredEvent}};
};

TEST_F(PresentGiftTest, TheCostLineShowsOnlyTheMissingPiecesPricedWithTheDivisionFirst) {
    HaveSilver(1000);
    // The cost is (count - owned) * (price / dropCount) in whole numbers. In the second case 15 /
    // 2 gives 7 and 3 * 7 gives 21, while multiplying first would give 45 / 2 = 22.
    struct Case {
        int owned, count, dropCount, price;
        const char* amount;  // nullptr: no cost line
    } const cases[] = {
        {3, 5, 1, 20, "40"},
        // 15 for two pieces: 7 a piece, so three missing cost 21.
        {2, 5, 2, 15, "21"},
        {5, 5, 1, 20, nullptr},
        {8, 5, 1, 20, nullptr},
        // A goods dropping nothing counts as one piece a purchase.
        {0, 2, 0, 20, "40"},
    };
    for (const Case& c : cases) {
        // Labels a failure with its case: 2 owned and 2 dropped reads 202.
        SCOPED_TRACE(c.owned * 100 + c.dropCount);
        Singleton<PackDataManager>::GetInstance()->SetItemCount(Gem, c.owned);
        SellGem(c.dropCount, c.price);
        P* panel = OpenFor(c.count);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->selectedGiftId, Gem) << "the first gift is chosen on show";
        EXPECT_EQ(Label(P::CountPath)->text(), std::to_string(c.count));
        EXPECT_EQ(Active(P::CostPath), c.amount != nullptr);
        EXPECT_EQ(Active(P::CostAmountPath), c.amount != nullptr);
        if (c.amount) {
            EXPECT_EQ(Label(P::CostAmountPath)->text(), c.amount);
        }
        // Hiding the panel lets the next case open it afresh, counting up from 1 again.
        Close();
    }
    // The arguments are count, owned, price and pieces per purchase. In the last call the price
    // still fits in 32 bits but 99 times it does not.
    EXPECT_EQ(P::GiftCost(5, 3, 20, 1), 40);
    EXPECT_EQ(P::GiftCost(5, 2, 15, 2), 21);
    EXPECT_EQ(P::GiftCost(99, 0, 2000000000, 1), 198000000000) << "no 32-bit wrap";
}

TEST_F(PresentGiftTest, GivingSendsTheRequestWhenThePlayerCanPayAndOtherwiseAsksForPayment) {
    SellGem(1, 20);
    Singleton<PackDataManager>::GetInstance()->SetItemCount(Gem, 3);
    // Two pieces are missing at 20 each, so the cost is 40 and the purse is one silver short.
    HaveSilver(39);
    OpenFor(5);
    EXPECT_EQ(Label(P::CostAmountPath)->color(), engine::Color(1, 0, 0, 1)) << "40 is more than 39";
    Click(P::GivePath);
    EXPECT_EQ(events.Notices(), std::vector<std::string>{"no silver"});
    // An empty inbox proves nothing until whatever the client may have sent has had time to
    // arrive.
    ASSERT_TRUE(testing::SettleSends(server));
    EXPECT_TRUE(server.ReceivedWithId(pb::ID_C2S_PRESENT_GIFTS_REQUEST).empty());
    EXPECT_TRUE(SingleBase<ZtUIManager>::GetInstance()->IsPanelShown(P::PanelName)) << "the panel stays open";

    HaveSilver(40);  // event 39 redraws the price
    EXPECT_EQ(Label(P::CostAmountPath)->color(), engine::Color(1, 1, 1, 1));
    Click(P::GivePath);
    auto sent = Await<pb::PBMsgC2SPresentGiftsRequest>(pb::ID_C2S_PRESENT_GIFTS_REQUEST);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].roleid_recv(), Receiver);
    EXPECT_EQ(sent[0].gift_id(), Gem);
    EXPECT_EQ(sent[0].gift_count(), 5);

    // Enough pieces owned: no purse needed.
    HaveSilver(0);
    Singleton<PackDataManager>::GetInstance()->SetItemCount(Gem, 5);
    // Drops the earlier "no silver" notice, so the check below sees only what this click causes.
    events.clear();
    Click(P::GivePath);
    // The server still holds the first request, so two in total means this click sent exactly one.
    EXPECT_EQ(Await<pb::PBMsgC2SPresentGiftsRequest>(pb::ID_C2S_PRESENT_GIFTS_REQUEST, 2).size(), 2u);
    EXPECT_TRUE(events.Notices().empty());
}

TEST_F(PresentGiftTest, AGiftWithoutGoodsOrPriceShowsNoCostAndGivesNothing) {
    HaveSilver(1000);
    // With 9 pieces owned, 2 wanted and silver to spare, neither stock nor purse can be what
    // blocks the gift.
    Singleton<PackDataManager>::GetInstance()->SetItemCount(Gem, 9);
    for (bool sold : {false, true}) {
        SCOPED_TRACE(sold);
        // Sold with no price entry at all.
        Shops()->OnGetShopGoodsList(sold ? std::vector{testing::MakeGoods({.id = 9, .dropItem = Gem})}
                                         : std::vector<pb::PBMsgShopGoods>{});
        OpenFor(2);
        EXPECT_FALSE(Active(P::CostPath));
        Click(P::GivePath);
        Close();
    }
    ASSERT_TRUE(testing::SettleSends(server));
    EXPECT_TRUE(server.ReceivedWithId(pb::ID_C2S_PRESENT_GIFTS_REQUEST).empty());
}

TEST_F(PresentGiftTest, TheAnswerRefreshesAFriendsRecordOrTheStrangersHeaderAndARefusalNothing) {
    SellGem(1, 20);
    HaveSilver(1000);
    Singleton<PackDataManager>::GetInstance()->SetItemCount(Gem, 9);
    // Prepares the reply the server gives when the request arrives, so it has to be called before
    // the click on give.
    const auto answer = [&](int roleId, int retCode) {
        pb::PBMsgS2CPresentGiftsResponse response;
        response.set_gift_id(Gem);
        *response.mutable_role_recv_data() = Player(roleId, "new name", 3456);
        response.set_relationship(88);
        response.set_ret_code(retCode);
        server.AnswerRequest(pb::ID_C2S_PRESENT_GIFTS_REQUEST, pb::ID_C2S_PRESENT_GIFTS_RESPONSE,
                             response.SerializeAsString());
    };
    HaveFriend(Receiver, 10);
    // The refusal comes last, when the friend's record already holds the new values, so that case
    // is judged by its notice and the absence of the event.
    struct Case {
        int roleId;
        int retCode;
        bool friendRecord;  // what 9072 carries
    } const cases[] = {{Receiver, 0, true}, {Receiver + 1, 0, false}, {Receiver, 40001, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roleId * 100000 + c.retCode);
        // The pointer is taken before the gift and read again after the answer, so the checks
        // through it show that the manager's own record was updated.
        const pb::PBFriend* known = Singleton<FriendMgr>::GetInstance()->GetFriendInfoByRoleId(Receiver);
        Open(c.roleId == Receiver ? runtime::Box(*known) : runtime::Box(Player(c.roleId, "stranger", 5)));
        events.clear();
        answer(c.roleId, c.retCode);
        Click(P::GivePath);
        if (c.retCode != 0) {
            ASSERT_TRUE(testing::PumpUntil(frames, [&] { return !events.Notices().empty(); }));
            EXPECT_EQ(events.Notices(), std::vector<std::string>{"refused"});
            // The notice alone does not rule out a later event; settling first gives one time to
            // show up before the count is checked.
            Settle();
            EXPECT_EQ(events.Count(PresentGiftMsgHandler::GiftAnsweredEvent), 0);
            Close();
            continue;
        }
        ASSERT_TRUE(testing::PumpUntil(frames, [&] { return events.Count(PresentGiftMsgHandler::GiftAnsweredEvent) == 1; }));
        // Get yields null when the box holds another type, so the two checks together pin down
        // which record the event carries.
        const runtime::Box& carried = events.args.back()[0];
        EXPECT_EQ(carried.Get<pb::PBFriend>() != nullptr, c.friendRecord);
        EXPECT_EQ(carried.Get<pb::PBPlayerMainData>() != nullptr, !c.friendRecord);
        EXPECT_EQ(Label(P::NamePath)->text(), "new name");
        EXPECT_EQ(Label(P::PowerValuePath)->text(), "3456");
        EXPECT_EQ(Active(P::FriendshipPath), c.friendRecord);
        if (c.friendRecord) {
            EXPECT_EQ(Label(P::FriendshipValuePath)->text(), "88");
            EXPECT_EQ(known->relationship(), 88);
            EXPECT_EQ(known->role_info().name(), "new name");
        }
        Close();
    }
}

TEST_F(PresentGiftTest, AHeldCountButtonRepeatsAfterAPauseNeverFasterThanItsFloorAndStopsAtTheBounds) {
    SellGem(1, 1);
    HaveSilver(1000000);
    for (const float frame : {1.0f / 30.0f, 1.0f / 60.0f, 1.0f / 100.0f, 1.0f / 240.0f}) {
        SCOPED_TRACE(frame);
        P* panel = OpenFor(1);
        engine::GameObject* add = ObjectCommon::GetChild(root, P::AddPath);
        // Pressed directly on the panel because a click cannot express a button that stays down.
        panel->OnPressBtn(add, true);
        const float start = engine::Time::time();
        std::vector<float> steps;
        int last = panel->count;
        // The limit of 30 seconds of game time makes a stalled count fail the assertion below
        // instead of looping forever.
        while (panel->count < P::MaxCount && engine::Time::time() - start < 30.0f) {
            frames.Step(frame);
            if (panel->count != last) {
                EXPECT_EQ(panel->count, last + 1) << "one step a frame";
                steps.push_back(engine::Time::time() - start);
            }
            last = panel->count;
        }
        ASSERT_EQ(panel->count, P::MaxCount);
        ASSERT_FALSE(steps.empty());
        EXPECT_GE(steps.front(), P::FirstRepeatDelay - 1e-4f) << "still 1 for the first 0.2 s";
        // Within two frames of the delay; the clock's float sums may land a hair past either.
        EXPECT_LE(steps.front(), P::FirstRepeatDelay + 2 * frame + 1e-4f);
        for (size_t i = 1; i < steps.size(); ++i)
            EXPECT_GE(steps[i] - steps[i - 1], P::ShortestRepeatInterval - 1e-4f) << "step " << i;
        const float lastGap = steps.back() - steps[steps.size() - 2];
        // Steps fall only on frames, so a gap cannot be shorter than one. Where the floor is below
        // the frame time, the bound comes to two frames.
        EXPECT_LE(lastGap, std::max(P::ShortestRepeatInterval, frame) + frame) << "sped up to the floor";

        // The button is still down here, so these frames show that holding on does not push the
        // count past the maximum.
        frames.StepFrames(10, frame);
        EXPECT_EQ(panel->count, P::MaxCount) << "held at the top";
        EXPECT_TRUE(panel->tweenRunning) << "the count shakes at the bound";
        panel->OnPressBtn(add, false);
        // Releasing clears the pending repeat and restores the slow first interval, so the next
        // hold does not start at the sped-up pace.
        EXPECT_EQ(panel->nextRepeat, -1.0f);
        EXPECT_EQ(panel->repeatInterval, P::FirstRepeatInterval);
        Close();
    }
    // A tap at the lower bound keeps 1.
    P* panel = OpenFor(1);
    Click(P::ReducePath);
    EXPECT_EQ(panel->count, 1);
    EXPECT_EQ(Label(P::CountPath)->text(), "1");
}

}  // namespace
}  // namespace zt
