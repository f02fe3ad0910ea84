#pragma once

#include <span>
#include <vector>

#include "platform/engine/Vector3.h"

namespace zt {

// One straight piece of the path ahead; its start moves forward as the walker goes.
class Segment {
public:
    engine::Vector3 start;
    engine::Vector3 direction{0.0f, 0.0f, 1.0f};
    float length = 0.0f;
    // Line cost of the remaining piece; shrinks with the length.
    float cost = 0.0f;
    float costBefore = 0.0f;

    void SubtractLength(float distance);
    // The start before the move; moves start only.
    engine::Vector3 TrySubtractLength(float distance);
    void Clear();
    engine::Vector3 End() const { return start + direction * length; }
};

struct SMoveResult {
    bool isEnd = false;
    float distance = 0.0f;
    int segmentIndex = 0;
};

// Follows a planned path by distance and, at most every 0.3 s of engine time,
// replaces its first part by a straight line to a point up to the look-ahead
// ahead when that line is cheaper on SimpleWorld. All points lie at height 0.
class RuntimePathSmoother {
public:
    static constexpr float kFixInterval = 0.3f;
    static constexpr float kCandidateStep = 3.0f;

    RuntimePathSmoother();

    void Init(std::span<const engine::Vector3> path, const engine::Vector3& position, float lookAheadDistance);
    void Clear();
    void Update();
    bool TryMove(engine::Vector3& position, engine::Vector3& direction, SMoveResult& result, float distance) const;
    void MoveSuccess(const SMoveResult& result);
    bool Move(engine::Vector3& position, engine::Vector3& direction, float distance);
    bool IsFinished() const { return segments.empty(); }
    engine::Vector3 GetEndPosition() const;
    const std::vector<engine::Vector3>& GetShowPath();
    const std::vector<engine::Vector3>& GetPath(bool fromEnd, float step);
    void FixPath(int segmentIndex, const engine::Vector3& point, float cost);

    const std::vector<Segment>& Segments() const { return segments; }
    int Id() const { return id; }

private:
    std::vector<Segment> segments;
    float lookAheadDistance = 0.0f;
    float lastFixTime = 0.0f;
    std::vector<engine::Vector3> showPath;
    std::vector<engine::Vector3> path;
    int id;
    static inline int nextId = 1;
};

}  // namespace zt
