#pragma once

#include <memory>
#include <string>

#include "core/CoroutineTasks.h"
#include "core/Singleton.h"
#include "platform/runtime/Delegate.h"

namespace zt {

// Loads a scene's walkable grid into the walkable world.
class PathManager : public Singleton<PathManager> {
public:
    using Loaded = runtime::Delegate<void()>;

    // Nothing for an empty name. Otherwise the grid file is loaded as a text
    // resource over the next frame, handed to SimpleWorld, and onLoaded runs;
    // a file that does not load calls nothing.
    void LoadAStarInfo(const std::string& gridFile, const Loaded& onLoaded);
    const std::string& gridFile() const { return gridFile_; }

private:
    engine::IEnumerator LoadGrid(std::string gridFile, Loaded onLoaded);

    std::unique_ptr<CoroutineTasks::Task> task_;
    std::string gridFile_;
};

}  // namespace zt
