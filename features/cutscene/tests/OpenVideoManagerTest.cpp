/*
 * Checks the video manager's clock, flags and callbacks by feeding it frame times by hand. Each
 * test initialises the manager, starts videos with playVideo and moves time on with DoUpdate or
 * ends it with SkipVideo. The flags are folded into one string, and the callbacks append to a
 * shared list, so both the state and the order of endings can be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/cutscene/OpenVideoManager.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

class OpenVideoManagerTest : public testing::DataRootTest {
protected:
    OpenVideoManager* Videos() { return SingleBase<OpenVideoManager>::GetInstance(); }
    // What the manager tells of its video: name, started, ended, skipped.
    std::string State() {
        OpenVideoManager* v = Videos();
        return v->video + (v->started ? " started" : "") + (v->ended ? " ended" : "") + (v->skipped ? " skipped" : "");
    }
    // The name is captured by value because the callback runs long after this call has returned.
    OpenVideoManager::VideoEnded Note(const std::string& what) {
        return [this, what] { ends.push_back(what); };
    }
    std::vector<std::string> ends;
};

TEST_F(OpenVideoManagerTest, AVideoRunsItsLengthOfFrameTimeAndCallsBackOnce) {
    EXPECT_FALSE(Videos()->get_playing());
    Videos()->Init();
    // True with no video started, so get_playing speaks of the manager; IsVideoRunning speaks of a
    // video.
    EXPECT_TRUE(Videos()->get_playing());
    EXPECT_TRUE(Videos()->inited());
    EXPECT_EQ(State(), "");

    Videos()->playVideo("opening", 1.0f, Note("opening"));
    EXPECT_EQ(State(), "opening started");
    for (int i = 0; i < 9; ++i) Videos()->DoUpdate(0.1f);
    EXPECT_TRUE(Videos()->IsVideoRunning()) << "0.9 s of 1";
    EXPECT_TRUE(ends.empty());
    // Brings the total to 1.05, clear of the 1.0 length, so rounding in the nine 0.1 steps cannot
    // decide the result.
    Videos()->DoUpdate(0.15f);
    EXPECT_EQ(State(), "opening started ended");
    EXPECT_EQ(ends, std::vector<std::string>{"opening"});
    Videos()->DoUpdate(1.0f);
    Videos()->SkipVideo();
    EXPECT_EQ(State(), "opening started ended") << "an ended video is not skipped";
    EXPECT_EQ(ends.size(), 1u);

    Videos()->playVideo("flash", 0.0f, Note("flash"));
    // Elapsed 0 against length 0 must already count as the end.
    Videos()->DoUpdate(0.0f);
    EXPECT_EQ(ends, (std::vector<std::string>{"opening", "flash"})) << "no length: over in its first frame";
}

TEST_F(OpenVideoManagerTest, SkippingOrStartingAnotherEndsTheRunningVideoAsSkippedWithItsCallback) {
    Videos()->Init();
    Videos()->SkipVideo();
    EXPECT_EQ(State(), "") << "nothing to skip";

    Videos()->playVideo("first", 5.0f, Note("first"));
    Videos()->DoUpdate(1.0f);
    Videos()->playVideo("second", 5.0f, Note("second"));
    EXPECT_EQ(ends, std::vector<std::string>{"first"});
    EXPECT_EQ(State(), "second started") << "the new video starts afresh";
    // The first video had used 1.0 s. Carried over, the total would be 5.5 and past the 5.0
    // length; counted afresh it is 4.5.
    Videos()->DoUpdate(4.5f);
    EXPECT_TRUE(Videos()->IsVideoRunning()) << "its own length, from its own start";

    // A callback may start the next video; the skipped one's state gives way to it.
    Videos()->playVideo("third", 5.0f, [this] {
        ends.push_back("third");
        Videos()->playVideo("fourth", 2.0f, Note("fourth"));
    });
    EXPECT_EQ(ends, (std::vector<std::string>{"first", "second"}));
    // The callback starts the fourth video from inside this call, so nothing may mark ended or
    // skipped afterwards, or the new video would carry those flags.
    Videos()->SkipVideo();
    EXPECT_EQ(ends, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(State(), "fourth started");
    Videos()->SkipVideo();
    // This callback starts nothing new, so the flags of the skipped video stay readable.
    EXPECT_EQ(State(), "fourth started ended skipped");
    EXPECT_EQ(ends, (std::vector<std::string>{"first", "second", "third", "fourth"}));

    Videos()->playVideo("silent", 1.0f);
    // One step of exactly the video's length is enough to end it.
    Videos()->DoUpdate(1.0f);
    EXPECT_EQ(State(), "silent started ended") << "a video without a callback ends all the same";
}

}  // namespace
}  // namespace zt
