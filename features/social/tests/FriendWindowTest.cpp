/*
 * Runs the friend window and its side panels on test prefabs against a loopback server. A test
 * opens the window, sends the lists the server would answer with, lets the frames settle, and
 * reads the rows, labels and pages. Clicks go to the row buttons, and their effect is seen in the
 * requests sent, the arguments of the interaction menu or the state of FriendMgr. That manager is
 * shared by the window and the panels, so the selected friend and the role list mode pass through
 * it. Rows exist only after both the answer and some frames, which is why Settle follows a
 * delivery before rows are read.
 */
#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "features/chat/tests/ChatTestSupport.h"
#include "features/social/CommonInteractManager.h"
#include "features/social/FriendMgr.h"
#include "features/social/UIFriendPanel.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/WidgetScripts.h"
#include "richtext/strings/StaticStringMgr.h"
#include "shell/ClientSettingManager.h"
#include "shell/GameScripts.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FriendWindowBuilder.h"
#include "testing/UiPanelFixture.h"
#include "ui/controls/UITab.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UILabel.h"

namespace zt {
namespace {

using namespace chattest;
// Written into the client setting by SetUp and seen again as the right-hand number of the count
// labels, "2/50" and "1/20".
constexpr int MaxFriends = 50, MaxBlack = 20;

// The player (role 500, of the city "Harbor") on the loopback server with
// the friend window, the invitation panel, the options panel and, as a bare
// panel that keeps its arguments, the interaction menu.
class FriendWindowTest : public ChatTest {
protected:
    // Registers the scripts and texts first, then the config and player, then the panels with
    // their prefabs, and connects last. The prefabs carry scripts by name, so those names must be
    // known before a panel is built.
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        auto* texts = StaticStringMgr::GetInstance();
        // The texts are short stand-alone formats, so that a label shows exactly which values were
        // filled in.
        texts->AddStaticString(0, UIFriendPanel::CountKey, "{0}/{1}");
        texts->AddStaticString(0, UIFriendInfo::OnlineKey, "online");
        texts->AddStaticString(0, UIFriendRowBase::NoGuildKey, "no guild");
        texts->AddStaticString(0, UIRoleInfo::PowerKey, "Power");
        texts->AddStaticString(0, UIFriendOptionsPanel::BlackListKey, "block {0}?");
        texts->AddStaticString(0, UIFriendOptionsPanel::DeleteKey, "drop {0}?");
        testing::ItemFixtureBuilder items;
        testing::AddObject(items, testing::FriendObject(3600));
        // Field 19 of the setting holds the two limits: 1 for friends and 2 for the blacklist.
        items.Object(ClientSettingManager::ClientSettingName, "ConfClientSetting",
                     testing::RowMessage().Message(19, testing::RowMessage().Int32(1, MaxFriends).Int32(2, MaxBlack)).bytes());
        InstallConfig(items);
        MakeUser();
        // The role rows show a city only when it is the player's own, so the player needs one.
        user()->get_pbEntity()->mutable_player_main_data()->mutable_lbs_info()->set_city("Harbor");
        panels.Panel(UIFriendPanel::PanelName, 1);
        panels.Prefab(UIFriendPanel::PanelName, *testing::FriendWindowPrefab());
        panels.Panel(UIFriendPanel::QuestPanelName, 2);
        panels.Prefab(UIFriendPanel::QuestPanelName, *testing::FriendQuestPanelPrefab());
        panels.Panel(UIFriendOptionsPanel::PanelName, 2);
        panels.Prefab(UIFriendOptionsPanel::PanelName, "UIFriendOptionsPanel");
        panels.Panel(CommonInteractManager::PanelName, 3);
        panels.Prefab(CommonInteractManager::PanelName, "UIPanelBase");
        panels.DialogPanel();
        panels.InitManager();
        Connect();
    }
    static UserEntity* user() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }
    static ZtUIManager* UI() { return SingleBase<ZtUIManager>::GetInstance(); }
    static FriendMgr* Friends() { return Singleton<FriendMgr>::GetInstance(); }
    // Runs a fixed number of frames, for panels and list rows that are not ready in the frame that
    // asked for them.
    void Settle() {
        for (int i = 0; i < 5; ++i) panels.Pump();
    }
    // Without arguments the window returns to the page it last showed. With them, the first names
    // the page. The result is null if the panel is missing or of another type, so tests check it
    // before use.
    UIFriendPanel* Open(runtime::BoxArray args = {}) {
        UI()->ShowPanel(UIFriendPanel::PanelName, true, {}, std::move(args));
        Settle();
        return dynamic_cast<UIFriendPanel*>(UI()->GetPanel(UIFriendPanel::PanelName));
    }
    void CloseWindow() {
        UI()->ShowPanel(UIFriendPanel::PanelName, false);
        Settle();
    }
    // Sends a message object through the fixture's Deliver and waits for the condition.
    template <class T>
    bool Answer(int id, const T& record, const std::function<bool()>& done) {
        return Deliver(id, record.SerializeAsString(), done);
    }
    // Friends 500 (the player's own role), 1 online and 2 offline; black 6; inviter 7.
    bool SendLists(EventLog& listed) {
        pb::PBMsgS2CFriendListResponse lists;
        lists.ParseFromString(testing::FriendListBody(
            {testing::Friend(OwnRole, 1, 0, 0), testing::Friend(1, 1, 9, 0), testing::Friend(2, 0, 3, LeaveTime)}, {6}, {7}));
        // Taken before sending, so that a second call in the same test waits for its own event and
        // not for one already in the log. The log passed in has to record event 33.
        const std::size_t before = listed.log.size();
        return Answer(pb::ID_FRIEND_LIST_RESPONSE, lists, [&] { return listed.log.size() > before; });
    }
    // Reads one label from each row, top to bottom, so a comparison covers both the texts and
    // their order. The path has to exist in the rows and lead to a UILabel.
    static std::vector<std::string> Column(UIListView* list, const char* path) {
        std::vector<std::string> texts;
        for (UIListItem* row : list->items())
            texts.push_back(row->gameObject()->transform()->Find(path)->gameObject()->GetComponent<UILabel>()->text());
        return texts;
    }
    // Notifies the button directly, with no pointer position involved, so the row needn't be
    // visible on screen.
    static void Click(UIListItem* row, const char* button) {
        UICamera::Notify(row->gameObject()->transform()->Find(button)->gameObject(), "OnClick");
    }
    // The menu's second argument tells which kind of menu was asked for: 1 from a friend row, 7
    // from a role row and 11 from a blacklist row. It gives -1 while the menu has not been opened
    // with two arguments.
    static int MenuShowType() {
        UIPanelBase* menu = UI()->GetPanel(CommonInteractManager::PanelName);
        return menu && menu->args.size() == 2 ? menu->args[1].As<int>() : -1;
    }

    static constexpr int LeaveTime = 1000;
    testing::UiPanelFixture panels;
};

// The answer holds three friends, one of them the player's own role 500. The window must leave
// that one out of both the rows and the count.
TEST_F(FriendWindowTest, OpeningAsksForTheListsAndDrawsTheFriendsWhenTheyArriveWithoutTheOwnRole) {
    EventLog listed({33});
    UIFriendPanel* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Sent(pb::ID_FRIEND_LIST_REQUEST, 1).size(), 1u);
    // The request alone draws nothing; rows come with the server's answer.
    EXPECT_EQ(window->friendListView->totalCount, 0) << "nothing before the answer";
    ASSERT_TRUE(SendLists(listed));
    Settle();
    EXPECT_TRUE(window->friendPage->activeSelf());
    EXPECT_FALSE(window->blackPage->activeSelf());
    EXPECT_EQ(Column(window->friendListView.get(), "Name"), (std::vector<std::string>{"role1", "role2"}));
    // The offline friend shows the time since leaving. The expected text comes from the same
    // TimeManager function, because it depends on the current time.
    EXPECT_EQ(Column(window->friendListView.get(), "Online"),
              (std::vector<std::string>{"online", TimeManager::GetTimeDiff(LeaveTime)}));
    EXPECT_EQ(Column(window->friendListView.get(), "Relationship"), (std::vector<std::string>{"9", "3"}));
    EXPECT_EQ(Column(window->friendListView.get(), "Guild"), (std::vector<std::string>{"no guild", "no guild"}));
    // Two and not three, since the own role isn't counted; 50 is the configured limit.
    EXPECT_EQ(window->friendCountLabel->text(), "2/50");

    // A friend row's options open the friend-window menu and select the friend.
    Click(window->friendListView->items().at(0), UIFriendInfo::OptionsPath);
    Settle();
    EXPECT_EQ(MenuShowType(), 1);
    ASSERT_TRUE(Friends()->selectedFriend.has_value());
    EXPECT_EQ(Friends()->selectedFriend->role_info().role_id(), 1);
}

// Opens on the blacklist by argument, reopens without arguments and finds the blacklist again,
// then names the friends page, which overrides the memory.
TEST_F(FriendWindowTest, TheWindowReopensOnThePageItLastShowedUnlessTheArgumentsNameOne) {
    EventLog listed({33});
    UIFriendPanel* window = Open({runtime::Box(static_cast<int>(UIFriendPanel::BlackPage)), runtime::Box(false)});
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(SendLists(listed));
    Settle();
    EXPECT_TRUE(window->blackPage->activeSelf());
    EXPECT_FALSE(window->friendPage->activeSelf());
    EXPECT_TRUE(window->blackTab->selected());
    EXPECT_EQ(Column(window->blackListView.get(), "Name"), std::vector<std::string>{"role6"});
    EXPECT_EQ(window->blackCountLabel->text(), "1/20");
    // Opens the menu for a blacklisted role, while the delete button beside it sends its request
    // at once, with no dialog between.
    Click(window->blackListView->items().at(0), UIBlackInfo::OptionsPath);
    Settle();
    EXPECT_EQ(MenuShowType(), 11);
    Click(window->blackListView->items().at(0), UIBlackInfo::DeletePath);
    EXPECT_EQ(Sent(pb::ID_FRIEND_BLACK_DELETE_REQUEST, 1).size(), 1u);

    CloseWindow();
    window = Open();
    // The lists are delivered again after each opening, so the page is checked in its drawn state.
    ASSERT_TRUE(SendLists(listed));
    Settle();
    EXPECT_EQ(window->state, UIFriendPanel::BlackPage);
    EXPECT_TRUE(window->blackPage->activeSelf()) << "no arguments: the black list again";

    CloseWindow();
    // The last page shown was the blacklist, so landing on the friends page proves that the
    // argument was used.
    window = Open({runtime::Box(static_cast<int>(UIFriendPanel::FriendsPage)), runtime::Box(false)});
    ASSERT_TRUE(SendLists(listed));
    Settle();
    EXPECT_TRUE(window->friendPage->activeSelf());
}

// The adding page has one list for two sources. Recommendations fill it first, a search result
// takes their place, and closing the window switches back and empties the search field.
TEST_F(FriendWindowTest, TheSearchReplacesTheRecommendationsUntilTheWindowCloses) {
    // Event 33 follows the friend lists, 52 the recommendations and 53 the search result. The
    // waits below look at the last entry, which is safe to read because SendLists has already put
    // one there.
    EventLog listed({33, 52, 53});
    UIFriendPanel* window = Open({runtime::Box(static_cast<int>(UIFriendPanel::AddPage)), runtime::Box(false)});
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(SendLists(listed));
    Settle();
    EXPECT_TRUE(window->rolePage->activeSelf());
    EXPECT_EQ(Sent(pb::ID_FRIEND_RECOMMEND_REQUEST, 1).size(), 1u) << "the adding page asks for recommendations";

    pb::PBMsgS2CFriendRecommendResponse recommended;
    *recommended.add_player_list() = testing::Player(21, "Near", 10);
    // The same city as the player's, so this row shows it. The second role is from "Hill" and must
    // show an empty text.
    recommended.mutable_player_list(0)->mutable_lbs_info()->set_city("Harbor");
    *recommended.add_player_list() = testing::Player(22, "Far", 10);
    recommended.mutable_player_list(1)->mutable_lbs_info()->set_city("Hill");
    recommended.mutable_player_list(1)->set_combat_power(1234);
    ASSERT_TRUE(Answer(pb::ID_FRIEND_RECOMMEND_RESPONSE, recommended, [&] { return listed.log.back().first == 52; }));
    Settle();
    UIListView* roles = window->roleListView.get();
    EXPECT_EQ(Column(roles, "Name"), (std::vector<std::string>{"Near", "Far"}));
    EXPECT_EQ(Column(roles, "City"), (std::vector<std::string>{"Harbor", ""})) << "another city shows none";
    // Row 1 is "Far", the role given combat power 1234 above.
    EXPECT_EQ(Column(roles, "Power")[1], "Power" + std::string(UIRoleInfo::PowerSeparator) + "1234");

    window->searchInput->set_value("Bob");
    // Takes the name from the input field, so the field has to be set first.
    window->SearchFriend();
    const auto asked = Sent(pb::ID_PLAYER_SEARCH_REQUEST, 1);
    ASSERT_EQ(asked.size(), 1u);
    pb::PBMsgC2SPlayerSearchRequest request;
    request.ParseFromString(asked[0].body);
    EXPECT_EQ(request.role_name(), "Bob");
    pb::PBMsgS2CPlayerSearchResponse found;
    *found.add_role_info() = testing::Player(30, "Bob", 12);
    ASSERT_TRUE(Answer(pb::ID_PLAYER_SEARCH_RESPONSE, found, [&] { return listed.log.back().first == 53; }));
    Settle();
    EXPECT_EQ(Column(roles, "Name"), std::vector<std::string>{"Bob"});
    // Mode 1 means the list shows search results, and 2 means recommendations.
    EXPECT_EQ(Friends()->roleListMode, 1);
    Click(roles->items().at(0), UIRoleInfo::OptionsPath);
    Settle();
    EXPECT_EQ(MenuShowType(), 7);
    // The add button sends the friend invitation directly.
    Click(roles->items().at(0), UIRoleInfo::AddPath);
    EXPECT_EQ(Sent(pb::ID_FRIEND_INVITE_REQUEST, 1).size(), 1u);

    // The window and its list are still read after this, so closing hides the panel and keeps its
    // objects.
    CloseWindow();
    EXPECT_EQ(Friends()->roleListMode, 2);
    EXPECT_EQ(window->searchInput->value(), "");
    EXPECT_EQ(Column(roles, "Name"), (std::vector<std::string>{"Near", "Far"})) << "the recommendations are back";
}

// First fills the role list on the adding page, then moves to the friends page and expects the
// hidden list to be empty. The second part starts a private chat from a friend row.
TEST_F(FriendWindowTest, TheRoleListEmptiesWhileTheAddingPageIsHiddenAndAFriendRowOpensAPrivateChat) {
    EventLog listed({33, 52});
    UIFriendPanel* window = Open({runtime::Box(static_cast<int>(UIFriendPanel::AddPage)), runtime::Box(false)});
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(SendLists(listed));
    pb::PBMsgS2CFriendRecommendResponse recommended;
    *recommended.add_player_list() = testing::Player(21, "Near", 10);
    ASSERT_TRUE(Answer(pb::ID_FRIEND_RECOMMEND_RESPONSE, recommended, [&] { return listed.log.back().first == 52; }));
    Settle();
    EXPECT_EQ(window->roleListView->totalCount, 1);

    // Setting the state alone redraws nothing here; the lists sent next make the window refresh
    // and apply the new page.
    window->state = UIFriendPanel::FriendsPage;
    ASSERT_TRUE(SendLists(listed));
    Settle();
    EXPECT_FALSE(window->rolePage->activeSelf());
    // The one recommended role is gone from the view, although no message removed it.
    EXPECT_EQ(window->roleListView->totalCount, 0);

    // Row 1 is role 2: the own role is left out, and the online role 1 stands above the offline
    // one. The chat target must be that role id.
    Click(window->friendListView->items().at(1), UIFriendInfo::ChatPath);
    EXPECT_EQ(chat()->get_PrivateTargetRoleId(), 2);
}

// Follows an invitation from its marks in the window to the answer: opening the invitation list
// clears the marks, and the list's buttons send the requests.
TEST_F(FriendWindowTest, OpeningTheInvitationsClearsTheMarksAndRefreshesTheHudButton) {
    EventLog events({30, 31});
    // Collects the number and the flag from each HUD button event, so that the check covers how
    // many were raised as well as their values.
    std::vector<std::pair<int, bool>> hudButtons;
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
        UIFriendPanel::HudMenuButtonEvent, EventDelegate([&](const ClientEvent& e) {
            hudButtons.emplace_back(e.GetParameter<int>(0), e.GetParameter<bool>(1));
        }));
    UIFriendPanel* window = Open();
    ASSERT_NE(window, nullptr);
    pb::PBMsgS2CFriendInviteNotice notice;
    *notice.add_inviter()->mutable_role_info() = testing::Player(7, "Asker", 3);
    ASSERT_TRUE(Answer(pb::ID_FRIEND_INVITE_NOTICE, notice, [&] { return Friends()->GetQuestCount() == 1; }));
    Settle();
    for (const auto& mark : window->indicators) EXPECT_TRUE(mark->activeSelf()) << "a new invitation shows the marks";

    // The arriving invitation has already raised event 30, so the log is emptied to leave just
    // what opening the list causes.
    events.log.clear();
    // Opens the invitation panel, drops the new-invitation flag, raises events 30 and 31 in that
    // order and reports the friend button to the HUD once.
    window->ShowFriendQuestList();
    Settle();
    EXPECT_FALSE(Friends()->get_HasNewFriendQuest());
    EXPECT_EQ(events.Ids(), (std::vector<int>{30, 31}));
    EXPECT_EQ(hudButtons, (std::vector<std::pair<int, bool>>{{UIFriendPanel::FriendHudButton, true}}));
    for (const auto& mark : window->indicators) EXPECT_FALSE(mark->activeSelf());

    auto* quests = dynamic_cast<UIFriendQuestPanel*>(UI()->GetPanel(UIFriendPanel::QuestPanelName));
    ASSERT_NE(quests, nullptr);
    ASSERT_EQ(Column(quests->list(), "Name"), std::vector<std::string>{"Asker"});
    // Agreeing from the row must send the inviter's role id 7 with the option set to true.
    Click(quests->list()->items().at(0), UIQuestInfo::AgreePath);
    const auto answers = Sent(pb::ID_FRIEND_INVITE_OPTION_REQUEST, 1);
    ASSERT_EQ(answers.size(), 1u);
    pb::PBMsgC2SFriendInviteOptionRequest answer;
    answer.ParseFromString(answers[0].body);
    EXPECT_EQ(answer.role_id(), 7);
    EXPECT_TRUE(answer.opt());
    // Clearing everything goes out as a single request of its own kind, not as one refusal per
    // inviter.
    quests->ClearAllQuest();
    EXPECT_EQ(Sent(pb::ID_PLAYER_CLEAR_INVITER_REQUEST, 1).size(), 1u);
}

// Both actions of the options panel ask first. Confirming the deletion sends a request, while
// confirming the blacklist question sends none and leaves the friend in place.
TEST_F(FriendWindowTest, TheOptionsPanelDeletesAfterConfirmingButItsBlackListConfirmationDoesNothing) {
    EventLog listed({33});
    Open();
    ASSERT_TRUE(SendLists(listed));
    // The panel acts on the friend stored here, so it has to be set before the panel opens. It is
    // a copy of the record in the list.
    Friends()->selectedFriend = *Friends()->GetFriendInfoByRoleId(1);
    UI()->ShowPanel(UIFriendOptionsPanel::PanelName, true);
    Settle();
    auto* options = dynamic_cast<UIFriendOptionsPanel*>(UI()->GetPanel(UIFriendOptionsPanel::PanelName));
    ASSERT_NE(options, nullptr);
    auto* dialogs = Singleton<DialogBoxManager>::GetInstance();

    options->AddToBlackList();
    // The dialog names the selected friend, which shows that the panel read it from FriendMgr.
    EXPECT_EQ(dialogs->strMessageInfo(), "block role1?");
    // The right button confirms. Role 1 is still a friend afterwards, so the deletion below has
    // something to act on.
    dialogs->TriggerFun(DialogBoxManager::Right);
    EXPECT_TRUE(Sent(pb::ID_FRIEND_BLACK_ADD_REQUEST, 0).empty());
    EXPECT_TRUE(Friends()->IsInFriend(1));

    options->DeleteFriend();
    EXPECT_EQ(dialogs->strMessageInfo(), "drop role1?");
    // The same button now confirms the deletion, and the request must carry role id 1.
    dialogs->TriggerFun(DialogBoxManager::Right);
    const auto deleted = Sent(pb::ID_FRIEND_DELETE_REQUEST, 1);
    ASSERT_EQ(deleted.size(), 1u);
    pb::PBMsgC2SFriendDeleteRequest request;
    request.ParseFromString(deleted[0].body);
    EXPECT_EQ(request.role_id(), 1);

    // Hiding the panel clears the selection, so a later opening can't act on a friend chosen
    // earlier.
    UI()->ShowPanel(UIFriendOptionsPanel::PanelName, false);
    Settle();
    EXPECT_FALSE(Friends()->selectedFriend.has_value());
}

}  // namespace
}  // namespace zt
