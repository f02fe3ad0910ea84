/*
 * Turns a planned path into flat segments, each with a length and a line cost, and consumes them
 * from the front as the walker advances. TryMove only looks ahead, MoveSuccess commits its result,
 * and Move does both. Update tries to replace the first part by a cheaper straight line; Init
 * calls it once, but moving does not, so the owner has to keep calling it.
 */
#include "world/pathfinding/RuntimePathSmoother.h"

#include <algorithm>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "world/pathfinding/SimpleWorld.h"

namespace zt {

using engine::Vector3;

// Cost shrinks in proportion to length, so it must be updated while length still holds the old
// value. With length 10 and cost 14, taking off 4 leaves length 6 and cost 14 - 14 * 4 / 10 = 8.4.
void Segment::SubtractLength(float distance) {
    if (distance <= 0.0f || length <= 0.0f) return;
    if (distance <= length) {
        start = start + direction * distance;
        cost -= cost * distance / length;
        length -= distance;
    } else {
        start = End();
        length = 0.0f;
        cost = 0.0f;
    }
}

// Length and cost stay as they are, so End() moves forward together with start.
Vector3 Segment::TrySubtractLength(float distance) {
    const Vector3 before = start;
    if (distance > 0.0f && length > 0.0f) start = start + direction * std::min(distance, length);
    return before;
}

void Segment::Clear() {
    start = Vector3::zero();
    direction = {0.0f, 0.0f, 1.0f};
    length = cost = costBefore = 0.0f;
}

RuntimePathSmoother::RuntimePathSmoother() : id(nextId++) {}

void RuntimePathSmoother::Init(std::span<const Vector3> points, const Vector3& position, float lookAhead) {
    if (points.empty()) {
        Clear();
        return;
    }
    lookAheadDistance = std::max(lookAhead, 0.0f);
    segments.clear();
    SimpleWorld* world = SimpleWorld::GetInstance();
    Vector3 previous(position.x, 0.0f, position.z);
    for (const Vector3& p : points) {
        const Vector3 flat(p.x, 0.0f, p.z);
        const float distance = Vector3::Distance(previous, flat);
        // A repeated point would give a division by zero for the direction, so it adds no segment.
        if (distance <= 0.0f) continue;
        Segment segment;
        segment.start = previous;
        segment.direction = (flat - previous) / distance;
        segment.length = distance;
        segment.cost = world->GetGCost(false, previous, flat);
        segments.push_back(segment);
        previous = flat;
    }
    Update();
}

void RuntimePathSmoother::Clear() {
    segments.clear();
    lastFixTime = 0.0f;
}

void RuntimePathSmoother::Update() {
    // With a single segment the path is already straight, and a look-ahead of 0 switches the
    // shortening off.
    if (segments.size() < 2 || lookAheadDistance == 0.0f) return;
    const float now = engine::Time::time();
    if (now < lastFixTime + kFixInterval) return;
    lastFixTime = now;

    float remaining = lookAheadDistance;
    float sum = 0.0f;
    int b = -1;
    float c = 0.0f;
    // Finds the segment b and the offset c in it where the look-ahead ends, and records the cost
    // of all segments before each one on the way. Lengths 4, 5, 10 with a look-ahead of 12 leave
    // 8, then 3, so b = 2 and c = 3.
    for (size_t i = 0; i < segments.size(); ++i) {
        Segment& segment = segments[i];
        segment.costBefore = sum;
        if (segment.length == 0.0f) continue;
        if (segment.length >= remaining) {
            b = static_cast<int>(i);
            c = remaining;
            break;
        }
        remaining -= segment.length;
        sum += segment.cost;
    }
    // The path is shorter than the look-ahead, so the search starts from its very end.
    if (b < 0) {
        b = static_cast<int>(segments.size()) - 1;
        c = segments.back().length;
    }
    if (b < 1) return;

    SimpleWorld* world = SimpleWorld::GetInstance();
    const Vector3 origin = segments[0].start;
    // Steps candidates back toward the walker, farthest first, and takes the first line that is
    // cheaper than following the path, so one call makes at most one replacement.
    while (b >= 1) {
        const Segment& segment = segments[static_cast<size_t>(b)];
        if (segment.length == 0.0f) {
            --b;
            continue;
        }
        // A negative c is the distance still to go back from the end of this segment. From c = 1 a
        // step of 3 leaves -2, which in a previous segment of length 5 becomes offset 3. If the
        // segment is too short, c stays negative and the rest passes on to the one before.
        if (c < 0.0f) c += segment.length;
        if (c < 0.0f) {
            --b;
            continue;
        }
        const Vector3 candidate = segment.start + segment.direction * c;
        const float direct = world->GetGCost(true, origin, candidate);
        // The right side is the cost of walking the existing path to the candidate, taking a
        // proportional share of segment b. A direct line that meets a blocked cell costs 1e8 and
        // so loses against an ordinary path.
        if (direct < segment.costBefore + c * segment.cost / segment.length) {
            FixPath(b, candidate, direct);
            return;
        }
        c -= kCandidateStep;
        if (c < 0.0f) --b;
    }
}

void RuntimePathSmoother::FixPath(int b, const Vector3& point, float cost) {
    if (b < 1) {
        engine::Debug::LogError("RuntimePathSmoother::FixPath: bad segment " + std::to_string(b));
        return;
    }
    if (segments.size() < 2) {
        engine::Debug::LogError("RuntimePathSmoother::FixPath: too few segments " + std::to_string(segments.size()));
        return;
    }
    Segment& first = segments[0];
    const float distance = Vector3::Distance(first.start, point);
    if (distance == 0.0f) return;
    // Drops the segments strictly between the first and b, so the old segment b becomes index 1.
    // Erasing behind index 0 leaves the reference to the first segment valid.
    segments.erase(segments.begin() + 1, segments.begin() + b);
    first.length = distance;
    first.direction = (point - first.start) / distance;
    first.cost = cost;
    Segment& second = segments[1];
    // Cuts off the part of the old segment b that the straight line now covers, so that the two
    // pieces join at the point.
    second.SubtractLength(Vector3::Distance(second.start, point));
}

// For segments of length 4 and 5, distance 6 gives index 1 and distance 2. Stopping exactly on the
// end of a segment still counts as being on it, so isEnd is set only when the distance exceeds
// everything left. When it returns false, result is left untouched.
bool RuntimePathSmoother::TryMove(Vector3& position, Vector3& direction, SMoveResult& result, float distance) const {
    position = Vector3::zero();
    direction = {0.0f, 0.0f, 1.0f};
    if (distance <= 0.0f || IsFinished()) return false;
    float remaining = distance;
    for (size_t i = 0; i < segments.size(); ++i) {
        const Segment& segment = segments[i];
        if (segment.length == 0.0f) continue;
        if (segment.length >= remaining) {
            result = {false, remaining, static_cast<int>(i)};
            position = segment.start + segment.direction * std::min(remaining, segment.length);
            direction = segment.direction;
            return true;
        }
        remaining -= segment.length;
    }
    result = {true, remaining, static_cast<int>(segments.size()) - 1};
    position = segments.back().End();
    direction = segments.back().direction;
    return true;
}

void RuntimePathSmoother::MoveSuccess(const SMoveResult& result) {
    if (result.isEnd) {
        Clear();
        return;
    }
    if (result.segmentIndex < 0 || result.segmentIndex >= static_cast<int>(segments.size())) return;
    segments.erase(segments.begin(), segments.begin() + result.segmentIndex);
    segments[0].SubtractLength(result.distance);
}

bool RuntimePathSmoother::Move(Vector3& position, Vector3& direction, float distance) {
    SMoveResult result;
    if (!TryMove(position, direction, result, distance)) return false;
    MoveSuccess(result);
    // At the end MoveSuccess has cleared the segments, so the position from TryMove is kept and
    // segments[0] must not be read.
    if (!result.isEnd) {
        position = segments[0].start;
        direction = segments[0].direction;
    }
    return true;
}

Vector3 RuntimePathSmoother::GetEndPosition() const { return segments.empty() ? Vector3::zero() : segments.back().End(); }

const std::vector<Vector3>& RuntimePathSmoother::GetShowPath() {
    showPath.clear();
    for (const Segment& segment : segments) {
        showPath.push_back(segment.start);
        showPath.push_back(segment.End());
    }
    return showPath;
}

// Places points every step along the path, measured from the chosen end, whose own position is not
// included. The buffer is reused, so the next call overwrites the result.
const std::vector<Vector3>& RuntimePathSmoother::GetPath(bool fromEnd, float step) {
    path.clear();
    if (step <= 0.0f) return path;
    // Distance still to go before the next point, carried across segments.
    float carry = step;
    // With step 4 and lengths 6 and 5, the first segment gets a point at 4 and carries 2 over. The
    // second gets one at 2 and carries 1.
    auto walk = [&](const Vector3& from, const Vector3& direction, float length) {
        float at = carry;
        while (at <= length) {
            path.push_back(from + direction * at);
            at += step;
        }
        carry = at - length;
    };
    if (fromEnd) {
        for (auto it = segments.rbegin(); it != segments.rend(); ++it)
            if (it->length > 0.0f) walk(it->End(), it->direction * -1.0f, it->length);
    } else {
        for (const Segment& segment : segments)
            if (segment.length > 0.0f) walk(segment.start, segment.direction, segment.length);
    }
    return path;
}

}  // namespace zt
