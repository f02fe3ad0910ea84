#pragma once

#include "world/avatar/AbstractTrackInfo.h"

namespace zt {

// The flight of a drop out to where it lands (track kind 1). Its arc comes
// with the drop's show; until then it lands on its target at its first step.
class DropItemTrack : public AbstractTrackInfo {
public:
    static constexpr int TrackType = 1;
    int get_TrackType() const override { return TrackType; }
    void DoUpdate(float /*time*/) override { isDone = true; }
};

}  // namespace zt
