/*
 * Takes a voice message through its whole life: recording, upload, the chat line that names it,
 * and playback by the receiver. The fixture wires the chat, the voice input panel and the voice
 * module to loopback peers. The first test records as one player, keeps the broadcast the second
 * connection received, then turns the same game into the other player and sends it that broadcast.
 * The second test goes through a cancelled, a failed and a timed-out recording. Game time moves
 * only when frames are stepped while the peers answer in real time, so waits for a peer go through
 * Until.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "features/chat/ChatPredefine.h"
#include "features/chat/UIVoiceInputPanel.h"
#include "features/chat/VoiceManager.h"
#include "features/chat/tests/ChatTestSupport.h"
#include "native/voice/IFVoiceHelper.h"
#include "native/voice/VoiceNativeFacade.h"
#include "platform/ios/AudioSystem.h"
#include "platform/ios/FileManager.h"
#include "platform/ios/GlobalQueue.h"
#include "platform/ios/HttpClient.h"
#include "platform/ios/SpeechKit.h"
#include "platform/timer/vp_Timer.h"
#include "shell/SoundManager.h"
#include "testing/ChatWindowBuilder.h"
#include "testing/LoopbackGameClient.h"
#include "testing/LoopbackVoiceService.h"
#include "testing/ScriptedNativeFacade.h"
#include "testing/ThreadsAtRest.h"
#include "testing/UiPanelFixture.h"
#include "testing/native/BundleBuilder.h"

namespace zt::chattest {
namespace {

// Differs from entity 7, which the first test removes when the game changes from player A to
// player B.
constexpr int SecondEntity = 8;

// Two players in guild chat over the loopback game server, the loopback voice
// service and the real voice module (only the microphone and the recogniser
// are stand-ins). The game is player A while it records and sends; then it
// logs in as player B, to whom the server brings A's line, as the second
// connection saw it.
class VoiceMessageEndToEndTest : public ChatTest {
protected:
    void SetUp() override {
        // The voice module's settings, with the loopback service's address among them, are written
        // before VoiceManager's Init at the end of the setup.
        testing::BundleBuilder()
            .Setting(IFVoiceHelper::kAppIdSetting, "12345678")
            .Setting(IFVoiceHelper::kServiceUrlSetting, voice.Url())
            .Write();
        iOS::NativeFacade::Install(&facade);
        InstallConfig();
        MakeUser();
        Connect();
        testing::InstallChatRelay(server, {{1, testing::Player(OwnRole, "A", 30)}, {2, testing::Player(OtherRole, "B", 30)}});
        chat();
        panels.Panel(UIVoiceInputPanel::PanelName, 5);
        panelObject = testing::ChatWindowBuilder::VoiceInputPanel();
        // The panel's row and its object are both in place before InitManager runs.
        panels.Object(UIVoiceInputPanel::PanelName, panelObject);
        panels.InitManager();
        VoiceManager::get_instance()->Init();
        iOS::Microphone::UseTone(1000);
        frames.Step();
    }
    void TearDown() override {
        // Background work is waited for first, as it may still use the facade. The facade is a
        // member of this fixture, so it is uninstalled before it is destroyed; otherwise the
        // installed pointer would outlive it.
        iOS::GlobalQueue::WaitIdle();
        iOS::HttpClient::WaitIdle();
        iOS::NativeFacade::Install(nullptr);
        ChatTest::TearDown();
    }
    // Frames on the manual clock while the loopback peers answer in real
    // time; as the voice's timers count game time, the clock does not move
    // while a peer works on an answer (one asleep before it answers does not
    // hold it).
    bool Until(const std::function<bool()>& done) {
        // The limit is ten seconds of real time, because the manual clock may stand still while a
        // peer works.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        testing::FrameHold hold;
        while (std::chrono::steady_clock::now() < until) {
            // Tested before the frame, so a condition that already holds costs no game time.
            if (done()) return true;
            hold.BeforeFrame();
            frames.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // One last look, as the final frame may have met the condition just when the time ran out.
        return done();
    }
    static iOS::IFlySpeechRecognizer::Script Say(std::string text) {
        iOS::IFlySpeechRecognizer::Script script;
        script.text = std::move(text);
        script.parts = 2;
        script.latencyFrames = 2;
        return script;
    }
    static std::size_t RecordedBytes() {
        // The raw recording grows while the microphone runs; no file yet counts as 0 bytes.
        const auto path = iOS::FileManager::cachesDirectory() / "record.pcm";
        return std::filesystem::exists(path) ? std::filesystem::file_size(path) : 0;
    }
    static SoundManager* sound() { return SingleBase<SoundManager>::GetInstance(); }
    bool PanelShown() const { return panelObject->activeSelf(); }

    testing::LoopbackVoiceService voice;
    // The facade is built on this object, and members are constructed in the order they are
    // declared, so it has to stay above the facade.
    testing::ScriptedNativeFacade scripted;
    VoiceNativeFacade facade{scripted};
    testing::UiPanelFixture panels;
    engine::GameObject* panelObject = nullptr;
};

TEST_F(VoiceMessageEndToEndTest, AVoiceRecordedByOnePlayerIsHeardByAnother) {
    testing::LoopbackGameClient other;
    ASSERT_TRUE(other.Connect(server.host(), server.port()));
    // A's own copy of the line stays quiet; B's settings are B's.
    ChatPredefine::VoiceMap()[NewChatManager::TabGuild] = false;

    iOS::IFlySpeechRecognizer::Queue(Say("meet at the gate"));
    chat()->OnSelectTab(NewChatManager::TabGuild);
    // Other timers may be running, so only the difference is checked.
    const int timersBefore = vp_Timer::ActiveCount();
    chat()->RecordStart();
    // The name ties the parts together: the uploaded voice, the chat line's parameter and the play
    // events are all checked against it.
    const std::string name = VoiceManager::get_instance()->recordName;
    EXPECT_EQ(vp_Timer::ActiveCount(), timersBefore + 1) << "the 30 s time-out";
    EXPECT_TRUE(sound()->paused());
    frames.Run(1.0f);
    EXPECT_TRUE(PanelShown());
    // 8000 samples of 2 bytes make 16000 bytes a second; the tolerance of 64 bytes is 4 ms of
    // sound.
    EXPECT_NEAR(static_cast<double>(RecordedBytes()), 16000.0, 64.0) << "8 kHz 16-bit mono";
    frames.Run(1.3f);
    EXPECT_NEAR(static_cast<double>(RecordedBytes()), 2.3 * 16000, 64.0);
    chat()->RecordEnd();
    EXPECT_FALSE(sound()->paused());

    ASSERT_TRUE(Until([&] { return !server.ReceivedWithId(pb::ID_CHAT_C2S_CHAT_REQUEST).empty(); }));
    EXPECT_FALSE(PanelShown());
    // The voice must already be at the service when the chat request has arrived, so a receiver
    // never gets a line whose voice is not there yet.
    ASSERT_TRUE(voice.Voice(name));
    // 2.3 s hold 115 frames of 20 ms, and at 32 bytes each that is 3680 bytes.
    EXPECT_EQ(voice.Voice(name)->size(), 115u * 32u) << "2.3 s of 20 ms frames";
    pb::PBMsgC2SChatRequest request;
    ASSERT_TRUE(request.ParseFromString(server.ReceivedWithId(pb::ID_CHAT_C2S_CHAT_REQUEST).at(0).body));
    EXPECT_EQ(request.chat_channel().channel_type(), pb::CHANNEL_GUILD);
    EXPECT_EQ(request.chat_content().content(), "meet at the gate");
    EXPECT_EQ(request.chat_content().content_type(), pb::CONTENT_VOICEl);
    // The duration is sent in whole seconds, and 2.3 s counts as 3 rather than 2.
    EXPECT_EQ(request.chat_content().voice_duration(), 3);
    ASSERT_EQ(request.chat_content().param_size(), 1);
    EXPECT_EQ(request.chat_content().param(0), name);

    const auto line = other.WaitFor(pb::ID_CHAT_BROADCAST);
    ASSERT_TRUE(line) << "B's connection hears the guild line";
    // A's own copy has to be in before the switch; arriving later, it would be counted among B's
    // lines.
    ASSERT_TRUE(Until([&] { return !chat()->m_tabMessages[NewChatManager::TabGuild].empty(); })) << "and A its own";

    // The game now is B.
    Singleton<EntityManager>::GetInstance()->RemoveEntity(7);
    pb::PBEntity b;
    b.set_entity_id(SecondEntity);
    // Called for its effect alone: it creates the empty position, so the message counts as having
    // one.
    b.mutable_position();
    b.set_camp_id(1);
    *b.mutable_player_main_data() = testing::Player(OtherRole, "B", 30);
    Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, b);
    // Empties the tabs A filled, so the single guild line checked below can only be the one sent
    // to B.
    chat()->Clear();
    chat()->InitChatSetting();
    ASSERT_TRUE(sound()->get_enable_music());
    EventLog states({NewChatManager::VoicePlayStateEvent});
    bool musicOffWhilePlaying = false;
    // The music's state is sampled at the moment playback starts, since it is back on by the time
    // the wait below ends.
    VoiceManager::playVoiceStartHandlers.emplace_back([&] { musicOffWhilePlaying = !sound()->get_enable_music(); });
    const std::size_t playedBefore = iOS::AVAudioPlayer::PlayedLog().size();
    // Connection 1 is the game's own, opened in SetUp; it now plays B.
    ASSERT_TRUE(server.SendTo(1, pb::ID_CHAT_BROADCAST, *line));

    // Two state events are expected for one voice, and the checks after this need playback to be
    // over.
    ASSERT_TRUE(Until([&] { return states.log.size() == 2; }));
    const auto& guild = chat()->m_tabMessages[NewChatManager::TabGuild];
    ASSERT_EQ(guild.size(), 1u);
    EXPECT_EQ(guild.back()->broadcast->speaker().speaker_data().role_id(), OwnRole);
    EXPECT_EQ(states.log, (std::vector<std::pair<int, std::string>>{{NewChatManager::VoicePlayStateEvent, name},
                                                                   {NewChatManager::VoicePlayStateEvent, name}}));
    EXPECT_TRUE(musicOffWhilePlaying);
    EXPECT_TRUE(sound()->get_enable_music()) << "music is back after the voice";
    EXPECT_EQ(guild.back()->broadcast->content().param(1), "0") << "played";
    const auto played = iOS::AVAudioPlayer::PlayedLog();
    ASSERT_EQ(played.size(), playedBefore + 1);
    EXPECT_TRUE(played.back().finished);
    // A 20 ms frame decodes to 160 samples of 2 bytes, 320 bytes, so 115 frames give 36800, the
    // same length as the recording.
    EXPECT_EQ(played.back().dataBytes, 115u * 320u) << "decoded to 8 kHz 16-bit";
    EXPECT_EQ(chat()->m_voiceState, NewChatManager::VoiceIdle);
}

TEST_F(VoiceMessageEndToEndTest, ACancelledOrFailedRecordingUploadsNothing) {
    iOS::IFlySpeechRecognizer::Queue(Say("never sent"));
    chat()->OnSelectTab(NewChatManager::TabGuild);
    chat()->RecordStart();
    frames.Run(1.0f);
    // The flag is set before RecordEnd, so that the recording ends as a cancelled one.
    chat()->set_IsCancelVoiceInput(true);
    chat()->RecordEnd();
    frames.StepFrames(10);
    EXPECT_FALSE(PanelShown());

    auto failing = Say("lost");
    failing.errorCode = 10118;
    failing.errorDesc = "no speech";
    iOS::IFlySpeechRecognizer::Queue(failing);
    chat()->RecordStart();
    frames.Run(0.5f);
    chat()->RecordEnd();
    ASSERT_TRUE(Until([&] { return !PanelShown(); })) << "the recogniser's error closes the panel";

    // A recording held to the limit ends by itself and goes out.
    iOS::IFlySpeechRecognizer::Queue(Say("long one"));
    chat()->RecordStart();
    const std::string name = VoiceManager::get_instance()->recordName;
    // Runs past the 30 s limit without a RecordEnd, so only the time-out can bring the state back
    // to idle.
    frames.Run(30.5f);
    EXPECT_EQ(chat()->m_voiceState, NewChatManager::VoiceIdle);
    // This waits for the first chat request of the whole test; the count that follows shows that
    // the cancelled and the failed recording left nothing at the voice service.
    ASSERT_TRUE(Until([&] { return !server.ReceivedWithId(pb::ID_CHAT_C2S_CHAT_REQUEST).empty(); }));
    EXPECT_EQ(voice.VoiceCount(), 1u) << "only the recording held to the end was uploaded";
    EXPECT_TRUE(voice.Voice(name));
}

}  // namespace
}  // namespace zt::chattest
