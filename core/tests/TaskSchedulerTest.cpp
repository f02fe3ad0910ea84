/*
 * Starts taskers that wait for an event id and then delivers events, at once or through the frame
 * clock. A delivery with the right id runs the callback, takes the tasker off the scheduler's list
 * and removes its listener, so each test looks at both singletons. The later tests change the set
 * of taskers from outside or from within a running callback.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ClientEventManager.h"
#include "core/TaskScheduler.h"
#include "testing/FrameStepper.h"

namespace {

using zt::ClientEventManager;
using zt::TaskScheduler;

constexpr int kSceneLoaded = 37;

class TaskSchedulerTest : public ::testing::Test {
protected:
    zt::OnTaskFinished Record(std::string name) {
        // The name is copied into the callback, since the argument is gone by the time the event
        // arrives.
        return [this, name] { calls.push_back(name); };
    }

    TaskScheduler* scheduler = TaskScheduler::GetInstance();
    ClientEventManager* events = ClientEventManager::GetInstance();
    std::vector<std::string> calls;
};

TEST_F(TaskSchedulerTest, EveryTaskerWaitingForTheSceneLoadRunsOnceInOrder) {
    scheduler->StartNew(kSceneLoaded, Record("first"));
    scheduler->StartNew(kSceneLoaded, Record("second"));
    EXPECT_EQ(scheduler->taskers().size(), 2u);

    // Another event id must not wake the waiting taskers.
    events->PushEvent(36, true, 0.0f);
    EXPECT_TRUE(calls.empty());

    events->PushEvent(kSceneLoaded, true, 0.0f, std::string("map_01"));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(scheduler->taskers().empty());
    EXPECT_EQ(events->ListenerCount(kSceneLoaded), 0u);

    // With the listeners gone, a second delivery finds nobody and the count stays at two.
    events->PushEvent(kSceneLoaded, true, 0.0f);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TaskSchedulerTest, QueuedEventCompletesOnItsDelivery) {
    scheduler->StartNew(kSceneLoaded, Record("ready"));
    // The false argument queues the event with a delay of 0.1 seconds. The first frame reaches
    // 0.05 and delivers nothing, the second reaches 0.11 and does.
    events->PushEvent(kSceneLoaded, false, 0.1f);
    zt::testing::FrameStepper frames;
    frames.Step(0.05f);
    EXPECT_TRUE(calls.empty());
    frames.Step(0.06f);
    EXPECT_EQ(calls, std::vector<std::string>{"ready"});
}

TEST_F(TaskSchedulerTest, NullCallbackStillWaitsAndCleansUp) {
    // An empty callback is skipped when the event comes, but the tasker is still listed and
    // cleaned up like any other.
    scheduler->StartNew(kSceneLoaded, {});
    EXPECT_EQ(events->ListenerCount(kSceneLoaded), 1u);
    EXPECT_NO_THROW(events->PushEvent(kSceneLoaded, true, 0.0f));
    EXPECT_TRUE(scheduler->taskers().empty());
    EXPECT_EQ(events->ListenerCount(kSceneLoaded), 0u);
}

TEST_F(TaskSchedulerTest, CancelledTaskerNeverFiresAndUnfinishedOnesStayListed) {
    auto cancelled = scheduler->StartNew(kSceneLoaded, Record("cancelled"));
    scheduler->StartNew(40, Record("other"));
    cancelled->Cancel();
    // Removal reports whether the tasker was on the list, so a second call with the same one
    // answers false.
    EXPECT_TRUE(scheduler->RemoveTasker(cancelled.get()));
    EXPECT_FALSE(scheduler->RemoveTasker(cancelled.get()));
    events->PushEvent(kSceneLoaded, true, 0.0f);
    EXPECT_TRUE(calls.empty());
    ASSERT_EQ(scheduler->taskers().size(), 1u);
    EXPECT_EQ(scheduler->taskers()[0]->eventId(), 40);
}

TEST_F(TaskSchedulerTest, TaskerStartedByACallbackWaitsForTheNextDelivery) {
    // The inner tasker starts while the event is being delivered. That delivery must not reach it,
    // or a callback that starts itself again would never come to an end.
    scheduler->StartNew(kSceneLoaded, [this] {
        calls.push_back("outer");
        scheduler->StartNew(kSceneLoaded, Record("inner"));
    });
    events->PushEvent(kSceneLoaded, true, 0.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"outer"});
    events->PushEvent(kSceneLoaded, true, 0.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(TaskSchedulerTest, AClearFromACallbackStopsTheTaskersTheSameDeliveryHasStillToReach) {
    // What the way back to login does when a waiting callback leaves the game.
    scheduler->StartNew(kSceneLoaded, [this] {
        calls.push_back("leaves");
        scheduler->Clear();
    });
    // The handle kept here holds the tasker alive after Clear, so it has to be stopped and not
    // just dropped. The next one has no holder in the test, so Clear may free it while the
    // delivery is still under way.
    auto held = scheduler->StartNew(kSceneLoaded, Record("held elsewhere"));
    scheduler->StartNew(kSceneLoaded, Record("scheduler's own"));
    events->PushEvent(kSceneLoaded, true, 0.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"leaves"});
    EXPECT_TRUE(scheduler->taskers().empty());
    EXPECT_EQ(events->ListenerCount(kSceneLoaded), 0u);
    events->PushEvent(kSceneLoaded, true, 0.0f);
    EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
