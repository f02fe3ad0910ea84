/*
 * Feeds a tips panel with server answers and player clicks, then reads back what it draws and what
 * the client sends. A test opens the panel through a delivered nearby-teams answer or a call on
 * the team manager, lets the UI settle, and either compares row snapshots or flips toggles and
 * clicks apply. Ticks land in the team manager's selected list, which is what a confirmation turns
 * into a request and what closing empties. The managers are singletons and the panel object is
 * shared within a test, so later steps build on the state left by earlier ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/guild/GuildController.h"
#include "features/social/CommonInteractManager.h"
#include "features/social/FriendMgr.h"
#include "features/social/PortraitToAdd.h"
#include "features/social/UIPlayerHead.h"
#include "features/team/CTeamTipsPanel.h"
#include "features/team/tests/TeamTestSupport.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"
#include "protocol/messages/friend.pb.h"
#include "protocol/ids/guild.pb.h"
#include "protocol/messages/guild.pb.h"
#include "testing/GuildFixture.h"
#include "testing/TeamMenuPanelBuilder.h"
#include "ui/controls/UIListView.h"
#include "ui/controls/UITab.h"
#include "ui/controls/UITabGroup.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

// The tips panel: the rows of each show type, ticking, and what confirming
// sends.
namespace zt {
namespace {

using teamtest::OwnRole;
using P = CTeamTipsPanel;

// Differs from the target id 102 used below, so a join request that carried the target instead of
// the team would fail the comparison.
constexpr int NearbyTeam = 77;

// What one row shows; a hidden widget reads "-".
struct Row {
    // The order matters: Rows() fills the first four by position, and the expected rows in the
    // tests are written in this order too.
    std::string name, desc, desc2, extra, icon, level, online;
    bool ticked = false;
    // Lets EXPECT_EQ compare whole vectors of rows at once.
    bool operator==(const Row&) const = default;
};
// gtest finds this by argument lookup and uses it to print both sides of a failed comparison, so
// it has to stay in the same namespace as Row.
std::ostream& operator<<(std::ostream& out, const Row& r) {
    return out << "{" << r.name << "|" << r.desc << "|" << r.desc2 << "|" << r.extra << "|" << r.icon << "|" << r.level
               << "|" << r.online << "|" << r.ticked << "}";
}

class CTeamTipsPanelTest : public teamtest::TeamTest {
protected:
    void SetUp() override {
        TeamTest::SetUp();
        auto* texts = Singleton<StaticStringMgr>::GetInstance();
        // The expected rows are built from these texts. "{0}: {1}" takes the target and then the
        // dungeon, which gives "Towers: Lower".
        const std::pair<ETeamStaticStringType, const char*> teamTexts[] = {
            {ETeamStaticStringType::TeamMatchTargetTitle, "Match targets"},
            {ETeamStaticStringType::TeamInviteTitle, "Invite"},
            {ETeamStaticStringType::TeamNearbyTitle, "Nearby teams"},
            {ETeamStaticStringType::TeamJoinCount, "joins "},
            {ETeamStaticStringType::TeamTargetPrefix, "to "},
            {ETeamStaticStringType::TeamFriendship, "friendship "},
            {ETeamStaticStringType::TeamOnline, "online"},
            {ETeamStaticStringType::TeamTargetWithDungeon, "{0}: {1}"},
        };
        for (const auto& [key, text] : teamTexts) texts->AddStaticString(11, ETeamStaticStringTypeName(key), text);
        texts->AddStaticString(11, CTeamTipsItem::OfflineKey, "offline");
        // Fixed icons and counts make the match rows predictable: 1 and 2 become "joins 1/2", and
        // activity 101 is the only one with the "caves" icon.
        for (const ActivityInfoPtr& activity : Singleton<ActivityManager>::GetInstance()->get_teamActivitys()) {
            activity->iconSpr = activity->id == 101 ? "caves" : "towers";
            activity->canJoinNum = 1;
            activity->maxJoinNum = 2;
        }
        MakePlayer(OwnRole, true);
        root = testing::TeamTipsPanelObject();
        panels.Panel(TeamManager::TipsPanelName, 3);
        // The panel is registered under the name the team manager opens it by, so root's active
        // flag tells the tests whether it is open.
        panels.Object(TeamManager::TipsPanelName, root);
    }
    P* Panel() const { return root->GetComponent<P>(); }
    // Called after an opening, before the rows are read or anything is clicked.
    void Settle() {
        panels.Pump();
        panels.Pump();
    }
    // Built afresh from the list on each call, because switching tabs or reopening changes the
    // rows. The callers dereference the results, so the list has to hold CTeamTipsItem rows.
    std::vector<CTeamTipsItem*> Items() const {
        std::vector<CTeamTipsItem*> rows;
        for (UIListItem* item : Panel()->list->items()) rows.push_back(dynamic_cast<CTeamTipsItem*>(item));
        return rows;
    }
    std::vector<Row> Rows() const {
        auto text = [](UILabel* label) { return label->gameObject()->activeSelf() ? label->text() : std::string("-"); };
        std::vector<Row> rows;
        for (CTeamTipsItem* item : Items()) {
            // These four are read whether or not their labels are visible, so an unused
            // description compares as "" and not as "-".
            Row r{item->nameLabel->text(), item->descLabel->text(), item->desc2Label->text(), item->extraLabel->text()};
            r.icon = item->icon->gameObject()->activeSelf() ? item->icon->spriteName() : "-";
            // The portrait is represented by its level text: "-" means the whole head is hidden,
            // as in the match rows.
            r.level = item->head->gameObject()->activeSelf() ? item->head->levelLabel->text() : "-";
            r.online = text(item->onlineLabel.get());
            r.ticked = item->selectToggle->value();
            rows.push_back(r);
        }
        return rows;
    }
    // The nearby-teams answer: one team of three with a dungeon target opens show type 0.
    void NearbyTeams() {
        pb::PBMsgS2CTeamNearbyTeamsResponse answer;
        pb::PBTeamBaseData* t = answer.add_team_base_data();
        t->set_team_id(NearbyTeam);
        // The size shows up as "3/4" in the row.
        t->set_num(3);
        *t->mutable_captain() = testing::Player(30, "Cap", 41);
        // The target has a dungeon, yet the expected row reads only "to Towers": nearby teams are
        // described by the target's name alone.
        t->mutable_team_aim()->set_aim_id(102);
        t->mutable_team_aim()->set_dun_id(9101);
        Deliver(pb::ID_S2C_TEAM_NEARBY_TEAMS_RESPONSE, answer);
        Settle();
    }
    static void Friends() {
        pb::PBMsgS2CFriendListResponse answer;
        // One friend online and one offline, so both online texts are drawn. The role id doubles
        // as the level, and the friendship is ten times it: 31 gives level 31 and "friendship
        // 310".
        for (auto [role, online] : {std::pair{31, 1}, std::pair{32, 0}}) {
            pb::PBFriend* f = answer.add_friend_list();
            *f->mutable_role_info() = testing::Player(role, std::string("f").append(std::to_string(role)), role);
            f->set_is_online(online);
            f->set_relationship(role * 10);
        }
        Singleton<FriendMgr>::GetInstance()->OnFriendListResponse(&answer);
    }
    // Flips the toggle, so a second call on the same row unticks it. Setting the value has to
    // reach the team manager as a player's tick would, since the requests are built from its
    // selection.
    void Tick(std::size_t row) { Items().at(row)->selectToggle->set_value(!Items().at(row)->selectToggle->value()); }
    void Close() {
        Click(P::ClosePath);
        panels.Pump();
    }
    void Click(const char* path) { ZtUIEventListener::Get(ObjectCommon::GetChild(root, path))->Click(); }
    bool Active(const char* path) const { return ObjectCommon::GetChild(root, path)->activeSelf(); }

    engine::GameObject* root = nullptr;
};

// Runs three show types through one panel object, so a widget left visible by the previous type
// would show up in the next one's checks.
TEST_F(CTeamTipsPanelTest, EachShowTypeDrawsItsRows) {
    NearbyTeams();
    ASSERT_TRUE(root->activeSelf());
    EXPECT_EQ(Rows(), (std::vector<Row>{{"Cap", "", "to Towers", "3/4", "-", "41", "-"}}))
        << "a nearby team: the captain's name and portrait, the target in the second description, no icon";
    EXPECT_EQ(Panel()->title->text(), "Nearby teams");
    EXPECT_TRUE(Active(P::NearbyPartPath));
    EXPECT_FALSE(Active(P::TabGroupPath));

    Close();
    Friends();
    team()->OnClickInvite();
    Settle();
    EXPECT_EQ(Rows(), (std::vector<Row>{{"f31", "friendship 310", "", "", "-", "31", "online"},
                                        {"f32", "friendship 320", "", "", "-", "32", "offline"}}));
    EXPECT_EQ(Panel()->title->text(), "Invite");
    EXPECT_FALSE(Active(P::NearbyPartPath));
    EXPECT_TRUE(Active(P::TabGroupPath));
    EXPECT_TRUE(Panel()->tabs[0]->selected());
    // The new rows are read right after the click, without Settle: changing tabs has to redraw the
    // list at once.
    Panel()->tabs[1]->OnClick();
    EXPECT_EQ(team()->get_TeamTipsChildTabType(), 1);
    EXPECT_EQ(Rows(), (std::vector<Row>{{"f31", "", "", "", "-", "31", "online"}, {"f32", "", "", "", "-", "32", "offline"}}))
        << "the help tab lists the friends without their friendship";

    Close();
    // Chosen before the match list opens, which is why the row for dungeon 9101 starts out ticked.
    team()->OnClickDungeon(102, 9101, 2);
    team()->OnClickMatch(true);
    Settle();
    // The target without dungeons gives one row under its own name. The one with two dungeons
    // gives a row for each.
    EXPECT_EQ(Rows(), (std::vector<Row>{{"Caves", "joins 1/2", "", "", "caves", "-", "-"},
                                        {"Towers: Lower", "joins 1/2", "", "", "towers", "-", "-", true},
                                        {"Towers: Upper", "joins 1/2", "", "", "towers", "-", "-"}}))
        << "match targets: no portraits, dungeon rows named by target, the selected target ticked";
    EXPECT_EQ(Panel()->title->text(), "Match targets");
    EXPECT_FALSE(Active(P::NearbyPartPath));
    EXPECT_FALSE(Active(P::TabGroupPath));
}

// Opens the panel twice, first outside a guild and then inside one, so the single request found at
// the end can only come from the second opening.
TEST_F(CTeamTipsPanelTest, AGuildMemberAsksForTheMembersOnOpeningAndTheGuildTabMarksThoseLoggedOut) {
    team()->OnClickInvite();
    Settle();
    Close();
    EXPECT_TRUE(Sent<pb::PBMsgC2SGuildMemberListRequest>(pb::ID_C2S_GUILD_MEMBER_LIST_REQUEST, 0).empty())
        << "no guild, no request";

    auto* guilds = Singleton<GuildController>::GetInstance();
    pb::PBGuildInfo info;
    // An empty guild record is enough to make the player count as a guild member.
    guilds->InitGuild(&info);
    auto members = std::make_shared<pb::PBMsgS2CGuildMemberListResponse>();
    *members->add_member_list() = testing::GuildMember({.roleId = 601, .name = "g1", .level = 50});
    *members->add_member_list() = testing::GuildMember({.roleId = 602, .name = "g2", .level = 40, .online = false});
    // The member list is already known before the opening, so the guild tab has rows to draw. The
    // opening is still expected to ask for it again.
    guilds->OnMemberReponse(members);
    team()->OnClickInvite();
    Settle();
    EXPECT_EQ(Sent<pb::PBMsgC2SGuildMemberListRequest>(pb::ID_C2S_GUILD_MEMBER_LIST_REQUEST, 1).size(), 1u);
    Panel()->tabs[2]->OnClick();
    std::vector<std::pair<std::string, std::string>> shown;
    for (const Row& r : Rows()) shown.emplace_back(r.name, r.online);
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, std::string>>{{"g1", "online"}, {"g2", "offline"}}));
}

// Confirms in turn a nearby team, an invitation, a call for help and a match. All four share one
// selection list, so an id left over from one step would appear in the next request.
TEST_F(CTeamTipsPanelTest, ConfirmingSendsOnlyWhatWasTickedAndCloses) {
    // The player has a target, so the team manager's target id is 102.
    team()->OnClickDungeon(102, 9101, 2);
    ASSERT_EQ(team()->get_TeamAim(), 102);

    NearbyTeams();
    EXPECT_TRUE(team()->get_selectPlayerList().empty()) << "opening selects nothing";
    Click(P::ApplyPath);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_TRUE(Sent<pb::PBMsgC2SJoinTeamRequest>(pb::ID_C2S_TEAM_JOIN_REQUEST, 0).empty())
        << "nothing ticked sends no join request, and never the target id as a team";

    // The empty confirmation closed the panel, so the answer is delivered again to reopen it.
    NearbyTeams();
    Tick(0);
    Click(P::ApplyPath);
    auto joins = Sent<pb::PBMsgC2SJoinTeamRequest>(pb::ID_C2S_TEAM_JOIN_REQUEST, 1);
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(std::vector<int>(joins[0].team_id().begin(), joins[0].team_id().end()), std::vector<int>{NearbyTeam});
    EXPECT_FALSE(root->activeSelf());

    Friends();
    team()->OnClickInvite();
    Settle();
    // Row 1 is the offline friend 32. An invitation goes out to him all the same, and without 77
    // from the join before.
    Tick(1);
    Click(P::ApplyPath);
    auto invites = Sent<pb::PBMsgC2STeamInviteRequest>(pb::ID_C2S_TEAM_INVITE_REQUEST, 1);
    ASSERT_EQ(invites.size(), 1u);
    EXPECT_EQ(std::vector<int>(invites[0].role_id().begin(), invites[0].role_id().end()), std::vector<int>{32});
    EXPECT_FALSE(root->activeSelf());

    team()->OnClickInvite();
    Settle();
    Panel()->tabs[1]->OnClick();
    // Two ticks in a row show the single choice: the second replaces the first, where the match
    // list further down keeps both.
    Tick(0);
    Tick(1);
    EXPECT_EQ(Rows()[0].ticked, false) << "the help tab holds one row: ticking the second unticks the first";
    EXPECT_EQ(Rows()[1].ticked, true);
    Click(P::ApplyPath);
    auto assists = Sent<pb::PBMsgC2SInviteAssistRequest>(pb::ID_C2S_TEAM_INVITE_ASSIST_REQUEST, 1);
    ASSERT_EQ(assists.size(), 1u);
    EXPECT_EQ(assists[0].role_id(), 32) << "the assist invitation carries the positive id";
    EXPECT_FALSE(root->activeSelf());

    team()->OnClickMatch(true);
    Settle();
    // Row 1, dungeon 9101, is still ticked from the target chosen at the start. Ticking row 2 adds
    // 9102, so the request carries two targets.
    Tick(2);
    Click(P::ApplyPath);
    auto matches = Sent<pb::PBMsgC2SAutoMatchTeamRequest>(pb::ID_C2S_TEAM_AUTO_MATCH_REQUEST, 1);
    ASSERT_EQ(matches.size(), 1u);
    ASSERT_EQ(matches[0].team_aim_size(), 2);
    EXPECT_EQ(matches[0].team_aim(0).dun_id(), 9101);
    EXPECT_EQ(matches[0].team_aim(1).dun_id(), 9102);
    EXPECT_TRUE(matches[0].auto_match());
    EXPECT_FALSE(root->activeSelf());

    // Totals for the whole test: the help and match confirmations sent no further join or
    // invitation.
    EXPECT_EQ(Sent<pb::PBMsgC2SJoinTeamRequest>(pb::ID_C2S_TEAM_JOIN_REQUEST, 0).size(), 1u);
    EXPECT_EQ(Sent<pb::PBMsgC2STeamInviteRequest>(pb::ID_C2S_TEAM_INVITE_REQUEST, 0).size(), 1u);
}

TEST_F(CTeamTipsPanelTest, TheCloseButtonDropsTheTicksAndAPortraitOpensThePlayersMenu) {
    Friends();
    team()->OnClickInvite();
    Settle();
    Tick(0);
    EXPECT_EQ(team()->get_selectPlayerList(), std::vector<int>{31});
    // The portrait of row 1 is clicked while row 0 is ticked, so the menu has to take its role
    // from the clicked row and not from the selection.
    ZtUIEventListener::Get(Items()[1]->head->gameObject())->Click();
    ASSERT_EQ(Singleton<CommonInteractManager>::GetInstance()->opened().size(), 1u);
    EXPECT_EQ(Singleton<CommonInteractManager>::GetInstance()->opened()[0].roleId, 32);

    Click(P::ClosePath);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_TRUE(team()->get_selectPlayerList().empty());
    // Reopening draws the ticks from the manager's list, which the close button has just emptied.
    team()->OnClickInvite();
    Settle();
    EXPECT_EQ(Rows()[0].ticked, false);
}

}  // namespace
}  // namespace zt
