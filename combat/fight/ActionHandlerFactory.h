#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "combat/fight/ActionHandlerBase.h"

namespace zt {

// One first-in first-out pool of idle handlers per fight action type. The
// pools own the handlers; a pending handler is a plain pointer into them.
// Pools are never trimmed.
class ActionHandlerFactory {
public:
    // An idle handler reset to a new one's state, or a new one; null for a
    // type without a handler class.
    static ActionHandlerBase* GetFightAction(std::int32_t actionType);
    static void ReclaimActionHandler(ActionHandlerBase* handler);
    // Idle handlers of a type (for tests and the benchmark).
    static std::size_t IdleCount(std::int32_t actionType);

private:
    struct Pools;
    static Pools& Get();
};

}  // namespace zt
