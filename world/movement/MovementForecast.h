#pragma once

#include "platform/engine/Vector3.h"

namespace zt {

// Dead reckoning of a position over a known horizontal velocity.
class MovementForecast {
public:
    void Prepare(const engine::Vector3& position, float velocityX, float velocityZ) {
        x = position.x;
        y = position.y;
        z = position.z;
        vx = velocityX;
        vz = velocityZ;
    }
    // Moves on by `milliseconds`; less than one millisecond changes nothing.
    void Forecast(int milliseconds) {
        if (milliseconds < 1) return;
        x += static_cast<float>(milliseconds) * vx * 0.001f;
        z += static_cast<float>(milliseconds) * vz * 0.001f;
    }

    float x = 0, y = 0, z = 0;
    float vx = 0, vz = 0;
};

}  // namespace zt
