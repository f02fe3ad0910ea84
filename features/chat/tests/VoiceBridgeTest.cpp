/*
 * Drives VoiceManager from both sides: the tests call its record and play methods, then hand it
 * the text answers the native module would give. A scripted facade logs the native calls, and
 * handlers set in SetUp note what VoiceManager reports back. Answers are colon-separated strings,
 * so much of the checking is about how they are split and which voice they belong to.
 */
#include <optional>
#include <regex>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "features/chat/VoiceManager.h"
#include "platform/engine/Application.h"
#include "platform/ios/NativeExports.h"
#include "testing/FrameStepper.h"
#include "testing/ScriptedNativeFacade.h"

namespace zt {
namespace {

class VoiceBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        iOS::NativeFacade::Install(&native);
        voice = VoiceManager::get_instance();
        VoiceManager::recordVoiceHandler = [this](const std::string& name, const std::string& text, int duration) {
            recorded = std::make_tuple(name, text, duration);
        };
        VoiceManager::upgradeVoiceHandler = [this](const std::string& name, bool ok) { uploaded = {name, ok}; };
        VoiceManager::playVoiceEndHandlers.push_back([this] { ++ends; });
        frames.Step();
    }
    void TearDown() override { iOS::NativeFacade::Install(nullptr); }

    testing::ScriptedNativeFacade native;
    testing::FrameStepper frames;
    VoiceManager* voice = nullptr;
    // Empty until the handler runs, which tells "not called" apart from a call with empty values.
    std::optional<std::tuple<std::string, std::string, int>> recorded;
    std::optional<std::pair<std::string, bool>> uploaded;
    int ends = 0;
};

TEST_F(VoiceBridgeTest, DictationAndUploadAnswersAreSplitAtTheirColons) {
    using Rec = std::tuple<std::string, std::string, int>;
    voice->recordDuration = 3;
    // The split is at the first colon, so "n1:a:b" gives the name n1 and the text "a:b". A missing
    // colon or an empty name calls no handler. The duration comes from recordDuration, not from
    // the answer.
    const std::pair<const char*, std::optional<Rec>> records[] = {
        {"n1:", Rec{"n1", "", 3}}, {"n1:a:b", Rec{"n1", "a:b", 3}}, {":text", std::nullopt},
        {"nocolon", std::nullopt}, {"", std::nullopt}};
    for (const auto& [payload, expected] : records) {
        // Cleared for each row, or a malformed answer could pass or fail on the result of the row
        // before.
        recorded.reset();
        voice->onRecordFinish(payload);
        EXPECT_EQ(recorded, expected) << payload;
    }
    using Up = std::pair<std::string, bool>;
    // After the colon, 0 means success and 1 failure.
    const std::pair<const char*, std::optional<Up>> uploads[] = {
        {"n1:0", Up{"n1", true}}, {"n1:1", Up{"n1", false}}, {"n1", std::nullopt}, {"", std::nullopt}};
    for (const auto& [payload, expected] : uploads) {
        uploaded.reset();
        voice->onUploadFinish(payload);
        EXPECT_EQ(uploaded, expected) << payload;
    }
    // Delivered by name through the native answer path.
    UnitySendMessage(VoiceManager::kBridgeName, "onUploadFinish", "n2:0");
    frames.Step();
    EXPECT_EQ(uploaded, (Up{"n2", true}));
}

TEST_F(VoiceBridgeTest, ARecordingIsNamedUniquelyAndTimedInWholeSecondsRoundedUp) {
    EXPECT_EQ(VoiceManager::DurationOf(0.2f), 1);
    EXPECT_EQ(VoiceManager::DurationOf(3.0f), 3);
    voice->Init();
    EXPECT_EQ(native.CallsTo("speexSdkInit").at(0).arguments,
              (std::vector<std::string>{VoiceManager::kBridgeName, "", ""}));
    voice->StartRecord(7, 1001);
    const std::string first = voice->recordName;
    frames.Run(2.3f);
    voice->StopRecord();
    EXPECT_EQ(voice->recordDuration, 3);
    // No frame runs between the stop and this start, so a name made of roles and a time in seconds
    // would repeat; the last number has to set them apart.
    voice->StartRecord(7, 1001);
    EXPECT_NE(voice->recordName, first);  // the same second
    EXPECT_TRUE(std::regex_match(first, std::regex("7_1001_[0-9]+_[0-9]+")));
    // The longest name has 10 + 20 + 19 + 10 digits and three underscores, 62 characters in all.
    EXPECT_LE(VoiceManager::RecordNameFor(UINT32_MAX, UINT64_MAX, INT64_MAX, UINT32_MAX).size(), 64u);
    EXPECT_EQ(native.CallsTo("startRecord").at(0).arguments.at(0), first);
    EXPECT_EQ(native.CallsTo("stopRecord").size(), 1u);
}

TEST_F(VoiceBridgeTest, PlaybackEndsTheSameWayForEveryFinishAndStopReachesTheNativeStop) {
    // A finish without a name ends the current voice, and one with a name does so when the name
    // matches. The code before the colon makes no difference.
    for (const char* payload : {"0", "-1", "0:v1"}) {
        voice->PlayVoice("v1");
        EXPECT_TRUE(voice->isPlaying);
        voice->onPlayerFinish(payload);
        EXPECT_FALSE(voice->isPlaying);
    }
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(native.CallsTo("startVoicePlay").size(), 3u);
    voice->PlayVoice("v2");
    // Playing is over at once, without waiting for the native finish, and the end handlers are not
    // called: the count is still 3 further down.
    voice->StopVoice();
    EXPECT_FALSE(voice->isPlaying);
    EXPECT_EQ(native.CallsTo("stopVoicePlay").size(), 1u);

    // The stop's own finish names the stopped voice: it ends nothing, not
    // even a voice asked for after the stop.
    voice->onPlayerFinish("0:v2");
    voice->PlayVoice("v3");
    // A late start and finish of the stopped v2 arrive while v3 is current, and v3 must play on.
    voice->onPlayerStart("v2");
    voice->onPlayerFinish("0:v2");
    EXPECT_TRUE(voice->isPlaying);
    EXPECT_EQ(ends, 3);
    voice->onPlayerFinish("-1:v3");
    EXPECT_EQ(ends, 4);

    // Empty slots are harmless.
    VoiceManager::recordVoiceHandler = nullptr;
    VoiceManager::voiceErrorHandler = nullptr;
    voice->onRecordFinish("a:b");
    voice->onRecordError("x");
    voice->onPlayerStart("v2");
}

TEST_F(VoiceBridgeTest, TheLoudspeakerIsForcedOnlyOnThePhone) {
    // The platform is read when the answer arrives, so the same call on the same manager reaches
    // the native side only after the switch.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    voice->onRecordFinish("n:t");
    EXPECT_TRUE(native.CallsTo("_forceToSpeaker").empty());
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    voice->onRecordFinish("n:t");
    EXPECT_EQ(native.CallsTo("_forceToSpeaker").size(), 1u);
}

}  // namespace
}  // namespace zt
