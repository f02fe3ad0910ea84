#include "testing/ActivityPanelFixture.h"

#include "testing/ConfigContainerWriter.h"

namespace zt::testing {

std::string LivenessRewardRows(const std::vector<LivenessRewardSpec>& rewards) {
    RowMessage rows;
    for (const LivenessRewardSpec& r : rewards) {
        RowMessage row;
        row.Int32(1, r.value);
        if (!r.reward.empty()) row.String(2, r.reward);
        rows.Message(11, row);
    }
    return rows.bytes();
}

std::string ActivityCategoryRows(const std::vector<ActivityCategorySpec>& categories) {
    RowMessage rows;
    for (const ActivityCategorySpec& c : categories) {
        RowMessage row;
        row.Int32(1, c.id);
        if (!c.selectSprite.empty()) row.String(3, c.selectSprite);
        if (!c.defaultSprite.empty()) row.String(4, c.defaultSprite);
        for (std::int32_t id : c.activityIds) row.Int32(5, id);
        rows.Message(13, row);
    }
    return rows.bytes();
}

}  // namespace zt::testing
