#pragma once

#include <string>

#include "platform/engine/Vector3.h"

namespace engine {

// Half-line from origin along a unit direction. The constructor normalises
// the direction; assigning the field directly does not.
struct Ray {
    Vector3 origin;
    Vector3 direction;

    constexpr Ray() = default;
    Ray(const Vector3& origin, const Vector3& direction) : origin(origin), direction(direction.normalized()) {}

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    // "Origin: (0.0, 0.0, 0.0), Dir: (0.0, 0.0, 1.0)"
    std::string ToString() const { return "Origin: " + origin.ToString() + ", Dir: " + direction.ToString(); }
};

}  // namespace engine
