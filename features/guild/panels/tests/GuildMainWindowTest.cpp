/*
 * Opens the guild window through the panel manager and checks which page it shows, which markers
 * are lit, and what its buttons open or send. Guild data comes from scripted server answers, so a
 * test first brings the player into the wanted state, such as a title or a scene, then opens the
 * window and clicks. Refusals are read from an event log and confirmations from the shared dialog.
 * Some tests close and reopen the window, because the current page and the page objects outlive a
 * closing.
 */
#include "features/guild/GuildChallengeManager.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/guild/panels/GuildBuildingPanel.h"
#include "features/guild/panels/GuildInfoPanel.h"
#include "features/guild/panels/GuildMemberPanel.h"
#include "features/guild/panels/UIGuildPanel.h"
#include "features/guild/panels/tests/GuildPanelTestSupport.h"
#include "protocol/records/player.pb.h"
#include "ui/controls/UITab.h"

// The guild window: its pages by open argument and tab, the markers and
// the information page's buttons.
namespace zt {
namespace {

using namespace guildpaneltest;
using W = UIGuildPanel;
using I = GuildInfoPanel;

class GuildMainWindowTest : public GuildPanelTest {
public:
    // A fixture's constructor runs before its SetUp, so the value is there when the base set-up
    // starts. It is one second short of 24 hours, which makes the leave text show whether hours
    // are cut or rounded.
    GuildMainWindowTest() { config.joinCd = 86399; }
    // Gives the refusal code a readable text, which is what the event log records when a button is
    // denied.
    void AddConfiguration(testing::ItemFixtureBuilder& items) override {
        items.MsgCode(I::CodeNoRight, "no right");
    }
    W* OpenWindow(const runtime::BoxArray& args = {}) { return Open<W>(GuildController::GuildPanelName, args); }
    // A missing page counts as not shown. Only the page's own active flag is read, so the result
    // says nothing about whether its window is visible.
    static bool PageShown(engine::Component* page) { return page && page->gameObject()->activeSelf(); }
};

TEST_F(GuildMainWindowTest, OpensOnTheAskedPageAndKeepsItWhenReopenedWithoutOne) {
    W* window = OpenWindow({runtime::Box(FunctionBtnType::panel_guild_build)});
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(PageShown(window->buildingPage()));
    EXPECT_FALSE(PageShown(window->infoPage()));
    EXPECT_FALSE(PageShown(window->memberPage()));
    ASSERT_EQ(Sent<pb::PBMsgC2SGuildBuildingShowHomeRequest>(pb::ID_C2S_GUILD_BUILDING_SHOW_HOME_REQUEST, 1).size(), 1u);
    // The overview answer draws the page: types 1 and 2 were answered, 3 and 4 were not.
    GuildBuildingPanel* building = window->buildingPage();
    // Opening only sends the request; the labels change once the answer is handled, hence the wait
    // on the first of them. The others can then be read at once.
    Until([&] { return building->levelLabel(1)->text() == "Lv 1"; });
    EXPECT_EQ(building->levelLabel(2)->text(), "Lv 1");
    EXPECT_EQ(building->levelLabel(3)->text(), "Lv 0");
    EXPECT_EQ(building->guildIdLabel()->text(), "ID 8");

    Close(GuildController::GuildPanelName);
    // With no page argument the window has to return to the building page it showed before
    // closing.
    window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->currentPage(), FunctionBtnType::panel_guild_build);
    EXPECT_TRUE(PageShown(window->buildingPage()));
    // The count runs over the whole test, so 2 means that the reopened page asked once more.
    EXPECT_EQ(Sent<pb::PBMsgC2SGuildBuildingShowHomeRequest>(pb::ID_C2S_GUILD_BUILDING_SHOW_HOME_REQUEST, 2).size(), 2u);

    // A tab click runs its page's work once.
    const std::size_t asked = SentCount(pb::ID_C2S_GUILD_MEMBER_LIST_REQUEST);
    // The number of earlier list requests is taken before the click, so that the check measures
    // this click alone.
    window->tab(FunctionBtnType::panel_guild_member)->OnClick();
    EXPECT_TRUE(PageShown(window->memberPage()));
    EXPECT_FALSE(PageShown(window->buildingPage()));
    EXPECT_EQ(Sent<pb::PBMsgC2SGuildMemberListRequest>(pb::ID_C2S_GUILD_MEMBER_LIST_REQUEST, asked + 1).size(),
              asked + 1);
    // The total is read a second time to catch a duplicate request that follows the first.
    EXPECT_EQ(Sent<pb::PBMsgC2SGuildMemberListRequest>(pb::ID_C2S_GUILD_MEMBER_LIST_REQUEST, 0).size(), asked + 1)
        << "not a second time for the tab the window selects";

    // Another page number leaves the pages alone but still redraws the markers.
    SingleBase<GuildChallengeManager>::GetInstance()->hasNewChallenge = true;
    Close(GuildController::GuildPanelName);
    // The argument names a page this window does not have, so the member page chosen by the tab
    // must stay. The challenge flag was set while no redraw was asked for, and this opening has to
    // pick it up.
    window = OpenWindow({runtime::Box(FunctionBtnType::panel_award_signin)});
    EXPECT_TRUE(PageShown(window->memberPage()));
    EXPECT_TRUE(window->challengeMarker()->activeSelf());
}

TEST_F(GuildMainWindowTest, TheInformationPageShowsTheGuildAndThePlaceholderForNoAnnouncement) {
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    I* info = window->infoPage();
    EXPECT_TRUE(PageShown(info));
    EXPECT_EQ(info->label(I::NamePath)->text(), "Lanterns");
    EXPECT_EQ(info->label(I::IdPath)->text(), "8");
    // The count passes through the "{0}/{1}" text registered in the shared set-up.
    EXPECT_EQ(info->label(I::CountPath)->text(), "5/50");
    EXPECT_EQ(info->label(I::ChairmanPath)->text(), "Elder");
    EXPECT_EQ(info->label(I::ExpPath)->text(), "100");
    EXPECT_EQ(info->label(I::AssetsPath)->text(), "50");
    EXPECT_EQ(info->label(I::AnnouncementPath)->text(), "Welcome");
    // The declaration is replaced directly in the guild data, so the page is told to redraw before
    // its label is read.
    guilds()->GetGuild()->InitDeclare("");
    info->RefreshUI();
    EXPECT_EQ(info->label(I::AnnouncementPath)->text(), "no announcement");
}

TEST_F(GuildMainWindowTest, RenamingAndTheAnnouncementOpenOnlyForTheFirstTwoTitles) {
    guildtest::EventLog log;
    struct Case {
        int title;
        bool opens;
    };
    for (const Case c : {Case{3, false}, Case{4, false}, Case{2, true}, Case{1, true}}) {
        // BecomeTitle returns only after the new title has arrived, so the window opens with the
        // rights under test.
        BecomeTitle(c.title);
        W* window = OpenWindow();
        ASSERT_NE(window, nullptr);
        // Cleared after the opening, so the log holds only what the two clicks cause. A refused
        // title therefore gives exactly two entries, one per button.
        log.clear();
        Click(window->infoPage()->gameObject(), I::RenamePath);
        Click(window->infoPage()->gameObject(), I::EditAnnouncementPath);
        EXPECT_EQ(Shown(GuildController::RenamePanelName), c.opens) << "title " << c.title;
        EXPECT_EQ(Shown(GuildController::DeclarePanelName), c.opens) << "title " << c.title;
        const std::vector<std::string> refused = {"no right", "no right"};
        EXPECT_EQ(log.codes, c.opens ? std::vector<std::string>() : refused) << "title " << c.title;
        // Both windows are hidden again, otherwise a window left open by one title would count as
        // opened by the next.
        guildpanel::ShowPanel(GuildController::RenamePanelName, false);
        guildpanel::ShowPanel(GuildController::DeclarePanelName, false);
        Close(GuildController::GuildPanelName);
    }
}

TEST_F(GuildMainWindowTest, TheDonationTreeReturnsToTheGuildWindowAndClearsTheWindowsMarkerAtOnce) {
    guilds()->set_IsDonateRedMinder(true);
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->donateMarker()->activeSelf());
    EXPECT_TRUE(window->infoPage()->treeMarker()->activeSelf());
    Click(window->infoPage()->gameObject(), I::TreePath);
    EXPECT_TRUE(Shown(GuildController::JuBaoTreePanelName));
    EXPECT_EQ(FromPanel(GuildController::JuBaoTreePanelName), GuildController::GuildPanelName);
    // Opening the tree counts as having seen the reminder, so the flag itself is dropped and not
    // just the dot.
    EXPECT_FALSE(guilds()->get_IsDonateRedMinder());
    EXPECT_FALSE(window->donateMarker()->activeSelf());
    EXPECT_TRUE(window->infoPage()->treeMarker()->activeSelf()) << "the page's own dot waits for its redraw";
    window->infoPage()->RefreshUI();
    EXPECT_FALSE(window->infoPage()->treeMarker()->activeSelf());
}

TEST_F(GuildMainWindowTest, TheMemberMarkerStaysOffAfterTheApplicationsWereOpenedUntilANewOneArrives) {
    BecomeTitle(2);
    // The title is kept both in the guild's member list, which BecomeTitle updates, and in the
    // player's main data, which is set here to match.
    user()->get_pbEntity()->mutable_player_main_data()->set_guild_title(2);
    auto applicant = std::make_shared<pb::PBGuildApplicant>();
    applicant->mutable_role_data()->set_role_id(900);
    guilds()->AddGuildApplyNotify(applicant);
    W* window = OpenWindow({runtime::Box(FunctionBtnType::panel_guild_member)});
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->memberMarker()->activeSelf());
    Click(window->memberPage()->gameObject(), GuildMemberPanel::ApplyButtonPath);
    EXPECT_TRUE(Shown(GuildController::LicencePanelName));
    EXPECT_FALSE(window->memberPage()->applyMarker()->activeSelf());
    // Asks the window to work its markers out again. The application is still stored, so the
    // marker stays off only because the list was opened.
    window->ShowRedReminder();
    EXPECT_FALSE(window->memberMarker()->activeSelf()) << "applications still wait, but were seen";
    // The copy is a separate object for the same role 900. It still counts as a new arrival and
    // lights both markers, this time without a redraw by the test.
    guilds()->AddGuildApplyNotify(std::make_shared<pb::PBGuildApplicant>(*applicant));
    EXPECT_TRUE(window->memberMarker()->activeSelf());
    EXPECT_TRUE(window->memberPage()->applyMarker()->activeSelf());
}

TEST_F(GuildMainWindowTest, LeavingShowsTheWholeHoursOfTheWaitAndSendsOnConfirmation) {
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    Click(window->infoPage()->gameObject(), I::LeavePath);
    // 86399 seconds divided by 3600 is 23 with 3599 left over. The remainder is dropped; rounding
    // would give 24.
    EXPECT_EQ(dialogs()->strMessageInfo(), "wait 23 hours");
    EXPECT_EQ(dialogs()->strTitleInfo(), "leave");
    EXPECT_EQ(SentCount(pb::ID_C2S_GUILD_LEAVE_REQUEST), 0u);
    dialogs()->TriggerFun(DialogBoxManager::Right);
    EXPECT_EQ(Sent<pb::PBMsgC2SGuildLeaveRequest>(pb::ID_C2S_GUILD_LEAVE_REQUEST, 1).size(), 1u);
}

TEST_F(GuildMainWindowTest, TheRankingOpensOnTheGuildBoardAndReturnsHere) {
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    Click(window->infoPage()->gameObject(), I::RankPath);
    EXPECT_TRUE(Shown(I::RankPanelName));
    EXPECT_EQ(FromPanel(I::RankPanelName), GuildController::GuildPanelName);
    const auto* info = SingleBase<ZtUIManager>::GetInstance()->GetPanelInfo(I::RankPanelName);
    // Stops the test here if the count differs, since the next lines index both arguments.
    ASSERT_EQ(info->args.size(), 2u);
    EXPECT_EQ(info->args[0].As<std::int32_t>(), 5);
    EXPECT_EQ(info->args[1].As<std::int32_t>(), 501);
}

TEST_F(GuildMainWindowTest, TheManorButtonEntersOwnManorFromOutsideItOnly) {
    W* window = OpenWindow({runtime::Box(FunctionBtnType::panel_guild_build)});
    ASSERT_NE(window, nullptr);
    engine::GameObject* page = window->buildingPage()->gameObject();
    // Inside the manor the click must do nothing at all: no request goes out and the window stays
    // open.
    scenes()->set_scene_type(GuildController::SceneManor);
    Click(page, GuildBuildingPanel::ManorPath);
    EXPECT_EQ(SentCount(pb::ID_SCENE_C2S_ENTER_GUILD_MANOR_REQUEST), 0u);
    EXPECT_TRUE(Shown(GuildController::GuildPanelName));
    scenes()->set_scene_type(GuildController::SceneCity);
    Click(page, GuildBuildingPanel::ManorPath);
    const auto sent = Sent<pb::PBMsgC2SEnterGuildManorRequest>(pb::ID_SCENE_C2S_ENTER_GUILD_MANOR_REQUEST, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].guild_id(), OwnGuild);
    // Entering also closes the guild window, unlike the click made inside the manor.
    EXPECT_FALSE(Shown(GuildController::GuildPanelName));
}

TEST_F(GuildMainWindowTest, TheOwnContributionFollowsTheCurrenciesEvenWhileTheWindowIsClosed) {
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    // The page is fetched while the window is open and read after it has closed, which works
    // because closing hides the window and keeps its page objects.
    I* info = window->infoPage();
    Close(GuildController::GuildPanelName);
    pb::PBPlayerNumericalData numbers;
    numbers.set_bang_gong(77);
    // No redraw is asked for, so the label can reach 77 only if the page keeps listening for
    // currency updates while hidden.
    Singleton<CurrencyDataMgr>::GetInstance()->UpdatePlayerCurrencyData(&numbers, true, 0);
    EXPECT_EQ(info->label(I::OwnContributionPath)->text(), "77");
}

}  // namespace
}  // namespace zt
