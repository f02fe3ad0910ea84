/*
 * Follows chat lines into NewChatManager, either as encoded frames from a test server or by direct
 * calls, and checks what becomes of them. A line's channel picks a tab list or a private
 * conversation, and rows pushed out of a full list go to a pool for reuse. The tests read the
 * lists, the pool, the HUD queue and the current tab straight from the manager, so the order of
 * calls within a test matters.
 */
#include "features/chat/ChatPredefine.h"
#include "features/chat/tests/ChatTestSupport.h"
#include "platform/engine/PlayerPrefs.h"

namespace zt {
namespace {

using namespace chattest;

class ChatReceiveTest : public ChatTest {
protected:
    void SetUp() override {
        InstallConfig();
        MakeUser();
        Connect();
    }
    // Spoken by OtherRole, so on channel 3 it is the partner's line and counts as unread.
    static NewChatManager::BroadcastPtr Line(int channel, const std::string& text) {
        const pb::PBPlayerMainData other = testing::Player(OtherRole);
        return std::make_shared<pb::PBMsgChatBroadcast>(testing::ChatLine(channel, text, &other));
    }
};

TEST_F(ChatReceiveTest, EachChannelLandsInItsTabWithItsEventsInOrder) {
    struct Row {
        int channel;
        int tab;  // -1: the partner's conversation; -2: not stored
        std::vector<int> events;
        int tabBefore = NewChatManager::TabWorld;
    };
    // Channel and tab numbers differ: channel 5 goes to tab 2, and channels 0, 11 and 14 share tab
    // 11. Channel 9 is sent while the near tab is open and also switches to the world tab.
    const Row rows[] = {
        {0, 11, {1201}},
        {1, 1, {1209, 1201}},
        {2, 4, {1209, 1201}},
        {3, -1, {1220, 1219, 1201}},
        {4, 0, {1209, 1201}},
        {5, 2, {1209, 1201}},
        {6, 6, {1209, 1201}},
        {7, 7, {1209, 1201}},
        {8, 8, {1209, 1201}},
        {9, 1, {1209, 1202, 1213, 1201}, NewChatManager::TabNear},
        {10, 3, {1209, 1201}},
        {11, 11, {1201}},
        {12, -2, {}},
        {13, 5, {1209, 1201}},
        {14, 11, {1201}},
        // A channel the schema does not know: the decoder refuses the frame.
        {15, -2, {}},
    };
    EventLog events({1201, 1202, 1209, 1213, 1219, 1220});
    for (const Row& row : rows) {
        SCOPED_TRACE("channel " + std::to_string(row.channel));
        chat()->Clear();
        chat()->m_curTab = row.tabBefore;
        // Emptied after the reset, so events from the reset do not count as the line's.
        events.log.clear();
        const std::string text = "line " + std::to_string(row.channel);
        std::string body = Line(row.channel == 15 ? 0 : row.channel, text)->SerializeAsString();
        if (row.channel == 15) body += std::string("\x12\x02\x08\x0F", 4);  // a channel this client does not know
        ASSERT_TRUE(server.Send(pb::ID_CHAT_BROADCAST, body));
        // A configured line behind it shows that the one before was handled.
        const int marker = row.tab == -2 ? 4 : -1;
        if (marker >= 0) {
            ASSERT_TRUE(server.Send(pb::ID_CHAT_BROADCAST, Line(marker, "marker")->SerializeAsString()));
        }
        // 1201 is the last event of every stored line in the table, so once it is logged the whole
        // sequence is there to compare.
        ASSERT_TRUE(testing::PumpUntil(frames, [&] {
            for (const auto& [id, t] : events.log)
                if (id == 1201) return true;
            return false;
        }));
        if (marker >= 0) {
            // The first logged event already belongs to the marker, so the line before it raised
            // none of the watched ones.
            EXPECT_EQ(events.log.front().second, "marker");
            for (const auto& [tab, list] : chat()->m_tabMessages)
                for (const auto& stored : list) EXPECT_NE(stored->broadcast->content().content(), text);
            continue;
        }
        EXPECT_EQ(events.Ids(), row.events);
        if (row.tab == -1) {
            ChatPrivateInfo* info = chat()->m_privateChats.Find(OtherRole);
            ASSERT_NE(info, nullptr);
            ASSERT_EQ(info->list.size(), 1u);
            EXPECT_EQ(info->get_NewChatCount(), 1);
            EXPECT_TRUE(chat()->m_newPrivateFlag);
            EXPECT_TRUE(chat()->CheckContainsPrivateTarget(OtherRole));
        } else {
            const auto& list = chat()->m_tabMessages[static_cast<std::uint8_t>(row.tab)];
            ASSERT_EQ(list.size(), 1u);
            EXPECT_EQ(list.front()->broadcast->content().content(), text);
        }
        if (row.channel == 9) {
            EXPECT_EQ(chat()->m_curTab, NewChatManager::TabWorld);
        }
    }
}

TEST_F(ChatReceiveTest, TheHudGetsOnlyTabsWhoseSettingIsOnAndAtMostSixLines) {
    EventLog events({1209});
    // With false the line is stored in its tab, but 1209, the offer to the HUD, is not raised.
    chat()->SendSystemContent(4, "quiet", false);
    EXPECT_TRUE(events.log.empty()) << "not offered to the HUD";
    EXPECT_EQ(chat()->m_tabMessages[NewChatManager::TabSystem].size(), 1u);

    for (int i = 0; i < 7; ++i) chat()->OnChatContentNotify(Line(1, std::string("w").append(std::to_string(i))), true);
    ASSERT_EQ(chat()->m_hudBroadcasts.size(), 6u);
    EXPECT_EQ(chat()->m_hudBroadcasts.front()->content().content(), "w1");

    // The player hid the world tab from the HUD.
    ChatPredefine::ContentMap()[NewChatManager::TabWorld] = false;
    chat()->SaveChatContentSetting();
    // The stored value is the reverse of the map's: 1 for a hidden tab. The fallback -1 would show
    // that nothing was written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ChatContentSetting_World", -1), 1);
    events.log.clear();
    chat()->OnChatContentNotify(Line(1, "hidden"), true);
    EXPECT_TRUE(events.log.empty());
    // Both the manager and the map are emptied, so the values checked next must come from the new
    // manager's init; the bare chat() call is there to create it.
    Singleton<NewChatManager>::ResetInstance();
    ChatPredefine::ContentMap().clear();
    chat();
    EXPECT_FALSE(ChatPredefine::ContentMap().at(NewChatManager::TabWorld)) << "read back at the next init";
    EXPECT_TRUE(ChatPredefine::ContentMap().at(NewChatManager::TabCamp));
}

TEST_F(ChatReceiveTest, AFullListDropsItsOldestRowWhichTheNextMessageReuses) {
    for (int i = 0; i < 100; ++i) chat()->OnChatContentNotify(Line(1, std::to_string(i)), true);
    // This shared pointer keeps row "0" in use after the list drops it, which the next steps rely
    // on.
    const NewChatItemPtr oldest = chat()->m_tabMessages[1].front();
    const NewChatItem* oldestAddress = oldest.get();
    chat()->OnChatContentNotify(Line(1, "100"), true);
    auto& world = chat()->m_tabMessages[1];
    EXPECT_EQ(world.size(), 100u);
    EXPECT_EQ(world.front()->broadcast->content().content(), "1");
    ASSERT_EQ(chat()->m_itemPool.size(), 1u);
    EXPECT_EQ(chat()->m_itemPool.front().get(), oldestAddress);

    // Still held here, so the pool must not hand it out.
    const NewChatItemPtr reused = chat()->OnChatContentNotify(Line(1, "101"), true);
    EXPECT_NE(reused.get(), oldestAddress);
    EXPECT_EQ(oldest->broadcast->content().content(), "0") << "a held row keeps its message";

    // A raw pointer, since a shared one would mark the row as held and keep it from being reused.
    const NewChatItem* next = chat()->m_itemPool.back().get();
    const NewChatItemPtr third = chat()->OnChatContentNotify(Line(1, "102"), true);
    EXPECT_TRUE(third.get() == next || third.get() == oldestAddress) << "a free pooled row is reused";
    EXPECT_EQ(third->get_Height(), 0);
}

TEST_F(ChatReceiveTest, TheCapIsFiftyWhileThePrivateTabIsCurrentAndNoListShrinks) {
    for (int i = 0; i < 80; ++i) chat()->OnChatContentNotify(Line(2, std::to_string(i)), true);
    for (int i = 0; i < 60; ++i) chat()->OnChatContentNotify(Line(4, std::to_string(i)), true);
    chat()->m_curTab = NewChatManager::TabPrivate;
    EXPECT_EQ(chat()->GetMaxNum(), 50);
    chat()->OnChatContentNotify(Line(2, "in"), true);
    // The list was filled to 80 under the larger cap. Above the cap of 50 a new line pushes out
    // just one old one, so 80 + 1 - 1 = 80; the list is not cut down to 50.
    EXPECT_EQ(chat()->m_tabMessages[NewChatManager::TabNear].size(), 80u) << "one in, one out";
    for (int i = 0; i < 10; ++i) chat()->OnChatContentNotify(Line(4, "more"), true);
    EXPECT_EQ(chat()->m_tabMessages[NewChatManager::TabSystem].size(), 60u);
    EXPECT_EQ(chat()->GetMaxLineNum(), 0) << "no partner chosen: no list";
}

TEST_F(ChatReceiveTest, OwnPrivateLinesGoToTheCurrentPartnerWithoutUnread) {
    const pb::PBPlayerMainData partner = testing::Player(OtherRole);
    ASSERT_NE(Singleton<EntityManager>::GetInstance()->get_userEntity(), nullptr);
    // Chosen first, because the player's own line names only its speaker and goes to whichever
    // partner is current.
    chat()->ChatWithPrivateTarget(&partner);
    const pb::PBPlayerMainData me = testing::Player(OwnRole);
    chat()->OnChatContentNotify(std::make_shared<pb::PBMsgChatBroadcast>(testing::ChatLine(3, "mine", &me)), true);
    chat()->OnChatContentNotify(Line(3, "theirs"), true);
    const ChatPrivateInfo* info = chat()->m_privateChats.Find(OtherRole);
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->list.size(), 2u);
    EXPECT_EQ(info->get_NewChatCount(), 1);
    EXPECT_EQ(chat()->get_m_privateCount(), 1);
    int first = 0;
    EXPECT_TRUE(chat()->CheckShowPrivateTarget(first));
    EXPECT_EQ(first, OtherRole);
    chat()->OnSelectTab(NewChatManager::TabPrivate);
    // Opening the private tab clears the unread partners, while both lines stay in the list.
    EXPECT_EQ(chat()->get_m_privateTargetCount(), 0);
    EXPECT_EQ(chat()->GetMaxLineNum(), 2);
}

TEST_F(ChatReceiveTest, TabsAskForWhatTheyNeedBeforeTheInputIsOffered) {
    std::string hint = "kept";
    chat()->m_curTab = NewChatManager::TabCamp;
    Singleton<EntityManager>::GetInstance()->get_userEntity()->set_CampID(0);
    // 2 is the answer while a requirement is missing, here a camp and below a team; the world tab,
    // whose level is reached, gives 0.
    EXPECT_EQ(chat()->GetInputShowType(hint), 2);
    EXPECT_EQ(hint, "kept") << "no camp: the hint stays as it was";
    chat()->m_curTab = NewChatManager::TabTeam;
    EXPECT_EQ(chat()->GetInputShowType(hint), 2);
    EXPECT_NE(hint, "kept");
    chat()->m_curTab = NewChatManager::TabWorld;  // level 20 needed, the player has 30
    EXPECT_EQ(chat()->GetInputShowType(hint), 0);
    std::string title, text;
    // Starts as true, so the false checked at the end must have been written by a call.
    bool button = true;
    chat()->m_curTab = NewChatManager::TabFriend;
    EXPECT_EQ(chat()->GetChatContentType(title, text, button), 1);
    chat()->OnChatContentNotify(Line(8, "hi"), true);
    EXPECT_EQ(chat()->GetChatContentType(title, text, button), 0);
    EXPECT_FALSE(button);
}

}  // namespace
}  // namespace zt
