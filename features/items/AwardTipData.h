#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace zt {

class ConfItemBase;

// One award notice: a kind (3 for an item), the amount, the template and,
// for items, the item row.
struct AwardTipData {
    std::int32_t type = 0;
    std::int32_t count = 0;
    std::int32_t id = 0;
    const ConfItemBase* conf = nullptr;
};

// Handed to the award-notice listener in event 28, which takes the entries out.
using AwardTipList = std::vector<AwardTipData>;
using AwardTipListPtr = std::shared_ptr<AwardTipList>;

}  // namespace zt
