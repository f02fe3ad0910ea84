#pragma once

#include "core/Singleton.h"

namespace zt {

// Manager of the month cards; for now it holds no state of its own, so its
// welfare tab shows no red point.
class MonthCardManager : public Singleton<MonthCardManager> {
public:
    bool IsShowRedPoint() const { return false; }
};

}  // namespace zt
