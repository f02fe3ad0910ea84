#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/InsertionOrderedMap.h"

namespace zt {

class ConfPortal;
class PortalGraph;
struct PortalNode;

// The cheapest way from the origin of a query to one scene.
class PortalPath {
public:
    // What a scene not reached (yet) weighs: above any sum of 32-bit portal
    // weights, so no real route is mistaken for none.
    static constexpr std::int64_t Unreached = std::numeric_limits<std::int64_t>::max();

    PortalPath() = default;
    explicit PortalPath(int sceneId) : id(sceneId) {}

    int cursor = 0;
    int id = 0;
    bool isProcessed = false;
    // 64 bits, so summed portal weights never wrap.
    std::int64_t weight = Unreached;
    // The portals to take from the origin to this scene, in order.
    std::vector<const ConfPortal*> portals;

    void AddPortal(const ConfPortal* portal) { portals.push_back(portal); }
    void Clear() { portals.clear(); }
    const ConfPortal* target() const {
        return cursor >= 0 && static_cast<size_t>(cursor) < portals.size() ? portals[static_cast<size_t>(cursor)] : nullptr;
    }
    std::string ToString() const;
};

// Shortest portal routes between scenes.
class PortalHelper {
public:
    // The portals from `origin` to `target`, in order; null with a logged
    // error when the target cannot be reached. The path belongs to `paths`
    // and lives until the next query.
    static PortalPath* GetProtalPath(const PortalGraph* graph, int origin, int target);

    // Scene id -> path, rebuilt by every query, in graph order.
    static InsertionOrderedMap<int, PortalPath>& paths();

private:
    static void InitOriginNode(const PortalGraph& graph, int origin);
    static void Dijkstra(const PortalGraph& graph);
    static const PortalNode* GetPortalNodeWithMinWeight(const PortalGraph& graph);
};

}  // namespace zt
