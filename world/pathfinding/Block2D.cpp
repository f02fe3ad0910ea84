/*
 * Copies and compares the shapes that block grid cells. The base handles id and position, and each
 * derived class adds its own fields when the other block has its type, or falls back to defaults.
 * Neither Init nor IsEqual touches the cell list, which is set through SetCellList.
 */
#include "world/pathfinding/Block2D.h"

#include <cmath>

namespace zt {

namespace {
constexpr float kSame = 0.0001f;
}

void Block2D::Init(const Block2D* other) {
    id = other ? other->id : 0;
    position = other ? other->position : engine::Vector2::zero();
}

bool Block2D::IsEqual(const Block2D* other) const {
    return other && id == other->id && IsEqual(position, other->position);
}

bool Block2D::IsEqual(const engine::Vector2& a, const engine::Vector2& b) {
    return std::fabs(a.x - b.x) < kSame && std::fabs(a.y - b.y) < kSame;
}

void Block2D::SetCellList(const std::vector<CellCoordinate>* list) {
    if (list) cells = *list;
    else cells.clear();
}

void Circle::Init(const Block2D* other) {
    Block2D::Init(other);
    // The cast gives null for a null block as well as for another shape, so both end with radius
    // 0.
    const auto* circle = dynamic_cast<const Circle*>(other);
    radius = circle ? circle->radius : 0.0f;
}

bool Circle::IsEqual(const Block2D* other) const {
    const auto* circle = dynamic_cast<const Circle*>(other);
    return circle && Block2D::IsEqual(other) && std::fabs(radius - circle->radius) < kSame;
}

void Rectangle::Init(const Block2D* other) {
    Block2D::Init(other);
    const auto* rectangle = dynamic_cast<const Rectangle*>(other);
    corners.clear();
    if (!rectangle) {
        direction = {0.0f, 1.0f};
        size = engine::Vector2::zero();
        return;
    }
    const float length = rectangle->direction.magnitude();
    // A direction this short can't be divided by its length, so the shape faces +y instead.
    direction = length < 0.001f ? engine::Vector2(0.0f, 1.0f) : rectangle->direction / length;
    size = rectangle->size;
    const float halfWidth = size.x / 2.0f;
    const float halfLength = size.y / 2.0f;
    // Transform reads position and direction, so both must be set by now. At the origin, facing
    // (0, 1) with size (2, 4), the corners are (1, 2), (1, -2), (-1, -2) and (-1, 2).
    corners.push_back(Transform(halfWidth, halfLength));
    corners.push_back(Transform(halfWidth, -halfLength));
    corners.push_back(Transform(-halfWidth, -halfLength));
    corners.push_back(Transform(-halfWidth, halfLength));
}

bool Rectangle::IsEqual(const Block2D* other) const {
    const auto* rectangle = dynamic_cast<const Rectangle*>(other);
    return rectangle && Block2D::IsEqual(other) && Block2D::IsEqual(direction, rectangle->direction) &&
           Block2D::IsEqual(size, rectangle->size);
}

engine::Vector2 Rectangle::Transform(float right, float forward) const {
    return position + engine::Vector2(direction.y, -direction.x) * right + direction * forward;
}

}  // namespace zt
