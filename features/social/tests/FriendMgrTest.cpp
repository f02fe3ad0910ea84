/*
 * Checks the friend data behind the windows: server messages are delivered to the FriendMgr
 * singleton, and its lists, counts and raised events are compared with what each message should
 * cause. A delivery names a condition that shows the message was handled, and the checks follow
 * once it holds. The other direction is tested by calling FriendMgr and parsing the requests that
 * reached the server. The last test needs none of this and calls the comparison of CCompareFriend
 * directly.
 */
#include "features/chat/tests/ChatTestSupport.h"
#include "features/social/FriendMgr.h"
#include "features/social/FriendMgrHandler.h"
#include "protocol/ids/social.pb.h"

namespace zt {
namespace {

using namespace chattest;

// Adds the friend config and typed messages to the chat fixture, which supplies the player, the
// connection and the event log.
class FriendMgrTest : public ChatTest {
protected:
    // The config goes in before the player and the connection are made, so that it is there when
    // the first message is handled.
    void SetUp() override {
        testing::ItemFixtureBuilder items;
        testing::AddObject(items, testing::FriendObject(3600));
        // The -8 is the return code that the refused acceptance below carries.
        for (int code : {50001, 50002, 50200, -8}) items.MsgCode(code, "code " + std::to_string(code));
        InstallConfig(items);
        MakeUser();
        Connect();
    }
    FriendMgr* friends() { return Singleton<FriendMgr>::GetInstance(); }
    // Takes a message object where the base version takes its bytes. The condition should be false
    // before the call, or the wait proves nothing.
    template <class T>
    bool Deliver(int id, const T& record, const std::function<bool()>& done) {
        return ChatTest::Deliver(id, record.SerializeAsString(), done);
    }
    // Keeps the manager's own order, which the sorting test relies on. A list that was never
    // received gives an empty result, just like an empty one.
    std::vector<int> FriendIds() const {
        std::vector<int> ids;
        if (const auto& list = Singleton<FriendMgr>::GetInstance()->friendList)
            for (const auto& f : *list) ids.push_back(f.role_info().role_id());
        return ids;
    }
};

// The numbers given for a friend are role, online, intimacy and leave time. Online 5 and 3 lead by
// intimacy 2 over 0, then comes offline 4 with intimacy 9; 2 and 1 tie at 5, and the later leave
// time 300 puts 2 ahead of 100.
TEST_F(FriendMgrTest, TheFullListIsOrderedOnlineThenIntimacyThenLatestLeave) {
    EventLog events({33});
    pb::PBMsgS2CFriendListResponse list;
    // The three groups are friends, blacklisted roles and inviters. Role 1 is in the first two on
    // purpose, to show that being a friend wins: the relationship is 1 for a friend, 2 for a
    // blacklisted role and 0 for a stranger.
    list.ParseFromString(testing::FriendListBody(
        {testing::Friend(1, 0, 5, 100), testing::Friend(2, 0, 5, 300), testing::Friend(3, 1, 0, 0),
         testing::Friend(4, 0, 9, 0), testing::Friend(5, 1, 2, 0)},
        {6, 1}, {7}));
    ASSERT_TRUE(Deliver(pb::ID_FRIEND_LIST_RESPONSE, list, [&] { return !events.log.empty(); }));
    EXPECT_EQ(FriendIds(), (std::vector<int>{5, 3, 4, 2, 1}));
    EXPECT_EQ(friends()->GetRelationshipType(1), 1) << "friend and blacklisted counts as friend";
    EXPECT_EQ(friends()->GetRelationshipType(6), 2);
    EXPECT_EQ(friends()->GetRelationshipType(8), 0);
    EXPECT_EQ(friends()->GetQuestCount(), 1);
    EXPECT_NE(friends()->friendConf, nullptr);

    // An online notice changes the friend, not its place, and not the chat partners.
    pb::PBMsgS2CFriendOnlineNotify online;
    online.set_role_id(1);
    ASSERT_TRUE(Deliver(pb::ID_FRIEND_ONLINE_NOTITY, online,
                        [&] { return friends()->GetFriendInfoByRoleId(1)->is_online() == 1; }));
    // Role 1 was sorted last while offline and stays there although it is now online, since the
    // notice doesn't sort the list again.
    EXPECT_EQ(FriendIds().back(), 1);
    EXPECT_TRUE(chat()->GetChatRoleOnLineState(1)) << "the friend record decides";
    // The online notice must not create a private chat for a role that had none.
    EXPECT_EQ(chat()->m_privateChats.Find(1), nullptr);
}

// Three invitations arrive one after the other, but the events and the callback fire once, for the
// first. The later ones only lengthen the list.
TEST_F(FriendMgrTest, OnlyTheFirstOfSeveralInvitationsRaisesTheRedPoints) {
    EventLog events({30, 35, 54});
    int callbacks = 0;
    friends()->SetNewFriendInviteNotify([&] { ++callbacks; });
    for (int role : {11, 12, 13}) {
        pb::PBMsgS2CFriendInviteNotice notice;
        *notice.add_inviter()->mutable_role_info() = testing::Player(role);
        // Roles 11, 12 and 13 should bring the count to 1, 2 and 3. Waiting after each one keeps
        // them separate notices.
        ASSERT_TRUE(Deliver(pb::ID_FRIEND_INVITE_NOTICE, notice, [&] { return friends()->GetQuestCount() == role - 10; }));
    }
    EXPECT_EQ(events.Ids(), (std::vector<int>{30, 35, 54}));
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(friends()->ShowFriendIndicator());

    // A refused acceptance still takes the inviter off the list.
    events.log.clear();
    // The player accepted, but the server reports a failure. The count still falls from 3 to 2 and
    // event 35 follows, without the friend list being created.
    pb::PBMsgS2CFriendInviteOptionResponse answer;
    answer.set_role_id(12);
    answer.set_opt(true);
    answer.set_retcode(-8);
    ASSERT_TRUE(Deliver(pb::ID_FRIEND_INVITE_OPTION_RESPONSE, answer, [&] { return friends()->GetQuestCount() == 2; }));
    EXPECT_EQ(events.Ids(), std::vector<int>{35});
    EXPECT_FALSE(friends()->friendList.has_value()) << "no friend added";
}

// Starts with role 1 as friend and role 2 as inviter, then blacklists both. The stranger loses the
// open invitation without a list event; the friend leaves the friend list, and event 33 is raised.
TEST_F(FriendMgrTest, BlackListChangesRaiseTheListEventOnlyWhenAFriendLeaves) {
    pb::PBMsgS2CFriendListResponse list;
    list.ParseFromString(testing::FriendListBody({testing::Friend(1, 1, 0, 0)}, {}, {2}));
    ASSERT_TRUE(Deliver(pb::ID_FRIEND_LIST_RESPONSE, list, [&] { return friends()->GetFriendsCount() == 1; }));
    // Created after the first list has arrived, so that the event of that delivery isn't counted.
    EventLog events({33});
    pb::PBMsgS2CFriendBlackAddResponse stranger;
    *stranger.mutable_black()->mutable_role_info() = testing::Player(2);
    ASSERT_TRUE(Deliver(pb::ID_FRIEND_BLACK_ADD_RESPONSE, stranger, [&] { return friends()->GetBlackListCount() == 1; }));
    EXPECT_TRUE(events.log.empty()) << "not a friend: no list event";
    EXPECT_EQ(friends()->GetQuestCount(), 0) << "the inviter is gone";
    pb::PBMsgS2CFriendBlackAddResponse buddy;
    *buddy.mutable_black()->mutable_role_info() = testing::Player(1);
    ASSERT_TRUE(Deliver(pb::ID_FRIEND_BLACK_ADD_RESPONSE, buddy, [&] { return !events.log.empty(); }));
    EXPECT_EQ(friends()->GetFriendsCount(), 0);
    pb::PBMsgS2CFriendBlackDeleteResponse removed;
    removed.set_role_id(2);
    // Taking a role off the blacklist raises event 33 as well, which makes this the second entry.
    ASSERT_TRUE(Deliver(pb::ID_FRIEND_BLACK_DELETE_RESPONSE, removed, [&] { return events.log.size() == 2; }));
    EXPECT_FALSE(friends()->IsInBlack(2));
    EXPECT_TRUE(friends()->IsInBlack(1));
}

// Roles 3 and 5 share the player's city, 2 has another one, and 1 and 4 have none, so the answer's
// order has to change.
TEST_F(FriendMgrTest, RecommendationsComeSameCityThenLocatedThenTheRest) {
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    user->get_pbEntity()->mutable_player_main_data()->mutable_lbs_info()->set_city("Harbor");
    pb::PBMsgS2CFriendRecommendResponse answer;
    auto add = [&](int role, const char* city) {
        pb::PBPlayerMainData* p = answer.add_player_list();
        *p = testing::Player(role);
        // Without a city the location record is never created, and that absence is what marks the
        // third group below.
        if (city) p->mutable_lbs_info()->set_city(city);
    };
    add(1, nullptr);
    add(2, "Hill");
    add(3, "Harbor");
    add(4, nullptr);
    add(5, "Harbor");
    ASSERT_TRUE(Deliver(pb::ID_FRIEND_RECOMMEND_RESPONSE, answer, [&] { return friends()->GetRecommendListCount() == 5; }));
    // Compares groups and not role ids: 0 for the same city, 1 for another, 2 for no location. The
    // order inside a group is left open.
    std::vector<int> groups;
    for (int i = 0; i < 5; ++i) {
        const auto* p = friends()->GetRecommedInfoByIndex(i);
        groups.push_back(!p->has_lbs_info() ? 2 : p->lbs_info().city() == "Harbor" ? 0 : 1);
    }
    EXPECT_EQ(groups, (std::vector<int>{0, 0, 1, 2, 2}));
}

// Calls the request methods in a row and then reads what the server got. Of the three searches,
// the own name and the empty one must be dropped.
TEST_F(FriendMgrTest, RequestsGoOutWithTheirRecordsAndOwnNamesAreNotSearched) {
    friends()->SearchFriend("me");
    friends()->SearchFriend("");
    friends()->SearchFriend("you");
    friends()->HandleFriendRequest(44, true);
    friends()->SendGetRecommendList();
    // Requests arrive in the order they were sent, so a search for "me" or an empty name would
    // have come in ahead of "you".
    const auto searches = Sent(pb::ID_PLAYER_SEARCH_REQUEST, 1);
    ASSERT_EQ(searches.size(), 1u);
    pb::PBMsgC2SPlayerSearchRequest search;
    search.ParseFromString(searches[0].body);
    EXPECT_EQ(search.role_name(), "you");
    const auto options = Sent(pb::ID_FRIEND_INVITE_OPTION_REQUEST, 1);
    ASSERT_EQ(options.size(), 1u);
    pb::PBMsgC2SFriendInviteOptionRequest option;
    option.ParseFromString(options[0].body);
    EXPECT_EQ(option.role_id(), 44);
    EXPECT_TRUE(option.opt());
    EXPECT_EQ(Sent(pb::ID_FRIEND_RECOMMEND_REQUEST, 1).size(), 1u);
    FriendMgrHandler::RecentContactListRequest();
    EXPECT_EQ(Sent(pb::ID_FRIEND_RECENT_CONTACT_LIST_REQUEST, 1).size(), 1u);
}

// A result of -1 puts the first argument ahead, 1 puts it behind, and 0 is a tie. The first value
// decides before the second, so 1 beats 3 despite 0 against 9; with those equal, level 50 beats 1,
// and then power 900 beats 1.
TEST(CCompareFriendTest, OnlineThenIntimacyLevelAndPower) {
    const TeamTipsItemInfo online{1, 0, 1, 1}, close{3, 9, 1, 1}, high{3, 9, 50, 1}, strong{3, 9, 50, 900};
    EXPECT_EQ(CCompareFriend::Compare(online, close), -1);
    EXPECT_EQ(CCompareFriend::Compare(close, high), 1);
    EXPECT_EQ(CCompareFriend::Compare(strong, high), -1);
    EXPECT_EQ(CCompareFriend::Compare(strong, strong), 0);
}

}  // namespace
}  // namespace zt
