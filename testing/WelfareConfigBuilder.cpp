#include "testing/WelfareConfigBuilder.h"

#include "testing/ConfigContainerWriter.h"

namespace zt::testing {

std::string ConfUserCommentBytes(const std::vector<std::pair<std::string, std::string>>& channels) {
    RowMessage config;
    for (const auto& [chid, url] : channels) config.Message(11, RowMessage().String(1, chid).String(6, url));
    return config.bytes();
}

std::string ConfLevelAwardBytes(const std::vector<LevelAwardSpec>& awards) {
    RowMessage config;
    for (const LevelAwardSpec& a : awards) {
        RowMessage row;
        row.Int32(1, a.targetLevel).String(2, a.des);
        if (!a.awardList.empty()) row.String(3, a.awardList);
        config.Message(11, row);
    }
    return config.bytes();
}

std::string ConfOnLineWheelBytes(const std::vector<std::string>& slotAwards, const std::vector<WheelStageSpec>& stages) {
    RowMessage wheel;
    for (std::size_t i = 0; i < slotAwards.size(); ++i)
        wheel.Message(1, RowMessage().Int32(1, static_cast<std::int32_t>(i + 1)).String(2, slotAwards[i]).Int32(3, 1));
    RowMessage draw;
    for (const WheelStageSpec& s : stages) draw.Message(1, RowMessage().Int32(1, s.onlineTime).Int32(2, s.drawCount));
    return RowMessage().Message(11, wheel).Message(12, draw).bytes();
}

}  // namespace zt::testing
