/*
 * Turns colliders into world-space shapes and answers two questions about them: whether two shapes
 * overlap, and where a ray enters one. Each WorldShape reads the object's transform when called
 * and bakes position, rotation and scale into the shape, so the geometry code needs no transform.
 * Overlaps orders its two shapes by kind and picks a test for the pair, while Intersect picks one
 * by the kind of the single shape. The ray code relies on a direction of unit length, and the box
 * code on unit axes at right angles with half-sizes that are not negative.
 */
#include "platform/engine/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/Time.h"

namespace engine {

namespace detail {

namespace {

constexpr float kTiny = 1e-7f;

Vector3 Abs(const Vector3& v) { return Vector3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)); }

float MaxComponent(const Vector3& v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

Vector3 ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p) {
    const Vector3 ab = b - a;
    const float length2 = Vector3::Dot(ab, ab);
    // A segment this short is treated as a point, which avoids dividing by almost nothing.
    if (length2 <= kTiny) return a;
    return a + ab * std::clamp(Vector3::Dot(p - a, ab) / length2, 0.0f, 1.0f);
}

// Squared distance between two segments (the closest points of both).
float SegmentDistance2(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2) {
    // Points on the two segments are p1 + d1 * s and p2 + d2 * t, with s and t in 0..1. The code
    // looks for the pair that brings them closest, handling segments shrunk to points separately.
    const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
    float s = 0.0f, t = 0.0f;
    if (a <= kTiny && e <= kTiny) return Vector3::Dot(r, r);
    if (a <= kTiny) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = Vector3::Dot(d1, r);
        if (e <= kTiny) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = Vector3::Dot(d1, d2);
            const float denom = a * e - b * b;
            // The denominator vanishes for parallel segments, where many pairs are equally close.
            // Starting from s = 0 is then good enough, as t is worked out from it and s is
            // corrected below if t leaves its range.
            s = denom > kTiny ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // Once t is pinned to an end of the second segment, the old s no longer belongs to it.
            // The nearest s for that end is computed afresh: -c / a for t = 0 and (b - c) / a for
            // t = 1.
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    const Vector3 gap = (p1 + d1 * s) - (p2 + d2 * t);
    return Vector3::Dot(gap, gap);
}

Vector3 ClosestOnBox(const Shape& box, const Vector3& p) {
    // Measures the point along each box axis and clamps to the half-size. A point inside is
    // returned as it is, so its gap to the box is zero.
    const Vector3 offset = p - box.center;
    Vector3 result = box.center;
    const float half[3] = {box.half.x, box.half.y, box.half.z};
    for (int i = 0; i < 3; ++i)
        result += box.axes[i] * std::clamp(Vector3::Dot(offset, box.axes[i]), -half[i], half[i]);
    return result;
}

// A capsule meets boxes as the box around it.
Shape BoxAround(const Shape& capsule) {
    Shape box;
    box.kind = Shape::Kind::Box;
    box.center = (capsule.a + capsule.b) * 0.5f;
    const Vector3 axis = capsule.b - capsule.a;
    const float halfLength = axis.magnitude() * 0.5f;
    // Without a usable direction the capsule is a ball, and a cube on the default world axes holds
    // it.
    if (halfLength <= kTiny) {
        box.half = Vector3(capsule.radius, capsule.radius, capsule.radius);
        return box;
    }
    const Vector3 up = axis / (halfLength * 2.0f);
    // The helper vector must not be nearly parallel to the capsule, or the cross product would be
    // close to zero and could not be normalised. A mostly vertical capsule therefore uses right
    // instead of up.
    Vector3 side = Vector3::Cross(up, std::fabs(up.y) < 0.9f ? Vector3::up() : Vector3::right()).normalized();
    box.axes[0] = side;
    box.axes[1] = up;
    box.axes[2] = Vector3::Cross(side, up);
    // The long half-size adds the radius so that the round ends fit in: a half-length of 0.5 with
    // radius 0.5 gives 1.
    box.half = Vector3(capsule.radius, halfLength + capsule.radius, capsule.radius);
    return box;
}

// Separating axis test. Two boxes are apart exactly when some axis shows a gap between their
// projections, and only 15 axes need checking: three of each box and the nine cross products of
// their edges. The work is done in the frame of a, where r holds the axes of b.
bool BoxesOverlap(const Shape& a, const Shape& b) {
    const float ha[3] = {a.half.x, a.half.y, a.half.z};
    const float hb[3] = {b.half.x, b.half.y, b.half.z};
    const Vector3 t = b.center - a.center;
    float r[3][3], absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = Vector3::Dot(a.axes[i], b.axes[j]);
            // When two edges are parallel their cross product is almost zero, and rounding could
            // then fake a gap. The small addition keeps such an axis from reporting one.
            absR[i][j] = std::fabs(r[i][j]) + 1e-6f;
        }
    const float ta[3] = {Vector3::Dot(t, a.axes[0]), Vector3::Dot(t, a.axes[1]), Vector3::Dot(t, a.axes[2])};
    for (int i = 0; i < 3; ++i)
        if (std::fabs(ta[i]) > ha[i] + hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2]) return false;
    for (int j = 0; j < 3; ++j) {
        const float projection = std::fabs(ta[0] * r[0][j] + ta[1] * r[1][j] + ta[2] * r[2][j]);
        if (projection > hb[j] + ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j]) return false;
    }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // The axis here is the cross product of axis i of a and axis j of b. It is never
            // built: the projections follow from entries of r and from the two other indices of
            // each box.
            const int i1 = (i + 1) % 3, i2 = (i + 2) % 3, j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j];
            const float rb = hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
            if (std::fabs(ta[i2] * r[i1][j] - ta[i1] * r[i2][j]) > ra + rb) return false;
        }
    return true;
}

// Solves the quadratic with its leading coefficient taken as 1, which holds only for a unit
// direction. The smaller root is the entry point.
bool RaySphere(const Vector3& origin, const Vector3& direction, const Vector3& center, float radius, float& t) {
    const Vector3 m = origin - center;
    const float b = Vector3::Dot(m, direction);
    const float c = Vector3::Dot(m, m) - radius * radius;
    // The origin is outside and the ray heads away from the centre, so it cannot hit.
    if (c > 0.0f && b > 0.0f) return false;
    const float disc = b * b - c;
    if (disc < 0.0f) return false;
    t = -b - std::sqrt(disc);
    return t >= 0.0f;
}

}  // namespace

Bounds Shape::bounds() const {
    switch (kind) {
        case Kind::Sphere:
            return Bounds(center, Vector3(radius, radius, radius) * 2.0f);
        case Kind::Capsule: {
            Bounds result(a, Vector3::zero());
            result.Encapsulate(b);
            result.Expand(radius * 2.0f);
            return result;
        }
        case Kind::Box:
        default: {
            // Each world axis collects the share of every box axis that points along it. A cube
            // with half-size 0.5 turned 45 degrees about y reaches about 0.707 along x and z.
            const Vector3 extents = Abs(axes[0]) * half.x + Abs(axes[1]) * half.y + Abs(axes[2]) * half.z;
            return Bounds(center, extents * 2.0f);
        }
    }
}

bool Overlaps(const Shape& first, const Shape& second) {
    using Kind = Shape::Kind;
    // Ordering the pair leaves six combinations to handle instead of nine. It depends on the order
    // of the enumerators in Kind, so changing that order breaks the tests below.
    const Shape& p = first.kind <= second.kind ? first : second;  // Box < Sphere < Capsule
    const Shape& q = first.kind <= second.kind ? second : first;
    if (p.kind == Kind::Box && q.kind == Kind::Box) return BoxesOverlap(p, q);
    if (p.kind == Kind::Box && q.kind == Kind::Sphere) {
        const Vector3 gap = ClosestOnBox(p, q.center) - q.center;
        // Squared lengths are compared to avoid a square root, and exact touching counts as
        // overlap.
        return Vector3::Dot(gap, gap) <= q.radius * q.radius;
    }
    if (p.kind == Kind::Box && q.kind == Kind::Capsule) return BoxesOverlap(p, BoxAround(q));
    if (p.kind == Kind::Sphere && q.kind == Kind::Sphere) {
        const float reach = p.radius + q.radius;
        return (p.center - q.center).sqrMagnitude() <= reach * reach;
    }
    if (p.kind == Kind::Sphere && q.kind == Kind::Capsule) {
        const float reach = p.radius + q.radius;
        return (ClosestOnSegment(q.a, q.b, p.center) - p.center).sqrMagnitude() <= reach * reach;
    }
    const float reach = p.radius + q.radius;
    return SegmentDistance2(p.a, p.b, q.a, q.b) <= reach * reach;
}

bool Intersect(const Shape& shape, const Vector3& origin, const Vector3& direction, float& distance,
               Vector3& normal) {
    // distance and normal are written only when the result is true, so a caller's values survive a
    // miss.
    switch (shape.kind) {
        case Shape::Kind::Sphere: {
            float t = 0.0f;
            if (!RaySphere(origin, direction, shape.center, shape.radius, t)) return false;
            if ((origin - shape.center).sqrMagnitude() < shape.radius * shape.radius) return false;
            distance = t;
            normal = (origin + direction * t - shape.center).normalized();
            return true;
        }
        case Shape::Kind::Capsule: {
            const float r = shape.radius;
            // Must come before the cap tests: a ray starting in the middle of the tube could
            // otherwise enter one of the end spheres and report a hit from inside.
            if ((ClosestOnSegment(shape.a, shape.b, origin) - origin).sqrMagnitude() < r * r) return false;
            float best = std::numeric_limits<float>::infinity();
            float t = 0.0f;
            // The surface is made of two end spheres and the side of a tube, and the nearest entry
            // among them is the hit.
            if (RaySphere(origin, direction, shape.a, r, t)) best = std::min(best, t);
            if (RaySphere(origin, direction, shape.b, r, t)) best = std::min(best, t);
            const Vector3 ab = shape.b - shape.a;
            const float length2 = Vector3::Dot(ab, ab);
            if (length2 > kTiny) {
                const Vector3 ao = origin - shape.a;
                // Removing the part along the segment from both direction and origin leaves a ray
                // against a circle, seen along the capsule's axis.
                const Vector3 d = direction - ab * (Vector3::Dot(direction, ab) / length2);
                const Vector3 o = ao - ab * (Vector3::Dot(ao, ab) / length2);
                const float qa = Vector3::Dot(d, d), qb = 2.0f * Vector3::Dot(d, o), qc = Vector3::Dot(o, o) - r * r;
                const float disc = qb * qb - 4.0f * qa * qc;
                // A tiny qa means the ray runs along the axis, where only the end spheres can be
                // entered.
                if (qa > kTiny && disc >= 0.0f) {
                    t = (-qb - std::sqrt(disc)) / (2.0f * qa);
                    // The quadratic describes an endless cylinder. s is the place of the hit along
                    // the segment, and hits beyond 0..1 are left to the end spheres.
                    const float s = Vector3::Dot(origin + direction * t - shape.a, ab) / length2;
                    if (t >= 0.0f && s >= 0.0f && s <= 1.0f) best = std::min(best, t);
                }
            }
            if (std::isinf(best)) return false;
            distance = best;
            const Vector3 point = origin + direction * best;
            normal = (point - ClosestOnSegment(shape.a, shape.b, point)).normalized();
            return true;
        }
        case Shape::Kind::Box:
        default: {
            // Slab test: each axis gives an interval of distances at which the ray is between its
            // two faces. The ray is in the box where all three intervals overlap, so the latest
            // entry and the earliest exit decide.
            const Vector3 offset = origin - shape.center;
            const float half[3] = {shape.half.x, shape.half.y, shape.half.z};
            float enter = -std::numeric_limits<float>::infinity();
            float exit = std::numeric_limits<float>::infinity();
            int enterAxis = -1;
            float enterSign = 0.0f;
            for (int i = 0; i < 3; ++i) {
                const float o = Vector3::Dot(offset, shape.axes[i]);
                const float d = Vector3::Dot(direction, shape.axes[i]);
                // A ray parallel to a pair of faces never crosses them, so its origin must already
                // lie between them.
                if (std::fabs(d) < kTiny) {
                    if (o < -half[i] || o > half[i]) return false;
                    continue;
                }
                float t1 = (-half[i] - o) / d, t2 = (half[i] - o) / d;
                float sign = -1.0f;
                // The swap means the ray comes in through the positive face. With o = 5, half-size
                // 1 and d = -1, the distances are 6 and 4; after swapping, entry is at 4 and the
                // normal points along +axis.
                if (t1 > t2) {
                    std::swap(t1, t2);
                    sign = 1.0f;
                }
                if (t1 > enter) {
                    enter = t1;
                    enterAxis = i;
                    enterSign = sign;
                }
                exit = std::min(exit, t2);
                if (enter > exit) return false;
            }
            // A negative entry also covers a box lying wholly behind the origin. No entry axis is
            // found when the direction is practically zero.
            if (enterAxis < 0 || enter < 0.0f) return false;  // starts inside
            distance = enter;
            normal = shape.axes[enterAxis] * enterSign;
            return true;
        }
    }
}

}  // namespace detail

Rigidbody* Collider::attachedRigidbody() const { return gameObject() ? gameObject()->GetComponentInParent<Rigidbody>() : nullptr; }

Collider::Collider() : madeInFrame_(Time::frameCount()) {}

// A copy counts as made in the current frame, not in that of its source. rayIndexSlot_ is left out
// on purpose of the list: it keeps its default of -1, so the copy does not claim the source's
// entry.
Collider::Collider(const Collider& other)
    : Component(other),
      detail::Tracked<Collider>(other),
      isTrigger(other.isTrigger),
      enabled_(other.enabled_),
      madeInFrame_(Time::frameCount()) {}

bool Collider::IsLive() const {
    return enabled_ && !IsDestroying() && gameObject() && !gameObject()->IsDestroying() &&
           gameObject()->activeInHierarchy();
}

namespace {
detail::Shape BoxShape(const Transform* t, const Vector3& center, const Vector3& size) {
    detail::Shape shape;
    const Vector3 scale = t ? t->lossyScale() : Vector3::one();
    shape.center = t ? t->TransformPoint(center) : center;
    // Without a transform the shape keeps its default world axes and the scale is one.
    if (t) {
        const Quaternion rotation = t->rotation();
        shape.axes[0] = rotation * Vector3::right();
        shape.axes[1] = rotation * Vector3::up();
        shape.axes[2] = rotation * Vector3::forward();
    }
    // Mirrored objects have negative scale, but the half-sizes serve as clamp limits and must not
    // be negative. Size 2 with scale -3 gives 3.
    shape.half = detail::Abs(Vector3::Scale(size, scale)) * 0.5f;
    return shape;
}
}  // namespace

detail::Shape BoxCollider::WorldShape() const { return BoxShape(transform(), center, size); }

detail::Shape SphereCollider::WorldShape() const {
    detail::Shape shape;
    shape.kind = detail::Shape::Kind::Sphere;
    const Transform* t = transform();
    shape.center = t ? t->TransformPoint(center) : center;
    // A sphere cannot be stretched, so the largest scale component is used: radius 0.5 under scale
    // (1, 3, 2) becomes 1.5.
    shape.radius = std::fabs(radius) * (t ? detail::MaxComponent(t->lossyScale()) : 1.0f);
    return shape;
}

detail::Shape CapsuleCollider::WorldShape() const {
    detail::Shape shape;
    shape.kind = detail::Shape::Kind::Capsule;
    const Transform* t = transform();
    const Vector3 scale = t ? detail::Abs(t->lossyScale()) : Vector3::one();
    // Keeps an out-of-range direction on a valid axis, so 5 is treated as Z.
    const int axis = std::clamp(direction, 0, 2);
    const float along = axis == 0 ? scale.x : axis == 1 ? scale.y : scale.z;
    const float across = axis == 0 ? std::max(scale.y, scale.z) : axis == 1 ? std::max(scale.x, scale.z)
                                                                            : std::max(scale.x, scale.y);
    shape.radius = std::fabs(radius) * across;
    // The height scales along the axis and the radius by the larger of the other two scales.
    // Height 2 and radius 0.5 along Y under scale (1, 2, 1) give a half-segment of 1.5, so the
    // whole capsule is 4 tall.
    const float halfSegment = std::max(0.0f, std::fabs(height) * along * 0.5f - shape.radius);
    const Vector3 localAxis = axis == 0 ? Vector3::right() : axis == 1 ? Vector3::up() : Vector3::forward();
    const Vector3 worldAxis = t ? t->rotation() * localAxis : localAxis;
    const Vector3 c = t ? t->TransformPoint(center) : center;
    shape.a = c - worldAxis * halfSegment;
    shape.b = c + worldAxis * halfSegment;
    shape.center = c;
    return shape;
}

detail::Shape MeshCollider::WorldShape() const {
    // These bounds are in the mesh's own frame. Passing them through BoxShape lets the box turn
    // with the object.
    const Bounds local = sharedMesh ? sharedMesh->bounds() : Bounds();
    return BoxShape(transform(), local.center, local.size());
}

}  // namespace engine
