/*
 * Drives the player interaction menu from opening to click against a loopback server. A test sets
 * friend, guild and team state, opens the menu with a player's main data and a show type, then
 * reads captions, background height, sent requests and whether the menu closed. SetUp puts in
 * scripts, texts and prefabs; Start has to follow in the test body, because it installs the button
 * lists before it creates the player, the UI manager and the connection. The state sits in
 * singletons that outlive one pass of a loop, so looped cases set what they depend on again before
 * each opening.
 */
#include <map>
#include <string>
#include <vector>

#include "features/activities/CountController.h"
#include "features/chat/tests/ChatTestSupport.h"
#include "features/guild/GuildController.h"
#include "features/social/CommonInteractManager.h"
#include "features/social/FriendMgr.h"
#include "features/social/UICommonInteractPanel.h"
#include "features/tasks/HudTriggerManager.h"
#include "features/tasks/ConfHudTriggerDataEx.h"
#include "features/team/TeamManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/ids/fight_growth.pb.h"
#include "protocol/ids/guild.pb.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/guild_chuangong.pb.h"
#include "protocol/messages/hold.pb.h"
#include "protocol/messages/player_view.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "shell/GameScripts.h"
#include "testing/CommonInteractBuilder.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/GuildFixture.h"
#include "testing/TeamFixture.h"
#include "testing/UiPanelFixture.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIPanel.h"
#include "world/entities/tests/EntityFixtures.h"

namespace zt {
namespace {

using namespace chattest;
using Panel = UICommonInteractPanel;
using Lists = std::map<std::int32_t, std::vector<std::int32_t>>;
// CellHeight goes into the prefab and into the height checks, so both change together. OtherEntity
// (61) differs from the other player's role (600), which lets the hold check tell an entity id
// from a role id.
constexpr int CellHeight = 70, OwnGuild = 88, LockedTrigger = 900, OtherEntity = 61;

// The player (role 500) on the loopback server with the interaction menu's
// prefab, its texts and every button type defined as "B<type>"; type 16
// waits for trigger 900.
class InteractMenuTest : public ChatTest {
protected:
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        auto* texts = StaticStringMgr::GetInstance();
        texts->AddStaticString(0, Panel::NoGuildKey, "no guild");
        texts->AddStaticString(0, Panel::GuildCaptionKey, "Guild");
        texts->AddStaticString(0, CommonInteractButton::KickConfirmKey, "kick {0}?");
        texts->AddStaticString(0, CommonInteractButton::BlackListConfirmKey, "block {0}?");
        texts->AddStaticString(0, CommonInteractButton::DeleteFriendConfirmKey, "drop {0}?");
        // {0} takes the player's name: for the player "you" the link text in the chat becomes
        // "card of you".
        texts->AddStaticString(CommonInteractButton::FriendCardTextGroup, CommonInteractButton::FriendCardKey, "card of {0}");
        panels.Panel(CommonInteractManager::PanelName, 2);
        panels.Prefab(CommonInteractManager::PanelName, *testing::CommonInteractPanelPrefab(CellHeight));
        // The gift panel is a bare UIPanelBase here; the gift test reads only its visibility and
        // the arguments it was opened with.
        panels.Panel(CommonInteractButton::GiftPanelName, 2);
        panels.Prefab(CommonInteractButton::GiftPanelName, "UIPanelBase");
        panels.DialogPanel();
    }
    // Configuration with these menus by show type; then the player and the network.
    void Start(const Lists& lists, const std::vector<testing::ConfigObject>& more = {}) {
        std::vector<testing::InteractButtonSpec> buttons;
        // Types 0 to 18 get a definition. A list may still name others, as one row does with 19
        // and -1, and those have nothing to show.
        for (int type = 0; type <= 18; ++type)
            buttons.push_back({.type = type, .desc = std::string("B").append(std::to_string(type)),
                               .openLvId = type == 16 ? LockedTrigger : 0});
        testing::ItemFixtureBuilder items;
        testing::AddObject(items, testing::CommonInteractiveObject(buttons, lists));
        testing::AddObject(items, testing::HudTriggerObject({LockedTrigger}));
        for (const testing::ConfigObject& object : more) testing::AddObject(items, object);
        // Each text repeats its code, so a logged message such as "code -7" tells which code was
        // raised.
        for (int code : {-12409, -50405, -7}) items.MsgCode(code, std::string("code ").append(std::to_string(code)));
        InstallConfig(items);
        MakeUser();
        panels.InitManager();
        Connect();
    }
    static ZtUIManager* UI() { return SingleBase<ZtUIManager>::GetInstance(); }
    static CommonInteractManager* Interact() { return Singleton<CommonInteractManager>::GetInstance(); }
    static FriendMgr* Friends() { return Singleton<FriendMgr>::GetInstance(); }
    // Null stands for three cases: no panel of this class under the name, a hidden one, and one
    // that has not started yet. A non-null result can be read at once.
    Panel* Shown() const {
        auto* panel = dynamic_cast<Panel*>(UI()->GetPanel(CommonInteractManager::PanelName));
        return panel && UI()->IsPanelVisible(CommonInteractManager::PanelName) && panel->isStarted() ? panel : nullptr;
    }
    // Frames until the menu shows; null when it does not.
    Panel* Settle() {
        // Runs all five frames instead of stopping when the menu appears, so the same helper also
        // checks a close: a menu that is still up afterwards is returned.
        for (int i = 0; i < 5; ++i) panels.Pump();
        return Shown();
    }
    // Goes to the UI manager directly and passes the show type itself, so the relation to the
    // player does not choose the menu here. The argument order matters: main data first, show type
    // second, where ShownType reads it.
    Panel* Open(const pb::PBPlayerMainData& player, int showType) {
        UI()->ShowPanel(CommonInteractManager::PanelName, true, {},
                        runtime::BoxArray{runtime::Box(player), runtime::Box(showType)});
        return Settle();
    }
    // Pumps frames after closing, so that the next opening in a loop starts without the earlier
    // menu.
    void Close() {
        Interact()->ClosePanle();
        Settle();
    }
    // -1 marks a panel opened with fewer than two arguments; no test uses it as a show type.
    static int ShownType(const Panel* panel) { return panel->args.size() >= 2 ? panel->args[1].As<int>() : -1; }
    // Keeps the order of Buttons(), so a comparison checks the order as well as the set. Since
    // captions are "B<type>", they also identify the types.
    static std::vector<std::string> Captions(const Panel* panel) {
        std::vector<std::string> captions;
        for (const CommonInteractButton* button : panel->Buttons()) captions.push_back(button->label()->text());
        return captions;
    }
    static void Click(engine::GameObject* target) { UICamera::Notify(target, "OnClick"); }
    // Returns at the first button of the type, so the failure below is reached only when none
    // matched. It does not end the test. The panel is dereferenced at once: a caller that hands
    // over Open's result directly relies on the menu having opened.
    void ClickButton(Panel* panel, int type) {
        for (CommonInteractButton* button : panel->Buttons())
            if (button->type == type) return Click(button->gameObject());
        ADD_FAILURE() << "no button of type " << type;
    }

    // Replaces both lists as a whole. Leaving out the second argument therefore empties the
    // blacklist instead of keeping the one from an earlier call.
    static void SetFriends(const std::vector<pb::PBFriend>& friends, const std::vector<int>& blacks = {}) {
        Friends()->friendList = friends;
        std::vector<pb::PBBlack> black;
        // emplace_back returns the new entry, and its role_info is overwritten in place.
        for (int role : blacks) *black.emplace_back().mutable_role_info() = testing::Player(role);
        Friends()->blackList = black;
    }
    // Writes the guild id in two places, the player's main data and the GuildController, so a test
    // that undoes it has to reset both. Title 1 is allowed to kick, title 5 is refused.
    static void JoinGuild(int title) {
        user()->get_pbEntity()->mutable_player_main_data()->set_guild_id(OwnGuild);
        pb::PBGuildInfo info;
        info.mutable_guild_brief()->set_guild_id(OwnGuild);
        info.set_title(title);
        Singleton<GuildController>::GetInstance()->InitGuild(&info);
    }
    // A team of the player (captain or not) and role 600.
    static void TeamWith(bool ownCaptain) {
        // 31 is the team id that tests give the other player through Other(31) to make them a
        // member of this same team.
        auto init = std::make_shared<pb::PBMsgS2CTeamInit>(testing::TeamInit(
            31, ownCaptain ? OwnRole : OtherRole, {{.roleId = OwnRole, .name = "me"}, {.roleId = OtherRole, .name = "you"}}));
        Singleton<TeamManager>::GetInstance()->InitTeam(init);
    }
    static UserEntity* user() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }
    // Role 600, named "you". Zero for either argument means no team or no guild.
    static pb::PBPlayerMainData Other(int teamId = 0, int guildId = 0) {
        pb::PBPlayerMainData player = testing::Player(OtherRole, "you", 20);
        player.set_team_id(teamId);
        player.set_guild_id(guildId);
        return player;
    }

    testing::UiPanelFixture panels;
};

// Goes through CommonInteractManager, which picks the show type from relation and kind. No button
// lists are configured, so the menus open without buttons and only the show type counts.
TEST_F(InteractMenuTest, TheRelationshipAndThePlaceChooseTheMenu) {
    Start({});
    enum Relation { Stranger, Buddy, Blocked, Both };
    struct Case {
        Relation relation;
        int kinds[5];  // the show type for kinds 0 to 4; 0 opens nothing
    };
    // Friendship wins over the blacklist: the Both row equals the Buddy row. A stranger at kind 1
    // is the one combination that opens nothing. The numbers do not simply rise with the kind; a
    // blocked player gets 14 at kind 2 and 12 at kind 3.
    const Case cases[] = {
        {Buddy, {5, 1, 2, 3, 4}},
        {Blocked, {10, 11, 14, 12, 13}},
        {Stranger, {6, 0, 9, 7, 8}},
        {Both, {5, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        std::vector<pb::PBFriend> buddies;
        if (c.relation == Buddy || c.relation == Both) buddies.push_back(testing::Friend(OtherRole, 1, 0, 0));
        SetFriends(buddies, c.relation == Blocked || c.relation == Both ? std::vector<int>{OtherRole} : std::vector<int>{});
        for (int kind = 0; kind <= 4; ++kind) {
            SCOPED_TRACE("relation " + std::to_string(c.relation) + " kind " + std::to_string(kind));
            Interact()->ShowPanel(Other(), kind);
            Panel* panel = Settle();
            if (c.kinds[kind] == 0) {
                EXPECT_EQ(panel, nullptr);
                continue;
            }
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(ShownType(panel), c.kinds[kind]);
            // Without this the menu of kind 0 would still be up when a stranger's kind 1 is
            // checked for null.
            Close();
        }
    }
    // The relation is still Both from the last case, which opens a menu for each kind from 0 to 4,
    // so only the kind can be the cause here.
    Interact()->ShowPanel(Other(), 5);
    EXPECT_EQ(Settle(), nullptr) << "no such place";
    EXPECT_EQ(Interact()->opened().back().roleId, OtherRole) << "every request is still noted";
}

TEST_F(InteractMenuTest, ButtonsShowByTheirConditionsAndTheBackgroundCountsTheShownOnesAndAGuildKickWithoutRight) {
    struct Case {
        const char* name;
        int showType;
        std::vector<std::int32_t> list;
        int ownTitle;  // 0: the player has no guild
        bool buddy;
        int team;  // 0 none, 1 in the player's team (player captain), 2 in a team led by the other
        // A team id of 31 is the team TeamWith creates; 77 is a team the player does not belong
        // to.
        int otherTeam, otherGuild;
        std::vector<std::string> shown;
        // Two cells fit in a row, so this is half the counted cells rounded up: one or two cells
        // give 1, three or four give 2.
        int rows;
    };
    // The two refused kicks differ in the count. With title 5 type 8 is hidden but still counted,
    // so B7, B0 and the empty cell make three cells and 2 rows. Without a guild types 7 and 8 both
    // drop out, leaving one cell and 1 row.
    const std::vector<Case> cases = {
        {"friend buttons for a stranger", 7, {9, 10, 15, 12, 0}, 0, false, 0, 0, 0, {"B9", "B15", "B0"}, 2},
        {"friend buttons for a friend", 3, {9, 10, 15, 12, 17}, 0, true, 0, 0, 0, {"B10", "B15", "B12", "B17"}, 2},
        {"a kick refused by the title keeps its cell", 8, {7, 8, 0}, 5, false, 0, 0, 0, {"B7", "B0"}, 2},
        {"a kick without a guild does not", 9, {7, 8, 0}, 0, false, 0, 0, 0, {"B0"}, 1},
        {"a chairman kicks", 6, {7, 8, 0}, 1, false, 0, 0, 0, {"B7", "B8", "B0"}, 2},
        {"guild invite whatever the other's guild", 10, {7, 6}, 5, false, 0, 0, 40, {"B7"}, 1},
        {"apply to the other's guild without one", 12, {7, 6}, 0, false, 0, 0, 40, {"B6"}, 1},
        {"join a team, not invite", 13, {3, 4, 5}, 0, false, 0, 77, 0, {"B3"}, 1},
        {"invite a player without team", 14, {3, 4, 5}, 0, false, 0, 0, 0, {"B4"}, 1},
        {"the captain removes a member", 1, {3, 4, 5}, 0, true, 1, 31, 0, {"B3", "B5"}, 1},
        {"a member does not", 2, {3, 4, 5}, 0, true, 2, 31, 0, {"B3"}, 1},
        {"a locked function and the never-shown types", 4, {16, 13, 14, 19, -1, 11}, 0, true, 0, 0, 0, {"B14"}, 1},
    };
    // The configuration is installed once for all rows and the lists are keyed by show type. Each
    // row therefore has a show type of its own; a repeated one would overwrite the list of an
    // earlier row.
    Lists lists;
    for (const Case& c : cases) lists[c.showType] = c.list;
    Start(lists);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetFriends(c.buddy ? std::vector<pb::PBFriend>{testing::Friend(OtherRole, 1, 0, 0)} : std::vector<pb::PBFriend>{});
        // JoinGuild sets the controller and the player's main data, so both are reset before a row
        // decides whether to join again.
        Singleton<GuildController>::GetInstance()->Clear();
        user()->get_pbEntity()->mutable_player_main_data()->set_guild_id(0);
        if (c.ownTitle) JoinGuild(c.ownTitle);
        Singleton<TeamManager>::GetInstance()->Clear();
        if (c.team) TeamWith(c.team == 1);
        Panel* panel = Open(Other(c.otherTeam, c.otherGuild), c.showType);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Captions(panel), c.shown);
        // For example, 2 rows add 140 to the base height.
        EXPECT_EQ(panel->bgSprite()->height(), Panel::BgBaseHeight + c.rows * CellHeight);
        Close();
    }
}

// The same player is shown twice, first with empty head data and a locked trigger, then with both
// filled in.
TEST_F(InteractMenuTest, AnOpenedTriggerShowsItsButtonAndTheHeadLinesNameGuildAndCity) {
    Start({{6, {16, 0}}});
    pb::PBPlayerMainData other = Other();
    Panel* panel = Open(other, 6);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Captions(panel), std::vector<std::string>{"B0"});
    EXPECT_EQ(panel->guildLabel()->text(), "no guild");
    EXPECT_EQ(panel->cityLabel()->text(), "");
    Close();

    // This meets the condition of type 16. The button then comes first, because captions follow
    // the configured list and not the order of unlocking.
    SingleBase<HudTriggerManager>::GetInstance()->SetTriggered(LockedTrigger);
    // The guild id stays 0; the name alone is enough for the guild line to switch from the "no
    // guild" text to caption, separator and name.
    other.set_guild_name("Lions");
    other.mutable_lbs_info()->set_city("Harbor");
    panel = Open(other, 6);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Captions(panel), (std::vector<std::string>{"B16", "B0"}));
    EXPECT_EQ(panel->guildLabel()->text(), "Guild" + std::string(Panel::GuildSeparator) + "Lions");
    EXPECT_EQ(panel->cityLabel()->text(), "Harbor");
}

TEST_F(InteractMenuTest, EachClickPutsItsRequestOnTheWireAndClosesTheMenu) {
    struct Case {
        int type;
        int requestId;
        bool confirm;  // a confirmation dialog comes first
    };
    // Each request id occurs once. The received messages add up over the loop, so a second row
    // with the same id would break the counts of zero and one below.
    const std::vector<Case> cases = {
        {0, pb::ID_C2S_PLAYERINFO_REQUEST, false},
        {9, pb::ID_FRIEND_INVITE_REQUEST, false},
        {4, pb::ID_C2S_TEAM_INVITE_REQUEST, false},
        {3, pb::ID_C2S_TEAM_JOIN_REQUEST, false},
        {5, pb::ID_C2S_TEAM_KICKOUT_REQUEST, false},
        {6, pb::ID_C2S_GUILD_APPLY_REQUEST, false},
        {7, pb::ID_C2S_GUILD_INVITE_REQUEST, false},
        {8, pb::ID_C2S_GUILD_KICKOUT_REQUEST, true},
        {14, pb::ID_C2S_PLAYERPK_START_REQUEST, false},
        {16, pb::ID_C2S_HOLD_REQUEST, false},
        {10, pb::ID_FRIEND_BLACK_ADD_REQUEST, true},
        {12, pb::ID_FRIEND_DELETE_REQUEST, true},
        {11, pb::ID_FRIEND_BLACK_DELETE_REQUEST, false},
    };
    // All types share the list of show type 1, and the state set in the loop decides which of them
    // show.
    Lists lists;
    for (const Case& c : cases) lists[1].push_back(c.type);
    Start(lists);
    SingleBase<HudTriggerManager>::GetInstance()->SetTriggered(LockedTrigger);
    // Title 1 lets the guild kick show, and being captain of team 31 does the same for the team
    // removal.
    JoinGuild(1);
    TeamWith(true);
    // Ties role 600 to entity 61 in the scene; the hold request needs this, since it names its
    // target by entity.
    Singleton<EntityManager>::GetInstance()->AddEntity(OtherEntity, 1, [] {
        pb::PBEntity record = testing::EntityRecord(OtherEntity, 1);
        *record.mutable_player_main_data() = testing::Player(OtherRole, "you", 20);
        return record;
    }());
    // Some conditions exclude each other (joining a team needs one, inviting
    // none; applying to a guild needs none, inviting one): each click opens
    // the menu in a state that shows its button.
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        // The other player is always on the blacklist, which type 11 needs, and a friend for every
        // type but 9, since the friend invitation shows only for someone who is not a friend yet.
        SetFriends(c.type == 9 ? std::vector<pb::PBFriend>{} : std::vector<pb::PBFriend>{testing::Friend(OtherRole, 1, 0, 0)},
                   {OtherRole});
        // Only the main data changes here. The GuildController keeps the guild from JoinGuild, so
        // type 6 shows on the strength of the main data's zero.
        user()->get_pbEntity()->mutable_player_main_data()->set_guild_id(c.type == 6 ? 0 : OwnGuild);
        // Guild 40 gives the application a guild to apply to. Team 31 serves joining and removing,
        // while type 4 needs a player without a team.
        Panel* panel = Open(Other(c.type == 4 ? 0 : 31, 40), 1);
        ASSERT_NE(panel, nullptr);
        ClickButton(panel, c.type);
        if (c.confirm) {
            EXPECT_TRUE(Sent(c.requestId, 0).empty()) << "not before the confirmation";
            // Right is the answer that lets the action go ahead; the request appears only after
            // it.
            Singleton<DialogBoxManager>::GetInstance()->TriggerFun(DialogBoxManager::Right);
        }
        EXPECT_EQ(Sent(c.requestId, 1).size(), 1u);
        EXPECT_EQ(Settle(), nullptr) << "the menu closed";
    }
    const auto info = server.ReceivedAs<pb::PBMsgC2SPlayerInfoRequest>(pb::ID_C2S_PLAYERINFO_REQUEST);
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(info[0].role_id(), OtherRole);
    const auto hold = server.ReceivedAs<pb::PBMsgC2SHoldRequest>(pb::ID_C2S_HOLD_REQUEST);
    ASSERT_EQ(hold.size(), 1u);
    EXPECT_EQ(hold[0].target_id(), OtherEntity) << "the entity, not the role";
}

TEST_F(InteractMenuTest, SkillPassingShowsForAMemberTheRulesAllowAndSendsTheInvitation) {
    // Open from level 25, at least 5 levels above the member, two passings a
    // day given and one received.
    const testing::ConfigObject rules{GuildController::ChuanGongConfigName, "ConfGuildChuangongConfig",
                                      testing::RowMessage()
                                          .Message(11, testing::RowMessage().Int32(2, 25).Int32(3, 5).Int32(4, 2).Int32(5, 1))
                                          .bytes()};
    // With type 18 shown there are three cells and 2 rows, without it two cells and 1 row, so the
    // height reveals whether a hidden passing is counted.
    Start({{6, {18, 0, 14}}}, {rules});
    struct Case {
        const char* name;
        bool member, online;
        int memberLevel, ownCount, memberCount;
        bool shown;
    };
    // The player's level is 30. A member at 20 is 10 levels below and passes the gap of 5; one at
    // 26 is only 4 below and fails. One passing given of two still leaves room, two of two does
    // not, and one received of one blocks the member.
    const Case cases[] = {
        {"allowed", true, true, 20, 1, 0, true},
        {"not in the guild", false, true, 20, 0, 0, false},
        {"offline", true, false, 20, 0, 0, false},
        {"too close in level", true, true, 26, 0, 0, false},
        {"own passings used up", true, true, 20, 2, 0, false},
        {"the member's used up", true, true, 20, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* guilds = Singleton<GuildController>::GetInstance();
        // Drops the members of the previous row; otherwise "not in the guild" would still find the
        // other player's record.
        guilds->Clear();
        JoinGuild(5);
        auto self = std::make_shared<pb::PBGuildMember>(testing::GuildMember({.roleId = OwnRole, .level = 30}));
        guilds->GuildMemberAdd(self);
        // These are the player's own counters, with limits that match the rules, 2 given and 1
        // received. How often the other member has received comes from their guild record instead,
        // through be_chuangong_cnt.
        pb::PBCount given, received;
        given.set_count_type(pb::COUNTER_CHUANGONG);
        given.set_max_time(2);
        given.set_times(c.ownCount);
        received.set_count_type(pb::COUNTER_CHUANGONG_BE);
        received.set_max_time(1);
        Singleton<CountController>::GetInstance()->SetCount(given);
        Singleton<CountController>::GetInstance()->SetCount(received);
        if (c.member) {
            auto other = std::make_shared<pb::PBGuildMember>(
                testing::GuildMember({.roleId = OtherRole, .level = c.memberLevel, .online = c.online}));
            other->set_be_chuangong_cnt(c.memberCount);
            guilds->GuildMemberAdd(other);
        }
        // Other() carries guild id 0, yet the first row expects the button: membership is taken
        // from the guild's member list, not from the main data.
        Panel* panel = Open(Other(), 6);
        ASSERT_NE(panel, nullptr);
        const std::vector<std::string> expected =
            c.shown ? std::vector<std::string>{"B18", "B0", "B14"} : std::vector<std::string>{"B0", "B14"};
        EXPECT_EQ(Captions(panel), expected);
        EXPECT_EQ(panel->bgSprite()->height(), Panel::BgBaseHeight + (c.shown ? 2 : 1) * CellHeight)
            << "a hidden passing takes no cell";
        if (c.shown) {
            ClickButton(panel, 18);
            // The result is dropped on purpose of the typed read that follows, which takes the
            // message from the server.
            Sent(pb::ID_C2S_GUILD_CHUANGONG_INVITE_REQUEST, 1);
            const auto sent =
                server.ReceivedAs<pb::PBMsgC2SGuildChuangongInviteRequest>(pb::ID_C2S_GUILD_CHUANGONG_INVITE_REQUEST);
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].invitee_id(), OtherRole);
            // The two sides use the words differently. The request's invitee_id is the other
            // player, while the controller keeps that player as target and the own role as
            // InviteeId.
            EXPECT_EQ(guilds->get_TargetId(), OtherRole);
            EXPECT_EQ(guilds->get_InviteeId(), OwnRole);
        }
        Close();
    }
}

TEST_F(InteractMenuTest, GiftsGoToOnlineFriendsAndStrangersAndChatsToOthers) {
    // Both menus hold the same buttons, so friends are tested through show type 1 and everyone
    // else through 6.
    Start({{1, {2, 15}}, {6, {2, 15}}});
    EventLog codes({107});
    // This friend is offline, unlike the one set further down, and the gift is refused with a
    // message instead of a panel.
    SetFriends({testing::Friend(OtherRole, 0, 0, 100)});
    Panel* panel = Open(Other(), 1);
    ASSERT_NE(panel, nullptr);
    ClickButton(panel, 2);
    EXPECT_EQ(codes.log, (std::vector<std::pair<int, std::string>>{{107, "code -12409"}}));
    EXPECT_FALSE(UI()->IsPanelVisible(CommonInteractButton::GiftPanelName));
    EXPECT_EQ(Settle(), nullptr) << "a refused gift closes the menu too";

    SetFriends({testing::Friend(OtherRole, 1, 0, 0)});
    ClickButton(Open(Other(), 1), 2);
    Settle();
    UIPanelBase* gift = UI()->GetPanel(CommonInteractButton::GiftPanelName);
    ASSERT_NE(gift, nullptr);
    ASSERT_EQ(gift->args.size(), 1u);
    EXPECT_NE(gift->args[0].Get<pb::PBFriend>(), nullptr) << "a friend's gift takes the friend record";

    SetFriends({});
    // Hides the panel left from the friend's gift, so that the stranger's click has to open it
    // again with its own arguments.
    UI()->ShowPanel(CommonInteractButton::GiftPanelName, false);
    ClickButton(Open(Other(), 6), 2);
    Settle();
    gift = UI()->GetPanel(CommonInteractButton::GiftPanelName);
    ASSERT_EQ(gift->args.size(), 1u);
    ASSERT_NE(gift->args[0].Get<pb::PBPlayerMainData>(), nullptr) << "a stranger's takes the main data";
    EXPECT_EQ(gift->args[0].Get<pb::PBPlayerMainData>()->role_id(), OtherRole);

    // The log still holds the refused gift, and the next check compares the whole log.
    codes.log.clear();
    // Opens the menu on the player's own role: a private chat with oneself is refused with a
    // message, and the menu closes all the same.
    pb::PBPlayerMainData self = testing::Player(OwnRole, "me", 30);
    ClickButton(Open(self, 6), 15);
    EXPECT_EQ(codes.log, (std::vector<std::pair<int, std::string>>{{107, "code -50405"}}));
    EXPECT_EQ(Settle(), nullptr);
    ClickButton(Open(Other(), 6), 15);
    EXPECT_EQ(chat()->m_privateTargetRoleId, OtherRole);
    EXPECT_EQ(Settle(), nullptr);
}

TEST_F(InteractMenuTest, WithoutTheOwnEntityThePrivateChatLeavesTheMenuOpen) {
    Start({{6, {15}}});
    Panel* panel = Open(Other(), 6);
    ASSERT_NE(panel, nullptr);
    // The button is picked while the player's entity still exists. The entities go away with the
    // menu already up, so the click runs with user() being null.
    CommonInteractButton* chatButton = panel->Buttons().at(0);
    Singleton<EntityManager>::GetInstance()->RemoveAllEntity();
    ASSERT_EQ(user(), nullptr);
    Click(chatButton->gameObject());
    EXPECT_NE(Settle(), nullptr);
}

TEST_F(InteractMenuTest, AFriendCardLinkOpensTheChatMenuThroughTheMainData) {
    // Show type 1 offers the friend card to click; show type 3 is the menu expected at the end,
    // when the server has answered.
    Start({{1, {17}}, {3, {0}}});
    SetFriends({testing::Friend(OtherRole, 1, 0, 0)});
    ClickButton(Open(Other(), 1), 17);
    EXPECT_EQ(chat()->m_linkEventId, CommonInteractManager::FriendCardEvent);
    EXPECT_EQ(chat()->m_linkText, "card of you");
    EXPECT_EQ(Settle(), nullptr);

    auto* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    auto click = [&](std::vector<std::string> values) {
        events->PushEvent(CommonInteractManager::FriendCardEvent, true, 0.0f, values);
    };
    click({"8"});
    click({"8", "600", "x"});
    EXPECT_TRUE(Sent(pb::ID_C2S_PLAYERMAINDATA_REQUEST, 0).empty()) << "one or three values ask nothing";
    // A role that is no number becomes 0 and is still asked for, so two requests are expected,
    // first 0 and then 600.
    click({"8", "abc"});
    click({"8", "600"});
    const auto asked = [&] {
        Sent(pb::ID_C2S_PLAYERMAINDATA_REQUEST, 2);
        std::vector<int> roles;
        for (const auto& r : server.ReceivedAs<pb::PBMsgC2SPlayerMainDataRequest>(pb::ID_C2S_PLAYERMAINDATA_REQUEST))
            roles.push_back(r.role_id());
        return roles;
    }();
    EXPECT_EQ(asked, (std::vector<int>{0, 600}));

    EventLog codes({107});
    pb::PBMsgS2CPlayerMainDataResponse refused;
    refused.set_ret_code(-7);
    ASSERT_TRUE(Deliver(pb::ID_S2C_PLAYERMAINDATA_RESPONSE, refused.SerializeAsString(), [&] { return !codes.log.empty(); }));
    EXPECT_EQ(Settle(), nullptr) << "a refusal opens nothing";

    // Counted after the refusal, so growth can only come from the answer that follows.
    const std::size_t before = Interact()->opened().size();
    pb::PBMsgS2CPlayerMainDataResponse answer;
    answer.set_role_id(OtherRole);
    *answer.mutable_main_data() = Other();
    ASSERT_TRUE(Deliver(pb::ID_S2C_PLAYERMAINDATA_RESPONSE, answer.SerializeAsString(),
                        [&] { return Interact()->opened().size() > before; }));
    EXPECT_EQ(Interact()->opened().back().kind, CommonInteractManager::Chat);
    Panel* panel = Settle();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(ShownType(panel), 3) << "a friend's chat menu";
    EXPECT_EQ(Captions(panel), std::vector<std::string>{"B0"});
}

TEST_F(InteractMenuTest, ButtonsWithoutActionAKickWhoseTeamWentAndTheCloseButtonCloseTheMenu) {
    // Type 1 shows but does nothing except close the menu; type 5 needs the team to exist at the
    // moment of the click.
    Start({{6, {1, 5}}});
    TeamWith(true);
    Panel* panel = Open(Other(31), 6);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(Captions(panel), (std::vector<std::string>{"B1", "B5"}));
    // The team goes while the menu is up, so the removal button is still there but has no team
    // left to act on.
    Singleton<TeamManager>::GetInstance()->Clear();
    ClickButton(panel, 5);
    EXPECT_EQ(Settle(), nullptr);
    EXPECT_TRUE(Sent(pb::ID_C2S_TEAM_KICKOUT_REQUEST, 0).empty()) << "the team is gone";

    TeamWith(true);
    ClickButton(Open(Other(31), 6), 1);
    EXPECT_EQ(Settle(), nullptr);

    panel = Open(Other(31), 6);
    ASSERT_NE(panel, nullptr);
    Click(panel->transform()->Find(Panel::ClosePath)->gameObject());
    EXPECT_EQ(Settle(), nullptr);
}

TEST_F(InteractMenuTest, AConfirmationAnsweredAfterTheNextMenuDestroyedItsButtonStillActs) {
    Start({{6, {8, 0}}, {3, {12, 0}}});
    JoinGuild(1);
    struct Case {
        int showType, type, requestId;
        bool buddy;
    };
    // The guild kick runs against a stranger, the deletion against a friend, because type 12 shows
    // only for friends.
    for (const Case& c : {Case{6, 8, pb::ID_C2S_GUILD_KICKOUT_REQUEST, false}, Case{3, 12, pb::ID_FRIEND_DELETE_REQUEST, true}}) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        SetFriends(c.buddy ? std::vector<pb::PBFriend>{testing::Friend(OtherRole, 1, 0, 0)} : std::vector<pb::PBFriend>{});
        ClickButton(Open(Other(), c.showType), c.type);
        // Opened for role 601 while the dialog about role 600 is still unanswered. The action must
        // therefore carry its own role and use neither the old button nor the menu's present
        // player.
        ASSERT_NE(Open(testing::Player(601, "third", 5), c.showType), nullptr) << "the next menu replaces the buttons";
        Settle();
        Singleton<DialogBoxManager>::GetInstance()->TriggerFun(DialogBoxManager::Right);
        const auto sent = Sent(c.requestId, 1);
        ASSERT_EQ(sent.size(), 1u);
        // Both requests carry the role as field 1.
        pb::PBMsgC2SFriendDeleteRequest request;
        request.ParseFromString(sent[0].body);
        EXPECT_EQ(request.role_id(), OtherRole) << "the player the confirmation was about";
        Close();
    }
}

TEST_F(InteractMenuTest, ATouchOutsideTheMenuClosesItAndOneOnItsButtonDoesNot) {
    Start({{6, {0}}});
    Panel* panel = Open(Other(), 6);
    ASSERT_NE(panel, nullptr);
    // A touch that hit nothing, passed as null, leaves the menu open as well; the check after the
    // next call covers both.
    panel->OnClosePanel(nullptr);
    panel->OnClosePanel(panel->Buttons().at(0)->gameObject());
    EXPECT_NE(Settle(), nullptr) << "its own button";

    // Builds a widget below a UIPanel that is not the menu's.
    engine::GameObject* elsewhere = engine::GameObject::Create("Elsewhere");
    elsewhere->AddComponent<UIPanel>();
    engine::GameObject* widget = engine::GameObject::Create("Widget");
    widget->transform()->SetParent(elsewhere->transform());
    widget->AddComponent<UISprite>();
    panel->OnClosePanel(widget);
    EXPECT_EQ(Settle(), nullptr) << "another panel's widget";

    panel = Open(Other(), 6);
    ASSERT_NE(panel, nullptr);
    // This object has no UIPanel above it, which counts as outside too.
    panel->OnClosePanel(engine::GameObject::Create("EmptyScreen"));
    EXPECT_EQ(Settle(), nullptr) << "the empty screen";
}

}  // namespace
}  // namespace zt
