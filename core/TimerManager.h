#pragma once

namespace zt {

// Kept for its callers; it has no state or operations.
class TimerManager {
public:
    TimerManager() = default;
};

}  // namespace zt
