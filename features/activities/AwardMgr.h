#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace zt {

// The award centre; for now the values the HUD reads, settable.
class AwardMgr : public Singleton<AwardMgr> {
public:
    struct SevenDayAwards {
        std::int64_t left_time = 0;
    };

    bool redPoint = false;
    bool sevenDayReminder = false;
    bool showSevenDay = false;
    bool readyDay1 = false;
    bool readyDay2 = false;
    SevenDayAwards SevenDayAwardList;
    // Server seconds of the second day's start.
    std::int32_t SecondDayTime = 0;

    bool CheckRedPoint() const { return redPoint; }
    bool IsShowSevenDayReminder() const { return sevenDayReminder; }
    bool CheckIsShowSevenDay() const { return showSevenDay; }
    bool IsAllReadyGetAward(int kind) const { return kind == 1 ? readyDay1 : readyDay2; }
};

}  // namespace zt
