#pragma once

#include <algorithm>
#include <vector>

#include "platform/engine/Vector2.h"
#include "world/pathfinding/CellCoordinate.h"

namespace zt {

// A planar shape on (world x, world z) that the grid world marks as blocked.
class Block2D {
public:
    virtual ~Block2D() = default;

    int id = 0;
    engine::Vector2 position;
    std::vector<CellCoordinate> cells;

    virtual void Init(const Block2D* other);
    virtual bool IsEqual(const Block2D* other) const;
    static bool IsEqual(const engine::Vector2& a, const engine::Vector2& b);
    void SetCellList(const std::vector<CellCoordinate>* list);
};

class Circle : public Block2D {
public:
    float radius = 0.0f;

    void Init(const Block2D* other) override;
    bool IsEqual(const Block2D* other) const override;
};

class Rectangle : public Block2D {
public:
    engine::Vector2 direction{0.0f, 1.0f};
    engine::Vector2 size;
    // Front right, back right, back left, front left: clockwise seen from above.
    std::vector<engine::Vector2> corners;

    void Init(const Block2D* other) override;
    bool IsEqual(const Block2D* other) const override;
    // The right axis is the facing turned a quarter turn clockwise.
    engine::Vector2 Transform(float right, float forward) const;
};

// An axis-aligned box on the plane, grown point by point.
struct Bounds2D {
    engine::Vector2 center;
    engine::Vector2 extents;  // half the size

    void Init(const engine::Vector2& point) {
        center = point;
        extents = {0.0f, 0.0f};
    }
    engine::Vector2 Center() const { return center; }
    engine::Vector2 Extents() const { return extents; }
    engine::Vector2 Size() const { return {extents.x * 2.0f, extents.y * 2.0f}; }
    engine::Vector2 Min() const { return {center.x - extents.x, center.y - extents.y}; }
    engine::Vector2 Max() const { return {center.x + extents.x, center.y + extents.y}; }
    // Edges included.
    bool Contains(const engine::Vector2& point) const {
        const engine::Vector2 low = Min(), high = Max();
        return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y;
    }
    void Encapsulate(const engine::Vector2& point) {
        if (Contains(point)) return;
        const engine::Vector2 low = Min(), high = Max();
        const engine::Vector2 newLow{std::min(low.x, point.x), std::min(low.y, point.y)};
        const engine::Vector2 newHigh{std::max(high.x, point.x), std::max(high.y, point.y)};
        center = {(newLow.x + newHigh.x) / 2.0f, (newLow.y + newHigh.y) / 2.0f};
        extents = {(newHigh.x - newLow.x) / 2.0f, (newHigh.y - newLow.y) / 2.0f};
    }
    void Reset() {
        center = {0.0f, 0.0f};
        extents = {0.0f, 0.0f};
    }
};

}  // namespace zt
