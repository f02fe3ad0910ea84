/*
 * Queues the handlers of incoming fight reports and runs each one once the frame clock has passed
 * its hit time. ReceiveActionReport appends the parsed handlers to pendingActions and cuts the new
 * ones down to the limits; DoUpdate runs those that are due and keeps the rest in order. A handler
 * that is run, dropped or cleared goes back to its pool, after which its pointer must not be used.
 */
#include "combat/fight/ActionReportManager.h"

#include <charconv>
#include <string_view>

#include "combat/fight/AciontReportUnit.h"
#include "combat/fight/ActionHandlerFactory.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

namespace zt {

void ActionReportManager::Init() {
    pendingActions.clear();
    SetInited(true);
}

void ActionReportManager::ReceiveActionReport(const pb::PBFightReport* report) {
    if (!report || report->action_list_size() == 0) return;
    const std::size_t firstNew = pendingActions.size();
    AciontReportUnit::ParseReport(*report, pendingActions);

    // The limits, applied to this report's handlers in their order.
    const float horizon = engine::Time::time() + maxHitTimeAhead;
    std::size_t kept = firstNew;
    // Only the part from firstNew on is compacted, but kept starts at the number already waiting,
    // so the cap covers old and new together. With 19999 waiting and three new ones in time, the
    // first is kept and two are dropped.
    for (std::size_t i = firstNew; i < pendingActions.size(); ++i) {
        ActionHandlerBase* handler = pendingActions[i];
        if (handler->hitTime > horizon)
            Drop(handler, "hit time beyond the horizon");
        else if (kept >= maxPendingActions)
            Drop(handler, "too many pending handlers");
        else
            pendingActions[kept++] = handler;
    }
    pendingActions.resize(kept);
}

void ActionReportManager::Drop(ActionHandlerBase* handler, const char* why) {
    // Logged and abandoned before the reclaim, as the pool may hand the handler out again
    // afterwards.
    engine::Debug::LogWarning(std::string("fight report: dropped (") + why + ") " + handler->ToString());
    handler->Abandon();
    ActionHandlerFactory::ReclaimActionHandler(handler);
}

// One pass: due handlers run and go back to their pools; the others close
// up in their order, so a later due handler still runs before an earlier
// one that waits.
void ActionReportManager::DoUpdate(float /*deltaTime*/) {
    const float now = engine::Time::time();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < pendingActions.size(); ++i) {
        ActionHandlerBase* handler = pendingActions[i];
        if (!handler) continue;
        // The test is strict: a hit time equal to now waits for a later frame.
        if (handler->hitTime < now) {
            handler->Handle();
            ActionHandlerFactory::ReclaimActionHandler(handler);
        } else {
            pendingActions[kept++] = handler;
        }
    }
    pendingActions.resize(kept);
}

void ActionReportManager::Clear() {
    for (ActionHandlerBase* handler : pendingActions) {
        if (!handler) continue;
        handler->Abandon();
        ActionHandlerFactory::ReclaimActionHandler(handler);
    }
    pendingActions.clear();
}

const std::vector<std::int32_t>& ActionReportManager::DebugEntityIdList() {
    if (parsedDebugIds_ == debugEntityIds) return debugIdList_;
    // Stored before parsing, so a bad piece is logged once per text, not on each call.
    parsedDebugIds_ = debugEntityIds;
    debugIdList_.clear();
    std::string_view rest = debugEntityIds;
    while (true) {
        const std::size_t comma = rest.find(',');
        const std::string_view piece = rest.substr(0, comma);
        std::int32_t id = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
        // The whole piece must be a number: "12,x7, 30" yields only 12, as the third piece starts
        // with a space.
        if (error == std::errc() && end == piece.data() + piece.size() && !piece.empty())
            debugIdList_.push_back(id);
        else
            engine::Debug::LogError("fight debug: entity id \"" + std::string(piece) + "\" is not a number");
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return debugIdList_;
}

}  // namespace zt
