/*
 * Takes actor instances from the component pool, parks them under a persistent root and returns
 * them cleaned. The getters share TakeInstance and then call Create on the result, passing on null
 * when the pool gives nothing. RemoveInstance is the way back, and through Clear it also runs for
 * actors attached to the instance.
 */
#include "world/avatar/ActorManager.h"

#include "core/services/GameHost.h"
#include "world/avatar/ActorResStores.h"

#include "combat/effects/AttachedFxManager.h"
#include "core/ComponentPool.h"
#include "platform/engine/GameObject.h"
#include "world/avatar/ActorInstance.h"
#include "world/avatar/CharacterInstance.h"
#include "world/avatar/ItemInstance.h"

namespace zt {

engine::Transform* ActorManager::get_rootTran() {
    // Built on first use, and again if the reference has become empty.
    if (!rootTran) {
        engine::GameObject* root = engine::GameObject::Create(RootName);
        engine::Object::DontDestroyOnLoad(root);
        rootTran = root->transform();
    }
    return rootTran.get();
}

template <class T>
T* ActorManager::TakeInstance() {
    T* instance = SingleBase<ComponentPool>::GetInstance()->GetMonoBehaviour<T>();
    if (!instance) return nullptr;
    instance->transform()->SetParent(get_rootTran(), false);
    instance->gameObject()->SetActive(true);
    return instance;
}

CharacterInstance* ActorManager::GetCharacterInstance(const ActorResData& data, bool hide) {
    CharacterInstance* instance = TakeInstance<CharacterInstance>();
    if (instance) instance->Create(data, hide);
    return instance;
}

CharacterInstance* ActorManager::GetCharacterInstance(const SimpleActorElementData& data, bool hide) {
    CharacterInstance* instance = TakeInstance<CharacterInstance>();
    if (instance) instance->Create(data, hide);
    return instance;
}

ItemInstance* ActorManager::GetItemInstance(const ActorElementData& data) {
    ItemInstance* instance = TakeInstance<ItemInstance>();
    if (instance) instance->Create(data);
    return instance;
}

// Position and rotation are zeroed after the reparenting; the instance's scale is left alone.
void ActorManager::AddToRoot(ActorInstance* instance) {
    if (!instance || !instance->transform()) return;
    instance->transform()->SetParent(get_rootTran(), false);
    instance->transform()->SetLocalPosition(engine::Vector3::zero());
    instance->transform()->SetLocalRotation(engine::Quaternion::identity());
}

bool ActorManager::RemoveInstance(ActorInstance* instance) {
    if (!services::GameHost().running() || !instance) return false;
    Singleton<AttachedFxManager>::GetInstance()->RemoveActorFx(instance);
    // Must come before AddToCache, so that the pool doesn't hold an instance with its old model,
    // callback or children. Attached children reach the pool before their parent.
    instance->Clear();
    SingleBase<ComponentPool>::GetInstance()->AddToCache(instance);
    return true;
}

// A part freed here must be loaded again on its next request; until then its template serves new
// owners at once.
void ActorManager::ClearAllUseless() {
    ActorBoneRes::GetInstance()->ClearAllUseless();
    ActorMeshRes::GetInstance()->ClearAllUseless();
    ActorMatRes::GetInstance()->ClearAllUseless();
    ActorAnimRes::GetInstance()->ClearAllUseless();
    ActorGameObjectRes::GetInstance()->ClearAllUseless();
}

}  // namespace zt
