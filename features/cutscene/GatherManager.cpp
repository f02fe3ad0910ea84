/*
 * Offers a gather point near the standing player as a progress bar and turns bar clicks and client
 * events into server requests. OnUpdate keeps the selection on the point UpdatePos finds, and
 * ShowGather opens the bar for it and may send the begin request itself. Sending a request marks
 * nothing: Gathering turns true with GatherStartEvent, which also starts the bar. A GatherEndEvent
 * without failure asks for the same point again, so gathering repeats until CanGather refuses, a
 * gather fails or the selection is gone.
 */
#include "features/cutscene/GatherManager.h"

#include "config/ConfCharacterSheet.h"
#include "config/ConfClientSetting.h"
#include "core/ClientEventManager.h"
#include "core/services/ClientSettings.h"
#include "core/services/Sound.h"
#include "features/cutscene/GatherEntityMsgHandler.h"
#include "features/items/ItemUtils.h"
#include "features/tasks/TaskManager.h"
#include "ui/dialogs/CommonProgressManager.h"
#include "world/ai/AutoBattleDataManager.h"
#include "world/ai/AIController.h"
#include "world/entities/NPCEntity.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {

EntityManager* Entities() { return Singleton<EntityManager>::GetInstance(); }
CommonProgressManager* Progress() { return Singleton<CommonProgressManager>::GetInstance(); }

// A missing point, sheet row or gather entry gives null, which the callers read as no gather time,
// no task and no cost.
const ConfCharacterGatherData* GatherData(NPCEntity* point) {
    const ConfCharacterSheet* row = point ? point->get_confCharacterSheet() : nullptr;
    return row ? row->gather_data() : nullptr;
}

// Logic types 33 and 30 are the two kinds ShowGather has a bar for, so another type would have to
// be added in both places.
bool IsGatherPoint(const EntityBase* entity) {
    const auto* npc = dynamic_cast<const NPCEntity*>(entity);
    if (!npc || (npc->ShowState != 1 && npc->ShowState != 3)) return false;
    const int logic = npc->get_EntityLogicType();
    return logic == 33 || logic == 30;
}

}  // namespace

void GatherManager::OnInit() {
    ClientEventManager* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    events->RegisterEvent(GatherStartEvent, ZT_DELEGATE(this, &GatherManager::OnGatherStartEvent));
    events->RegisterEvent(GatherEndEvent, ZT_DELEGATE(this, &GatherManager::OnGatherEndEvent));
}

void GatherManager::Clear() {
    autoGather = false;
    Gathering = false;
    SelectGatherEntity = EntityRef();
}

// The handle is locked for this expression alone, so the returned pointer does not keep the entity
// alive. Fetch it again instead of storing it.
NPCEntity* GatherManager::get_SelectGatherEntity() const {
    return dynamic_cast<NPCEntity*>(SelectGatherEntity.lock().get());
}

void GatherManager::set_SelectGatherEntity(NPCEntity* point) {
    SelectGatherEntity = point ? Entities()->GetEntityRef(point->get_entityId()) : EntityRef();
}

void GatherManager::OnUpdate(float) {
    // While the player moves, the selection and the bar stay as they are; they are looked at again
    // once the player stands.
    if (UserEntity* user = Entities()->get_userEntity(); user && user->get_MoveAbility()->IsClientMoving()) return;
    NPCEntity* point = nullptr;
    NPCEntity* selected = get_SelectGatherEntity();
    if (UpdatePos(point)) {
        // The same point again ends the update here, so ShowGather runs once per selection and not
        // on each frame.
        if (selected && selected->get_entityId() == point->get_entityId()) return;
        set_SelectGatherEntity(point);
        ShowGather();
    } else if (selected || !SelectGatherEntity.expired()) {
        SelectGatherEntity.reset();
        Progress()->StopProgress();
    }
}

bool GatherManager::UpdatePos(NPCEntity*& point) {
    point = nullptr;
    EntityManager* entities = Entities();
    const auto nearby = entities->GetEntityNearby(entities->GetUserEntityId(), GatherDistance, 0.0f);
    if (!nearby) return false;
    // The first match in list order wins. The static_cast relies on IsGatherPoint having checked
    // the type.
    for (EntityBase* entity : *nearby) {
        if (IsGatherPoint(entity)) {
            point = static_cast<NPCEntity*>(entity);
            return true;
        }
    }
    return false;
}

void GatherManager::OpenBar(int progressType, const std::string& desc, int seconds) {
    using Param = CommonDelegate::ParamDelegate;
    // The end callback only plays a sound. Whether a gather is over is decided by GatherEndEvent,
    // not by the bar running full.
    Progress()->InitProgress(progressType, false, seconds, desc,
                             Param([this](const runtime::BoxArray&) { OnGatnerBtnClick(); }),
                             Param([this](const runtime::BoxArray&) { OnGatnerEndCallback(); }),
                             Param([this](const runtime::BoxArray&) { OnGatnerInterruptCallback(); }));
}

void GatherManager::ShowGather() {
    // A gather_time of 2500 becomes 2.5 and is cut to 2 seconds for the bar.
    NPCEntity* point = get_SelectGatherEntity();
    if (!point || !CanGather(point)) return;
    const ConfCharacterGatherData* data = GatherData(point);
    // Whole seconds, as the bar counts them: under a second the bar never fills.
    const int seconds = data ? static_cast<int>(data->gather_time() * 0.001f) : 0;
    const int logic = point->get_EntityLogicType();
    if (logic == 33) {
        OpenBar(GatherProgressType, data ? data->gather_desc() : std::string(), seconds);
    } else if (logic == 30) {
        // A running gather keeps its bar, and returning here also skips the automatic request
        // below.
        if (Gathering) return;
        OpenBar(CatchProgressType, std::string(), seconds);
        const UserEntity* user = Entities()->get_userEntity();
        if (user && user->get_IsAutoFight() && Singleton<AutoBattleDataManager>::GetInstance()->IsAutoCatchPet()) {
            if (!IsGatherConsumeEnough(point)) return;
            GatherEntityMsgHandler::RequestBeginGather(point->get_entityId());
            // Cleared so that the check below does not send a second request for the same point.
            autoGather = false;
        }
    }
    // autoGather is used up by one request. If the cost is not covered it stays set for the next
    // ShowGather.
    if (autoGather && IsGatherConsumeEnough(point)) {
        GatherEntityMsgHandler::RequestBeginGather(point->get_entityId());
        autoGather = false;
    }
}

// A point without a task id is open to everyone; otherwise the task must be in the player's list
// with status 2.
bool GatherManager::CanGather(NPCEntity* point) {
    if (!point || point->EntityState == 1) return false;
    const ConfCharacterGatherData* data = GatherData(point);
    const std::int32_t taskId = data ? data->task_id() : 0;
    if (taskId == 0) return true;
    TaskInfoPtr task = Singleton<TaskManager>::GetInstance()->GetTaskById(taskId);
    return task && task->status() == 2;
}

bool GatherManager::IsGatherConsumeEnough(NPCEntity* point) {
    if (!point) return false;
    const ConfCharacterGatherData* data = GatherData(point);
    if (!data || data->consume().empty()) return true;
    return ItemUtils::IsConsumeEnough(data->consume(), true, false, false);
}

void GatherManager::OnGatnerBtnClick() {
    NPCEntity* point = get_SelectGatherEntity();
    if (Gathering || !point || !IsGatherConsumeEnough(point)) return;
    GatherEntityMsgHandler::RequestBeginGather(point->get_entityId());
}

void GatherManager::OnGatnerEndCallback() {
    const ConfSoundSetting* sound = services::ClientSettings().get_soundSetting();
    if (!sound) return;
    services::Sound().playSound(sound->gather_sound_id());
}

// With the selection dropped, the next update of a standing player takes the point as new and
// reopens the bar.
void GatherManager::OnGatnerInterruptCallback() {
    Gathering = false;
    SelectGatherEntity.reset();
}

void GatherManager::OnGatherStartEvent(const ClientEvent&) {
    Gathering = true;
    Progress()->StartProgress();
    UserEntity* user = Entities()->get_userEntity();
    if (user && user->get_IsAutoFight())
        if (auto controller = user->get_AIController()) controller->OnStartSceneChange();
}

void GatherManager::OnGatherEndEvent(const ClientEvent& e) {
    Gathering = false;
    const bool failed = e.GetParameter<bool>(0);
    NPCEntity* point = get_SelectGatherEntity();
    if (!failed && CanGather(point)) {
        // The bar stays open and restarts with the next begin broadcast.
        GatherEntityMsgHandler::RequestBeginGather(point->get_entityId());
        return;
    }
    // Reached after a failure or when the point can no longer be gathered.
    Progress()->StopProgress();
    SelectGatherEntity.reset();
}

}  // namespace zt
