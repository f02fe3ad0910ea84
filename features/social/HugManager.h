#pragma once

#include <vector>

#include "core/Singleton.h"

namespace zt {

// Holding another player in the arms. So far: whether the player's own
// entity is in a hug, with the prompt for a request a hug forbids.
class HugManager : public Singleton<HugManager> {
public:
    static constexpr int BeHugCode = 51205;
    static constexpr int HugOtherCode = 51204;
    // True in a hug; unless quiet, then says why the request was refused.
    static bool CheckUserHugState(bool quiet);

    // The server's word that a holder took up or put down a target; kept in
    // arrival order until the hug presentation is built.
    struct HugNotice {
        int holderState = 0;
        int holderId = 0;
        int targetId = 0;
        bool operator==(const HugNotice&) const = default;
    };
    void OnEntityHugNotify(int holderState, int holderId, int targetId) {
        notices.push_back({holderState, holderId, targetId});
    }
    void Clear() override { notices.clear(); }
    std::vector<HugNotice> notices;
};

}  // namespace zt
