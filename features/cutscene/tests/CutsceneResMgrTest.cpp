/*
 * Tests the cache that loads timeline prefabs and hands out instances of them. Loads are completed
 * or failed by hand, so a test decides when a resource arrives and can look at the state in
 * between. A name passes from loading, through a ready object if it was preloaded, to handed over,
 * and its load is kept until Remove or a failure releases it. Requests made in each of these
 * states must all get exactly one answer.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "features/cutscene/CutsceneResMgr.h"
#include "features/cutscene/tests/CutsceneTestSupport.h"
#include "platform/engine/GameObject.h"
#include "resources/loading/ResourceExplorer.h"
#include "testing/LogRecorder.h"
#include "testing/ManualResourceLoads.h"

namespace zt {
namespace {

using namespace cutscenetest;
using testing::ManualResourceLoads;

constexpr int kWithTimeline = 40, kCameraOnly = 41;

class CutsceneResMgrTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        testing::CutsceneConfigBuilder cinema;
        // Of the action types used here, only type 3 makes the cache load something; types 1 and 2
        // are there to prove they are skipped.
        cinema.Cutscene({.id = kWithTimeline, .actions = {{.type = 1, .resName = "path_a"}, {.type = 3, .resName = "tl_a"}}})
            .Cutscene({.id = kCameraOnly, .actions = {{.type = 1, .resName = "path_b"}, {.type = 2, .id = 9}}});
        Install(cinema);
    }
    static CutsceneResMgr* Cache() { return CutsceneResMgr::GetInstance(); }
    // Completes the pending load with a fresh prefab. Tests assert the result, so a load that was
    // never requested fails there and not in a later check.
    static bool Arrive(const std::string& name) { return ManualResourceLoads::Complete(CutsceneResMgr::GetPath(name), BarePrefab(name)); }

    ManualResourceLoads loads;
    testing::FrameStepper frames;
};

TEST_F(CutsceneResMgrTest, APreloadedTimelineIsHandedOverInsideTheRequestAndLeavesTheCache) {
    // The counter is shared by the whole class, so tests compare against its value at the start.
    const int before = ManualResourceLoads::ApplyCount();
    Cache()->PreLoadCutScene(kCameraOnly);
    EXPECT_EQ(ManualResourceLoads::ApplyCount(), before) << "camera and dialogue actions load nothing here";
    Cache()->PreLoadCutScene(kWithTimeline);
    EXPECT_EQ(ManualResourceLoads::ApplyCount(), before + 1) << "only the timeline action";
    ASSERT_TRUE(Arrive("tl_a"));
    ASSERT_TRUE(Cache()->HasReadyObject("tl_a"));

    // Stays null unless the callback runs before LoadCutScene returns, as no frame is stepped
    // afterwards.
    engine::GameObject* handed = nullptr;
    Cache()->LoadCutScene("tl_a", [&](engine::GameObject* object) { handed = object; });
    ASSERT_NE(handed, nullptr) << "answered within the call";
    EXPECT_FALSE(handed->activeSelf()) << "handed over inactive";
    EXPECT_FALSE(Cache()->HasReadyObject("tl_a"));
    EXPECT_TRUE(Cache()->HasLoadingTask("tl_a")) << "the load stays until released";
}

TEST_F(CutsceneResMgrTest, EveryRequesterIsServedWhileLoadingAfterHandOverAndOnFailure) {
    // Collects the answers in order, nulls included, so its size shows how many requesters have
    // been served.
    std::vector<engine::GameObject*> got;
    auto take = [&](engine::GameObject* object) { got.push_back(object); };
    const int before = ManualResourceLoads::ApplyCount();
    Cache()->LoadCutScene("tl_a", take);
    Cache()->LoadCutScene("tl_a", take);
    EXPECT_EQ(ManualResourceLoads::ApplyCount(), before + 1) << "one load for both";
    EXPECT_EQ(Cache()->WaitingCount("tl_a"), 2u);
    EXPECT_TRUE(got.empty());
    ASSERT_TRUE(Arrive("tl_a"));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_TRUE(got[0] && got[1] && got[0] != got[1]) << "each its own instance";

    // Handed out and not released: another instance of the loaded prefab, no new load.
    Cache()->LoadCutScene("tl_a", take);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_TRUE(got[2] && got[2] != got[0] && got[2] != got[1]);
    EXPECT_EQ(ManualResourceLoads::ApplyCount(), before + 1);

    // Released: the next request loads anew.
    Cache()->Remove("tl_a");
    EXPECT_FALSE(Cache()->HasLoadingTask("tl_a"));
    Cache()->LoadCutScene("tl_a", take);
    EXPECT_EQ(ManualResourceLoads::ApplyCount(), before + 2);

    // A load without a resource answers with nothing and is released.
    ASSERT_TRUE(ManualResourceLoads::Fail(CutsceneResMgr::GetPath("tl_a")));
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[3], nullptr);
    EXPECT_FALSE(Cache()->HasLoadingTask("tl_a"));

    // Once the resources have started they refuse a name that is no plain one:
    // with nothing to load, the requester is answered with nothing at once.
    ResourceExplorer::GetInstance()->Init(ResourceExplorer::Action());
    ASSERT_EQ(CutsceneResMgr::GetPath("../tl_a"), "");
    Cache()->LoadCutScene("../tl_a", take);
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[4], nullptr);
    EXPECT_EQ(Cache()->WaitingCount("../tl_a"), 0u);
    EXPECT_FALSE(Cache()->HasLoadingTask("../tl_a"));
}

TEST_F(CutsceneResMgrTest, AThrowingReceiverIsAWarningAndTheCacheStaysConsistent) {
    testing::LogRecorder log;
    Cache()->PreLoadCutScene("tl_a");
    ASSERT_TRUE(Arrive("tl_a"));
    // The exception must stop inside the cache. The object still counts as handed over, so it is
    // no longer ready, but its load remains.
    Cache()->LoadCutScene("tl_a", [](engine::GameObject*) { throw std::runtime_error("bad timeline"); });
    EXPECT_EQ(log.Warnings("bad timeline"), 1);
    EXPECT_FALSE(Cache()->HasReadyObject("tl_a"));
    EXPECT_TRUE(Cache()->HasLoadingTask("tl_a"));
    // For an empty name the receiver is not called at all, unlike the refused name in the test
    // above, which is answered with null.
    Cache()->LoadCutScene("", [](engine::GameObject*) { FAIL() << "an empty name is nothing"; });
}

}  // namespace
}  // namespace zt
