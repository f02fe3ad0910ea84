#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Material.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Renderer;
}  // namespace engine

namespace zt {

class LoadingTask;
class ParticleInstance;

// A scene object whose renderers wait for extra resources.
struct SceneNodeRef {
    SceneNodeRef(engine::GameObject* node, std::vector<std::string> resList) : node(node), resList(std::move(resList)) {}
    engine::Ref<engine::GameObject> node;
    std::vector<std::string> resList;
};

// A point of the scene where a pooled particle effect hangs.
struct SceneFxRef {
    SceneFxRef(engine::GameObject* node, std::string fxName) : node(node), fxName(std::move(fxName)) {}
    engine::Ref<engine::GameObject> node;
    std::string fxName;
};

// The scene-data object of a built scene: what the scene needs beyond its
// baked content (nodes loaded late, materials whose shaders are applied
// again, effect anchors) and the roots of the objects of each scene
// quality. The scene resource manager applies the quality, starts the
// dynamic load and has everything released when the scene is cleared.
class SceneNodeRefData : public engine::MonoBehaviour {
public:
    // Resource type of the node loads and effect type of the scene effects.
    static constexpr int NodeResourceType = 8;
    static constexpr int SceneFxType = 8;

    std::vector<SceneNodeRef> m_NodeList;
    std::vector<engine::MaterialPtr> m_MatList;
    std::vector<SceneFxRef> m_FxList;
    engine::Ref<engine::GameObject> high_root;
    engine::Ref<engine::GameObject> medium_root;
    engine::Ref<engine::GameObject> low_root;

    // 0 keeps every root, 1 destroys the high-quality one, 2 and more the
    // medium one too; destroyed roots do not come back within the scene.
    void SetSceneQuality(int level);
    void StartNodeDynamicLoad(bool loadNodes, bool loadFx);
    void ResetAllShader();
    void DisableAllObj();
    void BeginLoad();
    void BeginLoadFx();
    void ClearAllRef();
    void OnDestroy() override;
    void Update() override;
    engine::IEnumerator EnableRenderAsync(engine::Ref<engine::Renderer> renderer);

    // Building the data.
    void Clear();
    void Add(engine::GameObject* node, const std::vector<std::string>& names);
    void Add(const engine::MaterialPtr& material);
    void Add(engine::GameObject* node, const std::string& fxName);

    const std::vector<std::shared_ptr<LoadingTask>>& get_taskList() const { return m_TaskList; }
    const std::vector<engine::Ref<ParticleInstance>>& get_fxInstList() const { return m_FxInstList; }
    std::vector<engine::Ref<engine::Renderer>> m_RenderList;

    // What the scene load asked of it: the last quality, how often, and the
    // last dynamic-load start.
    int quality() const { return quality_; }
    int qualityCalls() const { return qualityCalls_; }
    int startCalls() const { return startCalls_; }
    bool dynamicLoad() const { return dynamicLoad_; }
    bool withSceneFx() const { return withSceneFx_; }
    int clears() const { return clears_; }

private:
    void OnNodeLoaded(engine::GameObject* node, LoadingTask* task);

    std::vector<std::shared_ptr<LoadingTask>> m_TaskList;
    std::vector<engine::Ref<ParticleInstance>> m_FxInstList;
    int quality_ = -1;
    int qualityCalls_ = 0;
    int startCalls_ = 0;
    bool dynamicLoad_ = false;
    bool withSceneFx_ = false;
    int clears_ = 0;
};

}  // namespace zt
