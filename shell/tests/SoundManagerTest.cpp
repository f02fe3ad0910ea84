/*
 * Drives the sound manager frame by frame with loads, clock and timers under the test's control. A
 * test plays ids from a small table, hands over clips with Load, and moves time with Frame or Run.
 * A play returns a handle that finds its player until the play ends; the player object outlives
 * the handle and is reused, which is why tests keep the pointer and read its state afterwards. The
 * times in the checks lie on both sides of the delay, pause, fade or deadline under test.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/Time.h"
#include "platform/timer/vp_Timer.h"
#include "resources/loading/ResourceExplorer.h"
#include "testing/ManualResourceLoads.h"
#include "shell/AudioResManager.h"
#include "shell/SoundData.h"
#include "shell/SoundManager.h"
#include "shell/SoundPlayer.h"
#include "shell/tests/ShellConfig.h"
#include "testing/FrameStepper.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

constexpr int Sfx1 = 1, Sfx2 = 2, OtherSfx = 3, Delayed = 4, Endless = 5, Broken = 6, Twice = 7;
constexpr int MusicA = 10, MusicB = 11, NoClip = 12, MusicLoop = 13;

class SoundManagerTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        testing::ShellConfig config;
        // The arguments are the id, the audio type, the clip names split at commas, the number of
        // plays with -1 for endless, the pause between plays in ms and the start delay in ms. Sfx1
        // and Sfx2 share type 300 so that one cuts the other, and MusicA and MusicB share type 100
        // so that one replaces the other.
        config.Audio(Sfx1, 300, "hit")
            .Audio(Sfx2, 300, "hit2")
            .Audio(OtherSfx, 200, "click")
            .Audio(Delayed, 700, "a,b,c", 1, 0, 500.0f)
            .Audio(Endless, 250, "rain", -1, 1000)
            .Audio(Broken, 400, "missing")
            .Audio(Twice, 410, "hit", 2)
            .Audio(MusicA, 100, "songA", 1)
            .Audio(MusicB, 100, "songB", 1)
            .Audio(NoClip, 300, "")
            .Audio(MusicLoop, 150, "songC", -1, 0)
            .AnimationFx(900, {Sfx1, MusicA, 0});
        config.Install();
        sound = SingleBase<SoundManager>::GetInstance();
        sound->Init();
        // Creates the clip cache up front; without this it would appear with the first clip
        // request, as the SoundManagerInit test shows.
        AudioResManager::GetInstance();
    }
    static std::string PathOf(const std::string& clip) { return ResourceExplorer::GetInstance()->GetPath(clip, AudioResManager::ResourceType); }
    // The clip is there: a pending request for it completes now, later
    // requests complete at the start of the next frame.
    void Load(const std::string& clip, float length) {
        // Recorded before completing, so that Frame can also answer requests made later for the
        // same clip.
        available[clip] = length;
        testing::ManualResourceLoads::Complete(PathOf(clip), engine::AudioClip::Create(clip, length));
    }
    // One frame of the game loop: the loader, the clock, the timer kit, then the sound pass.
    void Frame(float seconds = 1.0f / 30.0f) {
        // Runs before the clock and the sound pass, so a clip requested since the last frame can
        // start in this one.
        for (auto& [clip, length] : available)
            testing::ManualResourceLoads::Complete(PathOf(clip), engine::AudioClip::Create(clip, length));
        stepper.Step(seconds);
        sound->DoUpdate(seconds);
    }
    // Frames over `seconds` of unscaled time, so a paused game still moves on.
    void Run(float seconds) {
        // The small slack absorbs rounding: Run(0.1f) should take three frames of 1/30 s, and a
        // sum landing just under 0.1 would otherwise add a fourth.
        const double end = engine::Time::unscaledTimeAsDouble() + seconds - 1e-4;
        while (engine::Time::unscaledTimeAsDouble() < end) Frame();
    }
    // Gives null once the play behind the handle has ended, even though its player object lives
    // on.
    SoundPlayer* PlayerOf(std::int64_t handle) { return sound->FindPlayer(handle); }

    testing::ManualResourceLoads loads;
    testing::FrameStepper stepper;
    SoundManager* sound = nullptr;
    std::map<std::string, float> available;
};

TEST_F(SoundManagerTest, HandlesForUnknownMissingAndRepeatedMusic) {
    EXPECT_EQ(sound->playSound(0), -1);
    EXPECT_EQ(sound->playSound(-3), -1);
    EXPECT_EQ(sound->playSound(999), -1);
    EXPECT_EQ(sound->playSound(NoClip), -1);
    EXPECT_TRUE(sound->playerList().empty());

    // Handles count up from 1, so the refused requests above used no number. A refusal is -1,
    // while 0 means that the music is already on.
    EXPECT_EQ(sound->playSound(Sfx1), 1);
    const std::int64_t music = sound->playSound(MusicA);
    EXPECT_EQ(music, 2);
    // The music already on is not restarted.
    EXPECT_EQ(sound->playSound(MusicA), 0);
    // songA was never loaded, so a music that is still waiting for its clip already counts as
    // being on.
    EXPECT_EQ(PlayerOf(music)->state(), SoundPlayer::Waiting);
}

TEST_F(SoundManagerTest, ASoundOfABusyTypeCutsTheOldOneAtOnce) {
    Load("hit", 5.0f);
    const auto first = sound->playSound(Sfx1);
    Frame();
    SoundPlayer* player = PlayerOf(first);
    ASSERT_TRUE(player->audioSource()->isPlaying());

    const auto other = sound->playSound(OtherSfx);  // another type: its own player
    // Sfx2 has the type of the running Sfx1, so this call frees that player at once, without
    // waiting for a frame, and takes it over.
    const auto second = sound->playSound(Sfx2);
    EXPECT_EQ(PlayerOf(first), nullptr);
    EXPECT_EQ(PlayerOf(second), player);  // the cut player is reused
    EXPECT_NE(PlayerOf(other), player);
    EXPECT_EQ(sound->playerList().size(), 2u);
    // hit2 is not loaded, so a source still playing here could only be the old clip running on.
    EXPECT_FALSE(player->audioSource()->isPlaying());
    // The finished handle stops nothing now.
    sound->stopSound(first);
    EXPECT_EQ(PlayerOf(second), player);
}

TEST_F(SoundManagerTest, StartsOnlyWhenAllClipsLoadedAndTheDelayPassed) {
    const auto handle = sound->playSound(Delayed);
    SoundPlayer* player = PlayerOf(handle);
    Load("a", 1.0f);
    Load("b", 1.0f);
    // 0.6 s is past the 0.5 s delay, so the missing clip c is the one thing holding the start
    // back.
    Run(0.6f);
    EXPECT_FALSE(player->audioSource()->isPlaying());
    EXPECT_EQ(player->soundData()->Status(), 0);

    Load("c", 1.0f);
    // Load answers the pending request at once and the status follows, but the playing itself
    // begins in the next sound pass.
    EXPECT_EQ(player->soundData()->Status(), 1);
    Frame();
    ASSERT_TRUE(player->audioSource()->isPlaying());
    const std::string clip = player->audioSource()->clip()->name();
    EXPECT_TRUE(clip == "a" || clip == "b" || clip == "c") << clip;
}

TEST_F(SoundManagerTest, DelayCountsFromTheRequest) {
    Load("a", 1.0f);
    Load("b", 1.0f);
    Load("c", 1.0f);
    const auto handle = sound->playSound(Delayed);
    Run(0.4f);
    EXPECT_FALSE(PlayerOf(handle)->audioSource()->isPlaying());
    Run(0.2f);
    EXPECT_TRUE(PlayerOf(handle)->audioSource()->isPlaying());
}

TEST_F(SoundManagerTest, MusicReplacementFadesOutAndInOnTheGameClock) {
    Load("songA", 60.0f);
    Load("songB", 60.0f);
    const auto a = sound->playSound(MusicA);
    SoundPlayer* playerA = PlayerOf(a);
    Run(3.5f);  // fade-in done
    ASSERT_EQ(playerA->state(), SoundPlayer::Playing);
    EXPECT_FLOAT_EQ(playerA->audioSource()->volume(), 1.0f);

    // A keeps its player while it fades, so B needs a second one. A falls to silence over 3 s and
    // B starts rising after 2.25 s, so the two overlap for 0.75 s.
    const auto b = sound->playSound(MusicB);
    SoundPlayer* playerB = PlayerOf(b);
    ASSERT_NE(playerA, playerB);
    EXPECT_EQ(playerA->state(), SoundPlayer::FadingOut);
    EXPECT_TRUE(playerB->needWaitingMusicStop);

    Run(1.5f);
    EXPECT_NEAR(playerA->audioSource()->volume(), 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(playerB->audioSource()->volume(), 0.0f);  // silent until 2.25 s
    Run(1.6f);
    EXPECT_EQ(playerA->state(), SoundPlayer::Free);
    EXPECT_FALSE(playerA->audioSource()->isPlaying());
    // At 3.1 s B has been rising for 0.85 of its 3 s, which gives about 0.28; at 4.6 s it is 2.35
    // of 3, about 0.78. The rise ends at 5.25 s, and the last run reaches 5.4 s.
    EXPECT_NEAR(playerB->audioSource()->volume(), (3.1f - 2.25f) / 3.0f, 0.05f);
    Run(1.5f);
    EXPECT_NEAR(playerB->audioSource()->volume(), (4.6f - 2.25f) / 3.0f, 0.05f);
    Run(0.8f);
    EXPECT_EQ(playerB->state(), SoundPlayer::Playing);
    EXPECT_FLOAT_EQ(playerB->audioSource()->volume(), 1.0f);
    EXPECT_FALSE(playerB->needWaitingMusicStop);
}

// A quiet music fades from its own volume down to silence instead of
// holding its volume and stopping abruptly after three seconds.
TEST_F(SoundManagerTest, QuietMusicStillFadesOut) {
    sound->set_music_volume(0.4f);
    Load("songA", 60.0f);
    Load("songB", 60.0f);
    const auto a = sound->playSound(MusicA);
    Run(3.5f);
    SoundPlayer* playerA = PlayerOf(a);
    ASSERT_FLOAT_EQ(playerA->audioSource()->volume(), 0.4f);
    sound->playSound(MusicB);
    // Halfway through the 3 s fade half of 0.4 is left; at 2.7 s a tenth remains, 0.04, under the
    // 0.05 limit below.
    Run(1.5f);
    EXPECT_NEAR(playerA->audioSource()->volume(), 0.2f, 0.03f);
    Run(1.2f);
    EXPECT_LT(playerA->audioSource()->volume(), 0.05f);
}

TEST_F(SoundManagerTest, EndlessSoundRepeatsAfterItsInterval) {
    Load("rain", 0.5f);
    const auto handle = sound->playSound(Endless);
    SoundPlayer* player = PlayerOf(handle);
    Frame();
    ASSERT_TRUE(player->audioSource()->isPlaying());
    EXPECT_EQ(player->audioSource()->playCount(), 1);
    // The 0.5 s clip has ended and the 1 s pause has begun. It runs out at about 1.5 s, between
    // the next two checks at roughly 1.4 and 1.7 s.
    Run(0.6f);
    EXPECT_EQ(player->state(), SoundPlayer::Interval);
    Run(0.8f);
    EXPECT_EQ(player->audioSource()->playCount(), 1);
    Run(0.3f);
    EXPECT_EQ(player->audioSource()->playCount(), 2);
    EXPECT_EQ(player->state(), SoundPlayer::Playing);
}

TEST_F(SoundManagerTest, PlayTimesCountsEveryStart) {
    Load("hit", 0.2f);
    const auto handle = sound->playSound(Twice);
    SoundPlayer* player = PlayerOf(handle);
    // The first play is under way here; at 0.4 s the second has begun, and by 0.7 s both 0.2 s
    // plays are over.
    Run(0.1f);
    Run(0.3f);
    EXPECT_EQ(player->audioSource()->playCount(), 2);
    Run(0.3f);
    EXPECT_EQ(player->state(), SoundPlayer::Free);
    EXPECT_EQ(player->audioSource()->playCount(), 2);
}

// Delays, repeat pauses and the load deadline run on the engine's unscaled
// time: a paused game (time scale 0) or slow motion does not hold them up.
TEST_F(SoundManagerTest, SoundTimingIgnoresTheTimeScale) {
    for (float scale : {0.0f, 0.25f}) {
        SCOPED_TRACE(scale);
        Load("a", 1.0f);
        Load("b", 1.0f);
        Load("c", 1.0f);
        Load("rain", 0.5f);
        // The round before left its own scale behind, and the endless clip needs the normal clock
        // to reach its end.
        engine::Time::SetTimeScale(1.0f);
        const auto endless = sound->playSound(Endless);
        Run(0.6f);  // the clip plays on the game clock: let it end before the pause
        ASSERT_EQ(PlayerOf(endless)->state(), SoundPlayer::Interval);
        engine::Time::SetTimeScale(scale);
        const auto delayed = sound->playSound(Delayed);
        // Endless, Delayed and Broken have the types 250, 700 and 400, so none of them cuts
        // another.
        const auto broken = sound->playSound(Broken);  // its clip never reports
        Run(0.4f);
        EXPECT_FALSE(PlayerOf(delayed)->audioSource()->isPlaying());
        Run(0.2f);
        EXPECT_TRUE(PlayerOf(delayed)->audioSource()->isPlaying()) << "the 500 ms delay passed";
        Run(0.5f);
        EXPECT_EQ(PlayerOf(endless)->audioSource()->playCount(), 2) << "the 1000 ms pause passed";
        // Broken was asked for 1.1 s ago, so this reaches 9.8 s, just short of the limit, and the
        // next run reaches 10.3 s.
        Run(8.7f);
        ASSERT_NE(PlayerOf(broken), nullptr);
        EXPECT_EQ(PlayerOf(broken)->soundData()->Status(), 0);
        Run(0.5f);
        EXPECT_EQ(PlayerOf(broken), nullptr) << "the 10 s load limit passed";
        sound->stopSound(endless);
        sound->stopSound(delayed);
    }
}

TEST_F(SoundManagerTest, StoppingAPlayerCancelsItsFadeTimers) {
    Load("songA", 60.0f);
    Load("hit", 30.0f);
    sound->set_sound_volume(0.3f);
    const auto music = sound->playSound(MusicA);
    Run(1.0f);
    SoundPlayer* player = PlayerOf(music);
    ASSERT_EQ(player->state(), SoundPlayer::FadingIn);
    // Proves that a fade timer exists, without which the zero below would mean nothing.
    ASSERT_GT(vp_Timer::ActiveCount(), 0);
    sound->stopSound(music);
    EXPECT_EQ(vp_Timer::ActiveCount(), 0);
    // The freed player takes the next sound; no old fade reaches it.
    const auto sfx = sound->playSound(Sfx1);
    ASSERT_EQ(PlayerOf(sfx), player);
    // Runs for as long as a whole fade, so a timer left over from the music would have moved the
    // volume off 0.3.
    Run(3.0f);
    EXPECT_FLOAT_EQ(player->audioSource()->volume(), 0.3f);
}

// A play stopped while some of its clips still load gives back every clip it asked for.
TEST_F(SoundManagerTest, PlayReleasedWhileLoadingGivesEveryReferenceBack) {
    const auto handle = sound->playSound(Delayed);  // clips a, b and c
    Load("a", 1.0f);
    // Each clip is counted from the request on, whether it has arrived, like a, or is still
    // pending, like b and c.
    for (const char* clip : {"a", "b", "c"}) ASSERT_EQ(AudioResManager::Find(clip)->get_RefCount(), 1) << clip;
    sound->stopSound(handle);
    for (const char* clip : {"a", "b", "c"}) EXPECT_EQ(AudioResManager::Find(clip)->get_RefCount(), 0) << clip;
    Load("b", 1.0f);  // a late answer changes nothing
    EXPECT_EQ(AudioResManager::Find("b")->get_RefCount(), 0);
}

// The manager is only marked initialised; the clip cache comes with the first play.
TEST(SoundManagerInit, OnlyMarksTheManagerInitialised) {
    // Uses no fixture, because SetUp there creates the clip cache whose absence is checked below.
    SoundManager* sound = SingleBase<SoundManager>::GetInstance();
    sound->Init();
    EXPECT_TRUE(sound->inited());
    EXPECT_FALSE(AudioResManager::HasInstance());
    AudioResManager::LoadRes("clip", AudioComplete());
    EXPECT_TRUE(AudioResManager::HasInstance()) << "its sweep runs once a clip is asked for";
}

TEST_F(SoundManagerTest, FailedClipStopsThePlayerAndIsLogged) {
    std::vector<std::string> errors;
    engine::Application::logMessageReceived += [&](const std::string& m, const std::string&, engine::LogType t) {
        if (t == engine::LogType::Error) errors.push_back(m);
    };
    const auto handle = sound->playSound(Broken);
    testing::ManualResourceLoads::Fail(PathOf("missing"));
    SoundPlayer* player = PlayerOf(handle);
    // The failure marks the sound data at once but leaves the player to the next sound pass, which
    // frees it.
    EXPECT_EQ(player->soundData()->Status(), -1);
    Frame();
    EXPECT_EQ(player->state(), SoundPlayer::Free);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("missing"), std::string::npos);
}

TEST_F(SoundManagerTest, SwitchesAndVolumesApplyToPlayingSounds) {
    Load("hit", 30.0f);
    sound->set_enable_sound(false);
    const auto handle = sound->playSound(Sfx1);
    Frame();
    SoundPlayer* player = PlayerOf(handle);
    // A switched-off sound still runs, at volume 0, so switching it on again brings it back in the
    // middle of its clip.
    EXPECT_TRUE(player->audioSource()->isPlaying());
    EXPECT_FLOAT_EQ(player->audioSource()->volume(), 0.0f);
    sound->set_sound_volume(0.3f);
    EXPECT_FLOAT_EQ(player->audioSource()->volume(), 0.0f);
    sound->set_enable_sound(true);
    EXPECT_FLOAT_EQ(player->audioSource()->volume(), 0.3f);
    sound->set_sound_volume(1.5f);  // stored as given, clamped at the source
    EXPECT_FLOAT_EQ(player->soundData()->volume, 1.5f);
    EXPECT_FLOAT_EQ(player->audioSource()->volume(), 1.0f);
}

TEST_F(SoundManagerTest, PauseStopsOneTimeSoundsAndResumeRestartsEndlessMusic) {
    Load("hit", 30.0f);
    Load("songC", 60.0f);
    const auto sfx = sound->playSound(Sfx1);
    const auto music = sound->playSound(MusicLoop);
    Run(4.0f);
    SoundPlayer* musicPlayer = PlayerOf(music);
    SoundPlayer* sfxPlayer = PlayerOf(sfx);
    ASSERT_NE(sfxPlayer, nullptr);
    sound->PauseAllSound();
    EXPECT_EQ(musicPlayer->state(), SoundPlayer::Paused);
    EXPECT_EQ(sfxPlayer->state(), SoundPlayer::Paused);
    Frame();
    EXPECT_EQ(PlayerOf(sfx), nullptr);  // a paused one-time sound counts as ended
    EXPECT_EQ(PlayerOf(music), musicPlayer);
    sound->ContinuPlayAllSound();
    EXPECT_TRUE(musicPlayer->audioSource()->isPlaying());
    // About four seconds had been played before the pause, so a position near 0 shows a restart
    // and not a resumption.
    EXPECT_LT(musicPlayer->audioSource()->time(), 0.1f);
}

TEST_F(SoundManagerTest, AnimationRowPlaysEachOfItsSounds) {
    const auto handles = sound->PlayAudioByAnimationID(900);
    // One handle per entry in the row's order, with -1 for the entry 0, so positions still match
    // the table; an unknown row gives an empty list.
    ASSERT_EQ(handles.size(), 3u);
    EXPECT_GT(handles[0], 0);
    EXPECT_GT(handles[1], 0);
    EXPECT_EQ(handles[2], -1);
    EXPECT_TRUE(sound->PlayAudioByAnimationID(901).empty());
}

TEST(SoundCategoryTest, AudioTypeRanges) {
    // The ranges are checked at both ends: 100 to 199 is category 0, 200 to 299 is 1, 300 to 699
    // is 2 and 700 to 799 is 3. The values tested outside them, a negative one included, fall into
    // 4.
    struct Case { int type; int category; };
    for (Case c : {Case{100, 0}, Case{199, 0}, Case{200, 1}, Case{299, 1}, Case{300, 2}, Case{699, 2},
                   Case{700, 3}, Case{799, 3}, Case{99, 4}, Case{800, 4}, Case{-1, 4}})
        EXPECT_EQ(SoundData::TypeOf(c.type), c.category) << c.type;
}

}  // namespace
}  // namespace zt
