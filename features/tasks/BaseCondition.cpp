/*
 * Turns a guide's configured trigger into one object that answers whether a client event satisfies
 * it. FactoryCondition picks the class from the trigger type, and the overrides filter on the
 * event id before they compare the trigger value with the event's first parameter or with live
 * state read from the managers. The tests store nothing, so a repeated event is judged afresh.
 */
#include "features/tasks/BaseCondition.h"

#include <string>

#include "config/ConfHeadInfoConfig.h"
#include "core/ClientEventManager.h"
#include "core/Singleton.h"
#include "features/items/PackDataManager.h"
#include "features/tasks/Guide.h"
#include "features/tasks/TaskManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

// The three task types share ConditionTask, which tells them apart by the stored type.
// ETriggerType::invalid still yields a working object, the base class with its text test, so only
// a null result means there is no condition.
std::unique_ptr<BaseCondition> BaseCondition::FactoryCondition(Guide* guide) {
    if (!guide || !guide->confGuide) return nullptr;
    const std::int32_t type = guide->confGuide->trigger_type();
    switch (static_cast<ETriggerType>(type)) {
        case ETriggerType::task_accept:
        case ETriggerType::task_completed:
        case ETriggerType::task_commited: return std::make_unique<ConditionTask>(guide, type);
        case ETriggerType::level: return std::make_unique<ConditionLevel>(guide, type);
        case ETriggerType::item: return std::make_unique<ConditionItem>(guide, type);
        case ETriggerType::invalid: return std::make_unique<BaseCondition>(guide, type);
        case ETriggerType::firstcopy: return std::make_unique<ConditionFirstCopy>(guide, type);
        case ETriggerType::cinema: return std::make_unique<ConditionCinema>(guide, type);
        case ETriggerType::hud_trigger: return std::make_unique<ConditionHudTrigger>(guide, type);
        case ETriggerType::hp_change: return std::make_unique<ConditionHP>(guide, type);
        default: return nullptr;
    }
}

const ConfGuide* BaseCondition::conf() const { return guide ? guide->confGuide : nullptr; }

// This test looks at no event id: an event whose first argument reads as the same text matches.
// The value 12 matches "12" but not "012", and a failed read counts as no match.
bool BaseCondition::IfConditionMatch(const ClientEvent& event) {
    const ConfGuide* config = conf();
    if (!config) return false;
    std::string text;
    if (!event.GetParameter(0, text)) return false;
    return text == std::to_string(config->trigger_value());
}

bool ConditionTask::IfConditionMatch(const ClientEvent& event) {
    const ConfGuide* config = conf();
    if (!config) return false;
    if (event.eventId() != EventTaskChanged && event.eventId() != EventTaskRemoved) return false;
    const std::int32_t taskId = event.GetParameter<std::int32_t>(0);
    if (taskId != config->trigger_value()) return false;
    // The event supplies only the task id; the status is looked up now, so a task that TaskManager
    // no longer holds gives no match, even for EventTaskRemoved.
    const TaskInfoPtr task = Singleton<TaskManager>::GetInstance()->GetTaskById(taskId);
    if (!task) return false;
    // The status must fit exactly: 3 satisfies task_completed, while a guide waiting for
    // task_accept gets false.
    switch (task->status()) {
        case 2: return triggerType == static_cast<std::int32_t>(ETriggerType::task_accept);
        case 3: return triggerType == static_cast<std::int32_t>(ETriggerType::task_completed);
        case 4: return triggerType == static_cast<std::int32_t>(ETriggerType::task_commited);
        default: return false;
    }
}

bool ConditionLevel::IfConditionMatch(const ClientEvent& event) {
    const ConfGuide* config = conf();
    if (!config || event.eventId() != EventLevelChanged) return false;
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    return user && user->get_Attributes()->get_level() == config->trigger_value();
}

bool ConditionItem::IfConditionMatch(const ClientEvent& event) {
    const ConfGuide* config = conf();
    if (!config || event.eventId() != EventBagItems) return false;
    // Counts what is held now, so a bag change about another item also matches while this one is
    // held.
    return Singleton<PackDataManager>::GetInstance()->GetItemsCountByTplId(config->trigger_value()) != 0;
}

bool ConditionFirstCopy::IfConditionMatch(const ClientEvent& event) {
    const ConfGuide* config = conf();
    if (!config || event.eventId() != EventSceneLoaded) return false;
    return event.GetParameter<std::int32_t>(0) == config->trigger_value();
}

bool ConditionCinema::IfConditionMatch(const ClientEvent& event) {
    const ConfGuide* config = conf();
    if (!config || event.eventId() != EventCutsceneEnded) return false;
    return event.GetParameter<std::int32_t>(0) == config->trigger_value();
}

bool ConditionHudTrigger::IfConditionMatch(const ClientEvent& event) {
    const ConfGuide* config = conf();
    if (!config || event.eventId() != EventHudTrigger) return false;
    const auto* info = event.GetParameter<const ConfHudTriggerInfo*>(0);
    return info && info->id() == config->trigger_value();
}

bool ConditionHP::IfConditionMatch(const ClientEvent& event) {
    const ConfGuide* config = conf();
    if (!config || event.eventId() != EventHpLost) return false;
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    // The division turns the value into a fraction: 50 becomes 0.5, so 0.49 matches and 0.5 does
    // not. A value of 0 does not match a health of 0.
    return user && user->get_Attributes()->get_hpPercent() < static_cast<float>(config->trigger_value()) / 100.0f;
}

}  // namespace zt
