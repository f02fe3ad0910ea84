#include "combat/effects/ShadowManager.h"

namespace zt {

ShadowManager* ShadowManager::Manager() {
    static engine::Ref<ShadowManager> manager;
    if (!manager) {
        auto* go = engine::GameObject::Create("ShadowManager");
        engine::Object::DontDestroyOnLoad(go);
        manager = go->AddComponent<ShadowManager>();
    }
    return manager.get();
}

}  // namespace zt
