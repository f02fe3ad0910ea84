/*
 * Binds a handler to its action and writes an optional debug line, filtered first by the acting
 * entity and then by action type.
 */
#include "combat/fight/ActionHandlerBase.h"

#include "combat/fight/ActionReportManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "world/entities/EntityManager.h"

namespace zt {

// The source is set before Init so that Init can use it, and logging comes last so that the line
// shows the bound fields.
void ActionHandlerBase::BindAction(const pb::PBFightAction& action) {
    srcId = action.src();
    Init(action);
    DebugLog();
}

void ActionHandlerBase::DebugLog() const {
    ActionReportManager* manager = SingleBase<ActionReportManager>::GetInstance();
    if (!manager->debugLog) return;
    if (manager->debugOwnOnly) {
        if (srcId == Singleton<EntityManager>::GetInstance()->get_userEntityId()) DebugLogByType();
        return;
    }
    if (manager->debugEntityIds.empty()) {
        DebugLogByType();
        return;
    }
    for (std::int32_t id : manager->DebugEntityIdList())
        if (id == srcId) DebugLogByType();
}

void ActionHandlerBase::DebugLogByType() const {
    // The mask has 32 bits, so types 32 apart share one: 1 and 33 are switched together.
    const std::uint32_t bit = static_cast<std::uint32_t>(actionType()) % 32u;
    const std::uint32_t mask = static_cast<std::uint32_t>(SingleBase<ActionReportManager>::GetInstance()->debugActionMask);
    if ((mask >> bit & 1u) == 0) return;
    engine::Debug::Log(ToString() + " | t=" + std::to_string(engine::Time::time()));
}

std::string ActionHandlerBase::Describe(const char* name) const {
    return std::string(name) + " src=" + std::to_string(srcId) + " hit=" + std::to_string(hitTime);
}

}  // namespace zt
