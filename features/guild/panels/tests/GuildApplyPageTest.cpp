/*
 * Checks the guild list window as a player without a guild sees it, against a scripted server.
 * OpenList goes the player's way, through the guild button and the list answer, and most tests
 * start there. A test that needs other guilds delivers its own list answer and opens the window
 * again, because an open window does not take it over. Clicks are then checked by the messages
 * sent, the texts shown and the panels opened or closed.
 */
#include "features/guild/panels/GuildApplyDetailPanel.h"
#include "features/guild/panels/UIGuildApplyPanel.h"
#include "features/guild/panels/tests/GuildPanelTestSupport.h"
#include "platform/runtime/DateTime.h"
#include "platform/widgets/UIInput.h"
#include "protocol/messages/scene_world.pb.h"
#include "ui/controls/UIListView.h"

// The guild list window of a player without a guild: the rows, search,
// applying, visiting, the chairman's chat and the wait after leaving.
namespace zt {
namespace {

using namespace guildpaneltest;
using W = UIGuildApplyPanel;
using P = GuildApplyDetailPanel;
using R = GuildApplyTemplate;

class GuildApplyPageTest : public GuildPanelTest {
public:
    // Set in the constructor so that the base SetUp already runs for a player without a guild.
    GuildApplyPageTest() { ownGuildId = 0; }
    void SetUp() override {
        GuildPanelTest::SetUp();
        panels.Prefab(GuildController::ApplyPanelName, *testing::GuildApplyPanelPrefab());
        auto* texts = Singleton<StaticStringMgr>::GetInstance();
        // Short texts replace the real ones under the same keys; {0} shows where the level or the
        // waiting time goes.
        for (auto [key, text] : std::initializer_list<std::pair<const char*, const char*>>{
                 {R::NoJoinKey, "closed"}, {R::AnyLevelKey, "anyone"}, {R::LevelKey, "from {0}"},
                 {P::NoRecruitKey, "no words"}, {P::WaitKey, "wait {0}"}})
            texts->AddStaticString(0, key, text);
    }
    void TearDown() override {
        // The waiting test installs a clock that refers to one of its local variables. It has to
        // go before the base tears down, as that variable no longer exists by then.
        runtime::DateTime::SetNowProviderForTest(nullptr);
        GuildPanelTest::TearDown();
    }
    void AddConfiguration(testing::ItemFixtureBuilder& items) override {
        items.MsgCode(P::CodeOwnChairman, "your own chairman");
    }
    // The guild button: the list answer opens the window.
    P* OpenList() {
        guilds()->ShowGuildUI();
        // The window opens only after the list answer, so this waits until it is both visible and
        // initialised before its list page is used.
        Until([&] { return Visible<W>(GuildController::ApplyPanelName) && Visible<W>(GuildController::ApplyPanelName)->IsInit(); });
        return Visible<W>(GuildController::ApplyPanelName)->listPage();
    }
    // The window shows a new list answer when it opens again.
    P* Reopen() {
        Close(GuildController::ApplyPanelName);
        return Open<W>(GuildController::ApplyPanelName)->listPage();
    }
    // Looks at the first ten rows and skips indexes without one. A test with more guilds than that
    // would get a shortened list.
    static std::vector<std::string> RowNames(P* page) {
        std::vector<std::string> names;
        for (int i = 0; i < 10; ++i)
            if (R* row = page->list()->GetInstance<R>(i)) names.push_back(row->label(R::NamePath)->text());
        return names;
    }
};

TEST_F(GuildApplyPageTest, RowsShowTheJoinConditionAndTheDetailsFollowTheClickedRow) {
    P* page = OpenList();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(RowNames(page), (std::vector<std::string>{"Lanterns", "Others"}));
    EXPECT_EQ(page->selectedGuildId(), OwnGuild) << "the first row's guild";

    pb::PBMsgS2CGuildListResponse list;
    // The three lowest levels cover each form of the condition: -1 accepts no one, 0 accepts
    // anyone, and 30 is filled into the level text.
    for (auto [id, minLevel] : {std::pair{31, -1}, {32, 0}, {33, 30}}) {
        pb::PBGuildBrief* brief = list.add_guild_list();
        *brief = testing::GuildBrief(id, std::string("G").append(std::to_string(id)), minLevel);
        brief->set_mem_num(3);
        brief->set_mem_num_max(20);
        *brief->mutable_chairman() = testing::Player(700 + id, "Head" + std::to_string(id));
    }
    // Only the third guild has recruiting words. The first one, selected on opening, must
    // therefore show the substitute text, and the click on row 2 must change it.
    list.mutable_guild_list(2)->mutable_guild_set()->set_advertisement("come along");
    Deliver(pb::ID_S2C_GUILD_LIST_RESPONSE, list);
    page = Reopen();
    ASSERT_EQ(RowNames(page).size(), 3u);
    const char* conditions[] = {"closed", "anyone", "from 30"};
    for (int i = 0; i < 3; ++i) {
        R* row = page->list()->GetInstance<R>(i);
        EXPECT_EQ(row->label(R::MinLevelPath)->text(), conditions[i]) << i;
        EXPECT_EQ(row->label(R::CountPath)->text(), "3/20");
    }
    EXPECT_EQ(page->label(P::RecruitPath)->text(), "no words");
    Click(page->list()->GetInstance<R>(2)->gameObject());
    EXPECT_EQ(page->selectedGuildId(), 33);
    EXPECT_EQ(page->label(P::NamePath)->text(), "G33");
    EXPECT_EQ(page->label(P::IdPath)->text(), "33");
    EXPECT_EQ(page->label(P::ChairmanPath)->text(), "Head33");
    EXPECT_EQ(page->label(P::RecruitPath)->text(), "come along");
}

TEST_F(GuildApplyPageTest, SearchSendsTheKeywordAsTypedAndAnEmptyAnswerShowsTheNoResultLabel) {
    P* page = OpenList();
    ASSERT_NE(page, nullptr);
    Click(page->gameObject(), P::SearchPath);
    EXPECT_EQ(SentCount(pb::ID_C2S_GUILD_SEARCH_REQUEST), 0u) << "an empty keyword asks nothing";
    // The spaces on both sides are there to show that the keyword is sent untrimmed.
    page->keyword()->set_value(" Lan ");
    Click(page->gameObject(), P::SearchPath);
    const auto sent = Sent<pb::PBMsgC2SGuildSearchRequest>(pb::ID_C2S_GUILD_SEARCH_REQUEST, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].keyword(), " Lan ");

    // An answer without guilds is still a search result: it must empty the list and show the label
    // rather than leave the old rows standing.
    Deliver(pb::ID_S2C_GUILD_SEARCH_RESPONSE, pb::PBMsgS2CGuildSearchResponse());
    EXPECT_TRUE(page->label(P::NoResultPath)->gameObject()->activeSelf());
    EXPECT_TRUE(RowNames(page).empty());
    Click(page->gameObject(), P::ClearSearchPath);
    EXPECT_FALSE(page->label(P::NoResultPath)->gameObject()->activeSelf());
    // Clearing the search brings the two guilds from before the search back.
    EXPECT_EQ(RowNames(page), (std::vector<std::string>{"Lanterns", "Others"}));
}

TEST_F(GuildApplyPageTest, ApplyingSendsTheSelectedGuildOrZeroForAllAndMarksThePendingRow) {
    P* page = OpenList();
    ASSERT_NE(page, nullptr);
    R* others = page->list()->GetInstance<R>(1);
    Click(others->gameObject());
    Click(page->gameObject(), P::ApplyPath);
    Click(page->gameObject(), P::ApplyAllPath);
    const auto sent = Sent<pb::PBMsgC2SGuildApplyRequest>(pb::ID_C2S_GUILD_APPLY_REQUEST, 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].guild_id(), testing::GuildServerScript::OtherGuildId);
    // Guild id 0 in an application stands for all guilds, so the selected row must not leak into
    // this second request.
    EXPECT_EQ(sent[1].guild_id(), 0);
    // The mark appears after the server's reply, hence the wait. The row is fetched anew each
    // time, so the check does not rest on an instance taken before the list was refreshed.
    Until([&] { return page->list()->GetInstance<R>(1)->appliedMarker()->activeSelf(); });
    // Only the guild with a pending application is marked, although the request for all was sent
    // as well.
    EXPECT_FALSE(page->list()->GetInstance<R>(0)->appliedMarker()->activeSelf());

    Click(page->list()->GetInstance<R>(1)->gameObject());
    Click(page->gameObject(), P::VisitPath);
    const auto visits = Sent<pb::PBMsgC2SEnterGuildManorRequest>(pb::ID_SCENE_C2S_ENTER_GUILD_MANOR_REQUEST, 1);
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits[0].guild_id(), testing::GuildServerScript::OtherGuildId);
}

TEST_F(GuildApplyPageTest, ChattingWithOnesOwnChairmanIsRefusedAndAnotherOpensThePrivateChat) {
    P* page = OpenList();
    ASSERT_NE(page, nullptr);
    pb::PBMsgS2CGuildListResponse list;
    // The first guild is led by the player's own role and the second by role 650. The first row is
    // selected on opening, so the first chat click meets the refusal without choosing a row.
    for (int chairman : {OwnRole, 650}) {
        pb::PBGuildBrief* brief = list.add_guild_list();
        *brief = testing::GuildBrief(40 + chairman, "G");
        *brief->mutable_chairman() = testing::Player(chairman, "Head");
    }
    Deliver(pb::ID_S2C_GUILD_LIST_RESPONSE, list);
    page = Reopen();
    // Created after the window is open again, so that it records the codes of the clicks below.
    guildtest::EventLog log;
    Click(page->gameObject(), P::ChatPath);
    EXPECT_EQ(log.codes, std::vector<std::string>{"your own chairman"});
    // A refusal leaves the window open, whereas a started chat closes it, as the last line checks.
    EXPECT_TRUE(Shown(GuildController::ApplyPanelName));
    Click(page->list()->GetInstance<R>(1)->gameObject());
    Click(page->gameObject(), P::ChatPath);
    EXPECT_EQ(Singleton<NewChatManager>::GetInstance()->m_privateTargetRoleId, 650);
    EXPECT_FALSE(Shown(GuildController::ApplyPanelName));
}

TEST_F(GuildApplyPageTest, TheWaitAfterLeavingCountsDownAndEmptiesWhenOver) {
    // The clock is held in a local variable and moves only when the test adds ticks, so the texts
    // do not depend on how long the test runs.
    std::int64_t now = runtime::DateTime::UtcNow().Ticks();
    runtime::DateTime::SetNowProviderForTest([&] { return now; });
    auto init = std::make_shared<pb::PBMsgS2CGuildInit>();
    // The wait is given in seconds: 90 reads 00:01:30, after 60 more seconds 00:00:30, and after
    // another 30 nothing is left and the label is emptied.
    init->set_join_cd(90);
    guilds()->GuildInitOnline(init);
    P* page = OpenList();
    ASSERT_NE(page, nullptr);
    frames.Step();
    EXPECT_EQ(page->label(P::WaitPath)->text(), "wait 00:01:30");
    now += 60 * runtime::DateTime::TicksPerSecond;
    // Moving the clock changes nothing by itself; the label is written when a frame runs.
    frames.Step();
    EXPECT_EQ(page->label(P::WaitPath)->text(), "wait 00:00:30");
    now += 30 * runtime::DateTime::TicksPerSecond;
    frames.Step();
    EXPECT_EQ(page->label(P::WaitPath)->text(), "");
}

TEST_F(GuildApplyPageTest, AServerWithoutGuildsOffersOnlyFoundingOne) {
    // The returned page is not needed: the empty list delivered next takes effect when the window
    // is opened again, and that is when the page for a server without guilds is chosen.
    OpenList();
    Deliver(pb::ID_S2C_GUILD_LIST_RESPONSE, pb::PBMsgS2CGuildListResponse());
    Close(GuildController::ApplyPanelName);
    W* window = Open<W>(GuildController::ApplyPanelName);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->listPage()->gameObject()->activeSelf());
    ASSERT_TRUE(window->emptyPage()->gameObject()->activeSelf());
    Click(window->emptyPage()->gameObject(), GuildServerEmptyPanel::CreatePath);
    EXPECT_TRUE(Shown(GuildController::CreatePanelName));
}

}  // namespace
}  // namespace zt
