/*
 * Turns a finished load into a template for each part kind. The completion handlers ignore a null
 * resource, instantiate the asset as the engine type their kind needs and pass the result to
 * AddTemplete with the resource's name. Mesh and controller copies are first renamed through
 * TempleteName. Beside them sits one shared ActorPartMaker, set and read through two free
 * functions.
 */
#include "world/avatar/ActorResStores.h"

#include "platform/engine/AnimationClip.h"
#include "platform/engine/Material.h"
#include "platform/engine/RuntimeAnimatorController.h"
#include "platform/engine/StaticState.h"

namespace zt {

namespace {
ActorPartMaker& PartMaker() {
    static ActorPartMaker maker = [] {
        // Registered once, on the first call. When fired it empties the same static, so a maker
        // has to be set again after a reset.
        engine::StaticState::AddResetHook([] { PartMaker() = nullptr; });
        return ActorPartMaker();
    }();
    return maker;
}
}  // namespace

void SetActorPartMaker(ActorPartMaker maker) { PartMaker() = std::move(maker); }
const ActorPartMaker& GetActorPartMaker() { return PartMaker(); }

void ActorBoneRes::OnActorResComplete(BaseResource* resource) {
    if (!resource) return;
    AddTemplete(resource->ResourceName(), resource->Instantiate<engine::GameObject>());
}

void ActorMatRes::OnActorResComplete(BaseResource* resource) {
    if (!resource) return;
    resource->LoadAllAssets();
    AddTemplete(resource->ResourceName(), std::shared_ptr<engine::Object>(resource->Instantiate<engine::Material>()));
}

void ActorMeshRes::OnActorResComplete(BaseResource* resource) {
    if (!resource) return;
    resource->LoadAllAssets();
    engine::GameObject* object = resource->Instantiate<engine::GameObject>();
    // A null copy skips the naming but is still passed to AddTemplete.
    if (object) object->SetName(TempleteName(resource->ResourceName()));
    AddTemplete(resource->ResourceName(), object);
}

void ActorAnimRes::OnActorResComplete(BaseResource* resource) {
    if (!resource) return;
    if (auto controller = resource->Instantiate<engine::RuntimeAnimatorController>()) {
        controller->SetName(TempleteName(resource->ResourceName()));
        AddTemplete(resource->ResourceName(), std::shared_ptr<engine::Object>(std::move(controller)));
        return;
    }
    std::shared_ptr<engine::Object> clip;
    // Reached when there is no controller. Only the first asset is looked at: with a clip in
    // second place, clip stays null and is passed on as null.
    if (const auto* assets = resource->LoadAllAssets(); assets && !assets->empty())
        if (std::dynamic_pointer_cast<engine::AnimationClip>(assets->front())) clip = assets->front();
    AddTemplete(resource->ResourceName(), std::move(clip));
}

void ActorGameObjectRes::OnActorResComplete(BaseResource* resource) {
    if (!resource) return;
    resource->LoadAllAssets();
    AddTemplete(resource->ResourceName(), resource->Instantiate<engine::GameObject>());
}

}  // namespace zt
