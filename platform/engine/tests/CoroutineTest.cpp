/*
 * Checks when coroutines resume, what they can wait for and what ends them. The coroutines and the
 * host behaviour append lines to one shared trace, many of them stamped with the frame number, and
 * the tests advance the engine frame by frame and compare the order. The fixture empties the trace
 * and makes a new host before each test.
 */
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "testing/FrameStepper.h"

namespace {

using engine::IEnumerator;

// Global, so the coroutine lambdas below can write to it without a capture.
std::vector<std::string> trace;
// Off by default, so that LateUpdate lines appear only in the tests that compare against them.
bool traceLateUpdate = false;

class Host : public engine::MonoBehaviour {
public:
    void LateUpdate() override {
        if (traceLateUpdate) trace.push_back("LateUpdate@" + std::to_string(engine::Time::frameCount()));
    }
};

IEnumerator Waits(float seconds) {
    trace.push_back("begin");
    co_yield engine::WaitForSeconds{seconds};
    trace.push_back("after " + std::to_string(engine::Time::frameCount()));
}

// Writes count "step" lines, one per frame, then "done" a frame after the last, so it ends count
// frames after it began.
IEnumerator NextFrames(int count) {
    for (int i = 0; i < count; ++i) {
        trace.push_back("step@" + std::to_string(engine::Time::frameCount()));
        co_yield nullptr;
    }
    trace.push_back("done@" + std::to_string(engine::Time::frameCount()));
}

class CoroutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        trace.clear();
        traceLateUpdate = false;
        host = engine::GameObject::Create("host")->AddComponent<Host>();
    }
    Host* host = nullptr;
    zt::testing::FrameStepper frames;
};

TEST_F(CoroutineTest, RunsToFirstStepAtOnceThenFollowsTheClock) {
    auto co = host->StartCoroutine(Waits(1.0f));
    EXPECT_EQ(trace, std::vector<std::string>{"begin"});
    frames.StepFrames(2, 0.4f);  // game time 0.8
    EXPECT_EQ(trace.size(), 1u);
    EXPECT_FALSE(co.IsFinished());
    frames.Step(0.4f);  // 1.2: due
    // Frames of 0.4 s bring the clock to 0.4, 0.8 and 1.2, so the 1 s wait is first over in frame
    // 3.
    EXPECT_EQ(trace.back(), "after 3");
    EXPECT_TRUE(co.IsFinished());
}

TEST_F(CoroutineTest, NullStepWaitsExactlyOneFrame) {
    traceLateUpdate = true;
    frames.Step();  // frame 1
    // Drops the LateUpdate line of frame 1. The coroutine then starts between frames, which is why
    // "step@1" has no LateUpdate after it.
    trace.clear();
    host->StartCoroutine(NextFrames(2));
    frames.StepFrames(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"step@1", "step@2", "LateUpdate@2", "done@3", "LateUpdate@3"}))
        << "a resumed step runs after Update and before LateUpdate";
}

TEST_F(CoroutineTest, TimeScaleZeroHoldsGameTimeWaitsButNotRealTime) {
    engine::Time::SetTimeScale(0.0f);
    auto gameWait = host->StartCoroutine(Waits(0.5f));
    // The closure is a temporary that is gone after this statement, while the coroutine lives on.
    // It therefore captures nothing; a capture would dangle at the first resume.
    auto realWait = host->StartCoroutine([]() -> IEnumerator {
        co_yield engine::WaitForSecondsRealtime{0.5f};
        trace.push_back("real");
    }());
    frames.StepFrames(30);
    EXPECT_FALSE(gameWait.IsFinished());
    EXPECT_TRUE(realWait.IsFinished());
    engine::Time::SetTimeScale(1.0f);
    frames.StepFrames(30);
    EXPECT_TRUE(gameWait.IsFinished());
}

TEST_F(CoroutineTest, WaitsForNestedEnumeratorsAndOtherCoroutines) {
    auto inner = host->StartCoroutine(Waits(1.0f));
    // The handle comes in as a parameter because parameters are copied into the coroutine's own
    // frame, unlike captures.
    host->StartCoroutine([](engine::Coroutine other) -> IEnumerator {
        co_yield other;
        trace.push_back("other ended");
        co_yield NextFrames(1);
        trace.push_back("nested ended");
    }(inner));
    frames.Run(1.2f, 0.1f);
    // Gives the index of the first line with this prefix, or the trace size if there is none. The
    // ASSERT below therefore proves that the last line was written before the order is compared.
    auto at = [&](const std::string& prefix) {
        return std::find_if(trace.begin(), trace.end(), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; }) -
               trace.begin();
    };
    ASSERT_LT(at("nested ended"), static_cast<long>(trace.size()));
    EXPECT_LT(at("other ended"), at("nested ended"));
    EXPECT_LT(at("after "), at("other ended"));
}

TEST_F(CoroutineTest, ExceptionIsLoggedAndEndsOnlyThatCoroutine) {
    std::vector<std::string> logged;
    engine::Application::logMessageReceived += [&](const std::string& text, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Exception) logged.push_back(text);
    };
    auto failing = host->StartCoroutine([]() -> IEnumerator {
        co_yield nullptr;
        throw std::runtime_error("broken step");
    }());
    auto healthy = host->StartCoroutine(NextFrames(3));
    // The failing coroutine throws when resumed in the first frame; the healthy one needs three,
    // so it has to survive the throw to finish.
    frames.StepFrames(4);
    EXPECT_TRUE(failing.IsFinished());
    EXPECT_TRUE(healthy.IsFinished());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("broken step"), std::string::npos);
}

TEST_F(CoroutineTest, StopsWithItsBehaviour) {
    auto onDeactivate = host->StartCoroutine(NextFrames(100));
    host->gameObject()->SetActive(false);
    // Deactivation ends the coroutine at once, without a frame in between.
    EXPECT_TRUE(onDeactivate.IsFinished());
    host->gameObject()->SetActive(true);

    auto onDestroy = host->StartCoroutine(NextFrames(100));
    engine::Object::Destroy(host->gameObject());
    // Destroy takes effect with the frame, so a step is needed before the check. The host must not
    // be used after it.
    frames.Step();
    EXPECT_TRUE(onDestroy.IsFinished());

    auto* inactive = engine::GameObject::Create("inactive");
    inactive->SetActive(false);
    auto* idle = inactive->AddComponent<Host>();
    EXPECT_FALSE(idle->StartCoroutine(NextFrames(1)).IsValid()) << "refused on an inactive object";
}

TEST_F(CoroutineTest, StopCoroutineFromInsideItself) {
    engine::Coroutine self;
    self = host->StartCoroutine([](Host* h, engine::Coroutine* me) -> IEnumerator {
        // This wait lets StartCoroutine return and fill in self before the next line reads it
        // through the pointer.
        co_yield nullptr;
        h->StopCoroutine(*me);
        trace.push_back("ran on after stop in the same step");
        // Stopping does not unwind the running body; it goes on to this yield and is not resumed
        // from there.
        co_yield nullptr;
        trace.push_back("never");
    }(host, &self));
    frames.StepFrames(3);
    EXPECT_TRUE(self.IsFinished());
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "never"), 0);
}

TEST_F(CoroutineTest, EndOfFrameComesAfterLateUpdate) {
    traceLateUpdate = true;
    frames.Step();
    trace.clear();
    host->StartCoroutine([]() -> IEnumerator {
        co_yield engine::WaitForEndOfFrame{};
        trace.push_back("eof@" + std::to_string(engine::Time::frameCount()));
        co_yield engine::WaitForEndOfFrame{};
        trace.push_back("eof@" + std::to_string(engine::Time::frameCount()));
    }());
    frames.StepFrames(2);
    // The second wait, begun at the end of frame 2, lasts until the end of frame 3 rather than
    // completing in the same frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"LateUpdate@2", "eof@2", "LateUpdate@3", "eof@3"}));
}

}  // namespace
