/*
 * Checks which sound a widget plays on click, hover or enable, and by which path. A widget with a
 * nonzero interface type finds its audio id in the audio config table and plays it through the
 * sound manager, while type 0 plays the widget's own clip through the widget kit. The tests tell
 * the two apart by reading the sound manager's players and the kit's list of played sounds. The
 * table answers only after the audio config manager's Init, which the tests call themselves.
 */
#include <gtest/gtest.h>

#include "config/ConfAudioConfig.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/widgets/NGUITools.h"
#include "ui/widgets/UIButton.h"
#include "platform/widgets/UIPlaySound.h"
#include "shell/AudioConfigManager.h"
#include "shell/SoundManager.h"
#include "shell/SoundPlayer.h"
#include "shell/tests/ShellConfig.h"
#include "testing/FrameStepper.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

using testing::RowMessage;

class InterfaceSoundTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        testing::ShellConfig config;
        config.Audio(501, 300, "click").Audio(502, 310, "tick");
        RowMessage row;
        row.String(1, AudioConfigManager::AudioConfigName);
        // Type 7 has two records, 501 before 502, so the first-record rule has something to
        // decide; type 9 has none.
        row.Message(11, RowMessage().String(1, "click").Int32(2, 7).Int32(3, 501));
        row.Message(11, RowMessage().String(1, "click").Int32(2, 7).Int32(3, 502));
        row.Message(11, RowMessage().String(1, "click").Int32(2, 8).Int32(3, 502));
        config.objects.Add(AudioConfigManager::AudioConfigName, "ConfAudioConfig", row.bytes());
        config.Install();
    }
    // A call with a button overwrites the button member, so it refers to the widget made last; a
    // call without one leaves it as it was.
    UIPlaySound* Widget(int trigger, ExAudioType type, bool withButton = true) {
        auto* go = engine::GameObject::Create("button");
        if (withButton) button = go->AddComponent<UIButton>();
        auto* sound = go->AddComponent<UIPlaySound>();
        sound->trigger = trigger;
        sound->exAudioType = type;
        // The widget gets a clip of its own whatever its type, so silence from an interface type
        // shows that the clip is not used as a fallback.
        sound->audioClip = engine::AudioClip::Create("own", 0.2f);
        return sound;
    }
    // The audio ids the sound manager was asked to play, in player order.
    std::vector<int> Played() {
        std::vector<int> ids;
        for (SoundPlayer* p : SingleBase<SoundManager>::GetInstance()->playerList())
            if (p->AudioConfId() != 0) ids.push_back(p->AudioConfId());
        return ids;
    }

    UIButton* button = nullptr;
    testing::FrameStepper stepper;
};

TEST_F(InterfaceSoundTest, InterfaceTypeGoesThroughTheSoundManagerFirstRecordWins) {
    Singleton<AudioConfigManager>::GetInstance()->Init();
    Widget(UIPlaySound::OnClickTrigger, 7)->OnClick();
    EXPECT_EQ(Played(), (std::vector<int>{501}));
    Widget(UIPlaySound::OnClickTrigger, 9)->OnClick();  // no record
    // This 501 is still the one from the earlier click; type 9 adds nothing.
    EXPECT_EQ(Played(), (std::vector<int>{501}));
    EXPECT_TRUE(NGUITools::playedSounds().empty());
}

TEST_F(InterfaceSoundTest, BeforeInitInterfaceTypesAreSilentOwnClipsPlay) {
    Widget(UIPlaySound::OnClickTrigger, 7)->OnClick();
    Widget(UIPlaySound::OnClickTrigger, 0)->OnClick();
    EXPECT_TRUE(Played().empty());
    ASSERT_EQ(NGUITools::playedSounds().size(), 1u);
    EXPECT_EQ(NGUITools::playedSounds()[0].clip, "own");
}

TEST_F(InterfaceSoundTest, DisabledButtonIsSilentButEnableTriggerStillPlays) {
    auto* clicked = Widget(UIPlaySound::OnClickTrigger, 0);
    button->set_isEnabled(false);
    clicked->OnClick();
    EXPECT_TRUE(NGUITools::playedSounds().empty());

    auto* enabled = Widget(UIPlaySound::OnEnableTrigger, 0);
    // Widget has replaced the member, so this disables the second widget's button.
    button->set_isEnabled(false);
    // Off and on again, because the trigger answers to the change to enabled.
    enabled->SetEnabled(false);
    enabled->SetEnabled(true);
    EXPECT_EQ(NGUITools::playedSounds().size(), 1u);
}

TEST_F(InterfaceSoundTest, HoverEnterTwicePlaysOnce) {
    auto* hover = Widget(UIPlaySound::OnMouseOver, 0);
    hover->OnHover(true);
    // No exit came in between, so the second enter must stay silent; the exit below makes the next
    // enter count again.
    hover->OnHover(true);
    EXPECT_EQ(NGUITools::playedSounds().size(), 1u);
    hover->OnHover(false);
    hover->OnHover(true);
    EXPECT_EQ(NGUITools::playedSounds().size(), 2u);
}

TEST_F(InterfaceSoundTest, RealTimeDelayPlaysWhileTheGameIsPaused) {
    auto* delayed = Widget(UIPlaySound::OnClickTrigger, 0);
    delayed->delay = 0.5f;
    engine::Time::SetTimeScale(0.0f);
    delayed->OnClick();
    // 12 frames of 1/30 s are 0.4 s, short of the 0.5 s delay; the 6 frames below bring it to 0.6
    // s. Real time moves on although the time scale is 0.
    stepper.StepFrames(12, 1.0f / 30.0f);
    EXPECT_TRUE(NGUITools::playedSounds().empty());
    stepper.StepFrames(6, 1.0f / 30.0f);
    EXPECT_EQ(NGUITools::playedSounds().size(), 1u);
    EXPECT_FALSE(delayed->pending());
}

TEST_F(InterfaceSoundTest, GameTimeDelayWaitsForTheGame) {
    auto* delayed = Widget(UIPlaySound::OnClickTrigger, 0);
    delayed->delay = 0.5f;
    delayed->useRealTime = false;
    engine::Time::SetTimeScale(0.0f);
    delayed->OnClick();
    // One second of real time passes but no game time at scale 0, so the delay does not run down.
    stepper.StepFrames(30, 1.0f / 30.0f);
    EXPECT_TRUE(NGUITools::playedSounds().empty());
    engine::Time::SetTimeScale(1.0f);
    // 18 frames at scale 1 give 0.6 s of game time, past the 0.5 s delay.
    stepper.StepFrames(18, 1.0f / 30.0f);
    EXPECT_EQ(NGUITools::playedSounds().size(), 1u);
}

// A damaged audio table once made every click throw.
TEST_F(InterfaceSoundTest, DamagedAudioTableIsLoggedAndSilent) {
    testing::ShellConfig config;
    config.Audio(501, 300, "click");
    config.objects.Add(AudioConfigManager::AudioConfigName, "ConfAudioConfig", "\x0a\x7f");
    // Replaces the container that SetUp wrote, so the damaged row is the one Init finds.
    config.Install();
    int errors = 0;
    engine::Application::logMessageReceived += [&](const std::string& m, const std::string&, engine::LogType t) {
        if (t == engine::LogType::Error && m.find(AudioConfigManager::AudioConfigName) != std::string::npos) ++errors;
    };
    Singleton<AudioConfigManager>::GetInstance()->Init();
    EXPECT_NO_THROW(Widget(UIPlaySound::OnClickTrigger, 7)->OnClick());
    EXPECT_TRUE(Played().empty());
    // Init and the click together may report the table only once.
    EXPECT_EQ(errors, 1);
}

}  // namespace
}  // namespace zt
