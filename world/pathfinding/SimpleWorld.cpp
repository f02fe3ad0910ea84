/*
 * Holds a grid of blocked cells, with rows along z and columns along x, and answers movement, line
 * and path questions on it. A block file fills the static layer, while colliders, single cells and
 * stored shapes mark a separate dynamic one. Line walks turn a segment into the ordered cells it
 * crosses, which both the line cost and the sliding movement build on. The GetAllCells overloads
 * return the same member list, so a result holds only until the next such call, including those
 * made inside GetGCost and Move.
 */
#include "world/pathfinding/SimpleWorld.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/engine/Collider.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StaticState.h"
#include "world/pathfinding/PathDebugDisplay.h"
#include "world/pathfinding/PathSmoother.h"

namespace zt {

using engine::Vector3;

namespace {
// The constant exists only so that its initialiser runs and registers the hook; its value carries
// no information.
const bool resetHookRegistered = [] {
    engine::StaticState::AddResetHook([] { SimpleWorld::pathLayer = 0; });
    return true;
}();

// How near a coordinate must be to a grid line to count as lying on it, and how far samples are
// pushed to either side of the line. Move also uses it to keep positions off cell borders.
constexpr float kNudge = 0.0001f;

std::string PosText(const Vector3& p) {
    std::string text = "(";
    text.append(std::to_string(p.x)).append(", ").append(std::to_string(p.y)).append(", ").append(std::to_string(p.z)).append(")");
    return text;
}

// Rounds toward zero, so -0.4 becomes 0 and would pass for the first row or column. That is why
// the position lookups test the bounds on the position itself before converting it.
int Trunc(float value) { return static_cast<int>(value); }
}  // namespace

// Keeps exceptions such as a failed allocation from reaching the caller. LoadBlockFile changes no
// member until its arrays exist, so after a failure the earlier grid is still in place.
bool SimpleWorld::LoadBlockDate(std::span<const std::uint8_t> data) {
    try {
        return LoadBlockFile(data);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("SimpleWorld: block file not loaded: ") + e.what());
        return false;
    }
}

bool SimpleWorld::LoadBlockFile(std::span<const std::uint8_t> data) {
    if (data.size() < static_cast<size_t>(headerSize)) {
        engine::Debug::LogError("SimpleWorld: block file of " + std::to_string(data.size()) +
                                " bytes refused (no header)");
        return false;
    }
    // Both sizes are 16-bit with the high byte first, width before height: the bytes 1 and 44 read
    // as 256 + 44 = 300.
    const int newWide = (data[0] << 8) | data[1];
    const int newHight = (data[2] << 8) | data[3];
    // Multiplied in 64 bits, since 65535 * 65535 does not fit in a 32-bit int and could otherwise
    // get past the limit below.
    const std::int64_t cells = static_cast<std::int64_t>(newWide) * newHight;
    if (cells > maxCellCount) {
        engine::Debug::LogError("SimpleWorld: block file of " + std::to_string(newWide) + " x " +
                                std::to_string(newHight) + " cells refused (at most " +
                                std::to_string(maxCellCount) + " cells)");
        return false;
    }
    if (static_cast<std::int64_t>(data.size()) != headerSize + cells) {
        engine::Debug::LogError("SimpleWorld: block file of " + std::to_string(data.size()) + " bytes refused (" +
                                std::to_string(newWide) + " x " + std::to_string(newHight) + " cells need " +
                                std::to_string(headerSize + cells) + ")");
        return false;
    }
    // Both copies are made before the first member changes, so the size and the arrays cannot end
    // up describing different grids if an allocation throws. The dynamic layer starts out clear.
    std::vector<std::uint8_t> solid(data.begin() + headerSize, data.end());
    std::vector<std::uint8_t> dyn(static_cast<size_t>(cells), 0);
    solidList = std::move(solid);
    dynSolidList = std::move(dyn);
    wide = newWide;
    hight = newHight;
    worldWidth = static_cast<float>(wide) * cellSize;
    worldHeight = static_cast<float>(hight) * cellSize;
    cellCount = static_cast<int>(cells);
    return true;
}

// Indices run along a row first: with 10 columns, row 2 and column 3 give 23. A position off the
// grid gives -1.
int SimpleWorld::GetIndexByPos(const Vector3& position) const {
    const CellCoordinate cell = GetCellCoordinateByPos(position);
    return cell.row < 0 ? -1 : cell.column + cell.row * wide;
}

CellCoordinate SimpleWorld::GetCellCoordinateByPos(const Vector3& position) const {
    if (!IsInBounds(position)) return CellCoordinate(-1);
    const int column = Trunc(position.x * invCellSize);
    const int row = Trunc(position.z * invCellSize);
    if (!IsInBounds(row, column)) return CellCoordinate(-1);
    return {row, column};
}

// Everything outside the grid counts as blocked, so searches and marches stop at its edge without
// a test of their own.
bool SimpleWorld::IsBlocked(int layer, const Vector3& position) const {
    if (!IsInBounds(position)) return true;
    return IsBlocked(Trunc(position.z * invCellSize), Trunc(position.x * invCellSize), layer);
}

bool SimpleWorld::GetBlockNeighbors(int index) const {
    std::array<int, 8> neighbours{};
    GetNeighbors(index, neighbours);
    return std::any_of(neighbours.begin(), neighbours.end(), [&](int n) { return n != -1 && IsBlocked(n); });
}

// Takes the even directions only, which are the four side neighbours without the diagonals. The
// last four entries stay 0, which is itself a valid index, so callers must go by the returned
// count.
int SimpleWorld::GetEndNeighbors(int index, std::array<int, 8>& neighbours) const {
    neighbours.fill(0);
    for (size_t i = 0; i < 4; ++i) neighbours[i] = GetNeighbor(index, static_cast<int>(i * 2));
    return 4;
}

int SimpleWorld::GetNeighborDirection(int from, int to) const {
    for (int d = 0; d < 8; ++d)
        if (GetNeighbor(from, d) == to) return d;
    return -1;
}

// Samples the line at more than five points per cell length: a line two cells long gets 10 + 1 =
// 11 steps. The height difference is ignored.
bool SimpleWorld::IsBlocked(bool checkAirWall, const Vector3& from, const Vector3& to) const {
    Vector3 step(to.x - from.x, 0.0f, to.z - from.z);
    const float length = step.magnitude();
    if (length <= 0.0f) return false;
    const int steps = Trunc(length * 5.0f * invCellSize) + 1;
    step = step / static_cast<float>(steps);
    CellCoordinate cell = GetCellCoordinateByPos(from);
    // The start cell is tested for being blocked but not for being an air wall, so an air wall
    // stops a line only when the line enters it from another cell.
    if (IsBlocked(cell)) return true;
    Vector3 sample = from;
    for (int i = 0; i < steps; ++i) {
        sample = sample + step;
        const CellCoordinate next = GetCellCoordinateByPos(sample);
        if (next.IsEqual(cell)) continue;
        cell = next;
        if (checkAirWall && IsAirWall(cell)) return true;
        if (IsBlocked(cell)) return true;
    }
    return false;
}

// Lists the cells of a line in walking order, working in cell units. From (0.5, 0.5) to (2.5, 1.5)
// the line meets x = 1 at z = 0.75 and x = 2 at z = 1.25, which gives the (column, row) cells
// (0,0), (1,0), (1,1), (2,1).
const std::vector<CellCoordinate>& SimpleWorld::GetAllCells(bool debug, const Vector3& from, const Vector3& to) {
    tempPositions.clear();
    cellList.clear();
    const Vector3 a3(from.x * invCellSize, 0.0f, from.z * invCellSize);
    const Vector3 b3(to.x * invCellSize, 0.0f, to.z * invCellSize);
    Vector3 d(b3.x - a3.x, 0.0f, b3.z - a3.z);
    if (d.magnitude() == 0.0f) {
        tempPositions.push_back(a3);
    } else {
        d = d.normalized();
        // Walking along the longer axis keeps the divisor direction.x away from zero, and between
        // two crossings the line changes its minor strip at most once.
        const bool majorX = std::fabs(d.x) >= std::fabs(d.z);
        // Traversal points are (major, 0, minor) until the end.
        auto toMajor = [&](const Vector3& v) { return majorX ? Vector3(v.x, 0.0f, v.z) : Vector3(v.z, 0.0f, v.x); };
        const Vector3 a = toMajor(a3);
        const Vector3 b = toMajor(b3);
        const Vector3 direction = toMajor(d);
        const int step = direction.x > 0.0f ? 1 : -1;
        int k0 = static_cast<int>(std::floor(a.x));
        const int k1 = static_cast<int>(std::floor(b.x));
        AddTempPos(true, a, direction);
        while (k0 != k1) {
            // The next grid line is the upper border of the current cell when going up and the
            // lower border when going down.
            const float c = direction.x > 0.0f ? static_cast<float>(k0 + 1) : static_cast<float>(k0);
            const float m = a.z + (c - a.x) / direction.x * direction.z;
            AddTempPos(false, Vector3(c, 0.0f, m), direction);
            k0 += step;
        }
        AddTempPos(true, b, direction);
        if (!majorX)
            for (auto& p : tempPositions) std::swap(p.x, p.z);
    }
    if (debug) engine::Debug::Log("GetAllCells " + PosText(from) + " -> " + PosText(to));
    for (const auto& p : tempPositions) {
        // Several samples may fall into one cell, so consecutive repeats are dropped. Move depends
        // on this order to find the free cell just before the blocked one.
        const CellCoordinate cell = GetCellCoordinateByPos(p * cellSize);
        if (!cellList.empty() && cellList.back().IsEqual(cell)) continue;
        cellList.push_back(cell);
        if (debug) engine::Debug::Log("  cell " + cell.GetString() + (IsBlocked(cell) ? " blocked" : " free"));
    }
    return cellList;
}

// Adds samples that lie clearly inside cells, because a point on a grid line belongs to no single
// one. p and direction are in (major, 0, minor) form, and the e values point along the walk, so
// cells behind the line come before those ahead of it.
void SimpleWorld::AddTempPos(bool endPoint, const Vector3& p, const Vector3& direction) {
    const float eMajor = direction.x > 0.0f ? kNudge : -kNudge;
    const float eMinor = direction.z > 0.0f ? kNudge : -kNudge;
    const float rMajor = std::nearbyint(p.x);
    const float rMinor = std::nearbyint(p.z);
    if (std::fabs(rMinor - p.z) < kNudge) {
        if (std::fabs(rMajor - p.x) < kNudge) {
            // The point is a grid corner, so all four cells around it are listed. Going up on both
            // axes through (2, 3), these are (1,2), (1,3), (2,2) and (2,3), so a diagonal line
            // cannot slip between two blocked cells.
            tempPositions.emplace_back(rMajor - eMajor, 0.0f, rMinor - eMinor);
            tempPositions.emplace_back(rMajor - eMajor, 0.0f, rMinor + eMinor);
            tempPositions.emplace_back(rMajor + eMajor, 0.0f, rMinor - eMinor);
            tempPositions.emplace_back(rMajor + eMajor, 0.0f, rMinor + eMinor);
        } else {
            // The crossings from GetAllCells have a whole major coordinate, so this case serves
            // end points lying on a minor grid line. The cells on both sides of that line are
            // listed.
            tempPositions.emplace_back(p.x, 0.0f, rMinor - eMinor);
            tempPositions.emplace_back(p.x, 0.0f, rMinor + eMinor);
        }
        return;
    }
    if (endPoint) {
        if (std::fabs(rMajor - p.x) < kNudge) {
            tempPositions.emplace_back(rMajor - eMajor, 0.0f, p.z);
            tempPositions.emplace_back(rMajor + eMajor, 0.0f, p.z);
        } else {
            tempPositions.push_back(p);
        }
        return;
    }
    const Vector3 q(p.x + eMajor, 0.0f, p.z);
    // A change of minor strip before the crossing lists the cell in between.
    if (!tempPositions.empty() && std::floor(tempPositions.back().z) != std::floor(q.z))
        tempPositions.emplace_back(p.x - eMajor, 0.0f, p.z);
    tempPositions.push_back(q);
}

// Length plus 2 for each air-wall cell: 10 units across three such cells cost 16. With blockCheck
// a blocked cell makes the whole line cost 1e8. A line that stays within one cell costs its plain
// length, without either test.
float SimpleWorld::GetGCost(bool blockCheck, const Vector3& from, const Vector3& to) {
    const float length = Vector3(to.x - from.x, 0.0f, to.z - from.z).magnitude();
    if (length <= 0.0f) return 0.0f;
    const auto& cells = GetAllCells(false, from, to);
    float surcharge = 0.0f;
    if (cells.size() >= 2) {
        for (const auto& cell : cells) {
            if (IsAirWall(cell)) surcharge += 2.0f;
            if (blockCheck && IsBlocked(cell)) return 1e8f;
        }
    }
    return length + surcharge;
}

// Marches in steps and returns the last sample before a blocked one. With step 0.5 and distance
// 1.2 it tests 0.5, 1.0 and 1.5; if only 1.5 is blocked the answer lies at 1.0, otherwise at 1.2.
// A distance shorter than the step does not move at all.
Vector3 SimpleWorld::GetFinalPos(const Vector3& origin, const Vector3& direction, float distance, float step) const {
    if (distance < step) return origin;
    // Without a lower bound a step of 0 would keep the loop below from ending.
    step = std::max(step, 0.01f);
    const Vector3 unit = direction.normalized();
    for (float w = step; w < distance + step - 0.01f; w += step) {
        if (IsBlocked(origin + unit * w)) return origin + unit * (w - step);
    }
    return origin + unit * distance;
}

// The margin may be at most half a cell, because std::clamp requires low not to exceed high.
float SimpleWorld::ClampPositionInCell(int cell, float value, float margin) {
    const float low = static_cast<float>(cell) * cellSize + margin;
    const float high = static_cast<float>(cell + 1) * cellSize - margin;
    return std::clamp(value, low, high);
}

// Moves on the x/z plane and slides along the first blocked cell instead of stopping dead. It
// finds a blocked cell and the free cell before it, then holds the position inside the free side.
// A start in a blocked cell does not move, and y is passed through unchanged.
Vector3 SimpleWorld::Move(const Vector3& position, const Vector3& delta) {
    if (wide <= 0 || hight <= 0 || cellSize <= 0.0f) return position;
    const CellCoordinate start(Trunc(position.z * invCellSize), Trunc(position.x * invCellSize));
    if (IsBlocked(start)) return position;
    const Vector3 target(position.x + delta.x, position.y, position.z + delta.z);
    const CellCoordinate targetCell(Trunc(target.z * invCellSize), Trunc(target.x * invCellSize));
    if (targetCell.IsEqual(start)) return target;

    CellCoordinate blocked(-1);
    CellCoordinate free(-1);
    bool haveFree = false;
    if (std::abs(targetCell.row - start.row) <= 1 && std::abs(targetCell.column - start.column) <= 1) {
        // A neighbour step tests the target cell only, not the two beside a corner.
        if (!IsBlocked(targetCell)) return target;
        blocked = targetCell;
        free = start;
        haveFree = true;
    } else {
        // A longer step could jump over a wall, so the whole line is searched for its first
        // blocked cell. The entry before it is the last free one.
        const auto& cells = GetAllCells(false, position, target);
        bool found = false;
        for (size_t i = 0; i < cells.size(); ++i) {
            if (!IsBlocked(cells[i])) continue;
            blocked = cells[i];
            if (i > 0) {
                free = cells[i - 1];
                haveFree = true;
            }
            found = true;
            break;
        }
        if (!found) return target;
    }
    const int dr = blocked.row - free.row;
    const int dc = blocked.column - free.column;
    // The slide below only works for two neighbouring cells, so anything else is logged and the
    // walker stays put. This also covers a line whose very first listed cell is blocked.
    if (!haveFree || std::abs(dr) > 1 || std::abs(dc) > 1 || (dr == 0 && dc == 0)) {
        engine::Debug::LogError("SimpleWorld::Move: blocked cell " + blocked.GetString() +
                                " is not next to the free cell " + free.GetString());
        return position;
    }
    // The stopping coordinate on the side facing the blocked cell. With cellSize 1, free column 4
    // and dc = 1, ex is 4.5 + 0.4999 = 4.9999, just short of the border at 5.
    const float ex = (static_cast<float>(free.column) + 0.5f) * cellSize + 0.4999f * static_cast<float>(dc);
    const float ez = (static_cast<float>(free.row) + 0.5f) * cellSize + 0.4999f * static_cast<float>(dr);
    const float y = position.y;
    // The two cells share a side, so only the axis across that side is held. The other follows the
    // target, but no farther than the free cell reaches.
    if (dr == 0) return {ex, y, ClampPositionInCell(free.row, target.z, kNudge)};
    if (dc == 0) return {ClampPositionInCell(free.column, target.x, kNudge), y, ez};
    // For a blocked diagonal cell, goes on into the blocked cell's row while staying in the free
    // column, provided the cell there is open. slideAlongX does the same with the axes exchanged.
    auto slideAlongZ = [&](Vector3& out) {
        if (IsBlocked(CellCoordinate(blocked.row, free.column))) return false;
        out = {ex, y, ClampPositionInCell(blocked.row, target.z, kNudge)};
        return true;
    };
    auto slideAlongX = [&](Vector3& out) {
        if (IsBlocked(CellCoordinate(free.row, blocked.column))) return false;
        out = {ClampPositionInCell(blocked.column, target.x, kNudge), y, ez};
        return true;
    };
    Vector3 result = position;
    // The axis with the larger movement is tried first, and x on a tie. If both side cells are
    // blocked, result is still the old position.
    if (std::fabs(delta.z) > std::fabs(delta.x)) {
        if (!slideAlongZ(result)) slideAlongX(result);
    } else {
        if (!slideAlongX(result)) slideAlongZ(result);
    }
    return result;
}

// Tests square rings of points one unit apart around the middle of the position's unit square, so
// a nearer ring wins over a farther one. When nothing is free it returns false, with result equal
// to the input position.
bool SimpleWorld::GetNearbyPassablePosition(Vector3& result, int rings, const Vector3& position) const {
    result = position;
    if (!IsBlocked(position)) return true;
    const float fx = std::floor(position.x);
    const float fz = std::floor(position.z);
    for (int i = 1; i <= rings; ++i) {
        const float ring = static_cast<float>(i);
        const float left = fx + 0.5f - ring, right = fx + 0.5f + ring;
        const float bottom = fz + 0.5f - ring, top = fz + 0.5f + ring;
        auto tryPoint = [&](float x, float z) {
            const Vector3 p(x, position.y, z);
            if (IsBlocked(p)) return false;
            result = p;
            return true;
        };
        // The four runs cover the ring without testing a corner twice: ring 1 takes 3 + 2 + 2 + 1
        // = 8 points, ring i takes 8i.
        for (int j = 0; j <= 2 * i; ++j)
            if (tryPoint(left + static_cast<float>(j), bottom)) return true;
        for (int j = 1; j <= 2 * i; ++j)
            if (tryPoint(left, bottom + static_cast<float>(j))) return true;
        for (int j = 0; j <= 2 * i - 1; ++j)
            if (tryPoint(right - static_cast<float>(j), top)) return true;
        for (int j = 1; j <= 2 * i - 1; ++j)
            if (tryPoint(right, top - static_cast<float>(j))) return true;
    }
    return false;
}

// Merges runs of equal direction by moving the last kept point forward: (0,0), (1,0), (2,0), (2,1)
// on x/z becomes (0,0), (2,0), (2,1). The first step is always appended, so the start of the path
// survives.
std::optional<std::vector<Vector3>> SimpleWorld::GetSmoothPathEx(std::span<const Vector3> path) {
    if (path.empty()) return std::nullopt;
    if (path.size() == 2) return std::vector<Vector3>(path.begin(), path.end());
    std::vector<Vector3> result{path[0]};
    Vector3 previous = Vector3::zero();
    for (size_t j = 0; j + 1 < path.size(); ++j) {
        const Vector3 direction = (path[j + 1] - path[j]).normalized();
        // Exact equality on purpose: inner points are cell centres.
        if (j > 0 && direction.x == previous.x && direction.y == previous.y && direction.z == previous.z)
            result.back() = path[j + 1];
        else
            result.push_back(path[j + 1]);
        previous = direction;
    }
    return result;
}

engine::Bounds SimpleWorld::GetCellBounds(int index) const { return {GetPosByIndex(index), Vector3::one()}; }

// Gives the opening between two neighbouring cells as seen by a walker going from one to the
// other. For a side neighbour it is the whole shared edge; for a diagonal one it joins the middles
// of the two edges that meet at the corner. Cells that are not neighbours leave both ends at zero.
void SimpleWorld::ComputePortal(Vector3& left, Vector3& right, const Vector3& from, const Vector3& to) const {
    left = Vector3::zero();
    right = Vector3::zero();
    const int a = GetIndexByPos(from);
    const int b = GetIndexByPos(to);
    const engine::Bounds box = GetCellBounds(a);
    int direction = -1;
    for (int d = 0; d < 8 && direction < 0; ++d)
        if (GetNeighbor(a, d) == b) direction = d;
    if (direction < 0) return;
    const Vector3 lo = box.min(), hi = box.max(), c = box.center;
    const float y = c.y;
    static constexpr int kMin = 0, kCentre = 1, kMax = 2;
    auto pick = [](int which, float low, float mid, float high) {
        return which == kMin ? low : which == kCentre ? mid : high;
    };
    // Per direction: left (x, z) and right (x, z) as min, centre or max of the cell.
    static constexpr int table[8][4] = {
        {kMin, kMin, kMin, kMax},    {kMin, kCentre, kCentre, kMax}, {kMin, kMax, kMax, kMax},
        {kCentre, kMax, kMax, kCentre}, {kMax, kMax, kMax, kMin},    {kMax, kCentre, kCentre, kMin},
        {kMax, kMin, kMin, kMin},    {kCentre, kMin, kMin, kCentre},
    };
    const auto& row = table[direction];
    left = {pick(row[0], lo.x, c.x, hi.x), y, pick(row[1], lo.z, c.z, hi.z)};
    right = {pick(row[2], lo.x, c.x, hi.x), y, pick(row[3], lo.z, c.z, hi.z)};
}

// Portal i lies between path points i and i + 1, so n points give n - 1 portals. Shorter paths
// leave both lists unset.
void SimpleWorld::ComputePortals(std::span<const Vector3> path, std::optional<std::vector<Vector3>>& left,
                                 std::optional<std::vector<Vector3>>& right) const {
    left.reset();
    right.reset();
    if (path.size() < 2) return;
    left.emplace(path.size() - 1);
    right.emplace(path.size() - 1);
    for (size_t i = 0; i + 1 < path.size(); ++i) ComputePortal((*left)[i], (*right)[i], path[i], path[i + 1]);
}

std::vector<Vector3> SimpleWorld::GetSmoothPath(std::span<const Vector3> path) const {
    std::optional<std::vector<Vector3>> left, right;
    ComputePortals(path, left, right);
    // front() and back() need at least one point. A single point has no portals, and empty lists
    // are passed on for it.
    if (path.empty()) return {};
    static const std::vector<Vector3> none;
    return PathSmoother::Smooth(path, left ? *left : none, right ? *right : none, path.front(), path.back());
}

void SimpleWorld::SetDynSolidity(int index, bool blocked) {
    if (!IsInBounds(index)) return;
    dynSolidList[static_cast<size_t>(index)] = blocked ? 1 : 0;
}

// Writes one value into the cells of all stored shapes. The map must exist already, and no entry
// may hold a null shape.
void SimpleWorld::MarkStoredBlocks(bool blocked) {
    for (const auto& [id, block] : *dynBlocks)
        for (const auto& cell : block->cells)
            if (IsInBounds(cell.row, cell.column)) dynSolidList[static_cast<size_t>(cell.row * wide + cell.column)] = blocked;
}

// Adds, replaces or removes a stored shape by id. A new shape with id 0 receives its id in the
// caller's object, which must be kept to change or remove the shape later. A rectangle's direction
// is normalised there too, before the comparison with the stored copy.
int SimpleWorld::SetDynSolidity(Block2D* shape, bool on) {
    if (!shape) return 0;
    if (!dynBlocks) dynBlocks = std::make_unique<std::map<int, std::unique_ptr<Block2D>>>();
    if (on && shape->id == 0) shape->id = nextBlockId++;
    auto* rectangle = dynamic_cast<Rectangle*>(shape);
    auto* circle = dynamic_cast<Circle*>(shape);
    if (rectangle) {
        const float length = rectangle->direction.magnitude();
        if (length > 0.0f) rectangle->direction = rectangle->direction / length;
    }
    const int id = shape->id;
    auto found = dynBlocks->find(id);
    if (on && found != dynBlocks->end() && found->second->IsEqual(shape)) return id;
    if (!on && found == dynBlocks->end()) return id;
    // All shapes are cleared and marked again because a cell does not record who covers it. If A
    // covers cells 5 and 6 and B covers 6 and 7, removing A clears 5 to 7 and then marks 6 and 7
    // again.
    MarkStoredBlocks(false);
    if (on) {
        std::unique_ptr<Block2D>& stored = (*dynBlocks)[id];
        if (rectangle) {
            // The same id may come back as another kind of shape, and then the stored object is
            // replaced by one of the right type.
            if (!dynamic_cast<Rectangle*>(stored.get())) stored = std::make_unique<Rectangle>();
            stored->Init(shape);
            stored->SetCellList(&GetAllCells(static_cast<const Rectangle*>(stored.get())));
        } else if (circle) {
            if (!dynamic_cast<Circle*>(stored.get())) stored = std::make_unique<Circle>();
            stored->Init(shape);
            stored->SetCellList(&GetAllCells(static_cast<const Circle*>(stored.get())));
        } else if (!stored) {
            // The lookup above created an empty slot for a shape that is neither kind. It has to
            // go, since MarkStoredBlocks dereferences each entry.
            dynBlocks->erase(id);
        }
    } else {
        dynBlocks->erase(found);
    }
    MarkStoredBlocks(true);
    return id;
}

// Takes the cells of the circle's bounding square and drops those it does not reach; the y of its
// 2D points is the world z. With cellSize 1, centre (2.5, 2.5) and radius 0.6, the four side cells
// stay, as 1 <= 0.5 + 0.6. The diagonal ones go, as their nearest corner is at squared distance
// 0.5 > 0.36.
const std::vector<CellCoordinate>& SimpleWorld::GetAllCells(const Circle* circle) {
    cellList.clear();
    if (!circle || circle->radius <= 0.0f) {
        engine::Debug::LogError("SimpleWorld::GetAllCells: no circle or a radius <= 0");
        return cellList;
    }
    const float r = circle->radius;
    const engine::Vector2 centre = circle->position;
    const int c0 = static_cast<int>(std::floor((centre.x - r) * invCellSize));
    const int c1 = static_cast<int>(std::floor((centre.x + r) * invCellSize));
    const int r0 = static_cast<int>(std::floor((centre.y - r) * invCellSize));
    const int r1 = static_cast<int>(std::floor((centre.y + r) * invCellSize));
    const float half = cellSize / 2.0f;
    for (int column = c0; column <= c1; ++column) {
        for (int row = r0; row <= r1; ++row) {
            if (!IsInBounds(row, column)) continue;
            const engine::Vector2 q((static_cast<float>(column) + 0.5f) * cellSize,
                                    (static_cast<float>(row) + 0.5f) * cellSize);
            const engine::Vector2 v = centre - q;
            const float ax = std::fabs(v.x), ay = std::fabs(v.y);
            bool outside;
            if (ax < half) {
                outside = ay > half + r + 0.0001f;
            } else if (ay < half) {
                outside = ax > half + r + 0.0001f;
            } else {
                const engine::Vector2 corner(q.x + (v.x >= 0.0f ? half : -half), q.y + (v.y >= 0.0f ? half : -half));
                outside = (centre - corner).sqrMagnitude() > r * r + 0.0001f;
            }
            if (!outside) cellList.emplace_back(row, column);
        }
    }
    return cellList;
}

// Starts with the cells of the bounding box and, for each edge, removes those lying wholly beyond
// it. The corners must be listed in order around the shape, since each edge joins consecutive
// ones.
const std::vector<CellCoordinate>& SimpleWorld::GetAllCells(const Rectangle* rectangle) {
    cellList.clear();
    if (!rectangle) {
        engine::Debug::LogError("SimpleWorld::GetAllCells: no rectangle");
        return cellList;
    }
    const auto& corners = rectangle->corners;
    if (corners.size() != 4) {
        engine::Debug::LogError("SimpleWorld::GetAllCells: a rectangle needs 4 corners, not " +
                                std::to_string(corners.size()));
        return cellList;
    }
    engine::Vector2 lo = corners[0], hi = corners[0];
    for (const auto& c : corners) {
        lo = engine::Vector2::Min(lo, c);
        hi = engine::Vector2::Max(hi, c);
    }
    if (hi.x - lo.x < 0.0001f && hi.y - lo.y < 0.0001f) {
        const int row = Trunc(corners[0].y), column = Trunc(corners[0].x);
        if (IsInBounds(row, column)) cellList.emplace_back(row, column);
        return cellList;
    }
    const int c0 = static_cast<int>(std::floor(lo.x * invCellSize));
    const int c1 = static_cast<int>(std::floor(hi.x * invCellSize));
    const int r0 = static_cast<int>(std::floor(lo.y * invCellSize));
    const int r1 = static_cast<int>(std::floor(hi.y * invCellSize));
    std::vector<CellCoordinate> candidates;
    for (int column = c0; column <= c1; ++column)
        for (int row = r0; row <= r1; ++row)
            if (IsInBounds(row, column)) candidates.emplace_back(row, column);
    for (size_t j = 0; j < 4; ++j) {
        const engine::Vector2 p0 = corners[(j + 3) % 4];
        const engine::Vector2 p1 = corners[j];
        // The corner after the edge lies on the inner side, so comparing its projection f with the
        // edge's own w tells which direction is outward.
        const engine::Vector2 inside = corners[(j + 1) % 4];
        const engine::Vector2 e = p1 - p0;
        if (e.magnitude() == 0.0f) continue;
        const engine::Vector2 n = engine::Vector2(e.y, -e.x).normalized();
        const float w = engine::Vector2::Dot(p1, n);
        const float f = engine::Vector2::Dot(inside, n);
        if (w == f) {
            engine::Debug::LogError("SimpleWorld::GetAllCells: a rectangle edge holds its inside reference");
            continue;
        }
        // The margin is how far a cell reaches from its centre along n, so a cell that merely
        // touches the edge stays. The sign of the product picks the cell diagonal closer to n: for
        // a 45 degree edge and cellSize 1 the reach is about 0.7071.
        const float product = e.x * e.y;
        float margin;
        if (product == 0.0f) margin = cellSize + 0.0001f;
        else if (product > 0.0f) margin = std::fabs(engine::Vector2::Dot({0.5f, -0.5f}, n)) * cellSize + 0.0001f;
        else margin = std::fabs(engine::Vector2::Dot({0.5f, 0.5f}, n)) * cellSize + 0.0001f;
        std::erase_if(candidates, [&](const CellCoordinate& cell) {
            const engine::Vector2 c((static_cast<float>(cell.column) + 0.5f) * cellSize,
                                    (static_cast<float>(cell.row) + 0.5f) * cellSize);
            const float along = engine::Vector2::Dot(c, n);
            return w > f ? along > w + margin : along < w - margin;
        });
    }
    cellList = std::move(candidates);
    return cellList;
}

void SimpleWorld::DynRasterize(const engine::Collider* collider, bool blocked) {
    if (!collider || wide <= 0 || hight <= 0) return;
    const engine::Bounds box = collider->bounds();
    const Vector3 lo = box.min(), hi = box.max();
    // Exactly the cells the box overlaps: a far side on a cell border ends the box there.
    const int c0 = std::max(0, static_cast<int>(std::floor(lo.x * invCellSize)));
    const int r0 = std::max(0, static_cast<int>(std::floor(lo.z * invCellSize)));
    // With cellSize 1, a box from 2.2 to 4.0 covers columns 2 and 3. The inner max keeps a box of
    // no width on a border, such as 3.0 to 3.0, at one cell. A box wholly off the grid leaves the
    // range empty.
    const int c1 = std::min(wide - 1, std::max(static_cast<int>(std::floor(lo.x * invCellSize)),
                                                static_cast<int>(std::ceil(hi.x * invCellSize)) - 1));
    const int r1 = std::min(hight - 1, std::max(static_cast<int>(std::floor(lo.z * invCellSize)),
                                                 static_cast<int>(std::ceil(hi.z * invCellSize)) - 1));
    for (int row = r0; row <= r1; ++row)
        for (int column = c0; column <= c1; ++column)
            dynSolidList[static_cast<size_t>(row * wide + column)] = blocked ? 1 : 0;
}

void SimpleWorld::DebugToShow() const {
    for (int i = 0; i < cellCount; ++i)
        engine::Debug::LogWarning("cell " + std::to_string(i) + " at " + PosText(GetPosByIndex(i)));
}

// Replaces the display object from an earlier call, so repeated calls do not pile up. Only the
// static layer is handed over, not the dynamic marks.
void SimpleWorld::Show() {
    if (engine::GameObject* old = showObject.get()) engine::Object::DestroyImmediate(old);
    engine::GameObject* object = engine::GameObject::Create(showObjectName);
    showObject = object;
    object->AddComponent<ShowCube>()->SetDate(&solidList, wide, hight, 0.0f, 0.0f);
}

}  // namespace zt
