/*
 * Drives the voice module through its exported functions, as a game script would, and checks the
 * messages it sends back to a named game object. A recording goes from the scripted recogniser to
 * a text answer, then through encoding and upload to a second answer; playback downloads a voice,
 * decodes it and reports start and finish. The service is a loopback server answering in real time
 * while frames move on a manual clock, so tests step frames until an answer arrives. The helper
 * behind the exports is a shared instance, so what one step of a test leaves behind is seen by the
 * next.
 */
#include <chrono>
#include <filesystem>
#include <thread>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "native/voice/AmrWav.h"
#include "native/voice/IFVoiceHelper.h"
#include "native/voice/VoiceNativeFacade.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ios/AudioSystem.h"
#include "platform/ios/FileManager.h"
#include "platform/ios/GlobalQueue.h"
#include "platform/ios/HttpClient.h"
#include "platform/ios/NativeExports.h"
#include "platform/ios/SpeechKit.h"
#include "testing/FrameStepper.h"
#include "testing/LoopbackVoiceService.h"
#include "testing/ScriptedNativeFacade.h"
#include "testing/TempDataRoot.h"
#include "testing/native/BundleBuilder.h"

namespace zt {
namespace {

using iOS::AVAudioSession;
using Script = iOS::IFlySpeechRecognizer::Script;

// Builds what the recogniser will answer: the text, the number of pieces it arrives in and the
// frames it takes. Scripts are queued before the start that uses them.
Script Say(std::string text, int parts = 1, int latencyFrames = 1) {
    Script script;
    script.text = std::move(text);
    script.parts = parts;
    script.latencyFrames = latencyFrames;
    return script;
}

// Stands in for the script object that receives the module's messages. They are kept in order of
// arrival across all five names, so a test can check the sequence as well as the content.
class VoiceBridgeRecorder : public engine::MonoBehaviour {
public:
    std::vector<std::pair<std::string, std::string>> answers;
    void Awake() override {
        for (const char* method : {"onRecordFinish", "onUploadFinish", "onRecordError", "onPlayerStart", "onPlayerFinish"})
            RegisterMessage(method, [this, method](const runtime::Box& arg) {
                answers.emplace_back(method, arg.As<std::string>());
            });
    }
};

// Sets up the settings, the native facade, the receiving object and the microphone that the module
// needs. The recorder is owned by its game object; the fixture only keeps a pointer to it.
class VoiceModuleTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        testing::BundleBuilder()
            .Setting(IFVoiceHelper::kAppIdSetting, "12345678")
            .Setting(IFVoiceHelper::kServiceUrlSetting, voice.Url())
            .Write();
        iOS::NativeFacade::Install(&facade);
        bridge = engine::GameObject::Create("VoiceBridge")->AddComponent<VoiceBridgeRecorder>();
        frames.Step();
        iOS::Microphone::UseTone(1000);
    }
    // The order matters: work on the global queue can start HTTP requests, so the queue is drained
    // first. The facade is a member of the fixture, so the global pointer to it must be cleared
    // before the fixture is destroyed.
    void TearDown() override {
        iOS::GlobalQueue::WaitIdle();
        iOS::HttpClient::WaitIdle();
        iOS::NativeFacade::Install(nullptr);
    }
    // The name must be that of the object made in SetUp, or the answers would not reach the
    // recorder.
    void Init() { speexSdkInit("VoiceBridge", "", ""); }
    // A recording that has not been written yet counts as 0 bytes.
    std::size_t RecordedBytes() const {
        const auto path = iOS::FileManager::cachesDirectory() / "record.pcm";
        return std::filesystem::exists(path) ? std::filesystem::file_size(path) : 0;
    }
    // Steps frames until the method has been answered `count` times in all, or gives up after ten
    // real seconds. The count covers everything since the answers were last cleared, so waiting
    // for a second start takes 2, not 1. Answers already present are found before any frame is
    // stepped.
    bool WaitFor(const std::string& method, int count = 1) {
        // Frames on the manual clock while the loopback peers answer in real time.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < until) {
            int n = 0;
            for (const auto& [m, text] : bridge->answers) n += m == method;
            if (n >= count) return true;
            frames.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    std::vector<std::pair<std::string, std::string>> Answers(const std::string& method) const {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& a : bridge->answers)
            if (a.first == method) out.push_back(a);
        return out;
    }

    testing::LoopbackVoiceService voice;
    testing::ScriptedNativeFacade scripted;
    // Holds on to `scripted`, so it has to be declared after it: members are constructed in order
    // of declaration.
    VoiceNativeFacade facade{scripted};
    testing::FrameStepper frames;
    VoiceBridgeRecorder* bridge = nullptr;
};

TEST_F(VoiceModuleTest, ARecordingIsTranscribedThenUploadedAsAmr) {
    Init();
    EXPECT_EQ(iOS::IFlySpeechUtility::parameters(), "appid=12345678,timeout=60");
    iOS::IFlySpeechRecognizer::Queue(Say("hello voice", 3, 2));
    startRecord("7_1_1");
    frames.Run(2.3f);
    // 2.3 seconds at 16000 bytes a second is 36800 bytes, with 64 bytes of leeway.
    EXPECT_NEAR(static_cast<double>(RecordedBytes()), 2.3 * 16000, 64);
    stopRecord();
    ASSERT_TRUE(WaitFor("onUploadFinish"));
    ASSERT_GE(bridge->answers.size(), 2u);
    // The text arrives in three pieces and must be joined into a single answer, which comes before
    // the upload's.
    EXPECT_EQ(bridge->answers[0], std::make_pair(std::string("onRecordFinish"), std::string("7_1_1:hello voice")));
    EXPECT_EQ(bridge->answers[1], std::make_pair(std::string("onUploadFinish"), std::string("7_1_1:0")));
    EXPECT_TRUE(Answers("onRecordError").empty());  // the normal end (code 0) is no error
    ASSERT_TRUE(voice.Voice("7_1_1"));
    // 36800 bytes are 115 blocks of 320, each encoded into 32 bytes.
    EXPECT_EQ(voice.Voice("7_1_1")->size(), 115u * 32u);

    const auto starts = iOS::IFlySpeechRecognizer::Starts();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].at(iOS::IFlySpeechConstant::SAMPLE_RATE), "8000");
    EXPECT_EQ(starts[0].at(iOS::IFlySpeechConstant::ASR_AUDIO_PATH), "record.pcm");
    EXPECT_EQ(starts[0].at("audio_source"), "1");
    // Creation, init, start, stop.
    EXPECT_EQ(AVAudioSession::categoryLog(),
              (std::vector<std::string>{AVAudioSession::CategoryPlayAndRecord, AVAudioSession::CategoryAmbient,
                                        AVAudioSession::CategoryPlayAndRecord, AVAudioSession::CategoryAmbient}));
}

// Goes through the states in turn: not initialised, listening, refused, failed and idle. The order
// is part of the test, since initialisation can't be undone here, and the answers are cleared
// between steps so that the waits count from zero.
TEST_F(VoiceModuleTest, RecordRequestsFollowTheModulesState) {
    // Before initialisation a record request is an error to a bridge with no
    // name yet: nobody hears it and nothing starts.
    startRecord("a");
    stopRecord();
    cancelRecord();
    frames.Step();
    EXPECT_TRUE(bridge->answers.empty());
    EXPECT_TRUE(iOS::IFlySpeechRecognizer::Starts().empty());

    Init();
    const std::string firstUpload = IFVoiceHelper::shareInstance().uploadUrl();
    // Only the first initialisation counts: neither the other object name nor the other addresses
    // may replace what is set.
    speexSdkInit("Other", "http://127.0.0.1:1/x", "http://127.0.0.1:1/y");
    EXPECT_EQ(IFVoiceHelper::shareInstance().uploadUrl(), firstUpload);
    EXPECT_EQ(IFVoiceHelper::shareInstance().objectName(), "VoiceBridge");

    // A start while listening is ignored and the first name stays.
    iOS::IFlySpeechRecognizer::Queue(Say("one"));
    startRecord("first");
    startRecord("second");
    frames.Run(0.5f);
    stopRecord();
    ASSERT_TRUE(WaitFor("onUploadFinish"));
    EXPECT_EQ(Answers("onRecordFinish").at(0).second, "first:one");
    bridge->answers.clear();

    // A refused start answers nothing.
    iOS::IFlySpeechRecognizer::Queue([] { Script s = Say("never"); s.refuseStart = true; return s; }());
    startRecord("refused");
    frames.StepFrames(5);
    stopRecord();
    frames.StepFrames(5);
    EXPECT_TRUE(bridge->answers.empty());

    // A dictation error is reported and its text does not lead the next recording.
    iOS::IFlySpeechRecognizer::Queue([] {
        Script s = Say("lost", 1, 3);
        s.errorCode = 10118;
        s.errorDesc = "no speech";
        return s;
    }());
    startRecord("failing");
    // No stop is requested here; the error ends the recording by itself.
    ASSERT_TRUE(WaitFor("onRecordError"));
    EXPECT_EQ(Answers("onRecordError").at(0).second, "no speech");
    EXPECT_EQ(IFVoiceHelper::shareInstance().resultString(), "");

    // A cancel while idle still marks the session cancelled.
    cancelRecord();
    EXPECT_TRUE(IFVoiceHelper::shareInstance().isCanceled());
}

TEST_F(VoiceModuleTest, ANewRecordingCancelsTheOneWhoseResultIsStillOut) {
    Init();
    // Scripts are used in the order they are queued, so "old" belongs to r1. Its 20 frames of
    // delay keep the result outstanding when r2 starts one frame after the stop.
    iOS::IFlySpeechRecognizer::Queue(Say("old", 1, 20));
    iOS::IFlySpeechRecognizer::Queue(Say("new"));
    startRecord("r1");
    frames.Run(0.4f);
    stopRecord();
    frames.Step();
    startRecord("r2");
    frames.Run(0.4f);
    stopRecord();
    ASSERT_TRUE(WaitFor("onUploadFinish"));
    // Thirty frames outlast the 20-frame delay, so a late answer for r1 would have shown up by
    // now.
    frames.StepFrames(30);
    // An upload of the cancelled one would be started on the global queue and answered over HTTP.
    iOS::GlobalQueue::WaitIdle();
    iOS::HttpClient::WaitIdle();
    // Gives an answer that came in during the waits a frame in which to be delivered.
    frames.Step();
    const auto finished = Answers("onRecordFinish");
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].second, "r2:new");
    EXPECT_EQ(Answers("onUploadFinish").size(), 1u);
}

// Follows voices through playing to the end, being replaced, being refused, failing to decode and
// being stopped. In these answers the code comes before the name, as in "0:v1", while the upload
// answer puts the name first.
TEST_F(VoiceModuleTest, PlaybackAnswersStartAndFinishAndStopsTheCurrentVoice) {
    Init();
    // 50 blocks of 20 ms make one second; the ten blocks given to v2 make 0.2 seconds.
    std::string pcm(320 * 50, '\0');  // one second
    voice.Put("v1", AmrWav::EncodePCMToAMR(pcm));
    voice.Put("v2", AmrWav::EncodePCMToAMR(pcm.substr(0, 320 * 10)));
    voice.Put("bad", "errorX");
    voice.Put("refused", "error");

    startVoicePlay("v1");
    ASSERT_TRUE(WaitFor("onPlayerStart"));
    frames.Run(0.3f);
    // A second voice stops the first (its finish "0"), then starts.
    startVoicePlay("v2");
    ASSERT_TRUE(WaitFor("onPlayerStart", 2));
    ASSERT_TRUE(WaitFor("onPlayerFinish", 2));
    // An interrupted voice answers 0 just like one that played out, so only the player's log tells
    // the two apart. The finish of v1 must come before the start of v2, or a listener would see
    // two voices playing at once.
    EXPECT_EQ(bridge->answers, (std::vector<std::pair<std::string, std::string>>{
                                   {"onPlayerStart", "v1"}, {"onPlayerFinish", "0:v1"},
                                   {"onPlayerStart", "v2"}, {"onPlayerFinish", "0:v2"}}));
    const auto played = iOS::AVAudioPlayer::PlayedLog();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_FALSE(played[0].finished);
    EXPECT_TRUE(played[1].finished);
    // Ten blocks of 320 bytes; the header is not counted.
    EXPECT_EQ(played[1].dataBytes, 3200u);
    EXPECT_NEAR(played[1].seconds, 0.2, 0.05);
    bridge->answers.clear();

    // "error" is the service's refusal; "errorX" is downloaded but does not play.
    startVoicePlay("refused");
    ASSERT_TRUE(WaitFor("onPlayerFinish"));
    startVoicePlay("bad");
    ASSERT_TRUE(WaitFor("onPlayerFinish", 2));
    // The refused voice never reports a start, because it fails before there is anything to play.
    // The broken one starts first and then fails.
    EXPECT_EQ(bridge->answers, (std::vector<std::pair<std::string, std::string>>{
                                   {"onPlayerFinish", "-1:refused"}, {"onPlayerStart", "bad"}, {"onPlayerFinish", "-1:bad"}}));
    bridge->answers.clear();

    // A stop ends the voice at once.
    startVoicePlay("v1");
    ASSERT_TRUE(WaitFor("onPlayerStart"));
    stopVoicePlay();
    frames.Step();
    EXPECT_EQ(Answers("onPlayerFinish").size(), 1u);
    EXPECT_FALSE(iOS::AVAudioPlayer::PlayedLog().back().finished);

    // Stopped or replaced while downloading: that voice never plays.
    bridge->answers.clear();
    // The log keeps growing through the test, so the last check compares against its length at
    // this point.
    const std::size_t playedBefore = iOS::AVAudioPlayer::PlayedLog().size();
    startVoicePlay("v1");
    stopVoicePlay();
    startVoicePlay("v2");
    startVoicePlay("v1");
    ASSERT_TRUE(WaitFor("onPlayerFinish"));
    // The extra frames and the wait let the replaced downloads come in, so a voice that wrongly
    // played would be recorded before the checks.
    frames.StepFrames(10);
    iOS::HttpClient::WaitIdle();
    frames.Step();
    EXPECT_EQ(bridge->answers, (std::vector<std::pair<std::string, std::string>>{
                                   {"onPlayerStart", "v1"}, {"onPlayerFinish", "0:v1"}}));
    EXPECT_EQ(iOS::AVAudioPlayer::PlayedLog().size(), playedBefore + 1);
}

TEST_F(VoiceModuleTest, TheLoudspeakerIsForcedOnlyWithoutAHeadset) {
    // The headphone case comes first, while nothing in this test has forced the loudspeaker yet.
    AVAudioSession::SetRoute("Headphones");
    EXPECT_TRUE(_headsetConnected());
    _forceToSpeaker();
    EXPECT_FALSE(AVAudioSession::speakerOverridden());
    AVAudioSession::SetRoute("Speaker");
    EXPECT_FALSE(_headsetConnected());
    _forceToSpeaker();
    EXPECT_TRUE(AVAudioSession::speakerOverridden());
}

}  // namespace
}  // namespace zt
