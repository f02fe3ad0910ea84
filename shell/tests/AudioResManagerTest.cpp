/*
 * Exercises the audio clip cache with resource loads that end only when a test says so. A test
 * asks for clips with LoadRes, then ends the load by its path with Complete, Fail or
 * ReportUnloaded. It reads the outcome from the strings in delivered, the reference count of the
 * record and the number of loads applied. Time moves only as frames are stepped, which is what
 * lets the sweep of unused clips run at known moments.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "resources/loading/ResourceExplorer.h"
#include "testing/ManualResourceLoads.h"
#include "shell/AudioResManager.h"
#include "testing/FrameStepper.h"

namespace zt {
namespace {

class AudioResManagerTest : public ::testing::Test {
protected:
    void SetUp() override { AudioResManager::GetInstance(); }
    // Turns each answer into one string, "boom:boom" for a clip and "boom:none" for a null one, so
    // a test can compare names, order and number of answers in a single check. The callback holds
    // the fixture pointer and writes to its list.
    AudioComplete Recorder() {
        return AudioComplete([this](const std::string& name, engine::AudioClipPtr clip) {
            delivered.push_back(name + (clip ? ":" + clip->name() : ":none"));
            return true;
        });
    }
    static std::string PathOf(const std::string& clip) {
        return ResourceExplorer::GetInstance()->GetPath(clip, AudioResManager::ResourceType);
    }
    // Gives -1 when the cache has no record, which keeps that case apart from a record still held
    // with count 0.
    static int RefCount(const std::string& name) {
        const AudioClipInfo* info = AudioResManager::Find(name);
        return info ? info->get_RefCount() : -1;
    }
    // Steps quarter-second frames until the time has passed. The margin of 1e-4 keeps a rounding
    // error from adding a frame: 3 seconds take 12 steps, not 13.
    void RunFor(float seconds) {
        const double end = engine::Time::timeAsDouble() + seconds - 1e-4;
        while (engine::Time::timeAsDouble() < end) stepper.Step(0.25f);
    }

    testing::ManualResourceLoads loads;
    testing::FrameStepper stepper;
    std::vector<std::string> delivered;
};

TEST_F(AudioResManagerTest, LoadsWhileLoadingShareOneRequest) {
    AudioResManager::LoadRes("boom", Recorder());
    AudioResManager::LoadRes("boom", Recorder());
    // The second request joins the load under way, yet takes its own reference: one load, count 2.
    EXPECT_EQ(testing::ManualResourceLoads::ApplyCount(), 1);
    EXPECT_EQ(RefCount("boom"), 2);
    EXPECT_TRUE(delivered.empty());

    testing::ManualResourceLoads::Complete(PathOf("boom"), engine::AudioClip::Create("boom", 1.0f));
    EXPECT_EQ(delivered, (std::vector<std::string>{"boom:boom", "boom:boom"}));
    // A loaded clip answers at once, inside the call.
    AudioResManager::LoadRes("boom", Recorder());
    EXPECT_EQ(delivered.size(), 3u);
    EXPECT_EQ(RefCount("boom"), 3);
    EXPECT_EQ(testing::ManualResourceLoads::ApplyCount(), 1);
}

TEST_F(AudioResManagerTest, UnusedClipIsSweptTenToTwentySecondsLater) {
    AudioResManager::LoadRes("boom", Recorder());
    AudioResManager::LoadRes("boom", Recorder());
    testing::ManualResourceLoads::Complete(PathOf("boom"), engine::AudioClip::Create("boom", 1.0f));
    // Starting at 3 s puts the release between two sweeps. The clip then expires at 13 s, so the
    // sweep at 10 s is too early and the one at 20 s takes it; the runs below stop at 12.5 s and
    // 20.5 s.
    RunFor(3.0f);
    AudioResManager::DisposeAudioClipNotify("boom");
    AudioResManager::DisposeAudioClipNotify("boom");
    AudioResManager::DisposeAudioClipNotify("boom");  // stays at 0
    EXPECT_EQ(RefCount("boom"), 0);
    const float released = engine::Time::time();
    EXPECT_FLOAT_EQ(AudioResManager::Find("boom")->expireTime, released + 10.0f);

    RunFor(9.5f);  // the sweep at 10 s finds it not yet expired
    EXPECT_NE(AudioResManager::Find("boom"), nullptr);
    RunFor(8.0f);  // the sweep at 20 s releases it
    EXPECT_EQ(AudioResManager::Find("boom"), nullptr);
    // The swept record is kept on a free list for reuse.
    EXPECT_EQ(AudioResManager::FreeCount(), 1u);

    // The recycled record serves the next clip.
    AudioResManager::LoadRes("other", Recorder());
    EXPECT_EQ(AudioResManager::FreeCount(), 0u);
    EXPECT_EQ(RefCount("other"), 1);
}

TEST_F(AudioResManagerTest, TakenAgainBeforeTheSweepItStays) {
    AudioResManager::LoadRes("boom", Recorder());
    testing::ManualResourceLoads::Complete(PathOf("boom"), engine::AudioClip::Create("boom", 1.0f));
    AudioResManager::DisposeAudioClipNotify("boom");
    RunFor(5.0f);
    // Taken again at 5 s, the count goes from 0 back to 1. The 25 seconds that follow pass the old
    // expiry and the sweep at 20 s, so only the count can have kept the clip.
    AudioResManager::LoadRes("boom", Recorder());
    RunFor(25.0f);
    EXPECT_EQ(RefCount("boom"), 1);
    EXPECT_EQ(testing::ManualResourceLoads::ApplyCount(), 1);
}

TEST_F(AudioResManagerTest, ReleaseOfUnknownNameAndCheck) {
    AudioResManager::DisposeAudioClipNotify("nothing");
    EXPECT_EQ(AudioResManager::CachedCount(), 0u);
    EXPECT_FALSE(AudioResManager::CheckAudioClip("nothing"));

    AudioResManager::LoadRes("used", Recorder());
    AudioResManager::LoadRes("unused", Recorder());
    // Drops the only reference while the load is still pending.
    AudioResManager::DisposeAudioClipNotify("unused");
    EXPECT_TRUE(AudioResManager::CheckAudioClip("used"));
    // For a record with count 0 the check answers false and the record is gone right after, with
    // no frame stepped and no sweep needed.
    EXPECT_FALSE(AudioResManager::CheckAudioClip("unused"));
    EXPECT_EQ(AudioResManager::Find("unused"), nullptr);
    EXPECT_NE(AudioResManager::Find("used"), nullptr);
    // Its pending request was given up.
    EXPECT_FALSE(testing::ManualResourceLoads::Complete(PathOf("unused"), engine::AudioClip::Create("unused", 1.0f)));
}

TEST_F(AudioResManagerTest, EmptyNameInvalidAndUnloadedResources) {
    AudioResManager::LoadRes("", Recorder());
    // An empty name is answered inside the call with a null clip and leaves no record behind.
    EXPECT_EQ(delivered, (std::vector<std::string>{":none"}));
    EXPECT_EQ(AudioResManager::CachedCount(), 0u);

    AudioResManager::LoadRes("bad", Recorder());
    testing::ManualResourceLoads::Fail(PathOf("bad"));
    EXPECT_EQ(delivered.back(), "bad:none");

    AudioResManager::LoadRes("late", Recorder());
    testing::ManualResourceLoads::ReportUnloaded(PathOf("late"));
    EXPECT_EQ(delivered.size(), 2u);  // no answer: the caller's own time-out covers it
}

// A failed load once kept its finished task: the next play waited on it for an answer that never came.
TEST_F(AudioResManagerTest, FailedLoadKeepsNoTaskAndTheNextPlayLoadsAgain) {
    AudioResManager::LoadRes("bad", Recorder());
    AudioResManager::LoadRes("bad", Recorder());
    testing::ManualResourceLoads::Fail(PathOf("bad"));
    EXPECT_EQ(delivered, (std::vector<std::string>{"bad:none", "bad:none"}));
    ASSERT_NE(AudioResManager::Find("bad"), nullptr);
    EXPECT_EQ(AudioResManager::Find("bad")->loadingTask, nullptr);
    EXPECT_EQ(AudioResManager::Find("bad")->clip, nullptr);
    // The failed record stays, with both references counted. Since it has neither task nor clip,
    // the next request has to start a second load, and success brings the count to 3.
    EXPECT_EQ(RefCount("bad"), 2);

    AudioResManager::LoadRes("bad", Recorder());
    EXPECT_EQ(testing::ManualResourceLoads::ApplyCount(), 2);
    EXPECT_TRUE(testing::ManualResourceLoads::Complete(PathOf("bad"), engine::AudioClip::Create("bad", 1.0f)));
    EXPECT_EQ(delivered.back(), "bad:bad");
    EXPECT_EQ(RefCount("bad"), 3);
}

TEST_F(AudioResManagerTest, ThrowingCallbackIsLoggedAndTheCacheKeepsGoing) {
    std::vector<std::string> errors;
    engine::Application::logMessageReceived += [&](const std::string& m, const std::string&, engine::LogType t) {
        if (t == engine::LogType::Error) errors.push_back(m);
    };
    // The throwing callback is registered first, so the recorder behind it is reached only if the
    // cache carries on after the exception.
    AudioResManager::LoadRes("boom", AudioComplete([](const std::string&, engine::AudioClipPtr) -> bool {
        throw std::runtime_error("listener broke");
    }));
    AudioResManager::LoadRes("boom", Recorder());
    testing::ManualResourceLoads::Complete(PathOf("boom"), engine::AudioClip::Create("boom", 1.0f));
    stepper.Step();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("listener broke"), std::string::npos);
    EXPECT_EQ(delivered, (std::vector<std::string>{"boom:boom"}));
    // The reference taken for the throwing callback still counts.
    EXPECT_EQ(RefCount("boom"), 2);
}

}  // namespace
}  // namespace zt
