#pragma once

#include <cstdint>
#include <vector>

#include "core/Singleton.h"

namespace zt {

// One award of the award-tips queue.
struct AwardTipData {
    std::int32_t itemId = 0;
    std::int32_t itemCount = 0;
};

// The queues of award tips (least form: the queue the special-award tips consume).
class AwardTipsUIMgr : public Singleton<AwardTipsUIMgr> {
public:
    std::vector<AwardTipData> SpecialDataList;
};

}  // namespace zt
