/*
 * Swaps the placeholder actors of a timeline for real models and reports back when the swaps are
 * settled. SetFakeId binds NPC entries to character sheets and has to come first; ReplaceActor
 * then starts every entry. An entry obtains an ActorInstance, waits for its load callback, puts
 * the model into its track group and reports through onReplaced, which the list counts down in
 * pending. The callbacks hold references that are checked before use, so one that arrives after
 * its entry or list is gone does nothing.
 */
#include "features/cutscene/CCutsceneInfoList.h"

#include "config/ConfCharacterSheet.h"
#include "config/XmlSheetConfigManager.h"
#include "features/cutscene/CinemaEvents.h"
#include "platform/cutscene/CutsceneTracks.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/widgets/ObjectCommon.h"
#include "world/avatar/ActorInstance.h"
#include "world/avatar/ActorManager.h"
#include "world/avatar/CharacterInstance.h"
#include "world/entities/EntityManager.h"
#include "world/entities/NPCEntity.h"

namespace zt {

ZT_SCRIPT(CCutSceneNPC, engine::MonoBehaviour) {
    // These four fields are inherited from CCutSceneInfo, which is abstract and not registered
    // here. A new field of the base therefore needs a line in both CCutSceneNPC and CCutSceneUser.
    t.Field("fakeActorId", &CCutSceneNPC::fakeActorId);
    t.Field("actorType", &CCutSceneNPC::actorType);
    t.Field("trackGroup", &CCutSceneNPC::trackGroup);
    t.Field("animatorItems", &CCutSceneNPC::animatorItems);
}
ZT_SCRIPT(CCutSceneUser, engine::MonoBehaviour) {
    t.Field("fakeActorId", &CCutSceneUser::fakeActorId);
    t.Field("actorType", &CCutSceneUser::actorType);
    t.Field("trackGroup", &CCutSceneUser::trackGroup);
    t.Field("animatorItems", &CCutSceneUser::animatorItems);
}
ZT_SCRIPT(CCutsceneInfoList, engine::MonoBehaviour) {
    t.Field("infos", &CCutsceneInfoList::infos);
    t.Field("titleEvents", &CCutsceneInfoList::titleEvents);
}

// A null group changes nothing. A null actor destroys the group's current one and clears the
// binding, yet returns false. A group without an actor simply adopts the new one where it stands.
bool CCutSceneInfo::ReplaceActor(ActorTrackGroup* group, engine::Transform* actor) {
    if (!group) return false;
    engine::Transform* old = group->actor.get();
    if (old && actor) ObjectCommon::SetObjLayer(actor, old->gameObject()->layer(), true);
    if (!actor) {
        if (old) engine::Object::DestroyImmediate(old->gameObject());
        group->actor = nullptr;
        return false;
    }
    if (!old) {
        group->actor = actor;
        return true;
    }
    // The placement is read from the old actor, so its object may be destroyed only after these
    // lines. The new actor must not be the old one, or it would be destroyed as well.
    actor->SetParent(old->parent(), false);
    actor->SetLocalPosition(old->localPosition());
    actor->SetLocalRotation(old->localRotation());
    actor->SetLocalScale(old->localScale());
    engine::Object::DestroyImmediate(old->gameObject());
    group->actor = actor;
    return true;
}

void CCutSceneInfo::Start(ActorInstance* made, Replaced callback) {
    onReplaced = std::move(callback);
    // Both fields are filled before the load callback is registered, because OnReplaceComplete
    // reads them.
    instance = made;
    if (!made) {
        if (onReplaced) onReplaced(false);
        return;
    }
    engine::Ref<CCutSceneInfo> self(this);
    made->AddLoadedCallBack(ActorInstance::Action([self] {
        if (CCutSceneInfo* info = self.get()) info->OnReplaceComplete();
    }));
}

void CCutSceneInfo::OnReplaceComplete() {
    ActorInstance* model = instance.get();
    engine::GameObject* object = model ? model->GetActorObj() : nullptr;
    if (!object) {
        if (onReplaced) onReplaced(false);
        return;
    }
    ReplaceActor(trackGroup.get(), object->transform());
    // The states are played on the new model, since the placeholder that showed them has just been
    // destroyed. A model without an Animator skips this and still counts as replaced.
    if (!animatorItems.empty() && object->GetComponent<engine::Animator>()) {
        for (const engine::Ref<PlayRvAnimator>& item : animatorItems)
            if (const PlayRvAnimator* animation = item.get()) model->PlayAnim(animation->stateName, true, 1.0f, 0.0f);
    }
    if (onReplaced) onReplaced(true);
}

void CCutSceneInfo::OnDestroy() {
    // The instance came from this entry's own request, so the entry also has it removed from
    // ActorManager.
    if (ActorInstance* model = instance.get()) Singleton<ActorManager>::GetInstance()->RemoveInstance(model);
    instance = nullptr;
}

void CCutSceneNPC::SetFakeActorId(std::int32_t npcId) {
    // Only the sheet changes; fakeActorId stays as it was, so a later SetFakeId with the same fake
    // id finds this entry again and rebinds it.
    characterSheet =
        XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfCharacterSheet>(npcId, "ConfCharacterSheet", true);
}

ActorInstance* CCutSceneNPC::LoadNPCInstance() {
    // Without a bound sheet the result is null, which Start reports as a failed replacement at
    // once.
    return characterSheet ? NPCEntity::CreateInstance(characterSheet) : nullptr;
}

void CCutSceneNPC::ReplaceActorAsync(Replaced callback) { Start(LoadNPCInstance(), std::move(callback)); }

ActorInstance* CCutSceneUser::LoadCharacterInstance() { return Singleton<EntityManager>::GetInstance()->CloneUserInstance(); }

void CCutSceneUser::ReplaceActorAsync(Replaced callback) { Start(LoadCharacterInstance(), std::move(callback)); }

void CCutsceneInfoList::SetFakeId(std::int32_t fakeId, std::int32_t npcId) {
    for (const engine::Ref<CCutSceneInfo>& entry : infos)
        if (CCutSceneInfo* info = entry.get(); info && info->actorType == 1 && info->fakeActorId == fakeId)
            info->SetFakeActorId(npcId);
}

void CCutsceneInfoList::SetFakeTitle(std::int32_t fakeId, const std::string& titleId) {
    for (const engine::Ref<PlayTitleEvent>& entry : titleEvents)
        if (PlayTitleEvent* title = entry.get(); title && title->fakeActorId == fakeId) title->SetTitleId(titleId);
}

void CCutsceneInfoList::ReplaceActor(std::function<void()> done) {
    onFinished = std::move(done);
    pending = 0;
    // The full count is taken before any entry starts, because a failed entry may report inside
    // the loop below. With three entries whose first fails at once, pending goes 3 to 2; counting
    // while starting would go 1 to 0 and finish early.
    for (const engine::Ref<CCutSceneInfo>& entry : infos) pending += entry ? 1 : 0;
    if (pending == 0) {
        if (onFinished) onFinished();
        return;
    }
    engine::Ref<CCutsceneInfoList> self(this);
    // Copied: a report during the loop may end the list's owner.
    std::vector<engine::Ref<CCutSceneInfo>> entries = infos;
    for (const engine::Ref<CCutSceneInfo>& entry : entries)
        if (CCutSceneInfo* info = entry.get())
            info->ReplaceActorAsync([self](bool success) {
                if (CCutsceneInfoList* list = self.get()) list->OnReplaceActorFinished(success);
            });
}

void CCutsceneInfoList::OnReplaceActorFinished(bool) {
    // A failed replacement counts like a successful one, so one missing model does not hold back
    // the end.
    if (--pending == 0 && onFinished) onFinished();
}

}  // namespace zt
