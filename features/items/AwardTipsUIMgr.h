#pragma once

#include <vector>

#include "core/Singleton.h"
#include "features/items/AwardTipData.h"

namespace zt {

// The queues of award tips (least form: the queue the special-award tips consume).
class AwardTipsUIMgr : public Singleton<AwardTipsUIMgr> {
public:
    std::vector<AwardTipData> SpecialDataList;
};

}  // namespace zt
