#pragma once

#include <memory>
#include <vector>

#include "core/SingleManager.h"
#include "world/pathfinding/PortalGraph.h"
#include "world/pathfinding/PortalHelper.h"

namespace zt {

class ConfScenePortal;
class ConfScenePortalInfo;

// The scene-portal graph, built once at start-up, and the portal routes
// between scenes that automatic walks to another map follow.
class PortalManager : public SingleBase<PortalManager> {
public:
    static constexpr const char* ScenePortalName = "ConfScenePortal";

    void Init() override;

    // Fetched on first use and kept.
    const ConfScenePortal* confScenePortal();
    // Its scene list, or null without the configuration.
    const std::vector<ConfScenePortalInfo>* scenePortalInfo();

    // From the current scene.
    PortalPath* GetProtalPath(int targetSceneId);
    PortalPath* GetProtalPath(int fromSceneId, int targetSceneId);

    // Null without a scene list.
    std::unique_ptr<PortalGraph> InitPortal();

    const PortalGraph* graph() const { return graph_.get(); }

private:
    std::unique_ptr<PortalGraph> graph_;
    const ConfScenePortal* confScenePortal_ = nullptr;
};

}  // namespace zt
