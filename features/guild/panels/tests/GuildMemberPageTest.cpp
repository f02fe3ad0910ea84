/*
 * Checks the member page of the guild window, and the hot-pot player rows that use a similar list.
 * Members come from a scripted guild; the page asks for them when it opens, so the fixture counts
 * member-list answers and hands the page out only after a fresh one. Rows are then found by role
 * and clicked, and the outcome is read from the windows shown, the requests sent or the event log.
 * The hot-pot test needs no guild window and builds its own list, row template and data.
 */
#include "features/activities/CountController.h"
#include "features/guild/GuildHotpotController.h"
#include "features/social/FriendMgr.h"
#include "protocol/messages/friend.pb.h"
#include "testing/ListViewFixture.h"
#include "features/social/CommonInteractManager.h"
#include "features/guild/panels/GuildMemberPanel.h"
#include "features/guild/panels/UIGuildPanel.h"
#include "features/guild/panels/tests/GuildPanelTestSupport.h"
#include "protocol/messages/guild_chuangong.pb.h"
#include "testing/ConfigContainerWriter.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/UIButton.h"

// The member page: the officer buttons by title, the recruitment link and
// the members' skill-passing buttons.
namespace zt {
namespace {

using namespace guildpaneltest;
using P = GuildMemberPanel;
using R = GuildMemberTemplate;

// Registered below with the text "too close", which is what the log shows when the level gap is
// too small for passing skill.
constexpr int GapCode = 52352;

class GuildMemberPageTest : public GuildPanelTest {
public:
    // Skill passing from level 40, ten levels above the member.
    void AddConfiguration(testing::ItemFixtureBuilder& items) override {
        // The two limits are fields 2 and 3 of a message nested in field 11 of the row. The gap is
        // inclusive: a player of level 60 may pass to level 50, but not to level 55.
        testing::AddObject(items, {GuildController::ChuanGongConfigName, "ConfGuildChuangongConfig",
                                   testing::RowMessage().Message(11, testing::RowMessage().Int32(2, 40).Int32(3, 10)).bytes()});
        items.MsgCode(GapCode, "too close");
        items.MsgCode(UIGuildMemberTemplate::CodeFedEnough, "fed");
    }
    // The window on its member page, drawn from the member-list answer it asked for.
    P* OpenMembers() {
        // Read before the opening, because the opening triggers the request. Taken later, the
        // count could already include the answer, and the wait would be for one that never comes.
        const int before = memberAnswers;
        auto* window = Open<UIGuildPanel>(GuildController::GuildPanelName,
                                          {runtime::Box(FunctionBtnType::panel_guild_member)});
        // A null result is passed on for the caller's ASSERT_NE to report, and spares the wait
        // below.
        if (!window) return nullptr;
        Until([&] { return memberAnswers > before; });
        return window->memberPage();
    }
    void SetUp() override {
        GuildPanelTest::SetUp();
        // Registered after the base set-up, so member answers handled during joining are not
        // counted. OpenMembers compares two readings and does not depend on the starting value.
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
            GuildController::EventMembers, EventDelegate([this](const ClientEvent&) { ++memberAnswers; }));
    }
    int memberAnswers = 0;
    // Finds a member's row by position: the index in the guild's member list is used as the row
    // index, so this holds only while the page draws its rows in that same order. Gives null for a
    // role that is not in the guild.
    R* RowOf(P* page, int roleId) {
        const GuildMemberList& members = guilds()->GetGuild()->GetMemberList();
        for (std::size_t i = 0; i < members.size(); ++i)
            if (members[i]->role_data().role_id() == roleId) return page->list()->GetInstance<R>(static_cast<int>(i));
        return nullptr;
    }
};

TEST_F(GuildMemberPageTest, TheOfficerButtonsFollowTheTitleAndHiddenOnesDoNothing) {
    struct Case {
        int title;
        bool titles, settings, applications;
    };
    // Rights shrink as the title number grows: 1 has all three buttons, 2 loses the titles, 3
    // keeps only the applications, and 4 and 5 have none.
    for (const Case c : {Case{1, true, true, true}, Case{2, false, true, true}, Case{3, false, false, true},
                         Case{4, false, false, false}, Case{5, false, false, false}}) {
        SCOPED_TRACE("title " + std::to_string(c.title));
        BecomeTitle(c.title);
        P* page = OpenMembers();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->button(P::TitleButtonPath)->activeSelf(), c.titles);
        EXPECT_EQ(page->button(P::SettingButtonPath)->activeSelf(), c.settings);
        EXPECT_EQ(page->button(P::ApplyButtonPath)->activeSelf(), c.applications);
        // Recruiting is not an officer's right, so this button is expected for all five titles.
        EXPECT_TRUE(page->button(P::RecruitButtonPath)->activeSelf());
        // A click reaching a hidden button opens nothing.
        page->OnSetTitleButtonClicked();
        // The handlers are called directly because they have to check the title themselves; hiding
        // the button is not the only barrier.
        page->OnRecuritSetButtonClicked();
        page->OnApplyListButtonClicked();
        EXPECT_EQ(Shown(GuildController::EditMemberPanelName), c.titles);
        EXPECT_EQ(Shown(GuildController::SettingPanelName), c.settings);
        EXPECT_EQ(Shown(GuildController::LicencePanelName), c.applications);
        for (const char* name :
             {GuildController::EditMemberPanelName, GuildController::SettingPanelName, GuildController::LicencePanelName})
            guildpanel::ShowPanel(name, false);
        // The window is closed for each title, so the next round opens it afresh and draws the
        // buttons for the new title.
        Close(GuildController::GuildPanelName);
    }
}

TEST_F(GuildMemberPageTest, TheRecruitmentMessageOpensTheChatWithTheGuildsLink) {
    // Title 5 has none of the officer buttons, which shows that an ordinary member can recruit.
    BecomeTitle(5);
    P* page = OpenMembers();
    ASSERT_NE(page, nullptr);
    Click(page->gameObject(), P::RecruitButtonPath);
    auto* chat = Singleton<NewChatManager>::GetInstance();
    EXPECT_EQ(chat->m_linkEventId, 6929);
    // The text is the "join {0}" template filled with the guild's name, while the link's parameter
    // carries the guild's number.
    EXPECT_EQ(chat->m_linkText, "join Lanterns");
    ASSERT_EQ(chat->m_linkParams.size(), 1u);
    EXPECT_EQ(chat->m_linkParams[0].As<std::int32_t>(), OwnGuild);
    EXPECT_EQ(chat->m_linkTab, chat->SwitchTabTypeToChannelType(1));
}

TEST_F(GuildMemberPageTest, EachMembersSkillPassingButtonShowsWhetherPassingIsPossible) {
    // The player (level 60) and three members: 50 (may receive), 55 (too
    // close in level) and an offline one.
    script.SetGuild(OwnGuild, "Lanterns",
                    {{601, "Elder", 1, 50}, {602, "Second", 2, 55}, {603, "Warden", 3, 50, 0, false},
                     {OwnRole, "Wanderer", 4, 60}});
    // The player's level is set in the main data as well as in the scripted member list, so that
    // both agree on 60.
    user()->get_pbEntity()->mutable_player_main_data()->set_role_level(60);
    pb::PBCount own, be;
    own.set_count_type(pb::COUNTER_CHUANGONG);
    // Only a type and a maximum are set on the two counters, 2 for passing and 1 for receiving, so
    // neither is used up and the level and online checks decide the outcome.
    own.set_max_time(2);
    be.set_count_type(pb::COUNTER_CHUANGONG_BE);
    be.set_max_time(1);
    Singleton<CountController>::GetInstance()->SetCount(own);
    Singleton<CountController>::GetInstance()->SetCount(be);
    GuildMsgHandler::SendGuildInfoRequest();
    // The player already joined a guild during set-up, so the new script takes effect only with
    // another answer. The wait ends when the player's title in it, 4, has arrived.
    Until([&] { return guilds()->GetGuild()->get_selfTitle() == 4; });
    P* page = OpenMembers();
    ASSERT_NE(page, nullptr);
    guildtest::EventLog log;

    struct Case {
        int roleId;
        bool shown, gray;
        std::vector<std::string> codes;
    };
    // 601 is 10 levels below and possible. 602 is only 5 below, so it is gray and explains itself
    // when clicked. 603 is offline, gray and silent. The player's own row has no button, so it is
    // not clicked.
    for (const Case& c : {Case{601, true, false, {}}, Case{602, true, true, {"too close"}}, Case{603, true, true, {}},
                          Case{OwnRole, false, true, {}}}) {
        SCOPED_TRACE("role " + std::to_string(c.roleId));
        R* row = RowOf(page, c.roleId);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->chuanGong()->gameObject()->activeSelf(), c.shown);
        EXPECT_EQ(row->chuanGong()->GrayState(), c.gray);
        log.clear();
        // The handler is called even when the button is gray, so it must refuse by itself.
        if (c.shown) row->OnClickChuanGong();
        EXPECT_EQ(log.codes, c.codes);
    }
    const auto invites = Sent<pb::PBMsgC2SGuildChuangongInviteRequest>(pb::ID_C2S_GUILD_CHUANGONG_INVITE_REQUEST, 1);
    // Three rows were clicked, yet a single invitation may go out, the one to 601.
    ASSERT_EQ(invites.size(), 1u) << "only the possible passing is asked for";
    EXPECT_EQ(invites[0].invitee_id(), 601);
}

TEST_F(GuildMemberPageTest, ARowClickSelectsItAndOpensTheMenuOnlyForOthers) {
    P* page = OpenMembers();
    ASSERT_NE(page, nullptr);
    // The player's own row and a foreign one are both needed: a click selects either, but only the
    // foreign one opens a menu.
    R* own = RowOf(page, OwnRole);
    R* other = RowOf(page, 601);
    ASSERT_NE(own, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(own->label(R::StatusPath)->text(), "online");
    auto* menus = Singleton<CommonInteractManager>::GetInstance();
    Click(own->gameObject());
    EXPECT_TRUE(own->selectSprite()->activeSelf());
    EXPECT_FALSE(other->selectSprite()->activeSelf());
    EXPECT_TRUE(menus->opened().empty()) << "no menu on oneself";
    Click(other->gameObject());
    EXPECT_TRUE(other->selectSprite()->activeSelf());
    EXPECT_FALSE(own->selectSprite()->activeSelf());
    // One entry after two clicks confirms that the click on the own row added none.
    ASSERT_EQ(menus->opened().size(), 1u);
    EXPECT_EQ(menus->opened()[0].roleId, 601);
    EXPECT_EQ(menus->opened()[0].kind, 2);
}

TEST_F(GuildMemberPageTest, AHotpotPlayerRowShowsFriendshipOnlyForFriendsAndRefusesAFullPortion) {
    testing::ListViewFixture view;
    // The template gets its label children before any data is added, because the rows are made
    // from it and look their labels up by these paths.
    engine::GameObject* row = view.list->itemTemplate.get();
    for (const char* path : {UIGuildMemberTemplate::NamePath, UIGuildMemberTemplate::LevelPath,
                             UIGuildMemberTemplate::FriendshipPath, UIGuildMemberTemplate::PortionPath}) {
        engine::GameObject* child = engine::GameObject::Create(path);
        child->transform()->SetParent(row->transform(), false);
        child->AddComponent<UILabel>();
    }
    ObjectCommon::GetComponentAddIfNotExist<UIGuildMemberTemplate>(row);
    // The friendship level fills the placeholder, so level 4 becomes "bond 4".
    Singleton<StaticStringMgr>::GetInstance()->AddStaticString(18, UIGuildMemberTemplate::FriendshipKey, "bond {0}");
    pb::PBMsgS2CFriendListResponse friends;
    pb::PBFriend* friendRecord = friends.add_friend_list();
    *friendRecord->mutable_role_info() = testing::Player(650, "Pal");
    // This 4 is the friendship level. It differs from the player level 44 given to the rows below,
    // so mixed-up labels would show.
    friendRecord->set_level(4);
    Singleton<FriendMgr>::GetInstance()->OnFriendListResponse(&friends);
    google::protobuf::RepeatedPtrField<pb::PBFeedCount> counts;
    // Pal has been fed once and is below the limit; Stranger stands exactly at it, which is the
    // smallest count that must be refused.
    for (auto [role, count] : {std::pair{650, 1}, {651, GuildHotpotController::DefaultFeedLimit}}) {
        pb::PBFeedCount* entry = counts.Add();
        entry->set_role_id(role);
        entry->set_count(count);
    }
    Singleton<GuildHotpotController>::GetInstance()->HotpotFeedCountNotify(0, counts);
    for (auto [role, name] : {std::pair{650, "Pal"}, {651, "Stranger"}}) {
        auto info = std::make_shared<HotpotRoleInfo>();
        info->roleId = role;
        info->playerMainData = testing::Player(role, name, 44);
        view.list->AddDataItem<UIGuildMemberTemplate>(runtime::Box(std::shared_ptr<const HotpotRoleInfo>(info)));
    }
    // The list is stepped once before its rows are fetched.
    view.stepper.Step();
    UIGuildMemberTemplate* pal = view.list->GetInstance<UIGuildMemberTemplate>(0);
    UIGuildMemberTemplate* stranger = view.list->GetInstance<UIGuildMemberTemplate>(1);
    ASSERT_NE(pal, nullptr);
    ASSERT_NE(stranger, nullptr);
    EXPECT_EQ(pal->label(UIGuildMemberTemplate::NamePath)->text(), "Pal");
    EXPECT_EQ(pal->label(UIGuildMemberTemplate::LevelPath)->text(), "44");
    EXPECT_TRUE(pal->label(UIGuildMemberTemplate::FriendshipPath)->gameObject()->activeSelf());
    EXPECT_EQ(pal->label(UIGuildMemberTemplate::FriendshipPath)->text(), "bond 4");
    // The first number is the count fed, the second the configured maximum, which is 0 here. Pal's
    // click below is still accepted, so the refusal does not go by this displayed 0.
    EXPECT_EQ(pal->label(UIGuildMemberTemplate::PortionPath)->text(), "1/0") << "no hot-pot configuration";
    EXPECT_FALSE(stranger->label(UIGuildMemberTemplate::FriendshipPath)->gameObject()->activeSelf());

    // Created after the rows are drawn, so it records the two clicks alone.
    guildtest::EventLog log;
    Click(pal->gameObject());
    EXPECT_TRUE(log.codes.empty());
    Click(stranger->gameObject());
    EXPECT_EQ(log.codes, std::vector<std::string>{"fed"});
}

}  // namespace
}  // namespace zt
