#pragma once

#include "core/Singleton.h"

namespace zt {

// Manager of the online wheel; for now it holds no state of its own, so its
// welfare tab shows no red point.
class OnLineTurnTableManager : public Singleton<OnLineTurnTableManager> {
public:
    bool IsShowRedPoint() const { return false; }
};

}  // namespace zt
