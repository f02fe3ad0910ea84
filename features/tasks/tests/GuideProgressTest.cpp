/*
 * Tests which guides count as finished and what is sent when one finishes. Each test configures
 * the same three guides, logs in with a stored id list, and compares the guides still to do with
 * the ids on record. Finishing or skipping then changes that record, and a log-in after Clear
 * starts it afresh.
 */
#include <gtest/gtest.h>

#include "features/tasks/tests/GuideTestSupport.h"

namespace zt::guidetest {
namespace {

class GuideProgressTest : public GuideBed {
protected:
    void Build(bool connect) {
        GuideBed::Build({{.id = 101, .steps = {{.id = 1, .key = true}}},
                         {.id = 102, .steps = {{.id = 1, .key = true}}},
                         {.id = 205, .steps = {{.id = 1, .key = true}}}},
                        connect);
    }
    // Returns the ids in the order they were recorded, so the tests can check that duplicates keep
    // their first position.
    std::vector<int> Finished() {
        std::vector<int> ids;
        for (const GuideInfo& info : Singleton<GuideDataManager>::GetInstance()->finishedGuides())
            ids.push_back(info.guideIndex);
        return ids;
    }
};

TEST_F(GuideProgressTest, OnlyUnstoredGuidesAreBuiltAndAFinishSendsTheWholeListOnce) {
    Build(true);
    LogIn({101, 205});
    ASSERT_EQ(Ids(guides()->listUnfinishedGuides()), std::vector<int>{102});
    Guide* guide = guides()->listUnfinishedGuides()[0].get();
    auto* data = Singleton<GuideDataManager>::GetInstance();

    data->SetGuideKeyStepFinished(guide, guide->listStep[0].get());
    data->SetGuideSkip(guide, guide->listStep[0].get());  // a second finish sends nothing
    // One message carries the stored ids followed by the new one, not just the change.
    EXPECT_EQ(StoredLists(), (std::vector<std::vector<int>>{{101, 205, 102}}));
}

TEST_F(GuideProgressTest, AStoredListIsASetAndUnknownIdsAreKept) {
    Build(false);
    LogIn({101, 205, 101, 999, 205});
    // 999 matches no configured guide yet stays on record, while the repeated 101 and 205 are
    // dropped.
    EXPECT_EQ(Finished(), (std::vector<int>{101, 205, 999}));
    EXPECT_EQ(Ids(guides()->listUnfinishedGuides()), std::vector<int>{102});

    // Back at the log-in screen and in again: exactly the new list.
    Singleton<GuideDataManager>::GetInstance()->Clear();
    LogIn({102});
    EXPECT_EQ(Finished(), std::vector<int>{102});
    EXPECT_EQ(Ids(guides()->listUnfinishedGuides()), (std::vector<int>{101, 205}));
}

TEST_F(GuideProgressTest, SkipsWithoutACurrentStepRecordNothing) {
    Build(false);
    LogIn({});
    Guide* guide = guides()->listUnfinishedGuides()[0].get();
    // No frame has run, so the guide has no current step: it is marked finished, but its key step
    // is not credited and nothing is stored.
    guide->ManualSkip();
    guides()->listUnfinishedGuides()[1]->AutoSkip();
    EXPECT_TRUE(guide->IsFinished);
    EXPECT_TRUE(Finished().empty());
}

}  // namespace
}  // namespace zt::guidetest
