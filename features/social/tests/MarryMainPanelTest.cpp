/*
 * Opens the marriage window for a husband, a wife and a single player and checks which groups,
 * names, models and activity rows appear. The fixture registers the panel and puts the partner
 * into the friend list, and each test sets a marriage record before it opens the window, with the
 * server time first where days matter. Clicks on the rows and buttons are then followed through to
 * the marriage manager's state, its red dots and the panels that open or close.
 */
#include "features/social/FriendMgr.h"
#include "features/social/UImarry_panel.h"
#include "features/social/tests/MarryTestSupport.h"
#include "platform/widgets/UISprite.h"
#include "protocol/messages/friend.pb.h"
#include "testing/MarryPanelBuilder.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/UILabel.h"
#include "world/hud/ZtUIAvatar.h"

// The marriage window: the single and the couple views and the configured
// activities with their named operations.
namespace zt {
namespace {

using namespace marrytest;
using P = UImarry_panel;
using R = UIMarryActivityItem;

constexpr int Day = 24 * 3600;
// 2026-03-15 12:00 UTC.
constexpr int Noon = 1773576000;

class MarryMainPanelTest : public MarryPanelTest {
protected:
    // The texts, the prefab and the partner's friend entry are in place before a test opens the
    // window. The relationship of 150 is the number the couple view shows as intimacy.
    void SetUp() override {
        MarryPanelTest::SetUp();
        auto* texts = Singleton<StaticStringMgr>::GetInstance();
        texts->AddStaticString(23, P::DateKey, "{0}-{1}-{2}");
        texts->AddStaticString(23, P::TogetherKey, "{0} days {1} hours");
        panels.Panel(P::PanelName, 2);
        panels.Prefab(P::PanelName, *testing::MarryMainPanelPrefab());
        panels.InitManager();
        pb::PBMsgS2CFriendListResponse answer;
        pb::PBFriend* partner = answer.add_friend_list();
        *partner->mutable_role_info() = testing::Player(Bride, "bride");
        partner->set_relationship(150);
        Singleton<FriendMgr>::GetInstance()->OnFriendListResponse(&answer);
    }
    P* Panel() { return Visible<P>(P::PanelName); }
    // Waits for the third row as well as for the panel, because the tests go straight to rows 0 to
    // 2. Gives null when they do not appear in time.
    P* Open() {
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(P::PanelName, true);
        if (!Pump([&] { return Panel() && Panel()->IsInit() && Panel()->list()->GetInstance<R>(2); })) return nullptr;
        return Panel();
    }
};

TEST_F(MarryMainPanelTest, TheCoupleViewShowsTheHusbandLeftAndTheActivitiesRunTheirOperations) {
    // Seven days and five hours after the wedding, so both parts of the together text get a
    // number. Seven days is still below the 30 at which the stage icon changes to b1.
    ServerNow(Noon + 7 * Day + 5 * 3600);
    Record(pb::E_MARRY_HUSBAND, Noon);
    P* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->singleGroup()->activeSelf());
    EXPECT_TRUE(panel->coupleGroup()->activeSelf());
    EXPECT_FALSE(panel->matchmakerGroup()->activeSelf());
    EXPECT_EQ(panel->leftName()->text(), "groom");
    EXPECT_EQ(panel->rightName()->text(), "bride");
    EXPECT_NE(panel->leftAvatar()->shownOccupation, 0) << "the player's own model on the left";
    EXPECT_EQ(panel->leftType()->spriteName(), "a1") << "the stage of 7 days";
    EXPECT_EQ(panel->dateLabel()->text(), "2026-3-15");
    EXPECT_EQ(panel->togetherLabel()->text(), "7 days 5 hours");
    EXPECT_EQ(panel->intimacyLabel()->text(), "150");

    struct Row {
        const char* name;
        const char* des;
        bool red;
    };
    // The next anniversary gift is due on day 30, and 30 - 7 gives the 23 days in the second row.
    // Its dot is on because gifts up to day 7 are due and the record claims none. The third row
    // names operations that nothing answers to, so it has no description and no dot.
    const Row rows[] = {{"Free gift", "a rose a day", true},
                        {"Anniversary", "old couple in 23 days", true},
                        {"Unknown", "", false}};
    for (int i = 0; i < 3; ++i) {
        R* row = panel->list()->GetInstance<R>(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->nameLabel()->text(), rows[i].name);
        EXPECT_EQ(row->desLabel()->text(), rows[i].des) << rows[i].name;
        EXPECT_EQ(row->redDot()->activeSelf(), rows[i].red) << rows[i].name;
    }
    // The unmatched row is clicked first, while the award type is still 0. After the anniversary
    // row has set it to 1, an unwanted change would be harder to tell apart.
    Click(panel->list()->GetInstance<R>(2)->gameObject(), R::ButtonPath);
    EXPECT_EQ(Marry()->get_awardType(), 0) << "an unmatched name does nothing";
    Click(panel->list()->GetInstance<R>(1)->gameObject(), R::ButtonPath);
    EXPECT_EQ(Marry()->get_awardType(), 1);
    EXPECT_TRUE(Shown(MarryManager::AwardPanelName));

    // Closing marks the dots seen: they stay hidden while their conditions hold.
    Click(panel->gameObject(), P::ClosePath);
    ASSERT_TRUE(Pump([&] { return !Panel(); }));
    // Both checks are run again by name so that the dots are worked out afresh. The gifts are
    // still unclaimed, so only the seen mark can keep the dots off.
    Marry()->InvokeCheckFunc("CheckRoseLoveRedPoint");
    Marry()->InvokeCheckFunc("CheckJiNianRiRedPoint");
    EXPECT_FALSE(Marry()->FreeGiftRedPoint().HasRedPoint());
    EXPECT_FALSE(Marry()->KeyDayRedPoint().HasRedPoint());
}

TEST_F(MarryMainPanelTest, AWifeStandsOnTheRight) {
    // Forty days lie past the 30-day step, so the icon is b1 here while the husband's test at 7
    // days sees a1.
    ServerNow(Noon + 40 * Day);
    Record(pb::E_MARRY_WIFE, Noon);
    P* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->leftName()->text(), "bride") << "the partner, the husband, on the left";
    // The test player keeps the name groom even with a wife's record, so it is the position that
    // shows the role, not the name.
    EXPECT_EQ(panel->rightName()->text(), "groom");
    EXPECT_NE(panel->rightAvatar()->shownOccupation, 0);
    EXPECT_EQ(panel->leftType()->spriteName(), "b1") << "the stage from 30 days";
}

TEST_F(MarryMainPanelTest, ASinglePlayerSeesHimselfAndTheWayToTheMatchmaker) {
    Record(pb::E_MARRY_SINGLE, 0);
    P* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Four groups depend on the status: the single and matchmaker groups are on, the couple and
    // wedding groups off.
    EXPECT_TRUE(panel->singleGroup()->activeSelf());
    EXPECT_FALSE(panel->coupleGroup()->activeSelf());
    EXPECT_TRUE(panel->matchmakerGroup()->activeSelf());
    EXPECT_FALSE(panel->weddingGroup()->activeSelf());
    EXPECT_EQ(panel->singleName()->text(), "groom");
    EXPECT_TRUE(panel->singleAvatar()->shownUser);
    // The activity rows are filled for a single player too, so row 0 exists and its dot can be
    // checked.
    EXPECT_FALSE(panel->list()->GetInstance<R>(0)->redDot()->activeSelf()) << "no dots while single";
    // The matchmaker button also closes the window, which is what the wait below looks for.
    Click(panel->gameObject(), P::MatchmakerButtonPath);
    ASSERT_TRUE(Pump([&] { return !Panel(); }));
}

}  // namespace
}  // namespace zt
