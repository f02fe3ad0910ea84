#pragma once

#include "platform/engine/Vector3.h"

namespace zt {

// The fixed transforms between world positions (the square from the origin
// to (mapSize, mapSize) in the x-z plane) and the two map frames, both drawn
// turned by 45 degrees: the area map's 618 × 618 frame and the HUD minimap's
// 140 × 140 frame. The scales follow the last positive SetMapSize and are
// shared by both maps.
class MapUtilTool {
public:
    MapUtilTool() = delete;

    // sin 45° in single precision.
    static constexpr float Sin45 = 0.70710677f;
    static constexpr float AreaHalfSize = 309.0f;
    static constexpr float HudHalfSize = 70.0f;
    // The left corners of the two frames, where the world's origin lands.
    static constexpr engine::Vector3 mapPivot{0.0f, AreaHalfSize, 0.0f};
    static constexpr engine::Vector3 hudPivot{0.0f, HudHalfSize, 0.0f};

    // A size of 0 or less keeps the previous size and scales.
    static void SetMapSize(float size);
    // A positive size was set, so area map points convert back to the world.
    static bool HasMapSize() { return mapScale > 0.0f; }

    static engine::Vector3 SpaceToMapPoint(const engine::Vector3& world);
    static engine::Vector3 SpaceToHUDMapPoint(const engine::Vector3& world);
    // An area map point to the world, y 0. Before any size there is no scale
    // to divide by: the origin, never a non-finite point.
    static engine::Vector3 MapToSpacePoint(const engine::Vector3& mapPoint);

    static float get_mapSize() { return mapSize; }
    static float get_mapScale() { return mapScale; }
    static float get_hudScale() { return hudScale; }
    static void ResetStatics();

private:
    static inline float mapSize = 0.0f;
    static inline float mapScale = 0.0f;
    static inline float hudScale = 0.0f;
};

}  // namespace zt
