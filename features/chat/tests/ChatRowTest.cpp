/*
 * Draws chat rows and a member row from made-up messages and checks the widgets that result. The
 * fixture installs the channel configuration and the own user, builds one row object and runs a
 * frame, all without a server connection. A test then builds a message with Line, may edit it,
 * hands it to SetBroadCastInfo and reads child widgets back by path through Part and Shown. The
 * row lives for a whole test, so a second draw lands on the state the first one left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/chat/ChatPredefine.h"
#include "features/chat/UIChatMemberItem.h"
#include "features/chat/UINewChatItem.h"
#include "features/chat/tests/ChatTestSupport.h"
#include "features/social/FriendMgr.h"
#include "features/social/PortraitManager.h"
#include "platform/widgets/UISprite.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "richtext/NewUIRichLabel.h"
#include "testing/ChatWindowBuilder.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

namespace zt::chattest {
namespace {

using testing::ChatWindowBuilder;

class ChatRowTest : public ChatTest {
protected:
    void SetUp() override {
        auto channels = StandardChannels();
        // Taken by reference so that the sprite lands in the list given to InstallConfig; the name
        // line test expects it inside its icon tag.
        for (auto& c : channels)
            if (c.type == 1) c.dynamicSprite = "world_icon";
        InstallConfig({}, channels);
        MakeUser();
        object = ChatWindowBuilder::ChatRow(nullptr);
        row = object->AddComponent<UINewChatItem>();
        frames.Step();
    }
    // The speaker type is written after ChatLine has built the message, so it replaces whatever
    // was set there. Type 2 makes the row take the system layout even when a role is given.
    NewChatItemPtr Line(int channel, const std::string& text, int speakerRole, int speakerType = 1) {
        pb::PBPlayerMainData speaker = testing::Player(speakerRole, "speaker", 12);
        auto message = std::make_shared<pb::PBMsgChatBroadcast>(testing::ChatLine(channel, text, &speaker));
        message->mutable_speaker()->set_speaker_type(static_cast<pb::ESpeakerType>(speakerType));
        return std::make_shared<NewChatItem>(message);
    }
    // The path is relative to the row's root and must exist, because the result of Find is used
    // without a check.
    template <class T>
    T* Part(const std::string& path) const {
        return object->transform()->Find(path)->gameObject()->GetComponent<T>();
    }
    bool Shown(const std::string& path) const { return object->transform()->Find(path)->gameObject()->activeSelf(); }

    engine::GameObject* object = nullptr;
    UINewChatItem* row = nullptr;
};

TEST_F(ChatRowTest, EachKindOfLineTakesItsLayoutBubbleAndHeight) {
    const std::string wide(40, 'a');  // 400 units at the builder's font: wraps at 340 into two lines
    // One message and the drawing expected for it. `state` also decides which of the three layout
    // roots must be visible; for the system case the loop stops before the bubble columns, so its
    // 0 and "" are not compared.
    struct Case {
        const char* what;
        int channel;
        std::string text;
        int speaker, speakerType, state, bubbleWidth, contentHeight;
        const char* bubbleSprite;
    };
    // At 10 units a letter, "hello" is 50 wide: 50 + 30 = 80 for own, 50 + 45 = 95 for other. The
    // wide text fills 340, giving 370 and 385, and its second line of 20 raises the height from 90
    // to 110.
    const std::vector<Case> cases{
        // bubble = text + margin (own 30, other 45); height = text + 25 + name line 20 + 25
        {"own", 2, "hello", OwnRole, 1, UINewChatItem::OwnState, 80, 90, UINewChatItem::OwnBubbleSprite},
        {"other", 2, "hello", OtherRole, 1, UINewChatItem::OtherState, 95, 90, UINewChatItem::OtherBubbleSprite},
        {"own wide", 2, wide, OwnRole, 1, UINewChatItem::OwnState, 370, 110, UINewChatItem::OwnBubbleSprite},
        {"other wide", 2, wide, OtherRole, 1, UINewChatItem::OtherState, 385, 110, UINewChatItem::OtherBubbleSprite},
        {"horn", 9, "hello", OtherRole, 1, UINewChatItem::OtherState, 95, 90, UINewChatItem::HornBubbleSprite},
        // a server line draws the system layout even with speaker data: label height + 10
        {"system", 2, "notice", OtherRole, 2, UINewChatItem::SystemState, 0, 30, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same row is drawn over in each pass, so the visibility checks also prove that the
        // layout of the case before was hidden again.
        row->SetBroadCastInfo(Line(c.channel, c.text, c.speaker, c.speakerType));
        EXPECT_EQ(row->templateState(), c.state);
        EXPECT_EQ(row->get_contentHeight(), c.contentHeight);
        EXPECT_EQ(Shown(UINewChatItem::OwnPath), c.state == UINewChatItem::OwnState);
        EXPECT_EQ(Shown(UINewChatItem::OtherPath), c.state == UINewChatItem::OtherState);
        EXPECT_EQ(Shown(UINewChatItem::SystemPath), c.state == UINewChatItem::SystemState);
        if (c.state == UINewChatItem::SystemState) continue;
        const std::string side = c.state == UINewChatItem::OwnState ? "Own/" : "Other/";
        auto* bubble = Part<UISprite>(side + UINewChatItem::BubblePath);
        EXPECT_EQ(bubble->width(), c.bubbleWidth);
        EXPECT_EQ(bubble->spriteName(), c.bubbleSprite);
        EXPECT_FALSE(Shown(side + UINewChatItem::VoicePath));
        EXPECT_LE(Part<NewUIRichLabel>(side + UINewChatItem::TextPath)->width(), UINewChatItem::WrapWidth);
    }
}

TEST_F(ChatRowTest, AVoiceLineShowsItsLengthTextAndAPlayButtonOffWhilePlaying) {
    NewChatItemPtr line = Line(2, "", OtherRole);
    pb::PBChatContent* content = line->broadcast->mutable_content();
    content->set_content_type(pb::CONTENT_VOICEl);
    // The content must be complete before SetBroadCastInfo, which draws from it; the first param
    // comes back as the voice id.
    content->set_content("hi there");  // 80 units
    content->set_voice_duration(7);
    content->add_param("voice_1");
    content->add_param("1");
    row->SetBroadCastInfo(line);

    EXPECT_TRUE(Shown("Other/Voice"));
    EXPECT_FALSE(Shown("Other/Bubble"));
    EXPECT_EQ(Part<UILabel>("Other/Voice/Length")->text(), "7\"");
    EXPECT_EQ(Part<UISprite>("Other/Voice/Bubble")->width(), 80 + 45);
    // The voice block adds 55 to the text height where a text bubble adds 25, so one line gives
    // 120 instead of 90.
    EXPECT_EQ(row->get_contentHeight(), (20 + 55) + 20 + 25);
    EXPECT_EQ(row->get_VoiceID(), "voice_1");
    auto* play = Part<UIButton>("Other/Voice/Play");
    // Drawing the line is enough to leave the button off; StopVoice is what enables it again.
    EXPECT_FALSE(play->isEnabled());
    row->StopVoice();
    EXPECT_TRUE(play->isEnabled());

    // a text line drawn over it keeps the voice id
    row->SetBroadCastInfo(Line(2, "x", OtherRole));
    EXPECT_EQ(row->get_VoiceID(), "voice_1");
}

TEST_F(ChatRowTest, TheNameLineCarriesTheChannelIconOnlyOnTheWorldTabAndShowsANameAsTyped) {
    NewChatItemPtr line = Line(1, "hello", OtherRole);
    line->broadcast->mutable_speaker()->mutable_speaker_data()->set_name("[E=10211,3]boss[/E]");
    const std::string icon = "[I=48,22]ChatAtlas:world_icon[/I]";

    // The same message is drawn twice with just the current tab changed, so the difference between
    // the two name lines comes from the tab.
    chat()->m_curTab = NewChatManager::TabWorld;
    row->SetBroadCastInfo(line);
    const std::string world = Part<NewUIRichLabel>("Other/Name")->text();
    EXPECT_EQ(world.find(icon), 0u);
    chat()->m_curTab = NewChatManager::TabGuild;
    row->SetBroadCastInfo(line);
    const std::string guild = Part<NewUIRichLabel>("Other/Name")->text();
    EXPECT_EQ(guild.find(icon), std::string::npos);
    // Both opening brackets of the typed name are swapped for InertBracket while the closing ones
    // stay, so the name reads as typed but forms no link tag.
    EXPECT_EQ(guild, "[I=28,28]ChatAtlas:constellation_0[/I]" + std::string(ChatPredefine::InertBracket) +
                         "E=10211,3]boss" + ChatPredefine::InertBracket + "/E]");
}

TEST_F(ChatRowTest, AnUnconfiguredChannelLeavesTheRowEmptyAndAPressReachesTheSharedCallback) {
    row->SetBroadCastInfo(Line(2, "hello", OtherRole));
    row->SetBroadCastInfo(Line(12, "hello", OtherRole));  // channel 12 has no configuration
    // The height, not the state, tells that nothing is drawn: the state still reads OtherState.
    EXPECT_EQ(row->get_contentHeight(), 0);
    EXPECT_EQ(row->templateState(), UINewChatItem::OtherState);

    engine::GameObject* text = object->transform()->Find("Other/Text")->gameObject();
    row->OnContentPres(text, true);  // no callback installed: nothing
    std::vector<std::string> pressed;
    UINewChatItem::pressCallback() = OnPressDelegate(
        [&](engine::GameObject*, bool down, const std::string& content) { pressed.push_back(content + (down ? "+" : "-")); });
    row->OnContentPres(text, true);
    // A "+" marks a press and a "-" a release. The single entry also shows that the press made
    // before the callback was set is not delivered later.
    EXPECT_EQ(pressed, std::vector<std::string>{"hello+"});
}

TEST_F(ChatRowTest, AMemberRowMarksFriendsStrangersOfflineAndUnread) {
    engine::GameObject* memberObject = ChatWindowBuilder::MemberRow(nullptr);
    auto* member = memberObject->AddComponent<UIChatMemberItem>();
    frames.Step();
    auto* friends = Singleton<FriendMgr>::GetInstance();
    pb::PBFriend offlineFriend;
    pb::PBPlayerMainData pal = testing::Player(700, "pal", 20);
    pal.set_role_face(3);
    *offlineFriend.mutable_role_info() = pal;
    offlineFriend.set_is_online(0);
    offlineFriend.set_relationship(1);
    friends->friendList = std::vector<pb::PBFriend>{offlineFriend};
    chat()->m_privateTargets.Set(700, pal);
    chat()->m_privateTargets.Set(800, testing::Player(800, "stranger", 9));
    // With this set, index 0 shows role 700, the offline friend, and index 1 role 800, who is
    // missing from friendList. Both targets are stored before the first OnInitItem.
    chat()->m_privateState = true;
    auto shown = [&](const char* path) { return memberObject->transform()->Find(path)->gameObject()->activeSelf(); };

    member->index = 0;
    member->OnInitItem();
    EXPECT_FALSE(shown(UIChatMemberItem::NotFriendPath));
    EXPECT_TRUE(shown(UIChatMemberItem::OfflinePath));
    EXPECT_TRUE(memberObject->transform()->Find("Bg")->gameObject()->GetComponent<UISprite>()->GrayState());
    auto* head = memberObject->transform()->Find("Head")->gameObject()->GetComponent<UIRenderTextureAtlasIcon>();
    EXPECT_TRUE(PortraitManager::drawnHeads().at(head).grey);

    // The same object is reused for the stranger, so the offline mark from the first draw has to
    // be taken off again.
    member->index = 1;
    member->OnInitItem();
    EXPECT_TRUE(shown(UIChatMemberItem::NotFriendPath));
    EXPECT_FALSE(shown(UIChatMemberItem::OfflinePath));
    EXPECT_FALSE(shown(UIChatMemberItem::BadgePath));

    // 99 is the highest count written as a number; from 100 on the fixed text takes its place.
    EXPECT_EQ(UIChatMemberItem::BadgeText(99), "99");
    EXPECT_EQ(UIChatMemberItem::BadgeText(100), UIChatMemberItem::ManyUnreadText);
}

}  // namespace
}  // namespace zt::chattest
