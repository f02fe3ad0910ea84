/*
 * Builds an avatar from one cached prefab and gives its resources back when it is replaced or
 * cleared. Create records the request and starts loading, and Generate later takes the model from
 * the cache, collects its renderers and binds its clips. Between the two, the previous request
 * waits in lastElementData, so the old model stays until Generate retires it.
 */
#include "world/avatar/SimpleCharacterAssemble.h"

#include "platform/engine/Renderer.h"
#include "world/avatar/ActorResStores.h"
#include "world/avatar/MecanimControl.h"
#include "world/avatar/RendererData.h"

namespace zt {

// With A built, Create(B) moves A to lastElementData. Create(C) then releases B's uses and leaves
// A alone, and Generate retires A before it builds C.
bool SimpleCharacterAssemble::Create(const SimpleActorElementData& data, engine::GameObject* ownerObject,
                                     const InstanceLoadedCallBack& callBack) {
    elements.clear();
    StopLoaders();
    // A second Create before the Generate: the prefab still built stays the
    // one to release, and the one asked for in between was only loaded.
    if (lastElementData)
        ReleaseUses(curElementData);
    else
        lastElementData = std::move(curElementData);
    curElementData = data;
    SetOwner(ownerObject);
    LoadResData(ownerObject);
    loadedCallBack = callBack;
    return true;
}

// Clip keys are built from the mesh name, so an empty mesh adds no clips either. A mesh with clips
// "idle", "" and "run" makes three AddResData calls.
bool SimpleCharacterAssemble::LoadResData(engine::GameObject* ownerObject) {
    if (!curElementData) return false;
    const std::string& mesh = curElementData->get_mesh();
    if (!mesh.empty()) {
        AddResData(mesh, 4);
        for (const std::string& clip : curElementData->Animations)
            if (!clip.empty()) AddResData(ClipKey(mesh, clip), 3);
    }
    return CreateCallBackForList(ownerObject);
}

engine::GameObject* SimpleCharacterAssemble::Generate(engine::GameObject* ownerObject) {
    // This must come before the actorObj check below, which would otherwise return the previous
    // request's model for the new data.
    ClearRef(lastElementData);
    if (!curElementData || curElementData->get_mesh().empty()) return nullptr;
    if (actorObj) return actorObj.get();
    SetOwner(ownerObject);
    auto* model = dynamic_cast<engine::GameObject*>(
        ActorGameObjectRes::GetInstance()->GetActorElement(curElementData->get_mesh(), ownerObject, true));
    if (!model) {
        Clear();
        return nullptr;
    }
    actorObj = model;
    model->SetActive(true);
    ResetObjRenders();
    SetObjRender(0, model->GetComponentsInChildren<engine::Renderer>(true));
    if (auto* animator = model->GetComponent<engine::Animator>()) DynamicLoadAnimation(animator, ownerObject);
    return model;
}

void SimpleCharacterAssemble::DynamicLoadAnimation(engine::Animator* animator, engine::GameObject* ownerObject) {
    ActorAssemble::DynamicLoadAnimation(animator, ownerObject);
    if (MecanimControl* control = get_MecanimatorControl(); control && curElementData)
        BindClips(*control, curElementData->get_mesh(), curElementData->Animations, ownerObject);
}

// For a request that was never generated: it gives back the counted uses but leaves actorObj,
// which may still belong to an earlier request.
void SimpleCharacterAssemble::ReleaseUses(std::optional<SimpleActorElementData>& data) {
    if (!data) return;
    const std::string& mesh = data->get_mesh();
    if (!mesh.empty()) ActorGameObjectRes::GetInstance()->RemoveElement(mesh, ownerKey);
    ReleaseClips(mesh, data->Animations);
    data.reset();
}

void SimpleCharacterAssemble::ClearRef(std::optional<SimpleActorElementData>& data) {
    if (!data) return;
    const void* user = ownerKey;
    const std::string& mesh = data->get_mesh();
    if (!mesh.empty()) {
        ActorGameObjectRes::GetInstance()->AddCach(mesh, actorObj.get());
        actorObj = nullptr;
        ActorGameObjectRes::GetInstance()->RemoveElement(mesh, user);
    }
    if (MecanimControl* control = get_MecanimatorControl())
        control->Clear();
    else
        ReleaseClips(mesh, data->Animations);
    // The reset comes last because the release calls above still read the mesh name and clip list
    // from data.
    data.reset();
}

void SimpleCharacterAssemble::Clear() {
    ClearRef(curElementData);
    ActorAssemble::Clear();
}

// Colors and property names pair up by index and the shorter list ends the loop: three colors with
// two names set two.
bool SimpleCharacterAssemble::ChangePartColor(const ActorColors& colors) {
    if (!colors || colors->empty() || !get_ObjRenders()) return false;
    for (RendererData* data : *get_ObjRenders()) {
        if (!data) continue;
        for (std::size_t i = 0; i < colorPropertyNames.size() && i < colors->size(); ++i)
            data->SetMaterialColor(colorPropertyNames[i], (*colors)[i]);
    }
    return true;
}

}  // namespace zt
