/*
 * Opens the member menu through the quick action manager, with a loopback server behind the
 * client, and checks the labels it lists, the requests that reach the server, its size and the
 * frame in which it closes. The fixture puts the menu's buttons into the HUD configuration and
 * labels each with its action, so a menu can be compared as a list of names. A test sets the team
 * first, then the follow state where it matters, then calls Open and Tap, because captain,
 * following and tapped role together decide which buttons an opening creates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/social/FriendMgr.h"
#include "features/team/TeamShortcutMenuPanel.h"
#include "features/team/tests/TeamTestSupport.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UISprite.h"
#include "protocol/messages/friend.pb.h"
#include "testing/TeamMenuPanelBuilder.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/UserEntity.h"

// The member menu: which configured actions a tap offers, what each sends,
// the background's size, and closing on the next click anywhere.
namespace zt {
namespace {

using teamtest::OwnRole;
using Labels = std::vector<std::string>;

// Role ids. The assist member's id is negative, and the request to kick him is expected to carry
// 50, not -50.
constexpr int Mate = 30, Other = 40, Assist = -50;

// Every action of the menu, labelled with its name, and entries that never
// show (an empty or unknown check) or whose tap names nothing.
std::vector<testing::TeamHudButtonSpec> ShortcutButtons() {
    // Each entry gives label, click name and check name. The menu lists its buttons in this order,
    // so moving an entry changes the expected lists below: on the captain's own card entries 1 to
    // 3 show, then the 14th (AddFriend) and the 18th (Dead tap).
    std::vector<testing::TeamHudButtonSpec> buttons;
    for (const char* action : {"TeamFollow", "SendPosition", "LeaveTeam", "InviteFollow", "GotoSomePlace",
                               "ChangeCaptain", "CheckPlayerInfo", "KickoutPlayer", "FollowCaptain", "CancelAllFollow",
                               "CancelFollow", "ChangeFriend", "ApplyCaptain"})
        buttons.push_back({action, std::string("Click").append(action), std::string("Check").append(action)});
    // This entry and the next are written out because their check names do not follow the
    // Check-plus-action pattern of the loop.
    buttons.push_back({"AddFriend", "ClickAddFriend", "CheckNotInFirend"});
    buttons.push_back({"KickoutAssist", "ClickKickoutAssist", "CheckIsAssistMode"});
    buttons.push_back({"empty check", "ClickLeaveTeam", ""});
    buttons.push_back({"unknown check", "ClickLeaveTeam", "NoSuchCheck"});
    // The check passes on the player's own card, so the button is visible there while its tap does
    // nothing itself. That leaves the global click as the one thing that can close the menu.
    buttons.push_back({"Dead tap", "NoSuchClick", "CheckIsMySelf"});
    return buttons;
}

class TeamShortcutMenuPanelTest : public teamtest::TeamTest {
protected:
    // Called by TeamTest::SetUp while it gathers the configuration, so these buttons are installed
    // before any menu opens.
    testing::ConfigObject HudList() const override {
        return testing::TeamHudFuncListObject(teamtest::HudListName, teamtest::HudEntries(), ShortcutButtons());
    }
    // The base runs first, since it installs the configuration, starts the UI manager and
    // connects. The own entity must exist before Follow uses it, which it does without a null
    // check. The height and position checks of the last test rest on the 40.7 given here.
    void SetUp() override {
        TeamTest::SetUp();
        MakePlayer(OwnRole, true);
        menu = testing::TeamShortcutMenuObject(40.7f);
        panels.Panel(TeamQuickActionManager::ShortcutMenuPanelName, ZtUIManager::IndependentLayer);
        panels.Object(TeamQuickActionManager::ShortcutMenuPanelName, menu);
    }
    TeamShortcutMenuPanel* Panel() const { return menu->GetComponent<TeamShortcutMenuPanel>(); }
    // Returns the labels in button order. A menu left open by an earlier call is hidden first, so
    // every call tests a fresh opening. A menu without buttons still has to become active, and
    // then gives an empty list.
    Labels Open(int roleId) {
        if (menu->activeSelf()) {
            SingleBase<ZtUIManager>::GetInstance()->ShowPanel(TeamQuickActionManager::ShortcutMenuPanelName, false);
            panels.Pump();
        }
        Singleton<TeamQuickActionManager>::GetInstance()->ShowQuickActionPanel(roleId, 12.0f, -34.0f, 0.0f);
        panels.Pump();
        panels.Pump();
        EXPECT_TRUE(menu->activeSelf());
        Labels shown;
        for (const auto& button : Panel()->Buttons()) shown.push_back(button->label->text());
        return shown;
    }
    // Null when no shown button has the label. The pointer belongs to the panel's list, which is
    // emptied on closing, so look the button up again after each opening.
    CTeamShortcutMenuButton* Button(const std::string& label) const {
        for (const auto& button : Panel()->Buttons())
            if (button->label->text() == label) return button.get();
        return nullptr;
    }
    // Taps a shown button as the event camera does: its own handler, then the global click.
    void Tap(const std::string& label) {
        CTeamShortcutMenuButton* button = Button(label);
        ASSERT_NE(button, nullptr) << label;
        // Read before the handler runs, because an action may close the menu and empty the button
        // list. The global click below is tested for null for the same reason: a closed menu has
        // stopped listening.
        engine::GameObject* go = button->gameObject();
        button->GetComponent<UIButton>()->OnClick();
        if (UICamera::onClick) UICamera::onClick(go);
    }
    // Sets the follow state on the player's entity directly instead of through a menu tap.
    static void Follow(bool on) {
        UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
        pb::PBPositionData at;
        at.set_scene_id(1);
        if (on)
            user->StartFollow(&at);
        else
            user->StopFollow();
    }

    engine::GameObject* menu = nullptr;
};

TEST_F(TeamShortcutMenuPanelTest, TheTappedRoleAndThePlayersRoleChooseTheActions) {
    struct Case {
        const char* what;
        int captain;  // 0: no team
        bool following;
        int tapped;
        // Expected labels, in configuration order.
        Labels shown;
    } const cases[] = {
        {"the captain's own card", OwnRole, false, OwnRole, {"TeamFollow", "SendPosition", "LeaveTeam", "AddFriend", "Dead tap"}},
        {"the captain taps a member", OwnRole, false, Mate,
         {"InviteFollow", "GotoSomePlace", "ChangeCaptain", "CheckPlayerInfo", "KickoutPlayer", "AddFriend"}},
        {"the captain taps the assist member", OwnRole, false, Assist,
         {"KickoutPlayer", "ChangeFriend", "AddFriend", "KickoutAssist"}},
        {"a member taps the captain", Mate, false, Mate,
         {"GotoSomePlace", "CheckPlayerInfo", "FollowCaptain", "ApplyCaptain", "AddFriend"}},
        {"a following member taps the captain", Mate, true, Mate,
         {"GotoSomePlace", "CheckPlayerInfo", "CancelFollow", "ApplyCaptain", "AddFriend"}},
        {"a member's own card", Mate, false, OwnRole, {"SendPosition", "LeaveTeam", "AddFriend", "Dead tap"}},
        {"a member taps another member", Mate, false, Other, {"GotoSomePlace", "CheckPlayerInfo", "AddFriend"}},
        {"no team", 0, false, Mate, {"AddFriend"}},
        {"no team, a negative id", 0, false, Assist, {"AddFriend", "KickoutAssist"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.captain)
            Team(c.captain, {OwnRole, Mate, Other});
        else
            team()->Clear();
        // Has to come after Team, because joining follows the captain by itself. Without this line
        // the cases with following false would depend on that automatic follow.
        Follow(c.following);
        EXPECT_EQ(Open(c.tapped), c.shown);
    }

    // A friend is not offered again.
    pb::PBMsgS2CFriendListResponse friends;
    *friends.add_friend_list()->mutable_role_info() = testing::Player(Mate, "p30", 30);
    // The last cases left the player without a team, where AddFriend was the one button for Mate.
    // Once he is a friend, the menu opens with none.
    Singleton<FriendMgr>::GetInstance()->OnFriendListResponse(&friends);
    EXPECT_EQ(Open(Mate), Labels{});
}

TEST_F(TeamShortcutMenuPanelTest, EachActionSendsItsRequestWithThePositiveIdAndClosesTheMenu) {
    Team(OwnRole, {OwnRole, Mate, Other});
    struct Case {
        int tapped;
        const char* action;
        int id;
        // The role id the request must carry. It is 0 for TeamFollow, which names no single
        // member.
        int roleId;
    } const cases[] = {
        {OwnRole, "TeamFollow", pb::ID_C2S_TEAM_INVITE_FOLLOW_REQUEST, 0},
        {Mate, "InviteFollow", pb::ID_C2S_TEAM_INVITE_FOLLOW_REQUEST, Mate},
        {Mate, "ChangeCaptain", pb::ID_C2S_TEAM_APPOINT_CAPTAIN_REQUEST, Mate},
        {Mate, "KickoutPlayer", pb::ID_C2S_TEAM_KICKOUT_REQUEST, Mate},
        {Assist, "KickoutPlayer", pb::ID_C2S_TEAM_KICK_ASSIST_REQUEST, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Counted per message id because cases share ids: TeamFollow and InviteFollow send the
        // same request, so the second starts from 1 and must end at 2.
        const std::size_t before = server.ReceivedWithId(c.id).size();
        Open(c.tapped);
        Tap(c.action);
        EXPECT_FALSE(menu->activeSelf()) << "the action's own close is immediate";
        // One message type reads all the request kinds, which works because protobuf matches
        // fields by number, not by message name. Sent also waits for whatever was sent earlier, so
        // a duplicate request would break the count below.
        const auto sent = Sent<pb::PBMsgC2SInviteFollowRequest>(c.id, before + 1);
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(sent.back().role_id(), c.roleId) << "every request here carries the role id first";
        frames.Step();
    }
    EXPECT_TRUE(UICamera::onClick == nullptr) << "a closed menu listens to no click";

    Team(Mate, {OwnRole, Mate});
    // Joining a team follows its captain at once (the automatic follow); taps come after that request.
    ASSERT_EQ(Sent<pb::PBMsgC2SFollowTeamRequest>(pb::ID_C2S_TEAM_FOLLOW_REQUEST, 1).size(), 1u);
    for (bool following : {false, true}) {
        Follow(following);
        // Taken after Follow, so a request caused by setting the state is not mistaken for the
        // tap's.
        const std::size_t before = Sent<pb::PBMsgC2SFollowTeamRequest>(pb::ID_C2S_TEAM_FOLLOW_REQUEST, 0).size();
        Open(Mate);
        Tap(following ? "CancelFollow" : "FollowCaptain");
        const auto sent = Sent<pb::PBMsgC2SFollowTeamRequest>(pb::ID_C2S_TEAM_FOLLOW_REQUEST, before + 1);
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(sent.back().is_follow(), !following);
    }
}

TEST_F(TeamShortcutMenuPanelTest, TheMenuStandsAtTheCardGrowsWithItsButtonsAndAnyClickClosesItAFrameLater) {
    Team(Mate, {OwnRole, Mate, Other});
    EXPECT_EQ(Open(Other).size(), 3u);
    EXPECT_EQ(menu->transform()->localPosition(), engine::Vector3(12.0f, -34.0f, 0.0f));
    EXPECT_EQ(Panel()->background->height(), 149) << "cells of 40.7 count as 40: 3 x 40 + 29";
    // AddFriend is the third button, so it lies two cells down: 2 x 40.7 = 81.4. The grid uses the
    // full cell height, while the background counts whole units.
    EXPECT_FLOAT_EQ(Button("AddFriend")->transform()->localPosition().y, -81.4f) << "the grid laid the buttons out";

    EXPECT_EQ(Open(OwnRole).size(), 4u);
    EXPECT_EQ(Panel()->background->height(), 4 * 40 + 29);
    // Buttons left from the previous opening would make the count 3 + 4 = 7.
    frames.Step();
    EXPECT_EQ(menu->transform()->Find(TeamShortcutMenuPanel::GridPath)->childCount(), 4)
        << "the buttons of the previous opening are gone";

    Tap("Dead tap");
    EXPECT_TRUE(menu->activeSelf()) << "a click name that names nothing keeps the menu open this frame";
    frames.Step();
    EXPECT_FALSE(menu->activeSelf()) << "the click anywhere closes it a frame later";
    EXPECT_TRUE(Panel()->Buttons().empty());

    Open(OwnRole);
    ASSERT_FALSE(UICamera::onClick == nullptr);
    // A click that hit no object arrives as null and must close the menu like any other, again one
    // frame later.
    UICamera::onClick(nullptr);
    EXPECT_TRUE(menu->activeSelf());
    frames.Step();
    EXPECT_FALSE(menu->activeSelf());
    EXPECT_TRUE(UICamera::onClick == nullptr);
}

}  // namespace
}  // namespace zt
