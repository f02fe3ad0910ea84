/*
 * Holds the model generated for an actor and hangs other transforms and actors on its bones. A
 * finished model goes through OnGenerated, which places it, applies the queued bone alignments and
 * attachments, and last runs the loaded callback. Requests that come too early wait in waitList or
 * pendingSelfOffMove; for attachments, ModelReady decides between acting at once and queueing.
 * Child actors attached by bone index are also recorded in attachedActors, so that Clear can give
 * them back through ActorManager, which calls Clear on each of them in turn.
 */
#include "world/avatar/ActorInstance.h"

#include <algorithm>

#include "core/services/GameHost.h"
#include "world/avatar/ActorManager.h"
#include "world/avatar/CharacterBoneInfo.h"

namespace zt {

void ActorInstance::Clear() {
    entityId = 0;
    scale = 1.0f;
    Avatar = false;
    actorObj = nullptr;
    boneInfo = nullptr;
    hidden = false;
    // True even with no model: ModelReady and LoadsuccessCallBack also test actorObj, so nothing
    // counts as ready until a model is placed.
    isReady = true;
    // A pending callback is its releasing owner's: kept, it would run for a
    // gone owner when the model's next user finishes loading it.
    loadedAction = nullptr;
    ClearAttach();
}

// Skipped while the game quits, because releasing children goes through ActorManager::AddToRoot,
// which can create a new root object.
void ActorInstance::OnDestroy() {
    if (services::GameHost().running()) Clear();
}

CharacterBoneInfo* ActorInstance::get_boneInfo() const { return boneInfo.get(); }

engine::Transform* ActorInstance::GetBoneByIndex(int index) const {
    if (CharacterBoneInfo* info = boneInfo.get())
        if (engine::Transform* bone = info->GetBone(index)) return bone;
    return transform();
}

// A missing bone gives the instance's own position; the fallback is used only when there is no
// transform at all.
engine::Vector3 ActorInstance::GetHitPos(const engine::Vector3& fallback) const {
    engine::Transform* bone = GetBoneByIndex(HitBone);
    return bone ? bone->position() : fallback;
}

engine::Vector3 ActorInstance::GetHeadPos(const engine::Vector3& fallback) const {
    engine::Transform* bone = GetBoneByIndex(HeadBone);
    return bone ? bone->position() : fallback;
}

// The first match in list order wins. A failed search yields the instance's own transform, so
// callers can't tell it from a hit by testing for null.
engine::Transform* ActorInstance::FindTranForName(const std::vector<engine::Transform*>& list,
                                                  const std::string& name) const {
    if (list.empty() || name.empty()) return transform();
    for (engine::Transform* t : list)
        if (t && t->gameObject()->name() == name) return t;
    return transform();
}

std::vector<engine::Transform*> ActorInstance::ModelTransforms(bool includeInactive) const {
    if (!actorObj) return {};
    return actorObj->GetComponentsInChildren<engine::Transform>(includeInactive);
}

engine::Transform* ActorInstance::GetBoneByName(const std::string& name) const {
    return FindTranForName(ModelTransforms(false), name);
}

// The scale is stored even without a model, and PlaceModel applies it when one arrives.
void ActorInstance::SetScale(float s) {
    scale = s;
    if (actorObj) actorObj->transform()->SetLocalScale(engine::Vector3(s, s, s));
}

// The extra is added to the stored scale but not kept, so calls don't accumulate: with scale 1.5,
// an extra of 0.5 shows 2.0 and a later extra of 0 shows 1.5 again.
void ActorInstance::SetBuffScale(float extra) {
    const float s = scale + extra;
    if (actorObj) actorObj->transform()->SetLocalScale(engine::Vector3(s, s, s));
}

// Resets the model inside the instance, which undoes the shift made by SelfOffMove; the instance's
// own transform and the model's scale stay as they are.
void ActorInstance::Reset() {
    if (!actorObj) return;
    actorObj->transform()->SetLocalPosition(engine::Vector3::zero());
    actorObj->transform()->SetLocalRotation(engine::Quaternion::identity());
}

// True means the callback was accepted, not that it ran: without a ready model it stays in
// loadedAction until FinishGenerate.
bool ActorInstance::AddLoadedCallBack(const Action& callBack) {
    if (!callBack) return false;
    loadedAction = callBack;
    LoadsuccessCallBack();
    return true;
}

bool ActorInstance::LoadsuccessCallBack() {
    if (!actorObj || !isReady) return false;
    if (loadedAction) {
        // Cleared before the call: the callback may register the next one.
        Action action = loadedAction;
        loadedAction = nullptr;
        action();
    }
    return true;
}

void ActorInstance::ClearAttach() {
    UnattachAll();
    waitList.clear();
}

// On a null model the pending callback is not run and stays registered; the owner sees the failure
// through get_loadFailed.
void ActorInstance::OnGenerated(engine::GameObject* model) {
    if (!model) {
        loadState = 2;
        return;
    }
    PlaceModel(model);
    FinishGenerate();
}

void ActorInstance::PlaceModel(engine::GameObject* model) {
    actorObj = model;
    boneInfo = model->GetComponent<CharacterBoneInfo>();
    model->SetLayer(gameObject()->layer());
    model->transform()->SetParent(transform(), false);
    model->transform()->SetLocalPosition(engine::Vector3::zero());
    model->transform()->SetLocalRotation(engine::Quaternion::identity());
    model->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
}

// The order matters: isReady must be set before LoadsuccessCallBack, which otherwise returns
// without calling. The callback comes last so that it finds the attachments in place and loadState
// at 1. DelayAttach can run earlier because it doesn't ask ModelReady.
void ActorInstance::FinishGenerate() {
    SetAvatar(Avatar);
    SelfOffMove();
    DelayAttach();
    loadState = 1;
    isReady = true;
    LoadsuccessCallBack();
}

// --- attachments -------------------------------------------------------------------

bool ActorInstance::UnattachAll() {
    if (attachedActors.empty()) return false;
    // Released children may come back through the pool while we walk.
    std::vector<engine::Ref<ActorInstance>> children;
    children.swap(attachedActors);
    for (const auto& ref : children) {
        ActorInstance* child = ref.get();
        UnattachSth(child);
        // RemoveInstance calls the child's Clear, so actors recorded on the child are released the
        // same way, down the whole chain.
        Singleton<ActorManager>::GetInstance()->RemoveInstance(child);
    }
    return true;
}

// Drops the child's queued attachment first, or the next model would pull it back onto a bone.
// Reset then straightens the child's model, and AddToRoot moves the child itself.
bool ActorInstance::UnattachSth(ActorInstance* child) {
    if (!child) return false;
    RemoveWaitProcessPoint(child->transform());
    child->Reset();
    Singleton<ActorManager>::GetInstance()->AddToRoot(child);
    return true;
}

bool ActorInstance::RemoveWaitProcessPoint(engine::Transform* target) {
    if (!target || waitList.empty()) return false;
    const int id = target->GetInstanceID();
    auto found = std::find_if(waitList.begin(), waitList.end(), [&](const WaitProcessObjectData& entry) {
        return entry.target && entry.target->GetInstanceID() == id;
    });
    if (found == waitList.end()) return false;
    waitList.erase(found);
    return true;
}

bool ActorInstance::AttachingSth(int boneIndex, ActorInstance* child, int checkIndex, const engine::Vector3& offset) {
    if (boneIndex < 0 || !child) return false;
    attachedActors.emplace_back(child);
    // checkIndex only opens the way to the transform overload, which tests boneIndex itself: with
    // checkIndex 15, boneIndex 3 and no model, the request is still queued there.
    if (checkIndex == EarlyBone || ModelReady()) return AttachingSth(child->transform(), boneIndex, true, offset);
    waitList.emplace_back(child->transform(), std::string(), true, boneIndex, offset);
    return false;
}

bool ActorInstance::AttachingSth(engine::Transform* obj, int boneIndex, bool asChild, const engine::Vector3& offset) {
    if (!transform() || !obj) return false;
    if (boneIndex == EarlyBone || ModelReady()) {
        // For EarlyBone without a model there is no bone table yet, so the object hangs on the
        // instance's own transform.
        AttachObject(GetBoneByIndex(boneIndex), obj, offset);
        return true;
    }
    waitList.emplace_back(obj, std::string(), asChild, boneIndex, offset);
    return false;
}

bool ActorInstance::AttachingSth(const std::string& boneName, ActorInstance* child, const std::string& childBoneName,
                                 const engine::Vector3& offset) {
    if (!child || boneName.empty()) return false;
    // Aligns the child so that its named bone sits at its origin, the point that will be hung on
    // this actor's bone. A child without a model remembers the name for later.
    if (!childBoneName.empty()) child->SelfOffMove(childBoneName);
    if (ModelReady()) return AttachingSth(child->transform(), boneName, true, offset);
    // Index -1 marks an entry to be resolved by name in DelayAttach.
    waitList.emplace_back(child->transform(), boneName, true, -1, offset);
    return false;
}

bool ActorInstance::AttachingSth(engine::Transform* obj, const std::string& boneName, bool asChild,
                                 const engine::Vector3& offset) {
    if (!transform() || !obj) return false;
    if (ModelReady() && !boneName.empty()) {
        const std::vector<engine::Transform*> list = ModelTransforms(true);
        if (list.empty()) return false;
        if (!AttackObjectToObject(list, boneName, obj, asChild, offset)) AttachObject(transform(), obj, offset);
        return true;
    }
    waitList.emplace_back(obj, boneName, asChild, -1, offset);
    return false;
}

// True means the input was usable, not that the bone was found: an unknown name attaches to the
// instance's own transform, and with asChild false nothing is moved.
bool ActorInstance::AttackObjectToObject(const std::vector<engine::Transform*>& list, const std::string& name,
                                         engine::Transform* obj, bool asChild, const engine::Vector3& offset) {
    if (list.empty() || name.empty() || !obj) return false;
    engine::Transform* bone = FindTranForName(list, name);
    if (asChild) AttachObject(bone, obj, offset);
    return true;
}

bool ActorInstance::AttackObjectToObject(const std::vector<engine::Transform*>& list, int boneIndex,
                                         engine::Transform* obj, bool asChild, const engine::Vector3& offset) {
    if (list.empty() || boneIndex < 0 || !obj) return false;
    engine::Transform* bone = GetBoneByIndex(boneIndex);
    if (asChild) AttachObject(bone, obj, offset);
    return true;
}

// The parent is set first because the position, rotation and scale that follow are relative to it.
bool ActorInstance::AttachObject(engine::Transform* parent, engine::Transform* obj,
                                 const engine::Vector3& localPosition) {
    if (!parent || !obj) return false;
    obj->SetParent(parent, false);
    obj->SetLocalPosition(localPosition);
    obj->SetLocalRotation(engine::Quaternion::identity());
    obj->SetLocalScale(engine::Vector3::one());
    return true;
}

// The offset is added along world axes and isn't turned by the anchor's rotation.
bool ActorInstance::MoveObjectToPosition(engine::Transform* anchor, engine::Transform* obj, bool withRotation,
                                         const engine::Vector3& offset) {
    if (!anchor || !obj) return false;
    obj->SetPosition(anchor->position() + offset);
    if (withRotation) obj->SetRotation(anchor->rotation());
    return true;
}

bool ActorInstance::MoveObjectToPosition(engine::Transform* anchor, engine::Transform* obj,
                                         const engine::Vector3& offset, const engine::Quaternion& rotation) {
    if (!anchor || !obj) return false;
    obj->SetPosition(anchor->position() + offset);
    obj->SetRotation(rotation);
    return true;
}

bool ActorInstance::SelfOffMove(const std::string& boneName) {
    if (boneName.empty()) return false;
    if (!actorObj) {
        pendingSelfOffMove.push_back(boneName);
        return false;
    }
    const std::vector<engine::Transform*> list = ModelTransforms(false);
    if (list.empty()) return false;
    // An unknown name falls back to the last transform in the list.
    engine::Transform* bone = list.back();
    for (engine::Transform* t : list)
        if (t->gameObject()->name() == boneName) {
            bone = t;
            break;
        }
    engine::Transform* model = actorObj->transform();
    transform()->SetLocalEulerAngles(engine::Vector3::zero());
    model->SetLocalPosition(engine::Vector3::zero());
    model->SetLocalRotation(engine::Quaternion::identity());
    actorObj->SetActive(true);
    const engine::Vector3 localScale = model->localScale();
    // Turns the model against the bone's rotation: with the instance unrotated in the world and
    // the bone turned 90 degrees about Y, the model gets -90 and the bone lines up with the
    // instance's axes.
    model->SetRotation(transform()->rotation() * engine::Quaternion::Inverse(bone->rotation()));
    model->SetLocalScale(localScale);
    // Measured after the turn, since turning moves the bone. The model sits at local zero, so a
    // bone found at (0, 1, 0) puts the model at (0, -1, 0) and the bone on the instance's origin.
    const engine::Vector3 p = transform()->InverseTransformPoint(bone->position());
    model->SetLocalPosition(-p);
    return true;
}

// Names are used up here, unlike waitList entries. Each call starts from a reset pose, so with
// several names the last one decides the result.
void ActorInstance::SelfOffMove() {
    std::vector<std::string> names;
    names.swap(pendingSelfOffMove);
    for (const std::string& name : names) SelfOffMove(name);
}

bool ActorInstance::DelayAttach() {
    if (!actorObj) return false;
    const std::vector<engine::Transform*> list = ModelTransforms(true);
    if (list.empty()) return false;
    // Entries stay: the next model after an appearance change gets them again.
    const std::vector<WaitProcessObjectData> entries = waitList;
    for (const WaitProcessObjectData& entry : entries) {
        engine::Transform* target = entry.target.get();
        if (!target || !entry.asChild) continue;
        // Index 20 goes by the bone table, -1 by name. An entry with -1 and an empty name is
        // refused, and the line below hangs it on the instance itself.
        const bool attached = entry.boneIndex == -1
                                  ? AttackObjectToObject(list, entry.boneName, target, true, entry.offset)
                                  : AttackObjectToObject(list, entry.boneIndex, target, true, entry.offset);
        if (!attached) AttachObject(transform(), target, entry.offset);
    }
    return true;
}

}  // namespace zt
