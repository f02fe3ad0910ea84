/*
 * Feeds card reports to MonthCardManager over the test server and checks the button states, what a
 * tap sends and when the red point shows. A tap ends either in a claim request at the server or,
 * through ChargeManager, in the recorded native payment, so a purchase works only while a charge
 * list is loaded. Each report has to be awaited through its card event before any state is read.
 * The page fixture builds on the manager fixture, adds the welfare window with the card page, and
 * runs a similar case table through the widgets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/activities/AwardMgr.h"
#include "features/activities/AwardTagItem.h"
#include "features/activities/UIaward_panel.h"
#include "features/items/UIItemNormalScr.h"
#include "features/shop/ChargeHandler.h"
#include "features/shop/ChargeManager.h"
#include "features/shop/MonthCardHandler.h"
#include "features/shop/MonthCardManager.h"
#include "features/shop/UIMonthCard.h"
#include "features/shop/tests/ShopTestSupport.h"
#include "login/flow/LoginManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "protocol/ids/reward_shop_rank.pb.h"
#include "protocol/messages/charge_activity.pb.h"
#include "testing/ActivityPanelFixture.h"
#include "testing/AwardFixture.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/PrefabBuilder.h"
#include "testing/ScriptedNativeFacade.h"
#include "testing/UiPanelFixture.h"
#include "ui/UIListView.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

// The month and forever cards over the loopback server: the reported cards,
// what each button shows and does (claims reach the server, purchases only
// the recorded native payment), claim answers and the page's red point.
namespace zt {
namespace {

using namespace shoptest;
using M = MonthCardManager;
using Action = M::CardAction;
// An answer with this code is shown as the text AddConfig registers for it; code 0 is the one that
// gets applied.
constexpr int Refused = -42;
// Chosen unlike the card ids 1 and 2, so a test can tell a paid product from a claimed card.
constexpr int MonthChargeId = 7, ForeverChargeId = 9;

M* Cards() { return M::GetInstance(); }

// Filled by position in the case tables: {1, 1, true, 4} is the month card, claimed today, with 4
// days left, and {2, 2, true} is the forever card with its days left at 0.
struct CardSpec {
    std::int32_t id = 0;
    std::int32_t type = 0;
    bool claimed = false;
    std::int32_t days = 0;
};

pb::PBMonthCardData Card(const CardSpec& spec) {
    pb::PBMonthCardData card;
    card.set_id(spec.id);
    card.set_type(spec.type);
    card.set_is_get_award(spec.claimed);
    card.set_remain_day_count(spec.days);
    return card;
}

// Starts each test with configured prices, button texts, a player and one product per card in the
// charge list, but with no card reported.
class MonthCardTest : public ShopTest {
protected:
    void AddConfig(testing::ItemFixtureBuilder& items) override {
        items.MsgCode(Refused, "refused");
        testing::RowMessage config;
        // Field 5 holds the price text, which becomes the button's caption as long as that card is
        // not bought.
        config.Message(11, testing::RowMessage().Int32(1, 1).Int32(2, 1).String(5, "30 yuan"));
        config.Message(11, testing::RowMessage().Int32(1, 2).Int32(2, 2).String(5, "98 yuan"));
        items.Object(M::ConfigName, "ConfMonthCard", config.bytes());
    }
    void SetUp() override {
        ShopTest::SetUp();
        StaticStringMgr* texts = Singleton<StaticStringMgr>::GetInstance();
        // Captions of a bought card come from these strings, unlike the buy caption, which comes
        // from the configuration rows.
        texts->AddStaticString(0, M::RenewKey, "renew");
        texts->AddStaticString(0, M::ClaimedKey, "claimed");
        texts->AddStaticString(0, M::ClaimKey, "claim");
        LoginManager::GetInstance()->UserAccount = "demo-account";
        pb::PBEntity record;
        record.set_entity_id(1);
        record.mutable_position();
        record.mutable_player_main_data()->set_role_level(23);
        Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, record);
        pb::PBMsgS2CChargeInfoResponse charge;
        charge.set_user_ui(true);
        charge.set_open_pay(true);
        *charge.add_items() = testing::MakeChargeItem({.id = MonthChargeId, .price = 30, .showType = 2});
        *charge.add_items() = testing::MakeChargeItem({.id = ForeverChargeId, .price = 98, .showType = 4});
        // The list is handed over directly, without a server round trip. The show type ties a
        // product to a card: 2 leads the month card to charge id 7, and 4 leads the forever card
        // to 9.
        ChargeManager::GetInstance()->OnGetChargeInfoResponse(charge);
        // Makes sure the manager exists before a test sends its first report.
        Cards();
    }

    // A 10755 with these cards, once the page has been told.
    void Report(const std::vector<CardSpec>& cards) {
        pb::PBMsgS2CMonthCardDataNotify notify;
        for (const CardSpec& card : cards) *notify.add_month_card() = Card(card);
        // Taken before sending, so the wait below ends on this report's event and not on an
        // earlier one. An empty vector sends a report without cards, which is how a test says that
        // none is bought.
        const int before = events.Count(M::CardEvent);
        ASSERT_TRUE(server.Send(pb::ID_S2C_MONTH_CARD_DATA_NOTIFY, notify.SerializeAsString()));
        ASSERT_TRUE(PumpUntil([&] { return events.Count(M::CardEvent) == before + 1; }));
    }
    // The charge ids of the purchases started so far.
    std::vector<std::string> Purchases() const {
        std::vector<std::string> ids;
        // The charge id is the second argument of the native payment call; at() throws if a call
        // has fewer arguments.
        for (const auto& call : native.CallsTo("uxsdkPayWithAmount")) ids.push_back(call.arguments.at(1));
        return ids;
    }
    // The count is the total since the test began, not the number of new claims, and the result
    // holds the ids in the order they were received.
    std::vector<std::int32_t> Claims(size_t count) {
        std::vector<std::int32_t> ids;
        for (const auto& claim : Await<pb::PBMsgC2SMonthCardGetAwardRequest>(pb::ID_C2S_MONTH_CARD_GET_AWARD_REQUEST, count))
            ids.push_back(claim.month_card_id());
        return ids;
    }

    testing::ScriptedNativeFacade native;
    // Card events and notices share this recorder, so tests pick theirs out with Count or Notices.
    EventRecorder events{{M::CardEvent, 107}};
};

TEST_F(MonthCardTest, EachButtonShowsAndDoesWhatTheCardsStateAndDaysLeftCallFor) {
    struct Case {
        const char* name;
        std::vector<CardSpec> cards;
        M::CardButton month, forever;
    };
    // The month cases pin the limit for renewing: once claimed, 4 days left disables the button
    // and 3 days offers renewal. An unclaimed award comes first, so 2 days left still shows the
    // claim. The forever card has no renewal and is disabled once claimed.
    const std::vector<Case> cases = {
        {"none bought", {}, {true, "30 yuan", Action::Buy}, {true, "98 yuan", Action::Buy}},
        {"claimed, 4 days left",
         {{1, 1, true, 4}, {2, 2, true}},
         {false, "claimed", Action::None},
         {false, "claimed", Action::None}},
        {"claimed, 3 days left", {{1, 1, true, 3}}, {true, "renew", Action::Buy}, {true, "98 yuan", Action::Buy}},
        {"unclaimed, 2 days left",
         {{1, 1, false, 2}, {2, 2, false}},
         {true, "claim", Action::Claim},
         {true, "claim", Action::Claim}},
        {"unclaimed, 30 days left", {{1, 1, false, 30}}, {true, "claim", Action::Claim}, {true, "98 yuan", Action::Buy}},
    };
    // Claims pile up at the server over the whole loop, so this remembers how many belong to
    // earlier cases.
    size_t claims = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Report(c.cards);
        const M::CardButton month = Cards()->MonthCardButton(), forever = Cards()->ForeverCardButton();
        EXPECT_EQ(month.enabled, c.month.enabled);
        EXPECT_EQ(month.caption, c.month.caption);
        EXPECT_EQ(month.action, c.month.action);
        EXPECT_EQ(forever.enabled, c.forever.enabled);
        EXPECT_EQ(forever.caption, c.forever.caption);
        EXPECT_EQ(forever.action, c.forever.action);

        // The taps: a claim sends 10753 with the card id, a purchase pays for the card's product.
        const std::vector<std::string> paidBefore = Purchases();
        // Both cards are tapped in every case, disabled ones included, so an action of None is
        // also shown to send and pay nothing.
        Cards()->OnMonthCardClick();
        Cards()->OnForeverCardClick();
        std::vector<std::string> expectedPaid = paidBefore;
        std::vector<std::int32_t> expectedClaims;
        // Month before forever, in the order of the taps, because the vectors are compared element
        // by element.
        if (c.month.action == Action::Buy) expectedPaid.push_back(std::to_string(MonthChargeId));
        if (c.forever.action == Action::Buy) expectedPaid.push_back(std::to_string(ForeverChargeId));
        if (c.month.action == Action::Claim) expectedClaims.push_back(M::MonthCardId);
        if (c.forever.action == Action::Claim) expectedClaims.push_back(M::ForeverCardId);
        EXPECT_EQ(Purchases(), expectedPaid);
        // Waits for the old claims plus the new ones and compares only the tail. The fourth case
        // starts from 0 and waits for 2; the fifth starts from 2, waits for 3 and compares just
        // the last id.
        const std::vector<std::int32_t> sent = Claims(claims + expectedClaims.size());
        EXPECT_EQ(std::vector<std::int32_t>(sent.begin() + static_cast<std::ptrdiff_t>(claims), sent.end()),
                  expectedClaims);
        claims = sent.size();
    }
}

TEST_F(MonthCardTest, AReportWithoutTheMonthCardKeepsItsLastDaysLeft) {
    Report({{1, 1, true, 12}, {2, 2, false}});
    EXPECT_TRUE(Cards()->GetCardState().monthBought);
    EXPECT_TRUE(Cards()->IsBuyMonthCard(ChargeManager::MonthCardType));
    // A card counts as bought whether today's award is claimed, like the month card here, or still
    // open, like the forever card.
    EXPECT_TRUE(Cards()->IsBuyMonthCard(ChargeManager::ForeverCardType));
    EXPECT_FALSE(Cards()->IsBuyMonthCard(1)) << "the charge show types, not the card types";
    // Without the month card in the report monthBought turns false but the 12 days stay, so the
    // days left alone do not tell whether the card is owned.
    Report({{2, 2, true}});
    EXPECT_FALSE(Cards()->GetCardState().monthBought);
    EXPECT_EQ(Cards()->GetCardState().monthDaysLeft, 12);
    EXPECT_TRUE(Cards()->GetCardState().foreverClaimed);
    EXPECT_FALSE(Cards()->IsBuyMonthCard(ChargeManager::MonthCardType));
}

TEST_F(MonthCardTest, AClaimAnswerReplacesTheCardAndARefusalChangesNothing) {
    Report({{1, 1, false, 12}, {2, 2, false}});
    pb::PBMsgS2CMonthCardGetAwardResponse answer;
    // The refusal carries a card that would change the state, claimed and with 11 days instead of
    // 12, so an unchanged state shows that the code decides before the card is used.
    answer.set_ret_code(Refused);
    *answer.mutable_month_card() = Card({1, 1, true, 11});
    ASSERT_TRUE(server.Send(pb::ID_S2C_MONTH_CARD_GET_AWARD_RESPONSE, answer.SerializeAsString()));
    ASSERT_TRUE(PumpUntil([&] { return !events.Notices().empty(); }));
    EXPECT_EQ(events.Notices(), (std::vector<std::string>{"refused"}));
    // The notice alone would not rule out a later refresh, so any further event gets time to
    // arrive. The one counted below comes from Report.
    Settle();
    EXPECT_EQ(events.Count(M::CardEvent), 1) << "no refresh for a refusal";
    EXPECT_FALSE(Cards()->GetCardState().monthClaimed);

    // The same answer with code 0 is applied, and it replaces only the card it carries: the
    // forever card stays unclaimed.
    answer.set_ret_code(0);
    ASSERT_TRUE(server.Send(pb::ID_S2C_MONTH_CARD_GET_AWARD_RESPONSE, answer.SerializeAsString()));
    ASSERT_TRUE(PumpUntil([&] { return events.Count(M::CardEvent) == 2; }));
    EXPECT_TRUE(Cards()->GetCardState().monthClaimed);
    EXPECT_EQ(Cards()->GetCardState().monthDaysLeft, 11);
    EXPECT_FALSE(Cards()->GetCardState().foreverClaimed);
    ASSERT_EQ(events.ids.back(), M::CardEvent);
    // The first event argument is the kind of card event. The page redraws for CardDataChanged and
    // ignores another kind, so this value matters to listeners.
    const int* eventType = events.args.back().at(0).Get<int>();
    ASSERT_NE(eventType, nullptr);
    EXPECT_EQ(*eventType, M::CardDataChanged);
}

TEST_F(MonthCardTest, TheRedPointShowsUntilThePageIsSeenAndForUnclaimedCards) {
    // The point is on while the page is unseen or a bought card is unclaimed. AwardMgr gives the
    // same answer when asked by the tab's index.
    EXPECT_TRUE(Cards()->IsShowRedPoint()) << "not yet seen";
    EXPECT_TRUE(Singleton<AwardMgr>::GetInstance()->GetIsShowRedPointByIndex(AwardMgr::MonthCardIndex));
    Cards()->OnEnterMonthCard();
    EXPECT_FALSE(Cards()->IsShowRedPoint());
    // The page counts as seen from here on, so each report below turns the point on or off through
    // the cards alone.
    Report({{1, 1, false, 5}});
    EXPECT_TRUE(Cards()->IsShowRedPoint()) << "today's month award waits";
    Report({{1, 1, true, 5}, {2, 2, false}});
    EXPECT_TRUE(Cards()->IsShowRedPoint()) << "today's forever award waits";
    Report({{1, 1, true, 5}, {2, 2, true}});
    EXPECT_FALSE(Cards()->IsShowRedPoint());
    // Both cards are claimed at this point, so only the reset seen mark can bring the red point
    // back.
    Cards()->Clear();
    EXPECT_TRUE(Cards()->IsShowRedPoint()) << "unseen again after a return to login";
    EXPECT_TRUE(Cards()->GetCardState().monthBought) << "the cards stay";
}

TEST_F(MonthCardTest, BuyingAfterAReconnectionReachesNoPaymentUntilTheListIsBack) {
    // No card is reported, so both taps mean a purchase, and with the list gone neither finds its
    // product.
    ChargeManager::GetInstance()->OnReConnect();
    Cards()->OnMonthCardClick();
    Cards()->OnForeverCardClick();
    EXPECT_TRUE(Purchases().empty()) << "no product 0 in a list that is none";
    EXPECT_EQ(Cards()->GetPriceById(3), "") << "no such card configured";
}


// The page as the welfare window hosts it: its tab (index 3) names the page
// panel, which draws what the manager decides and wires the taps.
class MonthCardPageTest : public MonthCardTest {
protected:
    // Adds to the card rows of the base fixture instead of replacing them. The award row is the
    // only one, so its tab sits at position 0 in the list although its award index is
    // MonthCardIndex.
    void AddConfig(testing::ItemFixtureBuilder& items) override {
        MonthCardTest::AddConfig(items);
        items.Object(AwardMgr::AwardConfigName, "ConfAward",
                     testing::ConfAwardBytes({{.index = AwardMgr::MonthCardIndex, .des = "cards", .weight = 1,
                                               .param1 = UIMonthCard::PanelName}}));
    }
    void SetUp() override {
        MonthCardTest::SetUp();
        testing::RegisterWindowScripts();
        testing::PrefabBuilder prefab(UIMonthCard::PanelName);
        prefab.root().Add("UIMonthCard");
        // The paths are the page's own constants, so this prefab follows when one of them changes.
        // Both buttons need a label child for the caption.
        for (const char* button : {UIMonthCard::MonthButtonPath, UIMonthCard::ForeverButtonPath}) {
            testing::PrefabNode& node = prefab.root().Child(button);
            node.Add("UIButton");
            node.Child("Label").Add("UILabel");
        }
        for (const char* marker : {UIMonthCard::MonthBoughtPath, UIMonthCard::ForeverBoughtPath})
            prefab.root().Child(marker).Add("UIWidget");
        prefab.root().Child(UIMonthCard::DaysLeftPath).Add("UILabel");
        panels.Panel(UIMonthCard::PanelName, 2);
        panels.Prefab(UIMonthCard::PanelName, prefab);
        // Runs last, once the page's panel and its prefab are registered under the same name.
        panels.InitManager();
    }
    // The welfare window, shown, with its month card page loaded.
    void ShowWelfare() {
        testing::PrefabBuilder prefab(UIaward_panel::PanelName);
        testing::PrefabNode& row = testing::ListViewRow(prefab.root().Child(UIaward_panel::TabListPath));
        row.Child(AwardTagItem::RedPointPath);
        row.Child(AwardTagItem::LabelPath).Add("UILabel");
        // The window starts inactive, so its script is attached and the pointer stored before
        // SetActive brings it to life.
        prefab.root().Active(false);
        welfare = engine::Instantiate(prefab.Make())->AddComponent<UIaward_panel>();
        welfare->gameObject()->SetActive(true);
        frames.Step();
        // The page is null until the window has loaded it, and tests read its widgets straight
        // away, so this waits up to 10 steps for it to have started.
        ASSERT_TRUE(frames.StepUntil([&] { return Page() && Page()->isStarted(); }, 10));
    }
    UIMonthCard* Page() const {
        // Null when the panel is not loaded or is of another type.
        return dynamic_cast<UIMonthCard*>(SingleBase<ZtUIManager>::GetInstance()->GetPanel(UIMonthCard::PanelName));
    }
    // Usable only after ShowWelfare, as welfare is null until then.
    AwardTagItem* Tab() const { return welfare->tabList()->GetInstance<AwardTagItem>(0); }

    testing::UiPanelFixture panels;
    UIaward_panel* welfare = nullptr;
};

TEST_F(MonthCardPageTest, ShowingThePageOnceClearsItsRedPointInTheWelfareWindow) {
    // Confirms the point was on, so finding it off afterwards is the effect of showing the page.
    ASSERT_TRUE(Cards()->IsShowRedPoint());
    ShowWelfare();
    EXPECT_FALSE(Cards()->IsShowRedPoint());
    ASSERT_NE(Tab(), nullptr);
    EXPECT_FALSE(Tab()->redPoint()->activeSelf()) << "the page refreshed the welfare red points";
    // A bought card not claimed today lights it again, through the page's redraw.
    Report({{1, 1, false, 10}});
    EXPECT_TRUE(Tab()->redPoint()->activeSelf());
}

TEST_F(MonthCardPageTest, ThePageDrawsEachCardsButtonAndItsTapsClaimOrBuy) {
    ShowWelfare();
    UIMonthCard* page = Page();
    struct Look {
        bool enabled;
        const char* caption;
    };
    struct Case {
        const char* name;
        std::vector<CardSpec> cards;
        Look month, forever;
        const char* days;
        std::vector<std::string> paid;      // charge ids a tap on each button pays for
        std::vector<std::int32_t> claimed;  // card ids a tap on each button claims
    };
    const std::string month = std::to_string(MonthChargeId), forever = std::to_string(ForeverChargeId);
    // The case without cards has to come first: a report that lacks the month card keeps the last
    // days left, so after another case the text would not be 0. In the third case one round of
    // taps does both things, paying for product 7 and claiming card 2.
    const std::vector<Case> cases = {
        {"none bought", {}, {true, "30 yuan"}, {true, "98 yuan"}, "0", {month, forever}, {}},
        {"claimed, 4 days left", {{1, 1, true, 4}, {2, 2, true}}, {false, "claimed"}, {false, "claimed"}, "4", {}, {}},
        {"claimed, 3 days left", {{1, 1, true, 3}, {2, 2, false}}, {true, "renew"}, {true, "claim"}, "3", {month}, {2}},
        {"unclaimed, 30 days left", {{1, 1, false, 30}}, {true, "claim"}, {true, "98 yuan"}, "30", {forever}, {1}},
    };
    size_t claims = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Report(c.cards);
        EXPECT_EQ(page->monthButton()->isEnabled(), c.month.enabled);
        EXPECT_EQ(page->monthCaption()->text(), c.month.caption);
        EXPECT_EQ(page->foreverButton()->isEnabled(), c.forever.enabled);
        EXPECT_EQ(page->foreverCaption()->text(), c.forever.caption);
        EXPECT_EQ(page->daysLeft()->text(), c.days);
        // The markers are compared with the manager's state, which the page is meant to mirror,
        // instead of with the table.
        EXPECT_EQ(page->monthBought()->Active(), Cards()->GetCardState().monthBought);
        EXPECT_EQ(page->foreverBought()->Active(), Cards()->GetCardState().foreverBought);

        const std::vector<std::string> before = Purchases();
        // The callbacks are called directly, past the widget, so in the case with both buttons
        // disabled it is the manager that must hold the tap back.
        page->OnMonthCardClickCallBack();
        page->OnForeverCardClickCallBack();
        std::vector<std::string> expected = before;
        expected.insert(expected.end(), c.paid.begin(), c.paid.end());
        EXPECT_EQ(Purchases(), expected);
        const std::vector<std::int32_t> sent = Claims(claims + c.claimed.size());
        EXPECT_EQ(std::vector<std::int32_t>(sent.begin() + static_cast<std::ptrdiff_t>(claims), sent.end()), c.claimed);
        claims = sent.size();
    }
    // Another card event type leaves the page as it is.
    page->daysLeft()->set_text("untouched");
    // A redraw would replace the text with the number of days, so the odd text surviving shows
    // that the page checks the event's kind.
    Events()->PushEvent(M::CardEvent, true, 0.0f, 1);
    EXPECT_EQ(page->daysLeft()->text(), "untouched");
}

TEST_F(MonthCardPageTest, BuyingAfterAReconnectionWaitsForTheChargeListAndThenPaysForTheCard) {
    ShowWelfare();
    ChargeManager::GetInstance()->OnReConnect();
    Page()->OnMonthCardClickCallBack();
    EXPECT_TRUE(Purchases().empty()) << "no charge list, no product to pay for";
    pb::PBMsgS2CChargeInfoResponse charge;
    charge.set_user_ui(true);
    charge.set_open_pay(true);
    *charge.add_items() = testing::MakeChargeItem({.id = MonthChargeId, .price = 30, .showType = 2});
    // The answer has to be in the script before the request goes out. The reconnection emptied the
    // list, so waiting for it to have a value is enough to know the new answer was handled.
    script.charge = charge;
    ChargeHandler::GetGoodsRequest();
    ASSERT_TRUE(PumpUntil([] { return ChargeManager::GetInstance()->ChargeList.has_value(); }));
    // The same tap as before, with only the charge list changed, now pays for product 7.
    Page()->OnMonthCardClickCallBack();
    EXPECT_EQ(Purchases(), (std::vector<std::string>{std::to_string(MonthChargeId)}));
}

}  // namespace
}  // namespace zt
