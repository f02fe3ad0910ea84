#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "combat/fight/ActionHandlerBase.h"
#include "core/SingleManager.h"

namespace zt {

// The fight reports of message 775 replayed on the entities in view: each
// report becomes bound handlers that wait in `pendingActions` until the
// frame clock has passed their hit time, then run and go back to their pool.
//
// Limits against a server that floods reports or sends far-future hits:
// at most `maxPendingActions` handlers wait, and none more than
// `maxHitTimeAhead` seconds ahead; a handler beyond either is dropped with
// a warning (its recorded server HP released, so the bar still settles).
// Pending handlers survive a reconnection; the return to the login screen
// (Clear) drops them, as their entity ids may be reused by the next role.
class ActionReportManager : public SingleBase<ActionReportManager> {
public:
    void Init() override;
    void DoUpdate(float deltaTime) override;
    void OnReConnect() override {}
    void Clear() override;

    void ReceiveActionReport(const pb::PBFightReport* report);

    // Ids of `debugEntityIds`, parsed when the text changes; a piece that is
    // not a whole decimal number is logged once and left out.
    const std::vector<std::int32_t>& DebugEntityIdList();

    bool debugOwnOnly = false;
    bool debugLog = false;
    // Each use-skill request is also written to the log.
    bool logSkillRequest = false;
    std::string debugEntityIds;
    std::int32_t debugActionMask = 0;
    std::vector<ActionHandlerBase*> pendingActions;

    std::size_t maxPendingActions = 20000;
    float maxHitTimeAhead = 60.0f;

private:
    void Drop(ActionHandlerBase* handler, const char* why);

    std::string parsedDebugIds_;
    std::vector<std::int32_t> debugIdList_;
};

}  // namespace zt
