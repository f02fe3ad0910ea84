#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "world/avatar/AbstractTrackInfo.h"

namespace zt {

// Makes and keeps the fly tracks by kind (1 drop fly, 2 pickup fly): a
// finished track waits here for the next flight of its kind.
class MoveTrackFactory {
public:
    // A pooled track of the kind (the last one given back), a new one when
    // none waits, none for an unknown kind.
    std::unique_ptr<AbstractTrackInfo> Take(int trackType);
    // Tracks of an unknown kind are dropped.
    void Give(std::unique_ptr<AbstractTrackInfo> track);
    std::size_t PooledCount(int trackType) const;

private:
    static std::unique_ptr<AbstractTrackInfo> Create(int trackType);
    std::vector<std::unique_ptr<AbstractTrackInfo>>* PoolOf(int trackType);

    std::vector<std::unique_ptr<AbstractTrackInfo>> dropTrackPool;
    std::vector<std::unique_ptr<AbstractTrackInfo>> pickUpTrackPool;
};

}  // namespace zt
