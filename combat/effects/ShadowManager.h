#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace zt {

class ProjectorShadow;
class ShadowMesh;

// The one owner of the characters' blob shadows: a component on its own root
// object that survives scene loads, with the merged shadow mesh on a child
// made on first registration.
class ShadowManager : public engine::MonoBehaviour {
public:
    static constexpr const char* RootName = "ShadowManager";
    static constexpr const char* MeshObjectName = "ShadowMesh";

    // Created on first call.
    static ShadowManager* Manager();
    static engine::GameObject* get_shadowRoot();

    void RegisterGeometry(ProjectorShadow* shadow);
    void RemoveGeometry(ProjectorShadow* shadow);
    void ClearGeometry();
    // Shows or hides the merged mesh and the manager's objects; nothing
    // before the first shadow made the mesh.
    void ShowShadow(bool show);

    ShadowMesh* get_shadowMesh() const;

private:
    engine::Ref<ShadowMesh> shadowMesh;
};

}  // namespace zt
