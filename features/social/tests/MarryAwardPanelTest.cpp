/*
 * Sets up the marriage record, the server time and the friend's intimacy, opens the award panel
 * and reads its labels, marks and bar back. The award type stored in the marriage manager picks
 * the ladder: 1 shows the anniversaries, 2 the intimacy gifts, and 0 leaves the panel closed. It
 * has to be set before the panel is shown, which Open takes care of. Anniversary claims lead away
 * from the panel, while intimacy claims are sent from the row and update it in place.
 */
#include "features/social/FriendMgr.h"
#include "features/social/UImarry_award_panel.h"
#include "features/social/tests/MarryTestSupport.h"
#include "platform/widgets/UIProgressBar.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "protocol/messages/friend.pb.h"
#include "testing/MarryPanelBuilder.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/UILabel.h"

// The marriage gift ladders: anniversary rows by days married, intimacy rows
// by intimacy, the progress toward the next step and claiming.
namespace zt {
namespace {

using namespace marrytest;
using P = UImarry_award_panel;
using R = UIMarryGiftItem;

// Both times are in seconds, so seven days after the wedding is 1773576000 + 7 * 86400 =
// 1774180800.
constexpr int Day = 24 * 3600;
// 2026-03-15 12:00 UTC.
constexpr int Noon = 1773576000;

// The relationship value is the intimacy that the second ladder measures: 50 here shows up as
// "50/100" in the panel.
pb::PBFriend Partner(int relationship) {
    pb::PBFriend partner;
    *partner.mutable_role_info() = testing::Player(Bride, "bride");
    partner.set_relationship(relationship);
    return partner;
}

class MarryAwardPanelTest : public MarryPanelTest {
protected:
    // Texts, panel and prefab are all registered before InitManager runs, and the base fixture is
    // set up before any of them.
    void SetUp() override {
        MarryPanelTest::SetUp();
        auto* texts = Singleton<StaticStringMgr>::GetInstance();
        texts->AddStaticString(23, P::KeyDayTitleKey, "anniversaries");
        texts->AddStaticString(23, P::PointTitleKey, "intimacy gifts");
        texts->AddStaticString(23, P::DaysProgressKey, "{0}/{1} days");
        texts->AddStaticString(23, R::KeyDayDesKey, "day {0}");
        texts->AddStaticString(23, R::PointDesKey, "intimacy {0}");
        texts->AddStaticString(23, R::KeyDayActionKey, "see the matchmaker");
        texts->AddStaticString(23, R::ClaimedKey, "claimed");
        texts->AddStaticString(23, R::RaiseKey, "raise it");
        texts->AddStaticString(23, R::ClaimKey, "claim");
        panels.Panel(P::PanelName, 2);
        panels.Prefab(P::PanelName, *testing::MarryAwardPanelPrefab());
        panels.InitManager();
    }
    P* Panel() { return Visible<P>(P::PanelName); }
    // Being initialised is not enough, because the tests read rows at once; the wait therefore
    // includes row 0. It returns null when that row never appears, so callers assert the result
    // before using it.
    P* Open(int type) {
        Marry()->set_awardType(type);
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(P::PanelName, true);
        if (!Pump([&] { return Panel() && Panel()->IsInit() && Panel()->list()->GetInstance<R>(0); })) return nullptr;
        return Panel();
    }
    // Hands the answer straight to the friend manager, without going through the connection. The
    // new intimacy can be read as soon as this returns.
    static void HaveFriend(int relationship) {
        pb::PBMsgS2CFriendListResponse answer;
        *answer.add_friend_list() = Partner(relationship);
        Singleton<FriendMgr>::GetInstance()->OnFriendListResponse(&answer);
    }
public:
    // Public because the comparison operator below is a free function and has to name the type.
    struct RowView {
        std::string des;
        bool button;
        std::string text;  // the button's or the status mark's
        bool red;
    };
protected:
    // A row shows either its button or its status mark, so the text is taken from whichever is
    // active. Reading a fixed label could return the text of a hidden one.
    static RowView View(R* row) {
        const bool button = row->button()->activeSelf();
        return {row->desLabel()->text(), button, (button ? row->buttonLabel() : row->statusLabel())->text(),
                row->redDot()->activeSelf()};
    }
};

bool operator==(const MarryAwardPanelTest::RowView& a, const MarryAwardPanelTest::RowView& b) {
    return a.des == b.des && a.button == b.button && a.text == b.text && a.red == b.red;
}

TEST_F(MarryAwardPanelTest, AnniversaryRowsFollowTheDaysAndTheClaims) {
    // Seven days have passed and row 0 is already claimed. Row 1 is reached and unclaimed, so it
    // gets the button and the red dot; row 2 needs 30 days. Rows 1 and 2 carry the same text, so
    // only the button and the dot tell them apart. The bar aims at the next step: 7 / 30 is about
    // 0.233.
    ServerNow(Noon + 7 * Day);
    Record(pb::E_MARRY_HUSBAND, Noon, {0});
    P* panel = Open(1);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->titleLabel()->text(), "anniversaries");
    EXPECT_EQ(panel->daysLabel()->text(), "7/30 days");
    EXPECT_NEAR(panel->progress()->value(), 7.0f / 30.0f, 1e-4f);
    const RowView expected[] = {
        {"day 0", false, "claimed", false},
        {"day 7", true, "see the matchmaker", true},
        {"day 30", false, "see the matchmaker", false},
    };
    for (int i = 0; i < 3; ++i) {
        R* row = panel->list()->GetInstance<R>(i);
        ASSERT_NE(row, nullptr) << i;
        EXPECT_TRUE(View(row) == expected[i]) << i << ": " << View(row).text;
    }
    EXPECT_EQ(panel->list()->GetInstance<R>(0)->rewardLabel()->text(), "Potion");
    EXPECT_TRUE(panel->rightIcon()->gameObject()->activeSelf());

    // The claim goes through the award NPC and closes the windows.
    Click(panel->list()->GetInstance<R>(1)->gameObject(), R::ButtonPath);
    // The panel closes some frames after the click, so its absence is awaited. The main marriage
    // panel must not be showing afterwards either.
    ASSERT_TRUE(Pump([&] { return !Panel(); }));
    EXPECT_FALSE(Shown(MarryManager::MainPanelName));
}

TEST_F(MarryAwardPanelTest, PastTheLastStepTheBarStaysFullAndNoTypeClosesIt) {
    // With 400 days the last step, 30, remains the target. The label shows the real number, while
    // the bar is held at 1 instead of 400 / 30, about 13.3.
    ServerNow(Noon + 400 * Day);
    Record(pb::E_MARRY_WIFE, Noon, {0, 1, 2});
    P* panel = Open(1);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->daysLabel()->text(), "400/30 days");
    EXPECT_FLOAT_EQ(panel->progress()->value(), 1.0f);
    EXPECT_TRUE(View(panel->list()->GetInstance<R>(2)) == (RowView{"day 30", false, "claimed", false}));
    // Closed and awaited first, so that a panel found at the end could only come from the second
    // attempt.
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(P::PanelName, false);
    ASSERT_TRUE(Pump([&] { return !Panel(); }));

    // Open can't be used here, since it waits for a row and would give up. The panel gets five
    // frames to appear instead.
    Marry()->set_awardType(0);
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(P::PanelName, true);
    frames.StepFrames(5);
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(MarryAwardPanelTest, AnIntimacyRowTurnsClaimableWhenTheIntimacyRisesAndIsClaimedFromTheRow) {
    Record(pb::E_MARRY_HUSBAND, Noon);
    // Starts below the first step of 100, so the button is there but only leads to ways of raising
    // the intimacy, and there is no red dot.
    HaveFriend(50);
    Events events({9001});
    P* panel = Open(2);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->titleLabel()->text(), "intimacy gifts");
    EXPECT_EQ(panel->intimacyLabel()->text(), "50/100");
    // The same row pointer is used until the end of the test, so the refresh has to update this
    // row and not replace it.
    R* first = panel->list()->GetInstance<R>(0);
    EXPECT_TRUE(View(first) == (RowView{"intimacy 100", true, "raise it", false}));
    EXPECT_EQ(first->rewardLabel()->text(), "Potion") << "the husband's reward";
    Click(first->gameObject(), R::ButtonPath);
    EXPECT_EQ(events.Count(9001), 1) << "not reached: the gift's events lead elsewhere";
    EXPECT_TRUE(Sent<pb::PBMsgC2SGetPointGiftRequest>(pb::ID_C2S_GET_POINT_GIFT_REQUEST, 0).empty());

    // A gift raises the intimacy: the row turns claimable without reopening.
    HaveFriend(150);
    // Updating the friend data is followed by event 9072, which the test pushes itself. No frame
    // is stepped before the checks, so the panel has to refresh while the event is handled. As 150
    // is past the step of 100, the label now aims at 500.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(9072, true, 0.0f, Partner(150));
    EXPECT_EQ(panel->intimacyLabel()->text(), "150/500");
    EXPECT_TRUE(View(first) == (RowView{"intimacy 100", true, "claim", true}));
    Click(first->gameObject(), R::ButtonPath);
    const auto claims = Sent<pb::PBMsgC2SGetPointGiftRequest>(pb::ID_C2S_GET_POINT_GIFT_REQUEST, 1);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].index(), 0);
    // The row changes only some frames after the request has gone out, so the new text is awaited.
    ASSERT_TRUE(Pump([&] { return View(first).text == "claimed"; }));
    EXPECT_FALSE(first->redDot()->activeSelf());
}

TEST_F(MarryAwardPanelTest, ASinglePlayersIntimacyRowsShowTheRewardOfTheirGender) {
    Record(pb::E_MARRY_SINGLE, 0);
    // With no marriage record to tell husband from wife, the player's own gender picks the reward.
    // It is changed in the entity's data before each opening.
    auto* own = Singleton<EntityManager>::GetInstance()->get_userEntity()->get_pbEntity()->mutable_player_main_data();
    for (auto [gender, reward] : {std::pair{pb::GENDER_MALE, "Potion"}, std::pair{pb::GENDER_FEMALE, "Gem"}}) {
        own->set_gender(gender);
        P* panel = Open(2);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->list()->GetInstance<R>(0)->rewardLabel()->text(), reward);
        EXPECT_FALSE(panel->rightIcon()->gameObject()->activeSelf()) << "no partner";
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(P::PanelName, false);
        // The old panel must be gone before the next round. Otherwise Open could return it at
        // once, still showing the previous gender's reward.
        ASSERT_TRUE(Pump([&] { return !Panel(); }));
    }
}

}  // namespace
}  // namespace zt
