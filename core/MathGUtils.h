#pragma once

#include <cmath>

#include "platform/engine/Ray.h"
#include "platform/engine/Vector3.h"

namespace zt {

// Geometry on the horizontal plane (x-z, y up) and on the ground.
class MathGUtils {
public:
    static engine::Vector3 RadianToVector3(float radians);
    // In [0, 2*pi).
    static float Vector3ToAngle(const engine::Vector3& v);
    // Ground height under `position`: kind 2 samples the high-flight layer,
    // 1 the low-flight layer, anything else the stand-on objects and terrain.
    // `ray` is reused by the caller across calls.
    static float ComputePosHeight(int kind, const engine::Vector3& position, engine::Ray& ray);
    static engine::Vector3 Vector3Rotato(const engine::Vector3& v, float radians);
    static float Length(float a, float b);
    static float GetMax(float a, float b, float c, float d);
    static float GetMin(float a, float b, float c, float d);
    // Inline: every moving entity asks it several times a frame.
    static bool Vector3Equal(const engine::Vector3& a, const engine::Vector3& b) {
        return std::fabs(a.x - b.x) <= 0.001f && std::fabs(a.y - b.y) <= 0.001f && std::fabs(a.z - b.z) <= 0.001f;
    }
    static bool Vector3EqualRejectY(const engine::Vector3& a, const engine::Vector3& b);
    static bool floatEqual(float a, float b);
};

}  // namespace zt
