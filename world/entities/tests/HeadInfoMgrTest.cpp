#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "protocol/enums/combat.pb.h"
#include "testing/TempDataRoot.h"
#include "world/entities/HeadInfoMgr.h"

namespace zt {
namespace {

class HeadInfoMgrTest : public testing::DataRootTest {};

TEST_F(HeadInfoMgrTest, KeepsTheNewestTextsOldestFirstAndLogsEachOne) {
    std::vector<std::string> lines;
    engine::Application::logMessageReceived += [&](const std::string& text, const std::string&, engine::LogType) {
        lines.push_back(text);
    };
    HeadInfoMgr* texts = Singleton<HeadInfoMgr>::GetInstance();
    texts->ShowHeadInfo(1, 5101, pb::DAMAGE_NORAML, 120, 880);
    texts->ShowHeadInfo(1, 5101, 99, -7, 0);
    EXPECT_EQ(lines, (std::vector<std::string>{"head info: DAMAGE_NORAML 120 on 5101 from 1, hp after 880",
                                               "head info: 99 -7 on 5101 from 1, hp after 0"}));

    // Past the limit the oldest go, one per new text, the order kept across the wrap.
    const int total = static_cast<int>(HeadInfoMgr::MaxKept) + 45;
    for (int i = 2; i < total; ++i) texts->ShowHeadInfo(1, 5101, pb::DAMAGE_CRIT, i, 0);
    ASSERT_EQ(texts->shown.size(), HeadInfoMgr::MaxKept);
    for (std::size_t i = 0; i < texts->shown.size(); ++i)
        ASSERT_EQ(texts->shown[i].value, 45 + static_cast<int>(i)) << i;
    EXPECT_EQ(texts->shown.back().value, total - 1);
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(total));
}

}  // namespace
}  // namespace zt
