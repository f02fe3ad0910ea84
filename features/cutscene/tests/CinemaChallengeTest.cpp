#include <gtest/gtest.h>

#include "features/cutscene/CinemaChallengeManager.h"
#include "features/cutscene/tests/CutsceneTestSupport.h"
#include "features/cutscene/tests/NpcTestSupport.h"
#include "protocol/ids/task_activity.pb.h"
#include "protocol/messages/activity.pb.h"

namespace zt {
namespace {

using namespace cutscenetest;
using testing::RowMessage;

constexpr int kLow = 8101, kMid = 8102, kHigh = 8103;

class CinemaChallengeTest : public npctest::LoopbackTest {
protected:
    void SetUp() override {
        Install(testing::CutsceneConfigBuilder(), [](testing::ObjectContainerBuilder& objects, testing::SheetContainerBuilder& sheets) {
            RowMessage config;
            config.Int32(11, 1001010002);
            for (int id : {kLow, kMid, kHigh}) config.Message(12, RowMessage().Int32(1, id).String(2, "bkg").Int32(3, 2));
            objects.Add(CinemaChallengeManager::ConfigName, "ConfTeamCinemaConfig", config.bytes());
            sheets.IdSheet("ConfScene");
            const std::pair<int, int> levels[] = {{kLow, 30}, {kMid, 40}, {kHigh, 50}};
            for (auto [id, level] : levels) sheets.Row(id, "ConfScene", RowMessage().Int32(1, id).Int32(16, level).bytes());
        });
        Challenge()->Init();
    }
    static CinemaChallengeManager* Challenge() { return SingleBase<CinemaChallengeManager>::GetInstance(); }
};

TEST_F(CinemaChallengeTest, TheListSelectsTheLastRowThatIsPreselectedOrOpenToThePlayer) {
    EXPECT_EQ(Challenge()->get_activityId(), 1001010002);
    ASSERT_NE(Challenge()->GetCineamDungeonById(kMid), nullptr);
    EXPECT_EQ(CinemaChallengeManager::GetCinemaDungeonLv(kHigh), 50);
    EXPECT_EQ(CinemaChallengeManager::GetCinemaDungeonLv(1), 0) << "no scene row";
    struct Case {
        const char* name;
        int preselect, level, row;
    } cases[] = {{"Level45", 0, 45, 1},
                 {"Level45PreselectingTheFirstKeepsTheLaterOpenRow", kLow, 45, 1},
                 {"Level20OpensNone", 0, 20, 0},
                 {"Level20PreselectingTheLast", kHigh, 20, 2},
                 {"Level50", 0, 50, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Challenge()->SelectedRow(c.preselect, c.level), c.row);
    }
}

TEST_F(CinemaChallengeTest, BuyingAnEntryAsksTheServerForOneTimeOfTheChallengeActivity) {
    Connect();
    CinemaChallengeManager::SendBuyTimes();
    const auto bodies = Await(pb::ID_C2S_BUYACTIVITYTIMES_REQUEST);
    ASSERT_EQ(bodies.size(), 1u);
    pb::PBMsgC2SBuyActivityTimesRequest request;
    ASSERT_TRUE(request.ParseFromString(bodies[0]));
    EXPECT_EQ(request.activity_id(), CinemaChallengeManager::BuyActivityId);
    EXPECT_EQ(request.buy_times(), 1);
}

}  // namespace
}  // namespace zt
