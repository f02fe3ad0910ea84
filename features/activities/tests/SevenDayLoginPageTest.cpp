/*
 * Tests two views of the same AwardMgr data: the seven-day page, with one row per configured day,
 * and the panel announcing the next award. Install sets the configured days and connects, and
 * ServerList hands the manager an answer as if it had arrived. The page changes when a test calls
 * Init, whereas the panel follows each new list by itself and counts down on the timer. Claims are
 * checked from the request that reached the server.
 */
#include <gtest/gtest.h>

#include "core/TimeManager.h"
#include "features/activities/AwardMgr.h"
#include "features/activities/UISevenDay.h"
#include "features/activities/UIsevenday_nextdayAward.h"
#include "features/items/tests/BagTestSupport.h"
#include "net/NetHandlerRegister.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UISprite.h"
#include "protocol/ids/reward_shop_rank.pb.h"
#include "protocol/messages/signin_award.pb.h"
#include "testing/AwardFixture.h"
#include "testing/CodeItemSlot.h"
#include "testing/NewServerFixture.h"
#include "testing/ObjectTree.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

// The seven-day login award page of the new-server window and the HUD's
// next-day award panel.
namespace zt {
namespace {

using Panel = UIsevenday_nextdayAward;

// One server day: its index, drawn flag and the number of items it holds.
struct ServerDay {
    int dayIndex;
    bool drawn;
    int items = 1;
};

class SevenDayLoginPageTest : public bagtest::ConnectedBag {
protected:
    void Install(int configuredDays) {
        auto items = bagtest::StandardItems();
        std::vector<std::int32_t> days;
        // Days are numbered from 1 without gaps. The configuration decides how many rows there
        // are, even when the server's list holds fewer days.
        for (int d = 1; d <= configuredDays; ++d) days.push_back(d);
        items.Object(AwardMgr::SevenDayConfigName, "ConfActivitySevenDay", testing::ConfActivitySevenDayBytes(days));
        testing::AddActivityStrings(items, {{SevenDayItem::DayFormatKey, "day {0}"},
                                            {Panel::FirstDayTitleKey, "come back tomorrow"},
                                            {Panel::OtherDayTitleKey, "come back"},
                                            {Panel::TimeTextKey, " to go"}});
        items.Install();
        NetHandlerRegister::RegisterAllHandler();
        Connect();
    }
    void ServerList(int curLogin, int leftTime, const std::vector<ServerDay>& days) {
        pb::PBMsgS2CSevenDayAwardQueryReceiveRes answer;
        pb::SevenDayAwardList* list = answer.mutable_sevenday_list();
        list->set_day_curlogin(curLogin);
        list->set_left_time(leftTime);
        for (const ServerDay& d : days) {
            pb::DayAwardList* day = list->add_day_awardlist();
            day->set_day_index(d.dayIndex);
            day->set_draw_flag(d.drawn);
            for (int i = 0; i < d.items; ++i) day->mutable_day_propslist()->add_props_list()->set_tpl_id(bagtest::Potion);
        }
        // The answer goes to the manager directly, so its data is in place on return and no frame
        // has to pass.
        Singleton<AwardMgr>::GetInstance()->OnSevenDayAwardQueryReceiveRes(&answer);
    }
    UISevenDay* Page() {
        engine::GameObject* root = engine::GameObject::Create("SevenDay");
        testing::EnsureChild(root, "Days");
        engine::GameObject* row = testing::EnsureChild(root, "DayTemplate");
        testing::EnsureChild(row, "Day")->AddComponent<UILabel>();
        testing::EnsureChild(row, "Items")->AddComponent<UIGrid>();
        testing::CodeItemSlot(testing::EnsureChild(row, "SlotTemplate"));
        testing::EnsureChild(row, "Claim")->AddComponent<UIButton>();
        testing::EnsureChild(row, "Done");
        // Unlike the panel's Open, this steps no frame and draws nothing; the test calls Init when
        // the data it wants is in place.
        return root->AddComponent<UISevenDay>();
    }
    static std::vector<SevenDayItem*> Rows(UISevenDay* page) {
        std::vector<SevenDayItem*> rows;
        // Rows from an earlier Init can still be children while they wait for destruction, so they
        // are left out. Without this check a second Init before the next frame could show both old
        // and new rows.
        for (engine::Transform* child : page->dayGrid->transform()->children())
            if (!child->gameObject()->IsDestroying()) rows.push_back(child->gameObject()->GetComponent<SevenDayItem>());
        return rows;
    }
    static std::vector<int> Days(UISevenDay* page) {
        std::vector<int> days;
        for (SevenDayItem* row : Rows(page)) days.push_back(row->dayIndex);
        return days;
    }
    // Counts every child of the grid, including one that is being destroyed.
    static int SlotCount(SevenDayItem* row) { return row->itemGrid->transform()->childCount(); }
};

// Undrawn days come first in ascending order, then the drawn ones. A drawn day shows the done
// marker instead of the claim button; an undrawn day shows the button, which works just for login
// day 3 and is disabled for days 4 to 7.
TEST_F(SevenDayLoginPageTest, ThePageFeaturesTheLoginDayAndSinksDrawnDays) {
    Install(7);
    UISevenDay* page = Page();
    page->Init();
    EXPECT_EQ(page->featured, nullptr) << "no list yet: nothing changes";

    ServerList(3, 0, {{1, true}, {2, true}, {3, false}, {4, false}, {5, false}, {6, false}, {7, false}});
    page->Init();
    ASSERT_NE(page->featured, nullptr);
    EXPECT_EQ(page->featured->day_index(), 3);
    EXPECT_EQ(Days(page), (std::vector<int>{3, 4, 5, 6, 7, 1, 2}));
    for (SevenDayItem* row : Rows(page)) {
        const int day = row->dayIndex;
        EXPECT_EQ(row->dayLabel->text(), "day " + std::to_string(day));
        EXPECT_EQ(row->claimButton->gameObject()->activeSelf(), day >= 3) << day;
        if (day >= 3) {
            EXPECT_EQ(row->claimButton->isEnabled(), day == 3) << "future days are disabled: " << day;
        }
        EXPECT_EQ(row->doneMarker->activeSelf(), day <= 2) << day;
    }
    Rows(page)[0]->ClickGetAward();
    const auto sent = Sent(pb::ID_C2S_SEVENDAY_ACTIVITY_SEVENDAY_AWARD_LIST_DRAW_REQUEST, 1);
    ASSERT_EQ(sent.size(), 1u);
    pb::PBMsgC2SSevenDayAwardDrawReceiveReq request;
    ASSERT_TRUE(request.ParseFromString(sent[0].body));
    EXPECT_EQ(request.day_index(), 3);

    // Login day 9 lies beyond the seven configured days, so the featured day is held at 7.
    ServerList(9, 0, {{1, true}});
    page->Init();
    EXPECT_EQ(page->featured->day_index(), 7) << "a login day past the configured ones features the last";
}

// Day 1 must land after day 12. Placing drawn days by adding ten to their number would not do,
// since 1 + 10 = 11 comes before 12. Days 3 to 11 are absent from the server's list and count as
// undrawn.
TEST_F(SevenDayLoginPageTest, DrawnDaysSinkBelowUndrawnOnesPastTenDays) {
    Install(12);
    ServerList(12, 0, {{1, true}, {2, false}, {12, false}});
    UISevenDay* page = Page();
    page->Init();
    EXPECT_EQ(Days(page), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1}));
}

TEST_F(SevenDayLoginPageTest, ARowTakesItsItemsByPositionAndItsStateByDay) {
    Install(2);
    // The server lists day 2 first: day 1's row shows the first entry's two items.
    ServerList(2, 0, {{2, true, 2}, {1, false, 1}});
    UISevenDay* page = Page();
    page->Init();
    frames.Step();
    // Rows stay in the order of configured days. Day 1 takes two items from the first entry,
    // although that entry is for day 2, but its undrawn state from the entry whose index is 1. Day
    // 2 shows the one item of the second entry and is marked as done.
    ASSERT_EQ(Days(page), (std::vector<int>{1, 2}));
    SevenDayItem* day1 = Rows(page)[0];
    EXPECT_EQ(SlotCount(day1), 2);
    EXPECT_TRUE(day1->claimButton->gameObject()->activeSelf()) << "day 1 itself is not drawn";
    EXPECT_EQ(SlotCount(Rows(page)[1]), 1);
    EXPECT_TRUE(Rows(page)[1]->doneMarker->activeSelf());
}

// Derives from the page's fixture to reuse Install and ServerList. The page's own tests are not
// run again, since each TEST_F belongs to the fixture it names.
class NextDayAwardPanelTest : public SevenDayLoginPageTest {
protected:
    Panel* Open() {
        engine::GameObject* root = engine::GameObject::Create(Panel::PanelName);
        for (const char* path : {"Title", "ItemName", "ItemDes", "Time"})
            testing::EnsureChild(root, path)->AddComponent<UILabel>();
        for (const char* path : {"Close", "Claim"}) testing::EnsureChild(root, path)->AddComponent<UIButton>();
        testing::EnsureChild(root, "Items")->AddComponent<UIGrid>();
        testing::CodeItemSlot(testing::EnsureChild(root, "SlotTemplate"));
        auto* panel = root->AddComponent<Panel>();
        // The panel starts in this frame and sends its query for the list, which the test then
        // finds on the server.
        frames.Step();
        return panel;
    }
};

TEST_F(NextDayAwardPanelTest, ShowingAsksForTheListAndTheCountdownRunsOnTheTimer) {
    Install(7);
    Panel* panel = Open();
    EXPECT_EQ(Sent(pb::ID_C2S_SEVENDAY_ACTIVITY_SEVENDAY_AWARD_LIST_QUERY_REQUEST, 1).size(), 1u);

    ServerList(1, 0, {{1, false}, {2, false}});
    frames.Run(1.0f);
    EXPECT_EQ(panel->timeLabel->text(), " to go") << "no time left: the closing text alone, no countdown";

    // On login day 1 the title is the first-day one and the items are those of day 2, three of
    // them. After 10 of the 100 seconds the label must show 90.
    ServerList(1, 100, {{1, false}, {2, false, 3}});
    EXPECT_EQ(panel->titleLabel->text(), "come back tomorrow");
    frames.Run(10.0f);
    EXPECT_EQ(panel->timeLabel->text(), TimeManager::GetResidueTimeFormat1(90) + " to go");
    EXPECT_EQ(panel->itemGrid->transform()->childCount(), 3);

    // A second list restarts the countdown from its own time.
    ServerList(2, 50, {{1, true}, {2, false}});
    EXPECT_EQ(panel->titleLabel->text(), "come back");
    // The new list starts from 50 s, so 5 s later 45 must be left. A countdown still running from
    // the first list would show 85.
    frames.Run(5.0f);
    EXPECT_EQ(panel->timeLabel->text(), TimeManager::GetResidueTimeFormat1(45) + " to go");

    panel->ClickGetAward();
    const auto sent = Sent(pb::ID_C2S_SEVENDAY_ACTIVITY_SEVENDAY_AWARD_LIST_DRAW_REQUEST, 1);
    ASSERT_EQ(sent.size(), 1u);
    pb::PBMsgC2SSevenDayAwardDrawReceiveReq request;
    ASSERT_TRUE(request.ParseFromString(sent[0].body));
    // The claim carries day 2, which is the login day of the latest list, not that of the first.
    EXPECT_EQ(request.day_index(), 2);
}

}  // namespace
}  // namespace zt
