/*
 * Turns a function id into an event that another feature acts on. The id comes in through the
 * open-function event or a direct OpenFunctionById call, and its row is found in a configuration
 * loaded on first use. The row's conditions are tested in order against the player's level, camp
 * and guild, and the outcome decides which of the row's two event texts ExecuteEvent splits and
 * pushes. Init must run before the event route works; direct calls do not depend on it.
 */
#include "features/tasks/OpenFunctionManager.h"

#include "config/XmlConfigManager.h"
#include "core/ClientEventManager.h"
#include "features/guild/GuildController.h"
#include "features/pvp/CampMgr.h"
#include "features/tasks/TaskInfo.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Debug.h"
#include "platform/runtime/Number.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

void OpenFunctionManager::Init() {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
        OpenFunctionEvent, ZT_DELEGATE(this, &OpenFunctionManager::OnOpenFunctionEvent));
}

void OpenFunctionManager::OnOpenFunctionEvent(const ClientEvent& event) {
    const auto entries = event.GetParameter<std::vector<std::string>>(0);
    std::int32_t id = 0;
    // Only the first text is read as the id; an empty list or a non-number is dropped silently.
    if (!entries.empty() && runtime::Int32::TryParse(entries.front(), id)) OpenFunctionById(id);
}

const ConfOpenFunction* OpenFunctionManager::GetOpenFunctionById(int functionId) {
    // The pointer is kept once found. A failed load leaves it null, so the next call tries again.
    if (!openFunctionConfig)
        openFunctionConfig = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfOpenFunctionConfig>(
            ConfigName, "OpenFunctionManager");
    if (!openFunctionConfig) return nullptr;
    for (const ConfOpenFunction& function : openFunctionConfig->function())
        if (function.id() == functionId) return &function;
    return nullptr;
}

bool OpenFunctionManager::OpenFunctionById(int functionId) {
    openedFunctions_.push_back(functionId);
    const ConfOpenFunction* function = GetOpenFunctionById(functionId);
    if (!function) return false;
    int msgCode = 0;
    if (!function->condition().empty() && !CheckCondition(function->condition(), msgCode)) {
        ExecuteFaildEvent(function->faild(), msgCode);
        return true;
    }
    ExecuteSuccessEvent(function->success());
    return true;
}

// All conditions must hold, and the first failure ends the check with its own code. With a level
// 30 row before a guild row, a level 20 player without a guild gets the level row's code and the
// guild is not tested.
bool OpenFunctionManager::CheckCondition(const std::vector<ConfOpenCondition>& conditions, int& msgCode) {
    msgCode = 0;
    for (const ConfOpenCondition& condition : conditions) {
        bool passed = true;
        switch (condition.type()) {
        case Level: passed = CheckLevelCondition(condition.level()); break;
        case Camp: passed = CheckCampCondition(condition.has_camp()); break;
        case Guild: passed = CheckGuildCondition(condition.has_guild()); break;
        // An unknown condition type counts as passed, so it does not block the function.
        default: break;
        }
        if (!passed) {
            msgCode = condition.msg_code();
            return false;
        }
    }
    return true;
}

bool OpenFunctionManager::CheckLevelCondition(int level) {
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    // Without a user entity the level counts as 0, so only a requirement of 0 or less passes.
    return (user ? user->get_Attributes()->get_level() : 0) >= level;
}

// An equality test: a row whose flag is false passes only for a player outside a guild. The camp
// test works the same way.
bool OpenFunctionManager::CheckGuildCondition(bool hasGuild) {
    return Singleton<GuildController>::GetInstance()->get_IsInGuild() == hasGuild;
}

bool OpenFunctionManager::CheckCampCondition(bool hasCamp) { return CampMgr::get_hasCamp() == hasCamp; }

void OpenFunctionManager::ExecuteFaildEvent(const std::string& text, int msgCode) {
    // Code 0 shows no message, but the failure text still runs.
    if (msgCode != 0) SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(msgCode);
    ExecuteEvent(text);
}

void OpenFunctionManager::ExecuteEvent(const std::string& text) {
    if (text.empty()) return;
    std::vector<std::string> fields = TaskInfo::GetTrackArgs(text);
    std::int32_t eventId = 0;
    if (!runtime::Int32::TryParse(fields.front(), eventId)) {
        engine::Debug::LogWarning("OpenFunctionManager: an event text without an event id: " + text);
        return;
    }
    auto* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    // This only warns; the event is pushed all the same.
    if (events->ListenerCount(eventId) == 0)
        engine::Debug::LogWarning("OpenFunctionManager: no feature listens for event " + std::to_string(eventId));
    // The id is left out. With no further fields the event still carries an empty list, so
    // listeners can read parameter 0 as a list.
    std::vector<std::string> arguments(fields.begin() + 1, fields.end());
    events->PushEvent(eventId, true, 0.0f, std::move(arguments));
}

}  // namespace zt
