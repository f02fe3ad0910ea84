#include "world/avatar/ItemAssemble.h"

#include "world/avatar/ActorResStores.h"

namespace zt {

bool ItemAssemble::Create(const ActorElementData& data, engine::GameObject* ownerObject,
                          const InstanceLoadedCallBack& callBack) {
    elements.clear();
    // Loads of the last request are stopped, not just forgotten: their
    // completions are bound to this assembly, which may be gone by then.
    StopLoaders();
    elementData = data;
    SetOwner(ownerObject);
    CreateForActorElementData(&*elementData);
    CreateCallBackForList(ownerObject);
    loadedCallBack = callBack;
    return true;
}

bool ItemAssemble::LoadResData(engine::GameObject* ownerObject) {
    if (elementData) CreateForActorElementData(&*elementData);
    return CreateCallBackForList(ownerObject);
}

engine::GameObject* ItemAssemble::Generate(engine::GameObject* ownerObject) {
    if (!elementData || elementData->get_mesh().empty()) return nullptr;
    SetOwner(ownerObject);
    auto* model = dynamic_cast<engine::GameObject*>(
        ActorMeshRes::GetInstance()->GetActorElement(elementData->get_mesh(), ownerObject, true));
    if (!model) return nullptr;
    actorObj = model;
    return model;
}

void ItemAssemble::Clear() {
    if (elementData && !elementData->get_mesh().empty()) {
        ActorMeshRes::GetInstance()->AddCach(elementData->get_mesh(), actorObj.get());
        ActorMeshRes::GetInstance()->RemoveElement(elementData->get_mesh(), ownerKey);
    }
    // Released once: a second Clear must not give the owner's use back again.
    elementData.reset();
    actorObj = nullptr;
    ActorAssemble::Clear();
}

}  // namespace zt
