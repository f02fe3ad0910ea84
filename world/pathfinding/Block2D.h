#pragma once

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

}  // namespace zt
