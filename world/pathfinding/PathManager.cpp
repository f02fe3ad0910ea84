/*
 * Requests a scene's block file, feeds its bytes to the grid world and then tells the caller; it
 * also makes scene objects that hold path markers. A request passes from LoadAStarInfo through the
 * resource loader to _OnBlcokComplete, which works on the members the latest request left behind.
 * A request number guards those members against late arrivals. The marker holders are independent
 * of loading and are created when first asked for.
 */
#include "world/pathfinding/PathManager.h"

#include <cstdint>
#include <span>
#include <string>

#include "core/AsciiText.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TextAsset.h"
#include "platform/runtime/StringFormat.h"
#include "resources/loading/BaseResource.h"
#include "resources/loading/ResourceConst.h"
#include "resources/loading/ResourceExplorer.h"
#include "world/pathfinding/SimpleWorld.h"

namespace zt {

void PathManager::LoadAStarInfo(const std::string& obstacleFileName, const Loaded& onLoaded) {
    if (obstacleFileName.empty()) return;
    onBlockLoaded = onLoaded;
    gridFile_ = obstacleFileName;
    requestedPath_ = GetBlockPaths(obstacleFileName);
    // The number tells apart two requests for the same file, which the key check in
    // _OnBlcokComplete cannot do. It is raised before the loader is called, so a completion
    // arriving during that call already matches.
    const std::uint64_t request = ++request_;
    if (task_) task_->Dispose(false, false);
    task_ = ResourceExplorer::GetInstance()->ApplyResource(
        requestedPath_, requestedPath_, ResourceLoadedNotify([this, request](BaseResource* resource) {
            // An overtaken request must not reach the current grid or callback.
            if (request == request_) _OnBlcokComplete(resource);
        }),
        BlockResourceType, 0, false, {});
}

std::string PathManager::GetBlockPaths(const std::string& name) { return GetBlockPaths(name, ResourceConst::get_LoadMode()); }

// Mode 1 gives the lowered name plus the bundle suffix, so "Cave" starts as "cave"; mode 0 keeps
// the name as it is.
std::string PathManager::GetBlockPaths(const std::string& name, int loadMode) {
    if (loadMode == 1) return runtime::Format(BlockPathFormat, AsciiLower(name), std::string(ResourceConst::BundleSuffix));
    if (loadMode == 0) return runtime::Format(ResourceBlockPathFormat, name);
    return {};
}

// Leaves without running the callback when the resource is missing, has another key or holds no
// text asset first.
void PathManager::_OnBlcokComplete(BaseResource* resource) {
    if (!resource || !resource->asset() || resource->ResourceKey() != requestedPath_) return;
    const std::vector<std::shared_ptr<engine::Object>>* assets = resource->LoadAllAssets();
    if (!assets || assets->empty()) return;
    auto text = std::dynamic_pointer_cast<engine::TextAsset>(assets->front());
    if (!text) return;
    const std::string& bytes = text->bytes();
    SimpleWorld* world = SimpleWorld::GetInstance();
    if (world->LoadBlockDate(
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())))
        engine::Debug::Log("PathManager: walkable grid " + gridFile_ + " loaded, " +
                           std::to_string(world->GetNumberOfSide_wide()) + " x " +
                           std::to_string(world->GetNumberOfSide_hight()) + " cells");
    // Runs even when LoadBlockDate returned false, so the callback means the file has arrived, not
    // that a new grid is in place.
    if (onBlockLoaded) onBlockLoaded();
}

engine::Transform* PathManager::Root(engine::Ref<engine::GameObject>& slot, const char* name, bool underRoot) {
    // An empty slot is filled once and then reused, so repeated calls give the same holder.
    if (!slot) {
        engine::GameObject* holder = engine::GameObject::Create(name);
        engine::Object::DontDestroyOnLoad(holder);
        // Asking for a child holder first creates the root as well. The nested call passes
        // underRoot as false, so it goes no deeper.
        if (underRoot) holder->transform()->SetParent(rootTran());
        slot = holder;
    }
    return slot->transform();
}

engine::Transform* PathManager::rootTran() { return Root(rootTran_, "PathRoot", false); }
engine::Transform* PathManager::rootTran1() { return Root(rootTran1_, "PathRoot1", true); }
engine::Transform* PathManager::rootTran2() { return Root(rootTran2_, "PathRoot2", true); }

void PathManager::CreatePath(const std::string& prefabName, int index, engine::Transform* parent,
                             const engine::Vector3& position) {
    auto prefab = engine::Resources::Load<engine::Prefab>(prefabName);
    if (!prefab) return;
    engine::GameObject* marker = engine::Instantiate(*prefab, parent);
    if (!marker) return;
    marker->transform()->SetPosition({position.x, 100.0f, position.z});
    // Index 3 of a prefab "Dot" is named "Dot_3".
    marker->SetName(prefabName + "_" + std::to_string(index));
}

}  // namespace zt
