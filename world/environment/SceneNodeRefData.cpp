/*
 * Applies a built scene's quality choice and brings in its late content. A dynamic load hides the
 * listed nodes, requests their resources and shows each node again from the completion callback;
 * effects are taken from a pool and hung on their anchors. Tasks and effect instances are kept in
 * lists until ClearAllRef releases them. The loads walk the node and effect lists as they stand,
 * so these must be filled first.
 */
#include "world/environment/SceneNodeRefData.h"

#include <algorithm>

#include "combat/effects/ParticleInstance.h"
#include "combat/effects/ParticleManager.h"
#include "core/services/GameHost.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "resources/loading/BaseResource.h"
#include "resources/loading/LoadingTask.h"
#include "resources/loading/ResourceExplorer.h"

namespace zt {

void SceneNodeRefData::SetSceneQuality(int level) {
    quality_ = level;
    ++qualityCalls_;
    if (low_root) low_root->SetActive(true);
    if (level > 1 && medium_root) engine::Object::Destroy(medium_root.get());
    if (level > 0 && high_root) engine::Object::Destroy(high_root.get());
}

void SceneNodeRefData::StartNodeDynamicLoad(bool loadNodes, bool loadFx) {
    ++startCalls_;
    dynamicLoad_ = loadNodes;
    withSceneFx_ = loadFx;
    ResetAllShader();
    if (loadNodes) {
        // Hiding comes before loading: the other way round, a node whose load completed during
        // BeginLoad would be hidden again with no callback left to show it.
        DisableAllObj();
        BeginLoad();
    }
    if (loadFx) BeginLoadFx();
}

void SceneNodeRefData::ResetAllShader() {
    // Assigning the shader again makes the engine resolve it anew for
    // materials that came from resource bundles.
    for (const engine::MaterialPtr& material : m_MatList)
        if (material) material->set_shader(material->shader());
}

void SceneNodeRefData::DisableAllObj() {
    for (const SceneNodeRef& ref : m_NodeList) {
        if (!ref.node) continue;
        for (engine::Renderer* renderer : ref.node->GetComponentsInChildren<engine::Renderer>(false)) {
            if (renderer->enabled())
                renderer->SetEnabled(false);
            else
                engine::Object::Destroy(renderer);
        }
    }
}

void SceneNodeRefData::BeginLoad() {
    ResourceExplorer* explorer = MonoBehaviourSingle<ResourceExplorer>::GetInstance();
    for (auto it = m_NodeList.rbegin(); it != m_NodeList.rend(); ++it) {
        if (!it->node || it->resList.empty()) continue;
        // The callback holds checked references, because the component or the node may be
        // destroyed before the load completes.
        engine::Ref<engine::GameObject> node = it->node;
        engine::Ref<SceneNodeRefData> self(this);
        auto task = explorer->ApplyResources(it->resList, TaskCompletedNotify([self, node](LoadingTask* done) {
                                                 if (self && node) self->OnNodeLoaded(node.get(), done);
                                             }),
                                             NodeResourceType, 0, true, std::string());
        if (!task) continue;
        // Counted here on top of the shared pointer kept in the list; ClearAllRef disposes the
        // task.
        task->AddRefCount();
        m_TaskList.push_back(std::move(task));
    }
}

// Assets first, then shaders, then the renderers, so the node is shown after its resources are in.
// A null task skips the loading but still shows the node.
void SceneNodeRefData::OnNodeLoaded(engine::GameObject* node, LoadingTask* task) {
    if (task)
        for (BaseResource* resource : task->Resources())
            if (resource) resource->LoadAllAssets();
    for (engine::Renderer* renderer : node->GetComponentsInChildren<engine::Renderer>(false)) {
        for (const engine::MaterialPtr& material : renderer->sharedMaterials())
            if (material && material->shader()) material->set_shader(material->shader());
        renderer->SetEnabled(true);
    }
}

void SceneNodeRefData::BeginLoadFx() {
    ParticleManager* particles = Singleton<ParticleManager>::GetInstance();
    for (auto it = m_FxList.rbegin(); it != m_FxList.rend(); ++it) {
        if (!it->node || it->fxName.empty()) continue;
        ParticleInstance* instance = particles->GetParticleInstance(it->fxName, SceneFxType, it->node->layer());
        if (!instance) continue;
        m_FxInstList.emplace_back(instance);
        engine::Transform* root = instance->rootTran();
        root->SetParent(it->node->transform(), false);
        // A pooled instance may carry the pose of its last use, so position, rotation and scale
        // are reset to sit exactly on the anchor.
        root->SetLocalPosition(engine::Vector3::zero());
        root->SetLocalEulerAngles(engine::Vector3::zero());
        root->SetLocalScale(engine::Vector3::one());
    }
}

// Both lists are emptied, so a second call, such as OnDestroy after an earlier clear, releases
// nothing twice. Effects go back to the pool; they are not destroyed here.
void SceneNodeRefData::ClearAllRef() {
    ++clears_;
    for (const auto& task : m_TaskList)
        if (task) task->Dispose(true, true);
    m_TaskList.clear();
    ParticleManager* particles = Singleton<ParticleManager>::GetInstance();
    for (const engine::Ref<ParticleInstance>& instance : m_FxInstList)
        if (instance) particles->AddCache(instance.get());
    m_FxInstList.clear();
}

void SceneNodeRefData::OnDestroy() {
    // Quitting releases nothing: the whole process goes.
    if (services::GameHost().running()) ClearAllRef();
}

// m_RenderList works as a queue: the renderers in it that still exist are enabled on the next
// update and the list is emptied.
void SceneNodeRefData::Update() {
    if (m_RenderList.empty()) return;
    for (auto it = m_RenderList.rbegin(); it != m_RenderList.rend(); ++it)
        if (*it) (*it)->SetEnabled(true);
    m_RenderList.clear();
}

engine::IEnumerator SceneNodeRefData::EnableRenderAsync(engine::Ref<engine::Renderer> renderer) {
    if (!renderer) co_return;
    // The renderer may be destroyed during the three yields, hence the second test.
    for (int frame = 0; frame < 3; ++frame) co_yield nullptr;
    if (renderer) renderer->SetEnabled(true);
}

void SceneNodeRefData::Clear() {
    m_NodeList.clear();
    m_MatList.clear();
}

void SceneNodeRefData::Add(engine::GameObject* node, const std::vector<std::string>& names) {
    // A node without resource names would be hidden by DisableAllObj and then skipped by
    // BeginLoad, so it is refused.
    if (node && !names.empty()) m_NodeList.emplace_back(node, names);
}

void SceneNodeRefData::Add(const engine::MaterialPtr& material) {
    if (material && std::find(m_MatList.begin(), m_MatList.end(), material) == m_MatList.end())
        m_MatList.push_back(material);
}

void SceneNodeRefData::Add(engine::GameObject* node, const std::string& fxName) {
    if (node && !fxName.empty()) m_FxList.emplace_back(node, fxName);
}

}  // namespace zt
