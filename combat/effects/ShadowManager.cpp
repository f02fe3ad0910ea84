/*
 * Routes shadows to one merged mesh through a manager that is made on demand. Manager() builds the
 * root object, and the first RegisterGeometry builds the mesh child under it. The calls that
 * remove, clear or show create nothing and do nothing while there is no mesh.
 */
#include "combat/effects/ShadowManager.h"

#include "combat/effects/ShadowMesh.h"

namespace zt {

namespace {

engine::Ref<ShadowManager>& Shared() {
    static engine::Ref<ShadowManager> manager;
    return manager;
}

}  // namespace

ShadowManager* ShadowManager::Manager() {
    engine::Ref<ShadowManager>& manager = Shared();
    if (!manager) {
        auto* go = engine::GameObject::Create(RootName);
        engine::Object::DontDestroyOnLoad(go);
        manager = go->AddComponent<ShadowManager>();
    }
    return manager.get();
}

// Returns null rather than creating the manager, so clean-up code can ask for it at any time.
engine::GameObject* ShadowManager::get_shadowRoot() {
    ShadowManager* manager = Shared().get();
    return manager ? manager->gameObject() : nullptr;
}

ShadowMesh* ShadowManager::get_shadowMesh() const { return shadowMesh.get(); }

void ShadowManager::RegisterGeometry(ProjectorShadow* shadow) {
    if (!shadowMesh) {
        auto* go = engine::GameObject::Create(MeshObjectName);
        go->SetLayer(0);
        // Being a child of the root that survives scene loads, the mesh object survives them too.
        go->transform()->SetParent(transform(), false);
        shadowMesh = go->AddComponent<ShadowMesh>();
    }
    shadowMesh->RegisterGeometry(shadow);
}

void ShadowManager::RemoveGeometry(ProjectorShadow* shadow) {
    if (ShadowMesh* mesh = shadowMesh.get()) mesh->RemoveShadow(shadow);
}

void ShadowManager::ClearGeometry() {
    if (ShadowMesh* mesh = shadowMesh.get()) mesh->Clear();
}

void ShadowManager::ShowShadow(bool show) {
    ShadowMesh* mesh = shadowMesh.get();
    if (!mesh) return;
    mesh->ShowShadow(show);
    if (engine::GameObject* root = get_shadowRoot()) root->SetActive(show);
    gameObject()->SetActive(show);
}

}  // namespace zt
