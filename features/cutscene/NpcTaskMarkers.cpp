// The NPC manager's task half: markers over NPCs by task status, the
// gather points of accepted tasks lit, and the behaviour table's reactions.
#include "combat/effects/AttachedFxManager.h"
#include "combat/effects/SkillExpressManager.h"
#include "config/ConfCharacterSheet.h"
#include "config/ConfClientSetting.h"
#include "core/ClientEventManager.h"
#include "core/services/ClientSettings.h"
#include "features/cutscene/BubbleTalkMgr.h"
#include "features/cutscene/NPCManager.h"
#include "features/tasks/TaskManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/NPCEntity.h"
#include "world/entities/SimpleServerEntityManager.h"

namespace zt {

namespace {

EntityManager* Entities() { return Singleton<EntityManager>::GetInstance(); }
TaskManager* Tasks() { return Singleton<TaskManager>::GetInstance(); }
SimpleServerEntityManager* SimpleServer() { return Singleton<SimpleServerEntityManager>::GetInstance(); }

// The task a gather point belongs to; 0 for anything that is no gather point.
std::int32_t GatherTaskId(NPCEntity* point) {
    if (!point) return 0;
    const int logic = point->get_EntityLogicType();
    // Two logic types count as gather points; a null row or null gather data falls back to 0 as
    // well, so callers must never treat 0 as a real task.
    if (logic != 33 && logic != 30) return 0;
    const ConfCharacterSheet* row = point->get_confCharacterSheet();
    const ConfCharacterGatherData* data = row ? row->gather_data() : nullptr;
    return data ? data->task_id() : 0;
}

// Every action of the behaviour's task states that pass `matches`, in table order.
template <class Matches, class Run>
void ForEachAction(const ConfNPCBehaviour& behaviour, Matches matches, Run run) {
    for (const ConfTaskState& state : behaviour.task()) {
        if (state.action().empty() || !matches(state)) continue;
        for (const ConfStateAction& action : state.action()) run(action);
    }
}

}  // namespace

// Overwrites the runtime id without destroying the effect it stood for, so a marker that already
// shows something needs RemoveEffect first, as NPCManager::AddEffect does.
void NpcTaskEffect::AddEffect(std::int32_t effectId, std::int32_t entityId) {
    effectId_ = effectId;
    runtimeId_ = Singleton<AttachedFxManager>::GetInstance()->AddFxByEffectID4Entity(effectId, entityId, true, 0);
}

void NpcTaskEffect::RemoveEffect() {
    if (runtimeId_ != 0) Singleton<AttachedFxManager>::GetInstance()->DestoryAttachedFx(runtimeId_);
    // Zero stands for "nothing attached", which makes a second call harmless.
    runtimeId_ = 0;
}

// --- events ------------------------------------------------------------------------

void NPCManager::OnAddEntityChange(const ClientEvent& e) {
    EntityBase* entity = Entities()->GetEntity(e.GetParameter<int>(0));
    if (!entity) return;
    // Both steps catch the new entity up with the tasks as they stand now, since the task
    // notifications that came before it could not reach it.
    ChangeNPCBehaviour(entity);
    ChangeNPCEffect(entity);
}

void NPCManager::OnRemoveEntityChange(const ClientEvent& e) { RemoveEffectByEntityId(e.GetParameter<int>(0)); }

void NPCManager::OnRemoveAllEntityChange(const ClientEvent&) {
    // The ids are gathered first because RemoveEffectByEntityId erases from taskEffects_, which
    // would invalidate the iterator of a loop over the map itself.
    std::vector<std::int32_t> ids;
    for (const auto& [entityId, marker] : taskEffects_) ids.push_back(entityId);
    for (std::int32_t id : ids) RemoveEffectByEntityId(id);
}

// Markers are refreshed for statuses 1 to 3 and taken away at 4, while the behaviour table is
// asked for whatever status the task has. An id without a task changes nothing.
void NPCManager::OnTaskChangeNotify(const ClientEvent& e) {
    TaskInfoPtr task = Tasks()->GetTaskById(e.GetParameter<int>(0));
    if (!task) return;
    const std::int32_t status = task->status();
    if (status >= 1 && status <= 3)
        OnUpdateTaskNotify(*task);
    else if (status == 4)
        OnRemoveTaskNotify(task->id());
    ChangeNPCBehaviour(task->id(), status);
}

// Works out where each NPC of the table stands once the tasks are loaded. The actions of the
// states already reached are replayed in table order into local variables, and a later action
// overrides an earlier one. With a type 4 at state 2 and a type 7 at state 3, a task at status 2
// leaves create true, but at status 3 it ends false and no entity is made.
void NPCManager::OnTaskInitNotify(const ClientEvent&) {
    const ConfNPCBehaviourConfig* config = get_NpcBehaviourConfig();
    if (!config) return;
    for (const ConfNPCBehaviour& behaviour : config->npc()) {
        if (behaviour.task().empty()) continue;
        bool create = false, follow = false;
        std::int32_t mapId = 0;
        engine::Vector3 position;
        float angle = 0;
        const auto place = [&](const ConfStateAction& action) {
            mapId = action.map_id();
            position = action.position();
            angle = action.angle();
        };
        for (const ConfTaskState& state : behaviour.task()) {
            if (state.action().empty()) continue;
            TaskInfoPtr task = Tasks()->GetTaskById(state.task_id());
            if (!task) continue;
            // At or beyond the state, not equal to it: a task now at 3 must also replay what its
            // state 2 did. ChangeNPCBehaviour compares for equality because it reacts to one
            // status at a time.
            const bool reached = task->status() >= state.task_state();
            for (const ConfStateAction& action : state.action()) {
                switch (action.type()) {
                    case 4:
                        if (reached) {
                            place(action);
                            create = true;
                        }
                        break;
                    case 5: follow = follow || reached; break;
                    case 6:
                    // Types 6 and 8 both end the following and take this row's map, position and
                    // angle. Neither sets create, so without a type 4 that was reached they place
                    // nothing.
                    case 8:
                        if (reached) {
                            place(action);
                            follow = false;
                        }
                        break;
                    case 7:
                        if (reached) create = false;
                        break;
                    default: break;
                }
            }
        }
        // One call with the final outcome, so the steps in between never show up as entities.
        if (create) SimpleServer()->InitEntity(behaviour.npc_id(), follow, mapId, position, angle);
    }
}

// --- markers ----------------------------------------------------------------------

void NPCManager::ChangeNPCEffect(EntityBase* entity) {
    // Null for an entity that is no NPCEntity. AddGatherEffect accepts that, and AddTaskEffect
    // works on the plain entity either way.
    auto* npc = dynamic_cast<NPCEntity*>(entity);
    // A copy: an effect call may announce a task change that edits the list.
    const TaskList tasks = Tasks()->AllTaskList;
    for (const TaskInfoPtr& task : tasks) {
        if (!task) continue;
        AddTaskEffect(entity, *task);
        AddGatherEffect(npc, *task);
    }
}

// Status 1 marks the NPC that gives the task, 2 and 3 the one that takes it back. If both are
// sheet 500 and the status goes from 1 to 2, the old marker is removed and the one for status 2 is
// added to the same entity.
void NPCManager::AddTaskEffect(EntityBase* npc, const TaskInfo& task) {
    if (!npc) return;
    const std::int32_t sheetId = npc->GetSheetId();
    const std::int32_t status = task.status();
    if (sheetId == task.acceptNpcId() && status == 1) {
        AddEffect(npc->get_entityId(), task.id(), 1);
        // Falling through would remove the marker just added, since the next line takes this
        // task's marker off the giver.
        return;
    }
    if (sheetId == task.acceptNpcId()) RemoveEffect(npc->get_entityId(), task.id());
    if (sheetId == task.commitNpcId() && (status == 2 || status == 3)) AddEffect(npc->get_entityId(), task.id(), status);
}

void NPCManager::OnUpdateTaskNotify(const TaskInfo& task) {
    for (EntityBase* entity : Entities()->GetNpcEntitys()) {
        AddTaskEffect(entity, task);
        AddGatherEffect(dynamic_cast<NPCEntity*>(entity), task);
    }
}

void NPCManager::OnRemoveTaskNotify(std::int32_t taskId) {
    RemoveTaskEffect(taskId);
    // Lit gather points are not recorded in taskEffects_, so the entities have to be visited one
    // by one to switch them off.
    for (EntityBase* entity : Entities()->GetNpcEntitys()) RemoveGatherEffect(dynamic_cast<NPCEntity*>(entity), taskId);
}

// Keeps one marker per entity, and the highest status wins. If the entity shows status 3 for task
// 10, task 11 at status 1 is ignored; if it shows status 1 for task 10, task 11 at status 3
// replaces it and the marker then belongs to task 11.
void NPCManager::AddEffect(std::int32_t entityId, std::int32_t taskId, std::int32_t status) {
    const std::int32_t effectId = GetEffectId(status);
    if (auto found = taskEffects_.find(entityId); found != taskEffects_.end()) {
        NpcTaskEffect& marker = found->second;
        // An equal status passes, so the newest task of the same status takes the marker over and
        // its effect is started afresh.
        if (status < marker.get_status()) return;
        marker.RemoveEffect();
        marker.taskId = taskId;
        // The marker now stands for this task, so later comparisons use its status.
        marker.set_status(status);
        marker.AddEffect(effectId, entityId);
        return;
    }
    // Drops the markers this task holds on other entities before it gets one here, such as the
    // giver's when the task moves on to another NPC.
    RemoveEffectByTaskId(taskId);
    NpcTaskEffect marker(taskId, status);
    // Must come before the emplace: the map stores a copy, and that copy needs the runtime id to
    // be able to destroy the effect later.
    marker.AddEffect(effectId, entityId);
    taskEffects_.emplace(entityId, marker);
}

void NPCManager::RemoveEffect(std::int32_t entityId, std::int32_t taskId) {
    auto found = taskEffects_.find(entityId);
    // The entity's marker may have passed to another task in the meantime; that one has to stay.
    if (found == taskEffects_.end() || found->second.taskId != taskId) return;
    found->second.RemoveEffect();
    taskEffects_.erase(found);
}

void NPCManager::RemoveEffectByEntityId(std::int32_t entityId) {
    auto found = taskEffects_.find(entityId);
    if (found == taskEffects_.end()) return;
    found->second.RemoveEffect();
    taskEffects_.erase(found);
}

void NPCManager::RemoveEffectByTaskId(std::int32_t taskId) {
    for (auto it = taskEffects_.begin(); it != taskEffects_.end();) {
        if (it->second.taskId == taskId) {
            it->second.RemoveEffect();
            // erase returns the next valid iterator; incrementing the erased one would be
            // undefined behaviour.
            it = taskEffects_.erase(it);
        } else {
            ++it;
        }
    }
}

// Gives -1 when the settings are absent or the status has no marker, that is, anything outside 1
// to 3.
std::int32_t NPCManager::GetEffectId(std::int32_t status) {
    const ConfTaskSetting* setting = services::ClientSettings().get_taskSetting();
    if (!setting) return -1;
    switch (status) {
        case 1: return setting->acceptable_effectid();
        case 2: return setting->accepted_effectid();
        case 3: return setting->completed_effectid();
        default: return -1;
    }
}

void NPCManager::AddGatherEffect(NPCEntity* point, const TaskInfo& task) {
    // The test for 0 matters: GatherTaskId returns 0 for null and for entities that are no gather
    // points, so a task with id 0 would match them and a null point would be dereferenced below.
    if (GatherTaskId(point) != task.id() || task.id() == 0) return;
    // Only status 2 lights the point. Every other status switches it off, so a task going from 2
    // to 3 darkens its points through the ordinary update.
    if (task.status() == 2)
        point->PlayStaticEffect();
    else
        point->RemoveStaticEffect();
}

void NPCManager::RemoveGatherEffect(NPCEntity* point, std::int32_t taskId) {
    if (GatherTaskId(point) == taskId && taskId != 0) point->RemoveStaticEffect();
}

// --- behaviours -------------------------------------------------------------------

void NPCManager::ChangeNPCBehaviour(std::int32_t taskId, std::int32_t status) {
    const ConfNPCBehaviourConfig* config = get_NpcBehaviourConfig();
    if (!config) return;
    for (const ConfNPCBehaviour& behaviour : config->npc()) {
        ForEachAction(
            behaviour, [&](const ConfTaskState& state) { return state.task_id() == taskId && state.task_state() == status; },
            [&](const ConfStateAction& action) {
                // The entity is looked up anew for each action, because an earlier action in the
                // same table may have created or destroyed it. It may be null, which ExecuteAction
                // handles per type.
                ExecuteAction(behaviour, action, Entities()->GetEntityBySheetId(behaviour.npc_id()));
            });
    }
}

// The counterpart for one entity that has just appeared: it runs the actions whose state equals
// the current status of their task. Entities of logic type 35 are left out here, a test the
// overload by task id does not make.
void NPCManager::ChangeNPCBehaviour(EntityBase* entity) {
    if (!entity || entity->get_EntityLogicType() == 35) return;
    const ConfNPCBehaviour* behaviour = GetNPCBehaviour(entity->GetSheetId());
    if (!behaviour) return;
    ForEachAction(
        *behaviour,
        [](const ConfTaskState& state) {
            TaskInfoPtr task = Tasks()->GetTaskById(state.task_id());
            return task && task->status() == state.task_state();
        },
        [&](const ConfStateAction& action) { ExecuteAction(*behaviour, action, entity); });
}

// Types 1 and 3 act on the entity and do nothing without one. Types 4 to 8 go by the NPC id
// through the simple server manager, so they work with a null entity too. OnTaskInitNotify
// interprets the same type numbers 4 to 8, so a change to their meaning belongs in both places.
void NPCManager::ExecuteAction(const ConfNPCBehaviour& behaviour, const ConfStateAction& action, EntityBase* entity) {
    switch (action.type()) {
        case 1:
            if (!entity) return;
            entity->Show(action.active() ? 3 : 0);
            MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(NpcActiveEvent, true, 0.0f,
                                                                              entity->get_entityId(), action.active());
            break;
        case 2: SingleBase<BubbleTalkMgr>::GetInstance()->ShowTalk(action.talk_id()); break;
        case 3:
            if (!entity) return;
            Singleton<SkillExpressManager>::GetInstance()->AddAnimationFxSet(entity->get_entityId(),
                                                                             action.animationfx_id(), false, false, 0.0f);
            break;
        case 4: SimpleServer()->CreateEntity(behaviour.npc_id(), action.map_id(), action.position(), action.angle()); break;
        case 5: SimpleServer()->UpdateEntity(behaviour.npc_id(), true); break;
        case 6: SimpleServer()->UpdateEntity(behaviour.npc_id(), false); break;
        case 7: SimpleServer()->DestoryEntity(behaviour.npc_id()); break;
        case 8: SimpleServer()->ResetEntity(behaviour.npc_id(), action.map_id(), action.position(), action.angle()); break;
        default: break;
    }
}

}  // namespace zt
