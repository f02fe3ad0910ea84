#pragma once

#include "world/avatar/AbstractTrackInfo.h"

namespace zt {

// The flight of a drop out to where it lands (track kind 1): a parabola
// that peaks a random 1.0 to 1.5 above its start (1.0 more for a drop from
// about the height it lands at, so it still rises visibly) and lands on its
// target when its time is up.
class DropItemTrack : public AbstractTrackInfo {
public:
    static constexpr int TrackType = 1;
    // Units per second squared.
    static constexpr float Gravity = 120.0f;

    int get_TrackType() const override { return TrackType; }
    void DoUpdate(float now) override;

    float get_height() const { return height; }
    float get_totalTime() const { return totalTime; }
    float get_speedX() const { return speedX; }
    float get_speedY() const { return speedY; }
    float get_speedZ() const { return speedZ; }

protected:
    void DoInit() override;

private:
    float height = 0;
    float speedX = 0;
    float speedY = 0;
    float speedZ = 0;
    float totalTime = 0;
};

}  // namespace zt
