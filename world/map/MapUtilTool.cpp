/*
 * Converts points by scaling and a 45° turn about a frame's left corner, with one scale per map.
 * SetMapSize has to run before the conversions are useful: while the scales are 0, each world
 * point lands on the pivot.
 */
#include "world/map/MapUtilTool.h"

#include "platform/engine/StaticState.h"

namespace zt {

namespace {

const bool registered = [] {
    engine::StaticState::AddResetHook([] { MapUtilTool::ResetStatics(); });
    return true;
}();

// World x-z scaled into the frame and turned about its left corner (the
// pivot) by -45°, step by step in single precision as the maps were drawn.
engine::Vector3 ToFrame(const engine::Vector3& p, float scale, const engine::Vector3& pivot) {
    constexpr float s = -MapUtilTool::Sin45, c = MapUtilTool::Sin45;
    // With size 100 the area scale is about 4.37, so world (100, 0, 0) gives dx 437, dy 0 and
    // lands at (309, 0), while (100, 0, 100) lands at (618, 309).
    const float vx = p.x * scale + pivot.x;
    const float vy = p.z * scale + pivot.y;
    const float dx = vx - pivot.x, dy = vy - pivot.y;
    return {pivot.x + dx * c - dy * s, pivot.y + dx * s + dy * c, 0.0f};
}

}  // namespace

void MapUtilTool::SetMapSize(float size) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(size > 0.0f)) return;
    mapSize = size;
    mapScale = AreaHalfSize / Sin45 / size;
    hudScale = HudHalfSize / Sin45 / size;
}

engine::Vector3 MapUtilTool::SpaceToMapPoint(const engine::Vector3& world) {
    return ToFrame(world, mapScale, mapPivot);
}

engine::Vector3 MapUtilTool::SpaceToHUDMapPoint(const engine::Vector3& world) {
    return ToFrame(world, hudScale, hudPivot);
}

engine::Vector3 MapUtilTool::MapToSpacePoint(const engine::Vector3& mapPoint) {
    if (!HasMapSize()) return {};
    constexpr float s = Sin45, c = Sin45;
    const float dx = mapPoint.x - mapPivot.x, dy = mapPoint.y - mapPivot.y;
    const float x = mapPivot.x + dx * c - dy * s;
    const float y = mapPivot.y + dx * s + dy * c;
    return {(x - mapPivot.x) / mapScale, 0.0f, (y - mapPivot.y) / mapScale};
}

void MapUtilTool::ResetStatics() {
    mapSize = 0.0f;
    mapScale = 0.0f;
    hudScale = 0.0f;
}

}  // namespace zt
