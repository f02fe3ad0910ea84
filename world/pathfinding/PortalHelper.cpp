#include "world/pathfinding/PortalHelper.h"

#include "config/ConfScene.h"
#include "platform/engine/Debug.h"
#include "world/pathfinding/PortalGraph.h"

namespace zt {

std::string PortalPath::ToString() const {
    std::string text = "PortalPath " + std::to_string(id) + (isProcessed ? " processed" : " open") + " weight " +
                       std::to_string(weight);
    for (const ConfPortal* portal : portals) {
        if (!portal) continue;
        const engine::Vector3 at = portal->postion();
        text += " | (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ", " + std::to_string(at.z) + ") -> " +
                std::to_string(portal->scene_id());
    }
    return text;
}

InsertionOrderedMap<int, PortalPath>& PortalHelper::paths() {
    static InsertionOrderedMap<int, PortalPath> table;
    return table;
}

PortalPath* PortalHelper::GetProtalPath(const PortalGraph* graph, int origin, int target) {
    paths().Clear();
    if (graph) {
        InitOriginNode(*graph, origin);
        Dijkstra(*graph);
    }
    PortalPath* path = paths().Find(target);
    // A scene never reached is no route, but the origin itself is its own
    // route (no portals) when no way leads back to it.
    if (path && path->weight >= 0 && (path->weight < PortalPath::Unreached || target == origin)) return path;
    engine::Debug::LogError("PortalHelper: no portal route from scene " + std::to_string(origin) + " to scene " +
                            std::to_string(target));
    return nullptr;
}

void PortalHelper::InitOriginNode(const PortalGraph& graph, int origin) {
    for (const PortalNode& node : graph.nodes) paths().GetOrAdd(node.id, PortalPath(node.id));
    const PortalNode* start = graph.FindNode(origin);
    if (!start) {
        engine::Debug::LogError("PortalHelper: scene " + std::to_string(origin) + " has no portals listed");
        return;
    }
    // Of two portals to one scene the one listed last is taken.
    for (const PortalEdge& edge : start->edges) {
        PortalPath path(edge.endNodeId);
        path.weight = edge.weight;
        path.AddPortal(edge.portal);
        paths().Set(edge.endNodeId, std::move(path));
    }
}

void PortalHelper::Dijkstra(const PortalGraph& graph) {
    for (const PortalNode* node = GetPortalNodeWithMinWeight(graph); node; node = GetPortalNodeWithMinWeight(graph)) {
        PortalPath* u = paths().Find(node->id);
        if (!u) {
            engine::Debug::LogError("PortalHelper: scene " + std::to_string(node->id) + " has no path entry");
            return;
        }
        for (const PortalEdge& edge : node->edges) {
            PortalPath* v = paths().Find(edge.endNodeId);
            if (!v) {
                engine::Debug::LogError("PortalHelper: portal to unknown scene " + std::to_string(edge.endNodeId));
                break;
            }
            const std::int64_t candidate = static_cast<std::int64_t>(edge.weight) + u->weight;
            if (candidate < v->weight) {
                v->weight = candidate;
                v->portals = u->portals;
                v->AddPortal(edge.portal);
            }
        }
        u->isProcessed = true;
    }
}

const PortalNode* PortalHelper::GetPortalNodeWithMinWeight(const PortalGraph& graph) {
    // The cheapest open path, the earlier in graph order on ties. Once only
    // unreached scenes are left the search is over: nothing they lead to can
    // be reached.
    const PortalPath* best = nullptr;
    for (const auto& [id, path] : paths()) {
        if (path.isProcessed || path.weight >= PortalPath::Unreached) continue;
        if (!best || path.weight < best->weight) best = &path;
    }
    return best ? graph.FindNode(best->id) : nullptr;
}

}  // namespace zt
