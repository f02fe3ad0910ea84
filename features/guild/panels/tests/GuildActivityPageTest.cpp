/*
 * Checks the activity page of the guild window through the real window and its rows. The fixture
 * configures seven activities and gives each a state record before a test opens the window on that
 * page. The tests then read the rows back in grid order, or pick one by kind, and compare ids,
 * labels and the panels their clicks open. State changed while the window is open is followed by a
 * click on the activity tab, since that is what sorts and fills the rows again.
 */
#include "config/ConfGuildActivity.h"
#include "features/activities/ActivityInfo.h"
#include "features/activities/ActivityManager.h"
#include "features/activities/CountController.h"
#include "features/guild/GuildBattleManager.h"
#include "features/guild/GuildChallengeManager.h"
#include "features/guild/panels/GuildActivityPanel.h"
#include "features/guild/panels/GuildMemberPanel.h"
#include "features/guild/panels/UIGuildPanel.h"
#include "features/guild/panels/tests/GuildPanelTestSupport.h"
#include "platform/widgets/UIGrid.h"
#include "testing/ConfigContainerWriter.h"

// The activity page: the order of the configured activities, their state
// texts and what their buttons open.
namespace zt {
namespace {

using namespace guildpaneltest;
using A = GuildActivityPanel;
using R = GuildActivityItem;

// Activity ids 101 to 107, of the kinds 1 to 7 in that order.
constexpr int FirstId = 101;

class GuildActivityPageTest : public GuildPanelTest {
public:
    // Writes one entry per kind with its id in field 1 and its kind in field 2, so kind 4 becomes
    // activity 104. The expected orders in the tests rely on this pairing.
    void AddConfiguration(testing::ItemFixtureBuilder& items) override {
        testing::RowMessage activities;
        for (int kind = 1; kind <= 7; ++kind)
            activities.Message(11, testing::RowMessage().Int32(1, FirstId + kind - 1).Int32(2, kind));
        testing::AddObject(items, {GuildController::ActivityConfigName, "ConfGuildActivity", activities.bytes()});
    }
    void SetUp() override {
        GuildPanelTest::SetUp();
        auto* texts = Singleton<StaticStringMgr>::GetInstance();
        // The short texts keep their placeholders, so a label shows exactly which numbers were
        // filled in: with 1 of 2 joins, the invasion row reads "joins 1/2".
        texts->AddStaticString(18, R::RuqinCountKey, "joins {0}/{1}");
        texts->AddStaticString(18, R::ChuanGongCountKey, "{0} of {1} left");
        for (int kind = 1; kind <= 7; ++kind) {
            auto info = std::make_shared<ActivityInfo>();
            info->id = FirstId + kind - 1;
            info->name = "activity " + std::to_string(kind);
            // Every activity gets the same counts, so differences in the order come from the kind
            // and its state, not from these records.
            info->canJoinNum = 1;
            info->maxJoinNum = 2;
            Singleton<ActivityManager>::GetInstance()->SetActivityInfo(info);
        }
    }
    UIGuildPanel* OpenWindow() {
        // The boxed argument names the page the window starts on; without it the tests would
        // depend on the window's default page.
        return Open<UIGuildPanel>(GuildController::GuildPanelName, {runtime::Box(FunctionBtnType::panel_guild_activity)});
    }
    // The rows in the grid's order, by the kind of their activity.
    static std::vector<R*> Rows(UIGuildPanel* window) {
        std::vector<R*> rows;
        for (engine::Transform* child : window->activityPage()->grid()->GetChildList())
            if (R* row = child->gameObject()->GetComponent<R>()) rows.push_back(row);
        return rows;
    }
    // Turns the rows into their configured ids, so that a whole order can be compared in one
    // expectation.
    static std::vector<int> Ids(UIGuildPanel* window) {
        std::vector<int> ids;
        for (R* row : Rows(window)) ids.push_back(row->detail()->id());
        return ids;
    }
    // Gives null when no row has the kind. The callers use the result at once, so they may ask
    // only for a kind that is configured.
    static R* RowOfKind(UIGuildPanel* window, int kind) {
        for (R* row : Rows(window))
            if (row->detail()->type() == kind) return row;
        return nullptr;
    }
};

TEST_F(GuildActivityPageTest, OpenActivitiesComeFirstInConfiguredOrderAndEachTabClickReSorts) {
    UIGuildPanel* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    // Boss not out, no challenge, no hot pot, no one to pass to: the battle and the invasion lead.
    EXPECT_EQ(Ids(window), (std::vector<int>{104, 106, 101, 102, 103, 105, 107}));
    EXPECT_EQ(RowOfKind(window, 1)->label(R::NamePath)->text(), "activity 1");
    guilds()->OnBossAppear(GuildController::BossAppear);
    // The boss's appearance alone must leave the order as it was, with 104 still leading.
    EXPECT_EQ(Ids(window).front(), 104) << "states change on screen with the next tab click";
    window->OnTabActivityClicked();
    // Now 101 counts as open too. Open rows keep the configured order among themselves, so it goes
    // before 104 and 106, and the closed rows follow unchanged.
    EXPECT_EQ(Ids(window), (std::vector<int>{101, 104, 106, 102, 103, 105, 107}));
}

TEST_F(GuildActivityPageTest, TwelveEntriesKeepTheConfiguredOrderAmongEqualKeys) {
    // The first entry is closed (a guild task, key 10), the other eleven open
    // battles, so the eleventh entry has key 10 as well.
    auto* config = const_cast<ConfGuildActivity*>(guilds()->get_confGuildActivity());
    // The controller hands its configuration out as const, so the test casts that away and swaps
    // the seven entries for twelve before the window is opened and reads them.
    auto* details = config->mutable_guildactivitydetail();
    details->clear();
    for (int i = 0; i < 12; ++i) {
        ConfGuildActivityDetail& detail = details->emplace_back();
        detail.set_id(200 + i);
        detail.set_type(i == 0 ? 5 : 4);
    }
    UIGuildPanel* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    // Entries 201 to 209 have the keys 1 to 9. Then 200 and 210 tie at 10 and must stay in
    // configured order, and 211 comes last with key 11. A sort that does not keep equal entries in
    // place could swap 200 and 210.
    EXPECT_EQ(Ids(window),
              (std::vector<int>{201, 202, 203, 204, 205, 206, 207, 208, 209, 200, 210, 211}));
}

TEST_F(GuildActivityPageTest, TheSkillPassingRowShowsThePassingsLeftOrNothingWithoutItsCounter) {
    UIGuildPanel* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    // No counter has been set yet, so the row must stay blank rather than show a count of zero.
    EXPECT_EQ(RowOfKind(window, 7)->label(R::StatePath)->text(), "");
    EXPECT_EQ(RowOfKind(window, 6)->label(R::StatePath)->text(), "joins 1/2");
    pb::PBCount count;
    count.set_count_type(pb::COUNTER_CHUANGONG);
    count.set_max_time(3);
    // One passing used out of three leaves two, so the text fills in 2 and 3 and not the used
    // count.
    count.set_times(1);
    Singleton<CountController>::GetInstance()->SetCount(count);
    window->OnTabActivityClicked();
    EXPECT_EQ(RowOfKind(window, 7)->label(R::StatePath)->text(), "2 of 3 left");
}

TEST_F(GuildActivityPageTest, EachKindsButtonLeadsIntoItsActivity) {
    struct Case {
        int kind;
        const char* opens;
        // Whether the opened panel must name the guild window as the panel it was opened from.
        bool returnsHere;
    };
    const Case cases[] = {
        {1, GuildController::BossPanelName, false},
        {2, GuildChallengeManager::MainPanelName, true},
        {4, GuildBattleManager::MainPanelName, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        // The window is opened again for each kind, because the button before it may have led away
        // from it.
        UIGuildPanel* window = OpenWindow();
        ASSERT_NE(window, nullptr);
        Click(RowOfKind(window, c.kind)->gameObject(), R::EnterPath);
        EXPECT_TRUE(Shown(c.opens));
        EXPECT_EQ(FromPanel(c.opens), c.returnsHere ? GuildController::GuildPanelName : "");
        guildpanel::ShowPanel(c.opens, false);
    }
    // Skill passing switches the window to its member page.
    UIGuildPanel* window = OpenWindow();
    // Counts the member list requests sent so far, so that the check below sees just the one
    // caused by this click.
    const std::size_t asked = SentCount(pb::ID_C2S_GUILD_MEMBER_LIST_REQUEST);
    Click(RowOfKind(window, 7)->gameObject(), R::EnterPath);
    EXPECT_EQ(window->currentPage(), FunctionBtnType::panel_guild_member);
    EXPECT_TRUE(window->memberPage()->gameObject()->activeSelf());
    EXPECT_EQ(Sent<pb::PBMsgC2SGuildMemberListRequest>(pb::ID_C2S_GUILD_MEMBER_LIST_REQUEST, asked + 1).size(),
              asked + 1);
    // The hot pot closes the window on the way there.
    window->OnTabActivityClicked();
    // The step before left the window on its member page, which is why the activity tab is clicked
    // again before this row is used.
    Click(RowOfKind(window, 3)->gameObject(), R::EnterPath);
    EXPECT_FALSE(Shown(GuildController::GuildPanelName));
}

TEST_F(GuildActivityPageTest, ARowClickOpensTheActivityDetailsWithItsIdAsText) {
    UIGuildPanel* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    // The click goes to the row itself, not to its enter button, which would lead into the
    // activity.
    Click(RowOfKind(window, 6)->gameObject());
    EXPECT_TRUE(Shown(R::ActivityDetailPanelName));
    EXPECT_EQ(FromPanel(R::ActivityDetailPanelName), GuildController::GuildPanelName);
    const auto* info = SingleBase<ZtUIManager>::GetInstance()->GetPanelInfo(R::ActivityDetailPanelName);
    ASSERT_EQ(info->args.size(), 1u);
    EXPECT_EQ(info->args[0].As<std::string>(), "106");
}

}  // namespace
}  // namespace zt
