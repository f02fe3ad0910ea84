/*
 * Builds the portal graph from the configured scene list and passes route queries on to
 * PortalHelper. Init has to run first: until then the graph is null, and a query ends in
 * PortalHelper's logged error and a null path. The path a query returns lives in PortalHelper's
 * shared table, so the next query discards it.
 */
#include "world/pathfinding/PortalManager.h"

#include "config/ConfScene.h"
#include "config/XmlConfigManager.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

void PortalManager::Init() {
    graph_ = InitPortal();
    SetInited(true);
}

const ConfScenePortal* PortalManager::confScenePortal() {
    if (!confScenePortal_)
        confScenePortal_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfScenePortal>(ScenePortalName,
                                                                                                   "PortalManager");
    return confScenePortal_;
}

const std::vector<ConfScenePortalInfo>* PortalManager::scenePortalInfo() {
    const ConfScenePortal* portals = confScenePortal();
    return portals ? &portals->scene_list() : nullptr;
}

std::unique_ptr<PortalGraph> PortalManager::InitPortal() {
    const std::vector<ConfScenePortalInfo>* scenes = scenePortalInfo();
    if (!scenes) return nullptr;
    auto graph = std::make_unique<PortalGraph>();
    for (const ConfScenePortalInfo& scene : *scenes) {
        PortalNode node;
        node.id = scene.scene_id();
        // Each edge keeps the address of the configuration's own portal, so the configuration must
        // outlive the graph and its portal lists must not be reallocated meanwhile.
        for (const ConfPortal& portal : scene.portal())
            node.AddEdge(PortalEdge{scene.scene_id(), portal.scene_id(), portal.weight(), &portal});
        graph->AddNode(std::move(node));
    }
    return graph;
}

PortalPath* PortalManager::GetProtalPath(int targetSceneId) {
    return GetProtalPath(Singleton<ZtSceneManager>::GetInstance()->get_scene_id(), targetSceneId);
}

PortalPath* PortalManager::GetProtalPath(int fromSceneId, int targetSceneId) {
    return PortalHelper::GetProtalPath(graph_.get(), fromSceneId, targetSceneId);
}

}  // namespace zt
