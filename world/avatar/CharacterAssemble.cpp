/*
 * Builds a character out of cached prefabs and gives them back when the appearance changes. Create
 * records the wanted appearance and starts loading it; Generate then returns the old one, takes a
 * skeleton, lists its transforms and hangs the parts on it, binding skinned meshes through that
 * list. Between the two calls curResData is the appearance asked for and lastResData the one still
 * standing. Uses in the mesh and bone stores are taken and removed under ownerKey, so both must
 * happen with the same key.
 */
#include "world/avatar/CharacterAssemble.h"

#include <charconv>

#include "platform/engine/Debug.h"
#include "platform/engine/Renderer.h"
#include "world/SimpleMipmapHelper.h"
#include "world/avatar/ActorResStores.h"
#include "world/avatar/BoneIndex.h"
#include "world/avatar/CharacterBoneInfo.h"
#include "world/avatar/MecanimControl.h"
#include "world/avatar/RendererData.h"

namespace zt {

namespace {

// Depth-first, the root first: the order bone indices of parts refer to.
void CollectTransforms(engine::Transform* transform, std::vector<engine::Transform*>& out) {
    // A root with children A and B, where A has a child A1, is listed as root 0, A 1, A1 2, B 3.
    out.push_back(transform);
    for (engine::Transform* child : transform->children()) CollectTransforms(child, out);
}

void FixMipmaps(engine::Renderer* renderer) {
    if (!SimpleMipmapHelper::get_IsFixActorMipmap()) return;
    for (const auto& material : renderer->materials()) SimpleMipmapHelper::FixActorMipmap(material.get());
}

}  // namespace

bool CharacterAssemble::Create(const ActorResData& data, engine::GameObject* ownerObject,
                               const InstanceLoadedCallBack& callBack) {
    elements.clear();
    StopLoaders();
    // A second Create before the Generate: the appearance still built stays
    // the one to release, and the one asked for in between was only loaded.
    if (lastResData)
        ReleaseUses(curResData);
    else
        lastResData = std::move(curResData);
    // With A built, creating B leaves A in lastResData and B here; creating C then releases B,
    // keeps A and stores C, so Generate gives back A.
    curResData = data;
    SetOwner(ownerObject);
    LoadResData(*curResData, ownerObject);
    loadedCallBack = callBack;
    return true;
}

bool CharacterAssemble::LoadResData(const ActorResData& data, engine::GameObject* ownerObject) {
    if (!data.ActorBone.empty()) AddResData(data.ActorBone, 0);
    if (!data.AnimContr.empty())
        for (const std::string& clip : data.Animations)
            if (!clip.empty()) AddResData(ClipKey(data.AnimContr, clip), 3);
    for (int slot = 0; slot < SlotCount; ++slot) CreateForActorElementData(data.GetElementData(slot));
    return CreateCallBackForList(ownerObject);
}

engine::GameObject* CharacterAssemble::Generate(engine::GameObject* ownerObject) {
    // Giving back the old appearance also empties actorObj, which makes the block below build a
    // new skeleton. If nothing was created since the last Generate, the skeleton stays and only
    // its local placement and its parts are renewed.
    ClearRef(lastResData);
    if (!curResData) return nullptr;
    if (!actorObj) {
        SetOwner(ownerObject);
        auto* skeleton = dynamic_cast<engine::GameObject*>(
            ActorBoneRes::GetInstance()->GetActorElement(curResData->ActorBone, ownerObject, true));
        if (!skeleton) {
            // Without a skeleton the whole appearance is given up: Clear empties curResData, so
            // later calls return null until the next Create.
            Clear();
            return nullptr;
        }
        actorObj = skeleton;
        allBones.clear();
        // Listed before any part is attached, because transforms of parts would shift the
        // positions that BoneIndex refers to.
        CollectTransforms(skeleton->transform(), allBones);
        rootBoneTran = nullptr;
        boneInfo = nullptr;
        if (auto* animator = skeleton->GetComponent<engine::Animator>()) {
            animator->cullingMode = engine::AnimatorCullingMode::AlwaysAnimate;
            DynamicLoadAnimation(animator, ownerObject);
            boneInfo = skeleton->GetComponent<CharacterBoneInfo>();
        }
        ResetObjRenders();
        skeleton->SetActive(true);
    }
    engine::Transform* skeletonTransform = actorObj->transform();
    skeletonTransform->SetLocalPosition(engine::Vector3::zero());
    skeletonTransform->SetLocalScale(engine::Vector3::one());
    skeletonTransform->SetLocalRotation(engine::Quaternion::identity());
    GenerateObjForElement();
    return actorObj.get();
}

void CharacterAssemble::GenerateObjForElement() {
    const void* user = ownerKey;
    for (int slot = 0; slot < SlotCount; ++slot) {
        const ActorElementData* element = curResData->GetElementData(slot);
        if (!element) continue;
        auto* obj = dynamic_cast<engine::GameObject*>(
            ActorMeshRes::GetInstance()->GetActorElement(element->get_mesh(), user, true));
        if (!obj) continue;
        // Found when Generate runs again for an unchanged appearance. The part goes back under the
        // current mesh name, which fits because ClearRef has already removed the parts of a
        // changed one. This has to precede AttachDynamicObj, which gives the new object the very
        // name that GetPartObj searches for.
        if (engine::GameObject* old = GetPartObj(slot)) {
            ActorMeshRes::GetInstance()->AddCach(element->get_mesh(), old);
            ActorMeshRes::GetInstance()->RemoveElement(element->get_mesh(), user);
        }
        AttachDynamicObj(slot, obj);
        std::vector<engine::SkinnedMeshRenderer*> skinned = obj->GetComponentsInChildren<engine::SkinnedMeshRenderer>();
        std::vector<engine::Renderer*> renders;
        renders.reserve(skinned.size());
        for (engine::SkinnedMeshRenderer* renderer : skinned) {
            if (!renderer) continue;
            if (slot != RigidSlot) {
                renderer->rootBone = get_rootBoneTran();
                BindBones(renderer);
            }
            FixMipmaps(renderer);
            renders.push_back(renderer);
        }
        SetObjRender(slot, std::move(renders));
    }
}

void CharacterAssemble::BindBones(engine::SkinnedMeshRenderer* renderer) {
    const auto* indexes = renderer->gameObject()->GetComponent<BoneIndex>();
    // Without a table the renderer keeps the bones it came with.
    if (!indexes) return;
    boneList.clear();
    const std::string& text = indexes->boneIndexes;
    const char* at = text.data();
    const char* end = at + text.size();
    // The bound includes end so that the last piece, which has no ';' after it, is read: 4;17;9
    // gives three pieces. An empty piece at the very end, from a closing ';' or an empty text, is
    // passed over without a warning.
    while (at <= end) {
        const char* stop = std::find(at, end, ';');
        int index = -1;
        const auto parsed = std::from_chars(at, stop, index);
        // The number must fill the piece, so 12x is refused rather than read as 12.
        const bool whole = parsed.ec == std::errc() && parsed.ptr == stop;
        if (whole && index >= 0 && index < static_cast<int>(allBones.size())) {
            boneList.emplace_back(allBones[static_cast<std::size_t>(index)]);
        } else if (at != stop || stop != end) {
            // An asset's index past the skeleton: that bone stays unbound.
            engine::Debug::LogWarning("CharacterAssemble: bone index " + std::string(at, stop) + "/" +
                                      std::to_string(allBones.size()) + " is outside the skeleton");
        }
        at = stop + 1;
    }
    renderer->bones = boneList;
}

// Removes uses and clips only: actorObj and its parts still belong to lastResData and must not go
// to the caches here.
void CharacterAssemble::ReleaseUses(std::optional<ActorResData>& data) {
    if (!data) return;
    const void* user = ownerKey;
    ReleaseClips(data->AnimContr, data->Animations);
    for (int slot = 0; slot < SlotCount; ++slot)
        if (const ActorElementData* element = data->GetElementData(slot); element && !element->get_mesh().empty())
            ActorMeshRes::GetInstance()->RemoveElement(element->get_mesh(), user);
    if (!data->ActorBone.empty()) ActorBoneRes::GetInstance()->RemoveElement(data->ActorBone, user);
    data.reset();
}

void CharacterAssemble::ClearRef(std::optional<ActorResData>& data) {
    if (!data) return;
    const void* user = ownerKey;
    if (MecanimControl* control = get_MecanimatorControl())
        control->Clear();
    else
        ReleaseClips(data->AnimContr, data->Animations);
    // Parts go back before the skeleton, since GetPartObj finds them through actorObj and they
    // hang on its transforms.
    for (int slot = 0; slot < SlotCount; ++slot) {
        const ActorElementData* element = data->GetElementData(slot);
        if (!element || element->get_mesh().empty()) continue;
        ActorMeshRes::GetInstance()->AddCach(element->get_mesh(), GetPartObj(slot));
        ActorMeshRes::GetInstance()->RemoveElement(element->get_mesh(), user);
    }
    if (!data->ActorBone.empty()) {
        ActorBoneRes::GetInstance()->AddCach(data->ActorBone, actorObj.get());
        ActorBoneRes::GetInstance()->RemoveElement(data->ActorBone, user);
    }
    // These refer to the skeleton just handed over, allBones by raw pointers, so none may be kept
    // past this point.
    actorObj = nullptr;
    rootBoneTran = nullptr;
    boneList.clear();
    allBones.clear();
    boneInfo = nullptr;
    data.reset();
}

void CharacterAssemble::Clear() {
    ClearRef(curResData);
    ActorAssemble::Clear();
}

void CharacterAssemble::DynamicLoadAnimation(engine::Animator* animator, engine::GameObject* ownerObject) {
    ActorAssemble::DynamicLoadAnimation(animator, ownerObject);
    if (MecanimControl* control = get_MecanimatorControl(); control && curResData)
        BindClips(*control, curResData->AnimContr, curResData->Animations, ownerObject);
}

engine::GameObject* CharacterAssemble::GetPartObj(int slot) const {
    if (!actorObj || slot < 0 || slot >= SlotCount) return nullptr;
    // A part with its own bone table hangs on bone 0, one without on the
    // root, whatever its slot: look in both, the slot's usual place first, so
    // no part is left behind on a skeleton that goes back to its cache.
    engine::Transform* root = actorObj->transform();
    // Falls back to the root when there is no bone table, and then both searches look in the same
    // place.
    engine::Transform* boneZero = GetBoneByIndex(0);
    engine::Transform* first = slot == RigidSlot ? boneZero : root;
    engine::Transform* second = slot == RigidSlot ? root : boneZero;
    for (engine::Transform* parent : {first, second}) {
        if (!parent) continue;
        for (engine::Transform* child : parent->children())
            if (child->gameObject()->name() == PartNames[static_cast<std::size_t>(slot)]) return child->gameObject();
    }
    return nullptr;
}

engine::Transform* CharacterAssemble::GetBoneByIndex(int index) const {
    if (!actorObj) return nullptr;
    if (boneInfo)
        if (engine::Transform* bone = boneInfo->GetBone(index)) return bone;
    return actorObj->transform();
}

engine::Transform* CharacterAssemble::get_rootBoneTran() {
    if (rootBoneTran) return rootBoneTran.get();
    engine::Transform* found = nullptr;
    // The scan goes on after a match, so of several bones with this name the last in depth-first
    // order wins. A miss is not remembered, and the next call scans again.
    for (engine::Transform* bone : allBones)
        if (bone->gameObject()->name() == RootBoneName) found = bone;
    rootBoneTran = found;
    return found;
}

void CharacterAssemble::AttachDynamicObj(int slot, engine::GameObject* obj) {
    if (!obj || slot < 0 || slot >= SlotCount) return;
    obj->SetName(PartNames[static_cast<std::size_t>(slot)]);
    bool aligned = false;
    if (auto* ownInfo = obj->GetComponent<CharacterBoneInfo>()) {
        // The part is put in a neutral pose first: AttackObjectToObj takes its bone's world
        // rotation as the rotation within the part, which holds only while the part itself is
        // unrotated.
        obj->transform()->SetPosition(engine::Vector3::zero());
        obj->transform()->SetRotation(engine::Quaternion::identity());
        obj->transform()->SetLocalScale(engine::Vector3::one());
        engine::Transform* ownBone = ownInfo->GetBone(0);
        engine::Transform* target = GetBoneByIndex(0);
        if (ownBone && target) aligned = AttackObjectToObj(obj, ownBone, target);
    }
    if (!aligned) AttackObjectToRoot(obj);
    obj->SetActive(true);
}

bool CharacterAssemble::AttackObjectToRoot(engine::GameObject* obj) {
    if (!obj || !actorObj) return false;
    obj->transform()->SetParent(actorObj->transform(), true);
    obj->transform()->SetPosition(engine::Vector3::zero());
    obj->transform()->SetRotation(engine::Quaternion::identity());
    obj->transform()->SetLocalScale(engine::Vector3::one());
    return true;
}

bool CharacterAssemble::AttackObjectToObj(engine::GameObject* obj, engine::Transform* ownBone,
                                          engine::Transform* targetBone) {
    if (!obj || !ownBone || !targetBone) return false;
    engine::Transform* transform = obj->transform();
    // Parenting with the world pose kept rewrites the local scale: under a bone scaled by 2, a
    // scale of 1 becomes 0.5. The saved value is put back below.
    const engine::Vector3 scale = transform->localScale();
    transform->SetParent(targetBone, true);
    transform->SetLocalPosition(engine::Vector3::zero());
    // Turns the part so that its bone matches the target: with the bone at 30 degrees inside the
    // part and the target at 90 about the same axis, the part gets 60.
    transform->SetRotation(targetBone->rotation() * engine::Quaternion::Inverse(ownBone->rotation()));
    transform->SetLocalScale(scale);
    // Has to come last, as rotation and scale move the bone. If it now lies at (0, 1, 0) in the
    // target's space, the part moves to (0, -1, 0) and the two meet.
    transform->SetLocalPosition(-targetBone->InverseTransformPoint(ownBone->position()));
    return true;
}

bool CharacterAssemble::ChangePartColor(int slot, const ActorColors& colors) {
    if (slot < 0 || slot >= SlotCount || !colors || colors->empty()) return false;
    if (!get_ObjRenders()) {
        if (curResData)
            if (ActorElementData* element = curResData->GetElementData(slot)) element->colors = colors;
        return false;
    }
    RendererData* data = GetObjRender(slot);
    if (!data) return false;
    // Stops at the shorter list, so surplus colours are ignored and missing ones leave their
    // properties as they are.
    for (std::size_t i = 0; i < colorPropertyNames.size() && i < colors->size(); ++i)
        data->SetMaterialColor(colorPropertyNames[i], (*colors)[i]);
    return true;
}

bool CharacterAssemble::ChangePartColor(int slot, int index, const engine::Color& color) {
    if (slot < 0 || slot >= SlotCount || index < 0 || index > 3) return false;
    if (!get_ObjRenders()) {
        // Only an index already in the stored array is changed. The result is false either way: it
        // tells the caller that no material was set, not whether the colour was stored.
        if (curResData)
            if (ActorElementData* element = curResData->GetElementData(slot);
                element && element->colors && index < static_cast<int>(element->colors->size())) {
                // The stored array may be shared with the caller's record: change a copy.
                auto changed = std::make_shared<std::vector<engine::Color>>(*element->colors);
                (*changed)[static_cast<std::size_t>(index)] = color;
                element->colors = std::move(changed);
            }
        return false;
    }
    RendererData* data = GetObjRender(slot);
    if (!data || index >= static_cast<int>(colorPropertyNames.size())) return false;
    data->SetMaterialColor(colorPropertyNames[static_cast<std::size_t>(index)], color);
    return true;
}

}  // namespace zt
