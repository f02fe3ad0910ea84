/*
 * Shows an item as one mesh model under this instance. Create takes an assembly from the manager
 * and returns before the model exists; Generate runs as its callback, places the model and reports
 * success. Clear hands the assembly back and detaches the instance.
 */
#include "world/avatar/ItemInstance.h"

#include "world/ActorAssembleMgr.h"
#include "world/avatar/CharacterBoneInfo.h"
#include "world/avatar/ItemAssemble.h"

namespace zt {

namespace {
ActorAssembleMgr* Assembler() { return SingleBase<ActorAssembleMgr>::GetInstance(); }
}  // namespace

bool ItemInstance::Create(const ActorElementData& data) {
    // A second Create would leave the first assembly waiting for nobody.
    if (itemAssemble) Assembler()->RemoveActorCreator(itemAssemble);
    // The cast relies on the manager giving an ItemAssemble for kind 3.
    itemAssemble = static_cast<ItemAssemble*>(Assembler()->GetIncRes(3));
    isReady = false;
    itemAssemble->Create(data, gameObject(),
                         InstanceLoadedCallBack(this, &ItemInstance::Generate, "ItemInstance::Generate"));
    return true;
}

void ItemInstance::Generate() {
    if (!itemAssemble) return;
    engine::GameObject* model = itemAssemble->Generate(gameObject());
    actorObj = model;
    // On failure loadState is 2, isReady stays false and the success callback is not called.
    if (!model) {
        loadState = 2;
        return;
    }
    // Parented without keeping the world position; the local position, scale and rotation are then
    // set outright, so values left from an earlier use of the cached model do not carry over.
    model->transform()->SetParent(transform(), false);
    model->SetActive(true);
    model->SetLayer(gameObject()->layer());
    model->transform()->SetLocalPosition(engine::Vector3::zero());
    model->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    model->transform()->SetLocalRotation(engine::Quaternion::identity());
    boneInfo = model->GetComponentInChildren<CharacterBoneInfo>(true);
    SelfOffMove();
    DelayAttach();
    // Both flags are set before the callback, so its receiver already sees a ready body.
    loadState = 1;
    isReady = true;
    LoadsuccessCallBack();
}

bool ItemInstance::SetControllerBound(const engine::Vector3& center, float radius, float height) {
    engine::BoxCollider* box = get_boxCollider();
    if (!box) return false;
    box->isTrigger = true;
    box->center = center;
    box->size = engine::Vector3(radius, radius, height);
    return true;
}

engine::BoxCollider* ItemInstance::get_boxCollider() {
    // A destroyed box reads as empty here and is found or added anew.
    if (boxCollider) return boxCollider.get();
    engine::BoxCollider* box = gameObject()->GetComponent<engine::BoxCollider>();
    if (!box) box = gameObject()->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    boxCollider = box;
    return box;
}

void ItemInstance::Clear() {
    // Clearing the assembly gives the model back to the mesh cache.
    if (itemAssemble) Assembler()->RemoveActorCreator(itemAssemble);
    itemAssemble = nullptr;
    transform()->SetParent(nullptr, false);
    ActorInstance::Clear();
}

}  // namespace zt
