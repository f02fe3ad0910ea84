#pragma once

#include "platform/engine/Vector3.h"
#include "world/avatar/AbstractTrackInfo.h"

namespace zt {

// The flight of a picked-up drop to the entity that picked it: from rest at
// a constant acceleration, curling in on a gentle spiral, rising to above the
// picker's head and shrinking to a quarter on the way. It follows the
// picker while it moves; distances are horizontal.
class PickUpTrack : public AbstractTrackInfo {
public:
    static constexpr int TrackType = 2;
    // Units per second squared.
    static constexpr float Acceleration = 60.0f;
    // Closer than this the drop has arrived.
    static constexpr float ArriveDistance = 0.2f;
    static constexpr float EndScale = 0.25f;
    // Above the picker's feet, where the flight ends.
    static constexpr float EndHeight = 1.5f;
    // 27 degrees of curl at full scale, none at the end.
    static constexpr float CurlRadians = 0.47123894f;

    int get_TrackType() const override { return TrackType; }
    void DoUpdate(float now) override;
    float get_flyTime() const { return flyTime; }

protected:
    void DoInit() override;

private:
    // The picker's position, or the target position once the picker left.
    engine::Vector3 Goal() const;

    engine::Vector3 delta;
    float lastTime = 0;
    float flyTime = 0;
    float lastSpeed = 0;
    float startHeight = 0;
    float initialDistance = 0;
};

}  // namespace zt
