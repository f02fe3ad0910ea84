#include "world/pathfinding/PathManager.h"

#include <cstdint>
#include <span>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TextAsset.h"
#include "world/pathfinding/SimpleWorld.h"

namespace zt {

void PathManager::LoadAStarInfo(const std::string& gridFile, const Loaded& onLoaded) {
    if (gridFile.empty()) return;
    if (task_) task_->Stop();
    gridFile_ = gridFile;
    task_ = std::make_unique<CoroutineTasks::Task>(LoadGrid(gridFile, onLoaded));
}

engine::IEnumerator PathManager::LoadGrid(std::string gridFile, Loaded onLoaded) {
    std::shared_ptr<engine::ResourceRequest> request = engine::Resources::LoadAsync(gridFile);
    co_yield request;
    auto text = std::dynamic_pointer_cast<engine::TextAsset>(request->asset);
    if (!text) {
        engine::Debug::LogWarning("PathManager: no walkable grid " + gridFile);
        co_return;
    }
    const std::string& bytes = text->bytes();
    SimpleWorld* world = SimpleWorld::GetInstance();
    if (world->LoadBlockDate(
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())))
        engine::Debug::Log("PathManager: walkable grid " + gridFile + " loaded, " +
                           std::to_string(world->GetNumberOfSide_wide()) + " x " +
                           std::to_string(world->GetNumberOfSide_hight()) + " cells");
    if (onLoaded) onLoaded();
}

}  // namespace zt
