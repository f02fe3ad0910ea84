/*
 * Checks the small chat pieces on the HUD without the chat window: how a mini chat row words and
 * measures a line, how the settings panel stores its toggles, and how the horn strip times and
 * moves its messages. The base fixture gives the channels an icon and a colour, so that expected
 * texts can be written out whole. The marquee fixture builds on it and feeds horns through the
 * chat manager, then moves time on in steps of 0.1 seconds. Its checks depend on the running total
 * of those steps, so a changed Run shifts the ones after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/chat/CHudHornPanel.h"
#include "features/chat/ChatPredefine.h"
#include "features/chat/MiniChatItem.h"
#include "features/chat/UImini_chat_setting_panel.h"
#include "features/chat/tests/ChatTestSupport.h"
#include "platform/engine/Collider.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/widgets/UIToggle.h"
#include "richtext/NewUIRichLabel.h"
#include "testing/ChatWindowBuilder.h"

namespace zt::chattest {
namespace {

using testing::ChatWindowBuilder;
// The tag that a row puts in front of its text, made from the channel's dynamicSprite. It has to
// name the same sprite as SetUp.
constexpr const char* Icon = "[I=48,22]ChatAtlas:world_icon[/I]";

// Base for the mini chat and settings tests, and for the marquee fixture below. It makes no widget
// itself; tests build what they need.
class HudChatTest : public ChatTest {
protected:
    void SetUp() override {
        auto channels = StandardChannels();
        // Gives every channel the same look, so the expected strings do not depend on which
        // configured channel a line uses.
        for (auto& c : channels) {
            c.dynamicSprite = "world_icon";
            c.color = "ffcc00";
            c.voiceIcon = "voice";
        }
        testing::ItemFixtureBuilder items;
        // The text for code 123, used by lines that carry a content id instead of text.
        items.MsgCode(123, "the system says");
        InstallConfig(items, channels);
        MakeUser();
    }
    // Makes a line spoken by "pal". Speaker type 1 is a player, whose name is shown, and 2 is the
    // server, shown without a name. With speaker set to false the message has no speaker at all.
    static pb::PBMsgChatBroadcast Line(int channel, const std::string& text, int speakerType = 1, bool speaker = true) {
        pb::PBPlayerMainData who = testing::Player(OtherRole, "pal", 30);
        pb::PBMsgChatBroadcast line = testing::ChatLine(channel, text, speaker ? &who : nullptr);
        if (speaker) line.mutable_speaker()->set_speaker_type(static_cast<pb::ESpeakerType>(speakerType));
        else line.clear_speaker();
        return line;
    }
};

TEST_F(HudChatTest, AMiniChatLineShowsTheSpeakerInTheChannelColourAndWrapsAt402) {
    // The row stands alone, without a parent list; the frame step lets it start before its label
    // is used.
    engine::GameObject* object = ChatWindowBuilder::MiniChatRow(nullptr);
    auto* row = object->AddComponent<MiniChatItem>();
    frames.Step();
    NewUIRichLabel* label = row->label();
    auto* collider = label->gameObject()->GetComponent<engine::BoxCollider>();

    struct Case {
        const char* what;
        pb::PBMsgChatBroadcast line;
        std::string text;
        bool touchable;
    };
    pb::PBMsgChatBroadcast systemFilled = Line(1, "", 1);
    systemFilled.mutable_content()->set_content_id(123);
    pb::PBMsgChatBroadcast voice = Line(1, "spoken words");
    voice.mutable_content()->set_content_type(pb::CONTENT_VOICEl);
    pb::PBMsgChatBroadcast server = Line(1, "", 2);
    server.mutable_content()->set_content_id(123);
    pb::PBMsgChatBroadcast markupName = Line(1, "hi");
    markupName.mutable_speaker()->mutable_speaker_data()->set_name("[ff0000]red");
    const std::string link = "[E=1206,2,500,1,5,3,1001]sword[/E]";
    // The colour closes after the name when a player speaks, but after the whole text when nobody
    // is named. For voice, the channel's voice icon goes between the name and the words. In the
    // name "[ff0000]red" the opening bracket is swapped, so it shows as typed and does not colour
    // the line.
    const std::vector<Case> cases{
        {"player text", Line(1, "hello"), std::string(Icon) + "[ffcc00]pal[-]: hello", false},
        {"player line without content", systemFilled, std::string(Icon) + "[ffcc00]pal[-]: the system says", false},
        {"voice", voice, std::string(Icon) + "[ffcc00]pal[-]: [I=24,24]ChatAtlas:voice[/I]spoken words", false},
        {"server line", server, std::string(Icon) + "[ffcc00]the system says[-]", false},
        {"no speaker", Line(1, "notice", 1, false), std::string(Icon) + "[ffcc00]notice[-]", false},
        {"a name holding markup", markupName,
         std::string(Icon) + "[ffcc00]" + ChatPredefine::InertBracket + "ff0000]red[-]: hi", false},
        {"a line with a link", Line(1, "look " + link), std::string(Icon) + "[ffcc00]pal[-]: look " + link, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        row->SetInfo(&c.line);
        EXPECT_EQ(label->text(), c.text);
        // The height is the printed text plus 10 units of spacing, so one 20 unit line gives 30.
        EXPECT_EQ(row->get_contentHeight(), static_cast<int>(label->printedSize().y) + 10);
        EXPECT_EQ(collider->enabled(), c.touchable) << "only lines with links catch touches";
    }

    const pb::PBMsgChatBroadcast one = Line(1, "hello");
    row->SetInfo(&one);
    EXPECT_EQ(row->get_contentHeight(), 20 + 10) << "one line";
    // Sixty letters without a space are wider than the wrap width, so the break has to come inside
    // the word.
    const pb::PBMsgChatBroadcast wide = Line(1, std::string(60, 'a'));
    row->SetInfo(&wide);
    EXPECT_EQ(label->width(), MiniChatItem::WrapWidth);
    EXPECT_GE(row->get_contentHeight(), 2 * 20 + 10) << "the height grows with the lines";
    EXPECT_EQ(row->get_contentHeight(), static_cast<int>(label->printedSize().y) + 10);

    const std::string before = label->text();
    // Channel 12 has no config here. The row reports height 0, so it takes no room, and leaves its
    // label as it was.
    const pb::PBMsgChatBroadcast unconfigured = Line(12, "lost");
    row->SetInfo(&unconfigured);
    EXPECT_EQ(row->get_contentHeight(), 0);
    EXPECT_EQ(label->text(), before);
}

TEST_F(HudChatTest, TheSettingsPanelStoresItsTogglesOnClose) {
    // The settings have to be loaded before the panel starts, because its rows take their first
    // state from them.
    chat()->InitChatSetting();
    engine::GameObject* object = ChatWindowBuilder::MiniChatSettings();
    object->SetActive(true);
    frames.Step();
    auto* panel = object->GetComponent<UImini_chat_setting_panel>();
    ASSERT_TRUE(panel->get_contentRows());
    std::vector<int> tabs;
    for (UIMiniChatItem* row : *panel->get_contentRows()) tabs.push_back(row->GetTabType());
    // The rows follow display order, not the numeric order of the tabs: 3 comes last and 5 before
    // 4. Use GetTabType rather than the index to tell which tab a row stands for.
    EXPECT_EQ(tabs, (std::vector<int>{0, 1, 2, 5, 4, 6, 7, 8, 3}));
    ASSERT_EQ(panel->get_voiceRows()->size(), 6u);
    EXPECT_FALSE((*panel->get_voiceRows())[0]->GetToggleValue()) << "world voices start off";

    (*panel->get_contentRows())[1]->GetComponent<UIToggle>()->set_value(false);  // the world tab
    (*panel->get_voiceRows())[0]->GetComponent<UIToggle>()->set_value(true);
    // Toggling alone is not what is tested as saving; the values are read after the close button
    // has been used.
    panel->OnClickCloseBtn();
    // The content key holds 1 for a tab switched off, while the voice key holds 1 for voices
    // switched on. The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ChatContentSetting_World", -1), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ChatVoiceSetting_World", -1), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ChatContentSetting_Camp", -1), 0);

    // Hiding and showing again reuses the panel, so the rows must take up the stored values and
    // not their defaults.
    object->SetActive(false);
    object->SetActive(true);
    frames.Step();
    EXPECT_FALSE((*panel->get_contentRows())[1]->GetToggleValue()) << "the same rows show it off";
}

// Adds a running horn strip to the base fixture. The strip has to be active and started before a
// horn is shouted, since it learns of horns by event.
class HornMarqueeTest : public HudChatTest {
protected:
    void SetUp() override {
        HudChatTest::SetUp();
        object = ChatWindowBuilder::HornMarquee();
        object->SetActive(true);
        frames.Step(0.1f);
        horn = object->GetComponent<CHudHornPanel>();
    }
    // Sends the horn through the arrival path of the chat, so the test covers the way from the
    // broadcast to the strip's queue.
    NewChatItemPtr Shout(const std::string& text) {
        return chat()->OnChatContentNotify(std::make_shared<pb::PBMsgChatBroadcast>(Line(pb::CHANNEL_HORN, text)), true);
    }
    void Run(float seconds) { frames.Run(seconds, 0.1f); }
    // Empty when no horn is on display, so tests can compare against "" without a null check.
    std::string Current() const { return horn->get_currentHorn() ? horn->get_currentHorn()->content().content() : ""; }
    float X() const { return horn->label()->transform()->localPosition().x; }

    engine::GameObject* object = nullptr;
    CHudHornPanel* horn = nullptr;
};

TEST_F(HornMarqueeTest, AShortMessageStaysTenSecondsOrTwoWhenAnotherWaits) {
    Shout("first");
    Run(0.1f);
    EXPECT_EQ(Current(), "first");
    EXPECT_TRUE(horn->root()->activeSelf());
    // The label starts 20 units inside the left edge of a strip that is centred on its own origin.
    EXPECT_FLOAT_EQ(X(), -ChatWindowBuilder::HornWidth * 0.5f + 20.0f);
    Run(1.0f);
    Shout("second");
    // About 1.8 seconds after "first" appeared it is still up, although "second" has been waiting;
    // 0.4 seconds later the two seconds have passed and the strip moves on.
    Run(0.75f);
    EXPECT_EQ(Current(), "first") << "at least 2 seconds";
    Run(0.4f);
    EXPECT_EQ(Current(), "second") << "up 2 seconds after the first";
    // Nothing waits behind "second", so it gets the full ten seconds. The two runs stop shortly
    // before and shortly after that mark.
    Run(9.6f);
    EXPECT_EQ(Current(), "second");
    Run(0.6f);
    EXPECT_EQ(Current(), "");
    EXPECT_FALSE(horn->root()->activeSelf());
}

// Showing the strip again drops the horn on display and keeps those waiting;
// the chat's Clear at the way back (the HUD is only hidden) drops them all.
TEST_F(HornMarqueeTest, AReShowKeepsTheQueueAndTheWayBackEmptiesIt) {
    for (const char* text : {"first", "second", "third"}) Shout(text);
    Run(0.1f);
    ASSERT_EQ(Current(), "first");
    object->SetActive(false);
    object->SetActive(true);
    Run(0.1f);
    EXPECT_EQ(Current(), "second") << "the queue outlives a re-show";
    // "first" was on display and is dropped, "second" has been taken for display, so just "third"
    // is left.
    EXPECT_EQ(horn->queue().size(), 1u);

    object->SetActive(false);
    // Clears while the strip is inactive, which shows that the queue is emptied even though the
    // strip gets no updates then.
    chat()->Clear();
    EXPECT_TRUE(horn->queue().empty());
    object->SetActive(true);
    Run(0.1f);
    EXPECT_EQ(Current(), "");
    EXPECT_FALSE(horn->root()->activeSelf());
}

TEST_F(HornMarqueeTest, ALongMessageRestsScrollsAndGoes) {
    Shout(std::string(80, 'w'));
    Run(0.1f);
    const float x0 = X();
    const float width = horn->label()->printedSize().x;
    // Makes sure the text is long enough to scroll: with the 20 unit inset it has to reach the
    // strip's right edge or beyond.
    ASSERT_GE(width, ChatWindowBuilder::HornWidth - 20.0f);
    Run(1.8f);
    EXPECT_FLOAT_EQ(X(), x0) << "rests 2 seconds";
    Run(3.1f);  // 5 seconds up: half way
    // The whole way is width + 20 - HornWidth. Starting at -HornWidth / 2 + 20, that brings the
    // text's end exactly to +HornWidth / 2. The move runs from second 2 to second 8, so second 5
    // is its middle; the tolerance takes up the 0.1 second steps.
    EXPECT_NEAR(X(), x0 - (width + 20.0f - ChatWindowBuilder::HornWidth) * 0.5f, 12.0f);
    Run(3.1f);
    EXPECT_NEAR(X(), x0 - (width + 20.0f - ChatWindowBuilder::HornWidth), 12.0f) << "its end meets the right edge";
    EXPECT_FALSE(Current().empty());
    // After the scroll the text rests for about two more seconds and then leaves the strip.
    Run(2.3f);
    EXPECT_EQ(Current(), "");
    EXPECT_FALSE(horn->root()->activeSelf());
}

TEST_F(HornMarqueeTest, AHornShowsThePlayersNameAsTypedAndOnlyTheLinksAndFacesTheChatHonours) {
    pb::PBMsgChatBroadcast line = Line(pb::CHANNEL_HORN, "[E=10211,3]claim[/E] /s [E=1206,2,500,1,5,3,1001]sword[/E]");
    line.mutable_speaker()->mutable_speaker_data()->set_name("[00ff00]green");
    // Pushes the event directly instead of using Shout, so the arrival path does not touch the
    // text first and the strip has to deal with the raw markup itself.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(
        NewChatManager::HornEvent, true, 0.0f, std::make_shared<NewChatItem>(std::make_shared<pb::PBMsgChatBroadcast>(line)));
    Run(0.1f);
    const std::string shown = horn->label()->text();
    const std::string bracket = ChatPredefine::InertBracket;
    EXPECT_NE(shown.find(bracket + "00ff00]green"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("[E=10211"), std::string::npos) << "a planted event stays text";
    EXPECT_NE(shown.find("[E=1206,2,500,1,5,3,1001]sword[/E]"), std::string::npos) << "an equipment link stays";
    EXPECT_NE(shown.find("[I=20,20]faces:smile[/I]"), std::string::npos) << "the face phrase became its face";
}

}  // namespace
}  // namespace zt::chattest
