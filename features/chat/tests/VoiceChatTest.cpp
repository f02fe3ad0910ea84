#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/chat/UIVoiceInputPanel.h"
#include "features/chat/VoiceManager.h"
#include "features/chat/tests/ChatTestSupport.h"
#include "platform/ios/NativeFacade.h"
#include "platform/timer/vp_Timer.h"
#include "protocol/ids/social.pb.h"
#include "shell/SoundManager.h"
#include "testing/ChatWindowBuilder.h"
#include "testing/LogRecorder.h"
#include "testing/ScriptedNativeFacade.h"
#include "testing/UiPanelFixture.h"

namespace zt::chattest {
namespace {

// The chat manager's voice half against the scripted native side: what it
// asks of the module, what it puts on the wire, and how it answers the
// module's answers (sent here by hand, as the module would send them).
class VoiceChatTest : public ChatTest {
protected:
    void SetUp() override {
        iOS::NativeFacade::Install(&native);
        InstallConfig();
        MakeUser();
        Connect();
        chat();  // made now, so its handlers are in the bridge's slots
        panels.Panel(UIVoiceInputPanel::PanelName, 5);
        panelObject = testing::ChatWindowBuilder::VoiceInputPanel();
        panels.Object(UIVoiceInputPanel::PanelName, panelObject);
        panels.InitManager();
        voice()->Init();
        frames.Step();
    }
    void TearDown() override {
        iOS::NativeFacade::Install(nullptr);
        ChatTest::TearDown();
    }
    static VoiceManager* voice() { return VoiceManager::get_instance(); }
    static SoundManager* sound() { return SingleBase<SoundManager>::GetInstance(); }
    UIVoiceInputPanel* panel() const { return panelObject->GetComponent<UIVoiceInputPanel>(); }
    bool PanelShown() const { return panelObject->activeSelf(); }
    // A request to show or close is loaded on the next frame and started on the one after.
    void Pump() { frames.StepFrames(2); }
    std::vector<std::string> Args(const char* function) const {
        std::vector<std::string> out;
        for (const auto& call : native.CallsTo(function)) out.push_back(call.arguments.empty() ? "" : call.arguments[0]);
        return out;
    }
    // Press, hold `seconds` and release; the recording's name.
    std::string Record(float seconds) {
        chat()->RecordStart();
        const std::string name = voice()->recordName;
        frames.Run(seconds);
        chat()->RecordEnd();
        return name;
    }
    NewChatItemPtr Arrive(int channel, const std::string& file, const std::string& text = "hi") {
        pb::PBPlayerMainData who = testing::Player(OtherRole, "pal", 30);
        pb::PBMsgChatBroadcast line = testing::ChatLine(channel, text, &who);
        line.mutable_content()->set_content_type(pb::CONTENT_VOICEl);
        line.mutable_content()->set_voice_duration(2);
        if (!file.empty()) line.mutable_content()->add_param(file);
        return chat()->OnChatContentNotify(std::make_shared<pb::PBMsgChatBroadcast>(line), true);
    }
    static std::string Marker(const NewChatItemPtr& row) {
        const auto& content = row->broadcast->content();
        return content.param_size() >= 2 ? content.param(1) : "none";
    }
    std::vector<pb::PBMsgC2SChatRequest> Requests(std::size_t atLeast) {
        std::vector<pb::PBMsgC2SChatRequest> out;
        for (const auto& frame : Sent(pb::ID_CHAT_C2S_CHAT_REQUEST, atLeast)) out.emplace_back().ParseFromString(frame.body);
        return out;
    }

    testing::ScriptedNativeFacade native;
    testing::UiPanelFixture panels;
    engine::GameObject* panelObject = nullptr;
};

TEST_F(VoiceChatTest, ARecordingIsSentOnTheChannelOfTheTabItWasRecordedOn) {
    chat()->OnSelectTab(NewChatManager::TabGuild);
    chat()->RecordStart();
    Pump();
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(panel()->get_recordingView()->activeSelf());
    EXPECT_TRUE(sound()->paused());
    const std::string name = voice()->recordName;
    EXPECT_EQ(Args("startRecord"), std::vector<std::string>{name});
    frames.Run(2.3f);
    chat()->RecordEnd();
    EXPECT_EQ(native.CallsTo("stopRecord").size(), 1u);
    EXPECT_FALSE(sound()->paused());
    EXPECT_TRUE(PanelShown()) << "it closes when the result arrives";

    chat()->OnSelectTab(NewChatManager::TabWorld);  // the player moved on before the answers came
    voice()->onRecordFinish(name + ":hello there");
    Pump();
    EXPECT_FALSE(PanelShown());
    ASSERT_NE(chat()->GetVoiceContant(name), nullptr);
    voice()->onUploadFinish(name + ":0");
    EXPECT_EQ(chat()->GetVoiceContant(name), nullptr);

    const auto sent = Requests(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].chat_channel().channel_type(), pb::CHANNEL_GUILD);
    EXPECT_EQ(sent[0].chat_content().content(), "hello there");
    EXPECT_EQ(sent[0].chat_content().content_type(), pb::CONTENT_VOICEl);
    EXPECT_EQ(sent[0].chat_content().voice_duration(), 3);
    ASSERT_EQ(sent[0].chat_content().param_size(), 1);
    EXPECT_EQ(sent[0].chat_content().param(0), name);

    // A failed upload drops the recording without a message; an answer for
    // a name never recorded changes nothing.
    const std::string second = Record(1.0f);
    voice()->onRecordFinish(second + ":again");
    voice()->onUploadFinish("nobody:0");
    EXPECT_NE(chat()->GetVoiceContant(second), nullptr);
    voice()->onUploadFinish(second + ":1");
    EXPECT_EQ(chat()->GetVoiceContant(second), nullptr);
    frames.StepFrames(5);
    EXPECT_EQ(Sent(pb::ID_CHAT_C2S_CHAT_REQUEST, 1).size(), 1u);
}

TEST_F(VoiceChatTest, DraggingOffCancelsTheTimeOutEndsAndAnErrorClosesThePanel) {
    chat()->RecordStart();
    Pump();
    auto* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    chat()->set_IsCancelVoiceInput(true);
    events->PushEvent(UIVoiceInputPanel::CancelEvent, true, 0.0f, true);
    events->PushEvent(UIVoiceInputPanel::CancelEvent, true, 0.0f, true);
    EXPECT_TRUE(panel()->get_cancelView()->activeSelf()) << "two in a row keep the cancel look";
    EXPECT_FALSE(panel()->get_recordingView()->activeSelf());
    chat()->RecordEnd();
    Pump();
    EXPECT_EQ(native.CallsTo("cancelRecord").size(), 1u);
    EXPECT_TRUE(native.CallsTo("stopRecord").empty());
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(chat()->get_IsCancelVoiceInput());
    events->PushEvent(UIVoiceInputPanel::CancelEvent, true, 0.0f, true);  // closed: no effect

    // The next showing starts in the recording look; released at 5 s, its
    // time-out no longer fires, and one started right after runs its own 30 s.
    chat()->RecordStart();
    Pump();
    EXPECT_TRUE(panel()->get_recordingView()->activeSelf());
    EXPECT_FALSE(panel()->get_cancelView()->activeSelf());
    frames.Run(5.0f);
    chat()->RecordEnd();
    chat()->RecordStart();
    frames.Run(26.0f);
    EXPECT_EQ(native.CallsTo("stopRecord").size(), 1u) << "not cut at the first one's 30 s";
    EXPECT_EQ(chat()->m_voiceState, NewChatManager::VoiceRecording);
    frames.Run(4.5f);
    EXPECT_EQ(native.CallsTo("stopRecord").size(), 2u) << "its own 30 s end it as a release does";
    EXPECT_EQ(chat()->m_voiceState, NewChatManager::VoiceIdle);

    chat()->RecordStart();
    Pump();
    ASSERT_TRUE(PanelShown());
    voice()->onRecordError("no speech");
    Pump();
    EXPECT_FALSE(PanelShown());
    frames.Run(31.0f);
    EXPECT_EQ(native.CallsTo("stopRecord").size(), 2u) << "the error cancelled the time-out";

    // No own entity: nothing starts.
    Singleton<EntityManager>::GetInstance()->RemoveEntity(7);
    native.ClearCalls();
    chat()->RecordEnd();
    chat()->RecordStart();
    EXPECT_TRUE(native.CallsTo("startRecord").empty());
}

TEST_F(VoiceChatTest, QueuedVoicesPlayOneAfterTheOtherWithTheirMarkersAndTheMusicOff) {
    EventLog states({NewChatManager::VoicePlayStateEvent});
    auto stateLog = [&] {
        std::vector<std::string> out;
        for (const auto& [id, text] : states.log) out.push_back(text);
        return out;
    };
    ASSERT_TRUE(Arrive(pb::CHANNEL_WORLD, "w1"));
    EXPECT_TRUE(chat()->m_voiceQueue.empty()) << "world voices wait for the player's setting";

    NewChatItemPtr noFile = Arrive(pb::CHANNEL_GUILD, "");
    NewChatItemPtr first = Arrive(pb::CHANNEL_GUILD, "g1");
    NewChatItemPtr second = Arrive(pb::CHANNEL_GUILD, "g2");
    EXPECT_EQ(Args("startVoicePlay"), std::vector<std::string>{"g1"}) << "a row without a file is passed over";
    EXPECT_EQ(Marker(first), "1");
    EXPECT_EQ(Marker(second), "none");
    EXPECT_EQ(chat()->GetItemForID("g2"), second);
    EXPECT_EQ(chat()->GetItemForID(""), nullptr);

    ASSERT_TRUE(sound()->get_enable_music());
    voice()->onPlayerStart("g1");
    EXPECT_FALSE(sound()->get_enable_music());
    voice()->onPlayerFinish("0:g1");
    EXPECT_EQ(Marker(first), "0");
    EXPECT_EQ(Args("startVoicePlay"), (std::vector<std::string>{"g1", "g2"}));
    EXPECT_EQ(Marker(second), "1");
    voice()->onPlayerStart("g2");
    voice()->onPlayerFinish("-1:g2");  // a failed voice ends like any other
    EXPECT_TRUE(chat()->m_voiceQueue.empty());
    EXPECT_EQ(chat()->m_voiceState, NewChatManager::VoiceIdle);
    EXPECT_TRUE(sound()->get_enable_music()) << "the player's music setting is back";
    EXPECT_EQ(stateLog(), (std::vector<std::string>{"g1", "g1", "g2", "g2"}));
    EXPECT_EQ(Marker(noFile), "none");
}

TEST_F(VoiceChatTest, ATapStopsThePlayingVoiceAndARecordingHoldsTheQueueUntilItEnds) {
    NewChatItemPtr playing = Arrive(pb::CHANNEL_GUILD, "g1");
    NewChatItemPtr waiting = Arrive(pb::CHANNEL_GUILD, "g2");
    voice()->onPlayerStart("g1");
    NewChatItemPtr tapped = Arrive(pb::CHANNEL_WORLD, "w1");
    chat()->PlayItem(tapped);
    EXPECT_EQ(native.CallsTo("stopVoicePlay").size(), 1u);
    EXPECT_EQ(Marker(playing), "0");
    EXPECT_EQ(chat()->m_voiceQueue, NewChatManager::RowList{tapped}) << "the tap replaces the queue";
    EXPECT_EQ(Args("startVoicePlay").back(), "w1");
    // The stopped voice's own finish comes in after the tap: it must not end w1.
    voice()->onPlayerFinish("0:g1");
    EXPECT_EQ(chat()->m_voiceQueue, NewChatManager::RowList{tapped});
    EXPECT_EQ(Marker(tapped), "1");
    voice()->onPlayerStart("w1");
    EXPECT_FALSE(sound()->get_enable_music());

    // Recording stops the voice; it plays again once the recording ends.
    chat()->RecordStart();
    EXPECT_EQ(native.CallsTo("stopVoicePlay").size(), 2u);
    voice()->onPlayerFinish("0:w1");
    EXPECT_EQ(chat()->m_voiceQueue, NewChatManager::RowList{tapped});
    chat()->PlayItem(waiting);  // tapped while recording: waits too
    EXPECT_EQ(Args("startVoicePlay").back(), "w1");
    chat()->RecordEnd();
    EXPECT_EQ(Args("startVoicePlay").back(), "g2");
    voice()->onPlayerStart("g2");
    voice()->onPlayerFinish("0:g2");
    EXPECT_EQ(chat()->m_voiceState, NewChatManager::VoiceIdle);
    EXPECT_TRUE(sound()->get_enable_music());
}

// The way back ends the voice before the role goes, and Clear empties the
// queue once the login level has loaded. A stop alone would leave the music
// off: the stop's own answer is stale by then.
TEST_F(VoiceChatTest, AVoicePlayingAtTheWayBackStopsAndTheMusicComesBackWithoutErrors) {
    Arrive(pb::CHANNEL_GUILD, "g1");
    Arrive(pb::CHANNEL_GUILD, "g2");
    voice()->onPlayerStart("g1");
    ASSERT_FALSE(sound()->get_enable_music());
    testing::LogRecorder log;
    chat()->EndSession();
    chat()->Clear();
    EXPECT_EQ(native.CallsTo("stopVoicePlay").size(), 1u);
    EXPECT_FALSE(voice()->isPlaying);
    EXPECT_EQ(chat()->m_voiceState, NewChatManager::VoiceIdle);
    EXPECT_TRUE(sound()->get_enable_music());

    // The stop's answer, and the end the module sends when it did play on.
    voice()->onPlayerFinish("-1:g1");
    voice()->onPlayerFinish("0:g1");
    EXPECT_EQ(log.Errors("voice queue"), 0);
    EXPECT_EQ(Args("startVoicePlay"), std::vector<std::string>{"g1"}) << "the queued voice went with the session";
    EXPECT_TRUE(sound()->get_enable_music());
}

}  // namespace
}  // namespace zt::chattest
