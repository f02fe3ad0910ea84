/*
 * Checks how ReviveMgr keeps its list of revive options and where it gets the cost of reviving in
 * place. One test takes the list through whole replacement, single updates and clearing, comparing
 * it as pairs along the way. The other writes a configuration container under the temporary data
 * root and loads it before asking for the cost.
 */
#include <vector>

#include <gtest/gtest.h>

#include "config/BinaryFileConfigManager.h"
#include "config/XmlConfigManager.h"
#include "resources/update/HotfixManager.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/TempDataRoot.h"
#include "world/ReviveMgr.h"

namespace zt {
namespace {

pb::PBReviveInfo Info(int type, int max) {
    pb::PBReviveInfo info;
    info.set_revive_type(type);
    info.set_max_revive(max);
    return info;
}

// Flattens the records to type and maximum, since protobuf messages have no equality operator; the
// order of the list is compared too.
std::vector<std::pair<int, int>> Entries(const ReviveMgr& revive) {
    std::vector<std::pair<int, int>> entries;
    for (const pb::PBReviveInfo& info : revive.get_ReviveInfo()) entries.emplace_back(info.revive_type(), info.max_revive());
    return entries;
}

class ReviveMgrTest : public testing::DataRootTest {
protected:
    ReviveMgr revive;
};

TEST_F(ReviveMgrTest, AnUpdateReplacesItsTypeInPlaceOrAppends) {
    revive.ChangeReviveInfo(std::vector<pb::PBReviveInfo>{Info(1, 5), Info(3, 1)});
    const pb::PBReviveInfo two = Info(2, 4);
    revive.UpdateReviveInfo(&two);
    EXPECT_EQ(Entries(revive), (std::vector<std::pair<int, int>>{{1, 5}, {3, 1}, {2, 4}}));
    const pb::PBReviveInfo one = Info(1, 9);
    revive.UpdateReviveInfo(&one);
    EXPECT_EQ(Entries(revive), (std::vector<std::pair<int, int>>{{1, 9}, {3, 1}, {2, 4}})) << "kept in its place";
    revive.UpdateReviveInfo(nullptr);
    EXPECT_EQ(revive.get_ReviveInfo().size(), 3u);
    ASSERT_NE(revive.GetReviveInfo(3), nullptr);
    EXPECT_EQ(revive.GetReviveInfo(3)->max_revive(), 1);
    EXPECT_EQ(revive.GetReviveInfo(7), nullptr);
    EXPECT_TRUE(revive.IsPropRevive());

    // The whole list is replaced: 1 and 3 are gone, and type 2 alone does not count as a revive in
    // place.
    revive.ChangeReviveInfo(std::vector<pb::PBReviveInfo>{Info(2, 1)});
    EXPECT_FALSE(revive.IsPropRevive()) << "the new scene has no revive in place";
    revive.Clear();
    EXPECT_TRUE(revive.get_ReviveInfo().empty());
    revive.UpdateReviveInfo(&one);
    EXPECT_EQ(Entries(revive), (std::vector<std::pair<int, int>>{{1, 9}}));
}

TEST_F(ReviveMgrTest, TheInPlaceCostComesFromTheReviveConfiguration) {
    EXPECT_EQ(revive.get_consume(), "") << "no configuration";
    testing::ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
    objects.Add(ReviveMgr::ReviveConfigName, "ConfReviveConfig",
                testing::RowMessage().Message(11, testing::RowMessage().String(1, "20001:1")).bytes());
    objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
    // The container must be on disk before Init runs. The same revive object is asked before and
    // after, so its first answer must not be kept.
    XmlConfigManager::GetInstance()->Init();
    EXPECT_EQ(revive.get_consume(), "20001:1");
}

}  // namespace
}  // namespace zt
