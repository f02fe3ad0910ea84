#pragma once

#include "core/services/ServiceSlot.h"

namespace zt::services {

// The chat as the way back to login reaches it, while the role that leaves
// and its entities are still there. The default: no chat, nothing to end.
class IChatSession {
public:
    virtual ~IChatSession() = default;
    // A voice still playing stops with the game music back; the private
    // lines waiting for their save are saved under the role.
    virtual void EndSession() {}
};

inline IChatSession& ChatSession() {
    static IChatSession fallback;
    return Slot<IChatSession>::Get(fallback);
}

}  // namespace zt::services
