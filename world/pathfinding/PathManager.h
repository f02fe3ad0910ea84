#pragma once

#include <cstdint>
#include <string>

#include "core/Singleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"
#include "platform/runtime/Delegate.h"
#include "resources/loading/LoadingTask.h"


namespace zt {

class BaseResource;

// Hands a scene's block file to the walkable grid world on scene entry.
class PathManager : public Singleton<PathManager> {
public:
    using Loaded = runtime::Delegate<void()>;

    // Resource type of a block file: a text asset.
    static constexpr int BlockResourceType = 4;
    static constexpr const char* BlockPathFormat = "{0}{1}";        // bundles: lower name, then the suffix
    static constexpr const char* ResourceBlockPathFormat = "{0}";  // the engine's Resources folders

    // Nothing for an empty name. Otherwise the block file is asked of the
    // resource loader; when it arrives as a text asset its bytes go to
    // SimpleWorld::LoadBlockDate and onLoaded runs. Only the latest request
    // completes: a slower earlier one is dropped, so it can neither replace
    // the current grid nor run the current callback.
    void LoadAStarInfo(const std::string& obstacleFileName, const Loaded& onLoaded);
    // The resource path of a block file in the current load mode; empty when
    // the mode has none.
    static std::string GetBlockPaths(const std::string& name);
    static std::string GetBlockPaths(const std::string& name, int loadMode);
    void _OnBlcokComplete(BaseResource* resource);

    // The obstacle file last asked for.
    const std::string& gridFile() const { return gridFile_; }

    // Holders for path markers, made on first use and kept across scenes;
    // the second and third hang under the first.
    engine::Transform* rootTran();
    engine::Transform* rootTran1();
    engine::Transform* rootTran2();
    // A marker from a built-in prefab at (x, 100, z) under `parent`.
    void CreatePath(const std::string& prefabName, int index, engine::Transform* parent, const engine::Vector3& position);

private:
    engine::Transform* Root(engine::Ref<engine::GameObject>& slot, const char* name, bool underRoot);

    Loaded onBlockLoaded;
    std::string gridFile_;
    std::string requestedPath_;
    std::uint64_t request_ = 0;
    LoadingTaskPtr task_;
    engine::Ref<engine::GameObject> rootTran_;
    engine::Ref<engine::GameObject> rootTran1_;
    engine::Ref<engine::GameObject> rootTran2_;
};

}  // namespace zt
