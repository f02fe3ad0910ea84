/*
 * Converts rotations between Euler angles, axis and angle, directions and quaternions, and blends
 * between them. The conversions do their trigonometry in double and narrow the result to float,
 * while the blends weight float components. LookRotation builds perpendicular axes for FromBasis
 * and falls back to FromToRotation when they are undefined. The clamped blends limit t and pass on
 * to the unclamped ones, and RotateTowards turns an angle limit into a slerp fraction.
 */
#include "platform/engine/Quaternion.h"

#include <cmath>

namespace engine {

namespace {

// Conversions run in double: Euler angles near x = +-90 are ill-conditioned
// and float intermediates would lose whole degrees there.
constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

struct DVec {
    double x, y, z;
};

DVec DCross(const DVec& a, const DVec& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double DDot(const DVec& a, const DVec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double DLength(const DVec& a) { return std::sqrt(DDot(a, a)); }
DVec DScaled(const DVec& a, double s) { return {a.x * s, a.y * s, a.z * s}; }

Quaternion ToFloat(double x, double y, double z, double w) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w)};
}

// Unit quaternion of the rotation whose columns are the unit vectors c0, c1, c2.
Quaternion FromBasis(const DVec& c0, const DVec& c1, const DVec& c2) {
    // mRC is row R, column C, so each argument fills one column.
    double m00 = c0.x, m10 = c0.y, m20 = c0.z;
    double m01 = c1.x, m11 = c1.y, m21 = c1.z;
    double m02 = c2.x, m12 = c2.y, m22 = c2.z;
    double trace = m00 + m11 + m22;
    double x, y, z, w;
    // Divide by the largest component to stay well away from zero.
    if (trace > 0.0) {
        // The trace equals 4w² - 1, so s is 4w. Identity has trace 3, giving s = 4 and w = 1.
        double s = std::sqrt(trace + 1.0) * 2.0;
        w = 0.25 * s;
        x = (m21 - m12) / s;
        y = (m02 - m20) / s;
        z = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        // Here w may be near zero, so x comes from the diagonal instead. A half turn about x has
        // diagonal (1, -1, -1): s = 4, x = 1, w = 0.
        double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        w = (m21 - m12) / s;
        x = 0.25 * s;
        y = (m01 + m10) / s;
        z = (m02 + m20) / s;
    } else if (m11 > m22) {
        double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        w = (m02 - m20) / s;
        x = (m01 + m10) / s;
        y = 0.25 * s;
        z = (m12 + m21) / s;
    } else {
        double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        w = (m10 - m01) / s;
        x = (m02 + m20) / s;
        y = (m12 + m21) / s;
        z = 0.25 * s;
    }
    double n = std::sqrt(x * x + y * y + z * z + w * w);
    return ToFloat(x / n, y / n, z / n, w / n);
}

// Unit vector at right angles to the unit vector a.
DVec AnyPerpendicular(const DVec& a) {
    DVec axis = DCross(a, {1.0, 0.0, 0.0});
    // When a lies along x the first product vanishes; y is then certainly not parallel to a.
    if (DDot(axis, axis) < 1e-12) axis = DCross(a, {0.0, 1.0, 0.0});
    return DScaled(axis, 1.0 / DLength(axis));
}

// Degrees folded into [0, 360), never -0 and never 360 after rounding to float.
float MakePositive(double degrees) {
    degrees = std::fmod(degrees, 360.0);
    if (degrees < 0.0) degrees += 360.0;
    // Adding 0.0f turns -0 into +0. An input of -1e-9 has become 359.999999999, which rounds to
    // 360 as a float, so the return folds it to 0.
    float result = static_cast<float>(degrees) + 0.0f;
    return result >= 360.0f ? 0.0f : result;
}

Quaternion Scaled(const Quaternion& q, float s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }
Quaternion Sum(const Quaternion& a, const Quaternion& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }

}  // namespace

std::string Quaternion::ToString() const {
    // Appended, not "(" + text: GCC 12 warns falsely (-Wrestrict) on a literal before a temporary.
    return std::string("(").append(detail::FormatFixed(x, 1)).append(", ").append(detail::FormatFixed(y, 1)).append(", ")
        .append(detail::FormatFixed(z, 1)).append(", ").append(detail::FormatFixed(w, 1)).append(")");
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    // qy * qx * qz written out.
    double hx = ex * kDeg2Rad * 0.5, hy = ey * kDeg2Rad * 0.5, hz = ez * kDeg2Rad * 0.5;
    double sx = std::sin(hx), cx = std::cos(hx);
    double sy = std::sin(hy), cy = std::cos(hy);
    double sz = std::sin(hz), cz = std::cos(hz);
    // With only y at 90 degrees, hy is 45 degrees and the result is about (0, 0.707, 0, 0.707).
    return ToFloat(cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
                   cy * cx * cz + sy * sx * sz);
}

Vector3 Quaternion::eulerAngles() const {
    double qx = x, qy = y, qz = z, qw = w;
    double n = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    // A default-constructed quaternion is all zeros and cannot be normalised.
    if (n == 0.0) return Vector3::zero();
    qx /= n;
    qy /= n;
    qz /= n;
    qw /= n;
    // The matrix is Ry * Rx * Rz; its entries give the angles directly.
    double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    double m01 = 2.0 * (qx * qy - qw * qz);
    double m02 = 2.0 * (qx * qz + qw * qy);
    double m10 = 2.0 * (qx * qy + qw * qz);
    double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    double m12 = 2.0 * (qy * qz - qw * qx);
    double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);

    // This is |cos x|, never negative, so ax stays within -90 to 90 degrees before folding; -30 is
    // returned as 330.
    double cosX = std::hypot(m10, m11);
    double ax = std::atan2(-m12, cosX);
    double ay, az;
    if (cosX > 1e-6) {
        // Both arguments carry the same positive factor cos x, which atan2 cancels; the next line
        // relies on this too.
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // Gimbal lock: only y - z (or y + z) is defined; put it all into y.
        az = 0.0;
        // At x = 90, m01 and m00 are the sine and cosine of y - z; at x = -90, -m01 and m00 are
        // those of y + z. Euler(90, 30, 10) therefore reads back as about (90, 20, 0).
        ay = -m12 > 0.0 ? std::atan2(m01, m00) : std::atan2(-m01, m00);
    }
    return {MakePositive(ax * kRad2Deg), MakePositive(ay * kRad2Deg), MakePositive(az * kRad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    DVec a{axis.x, axis.y, axis.z};
    double len = DLength(a);
    if (len < 1e-6) return identity();
    double half = angle * kDeg2Rad * 0.5;
    // Dividing by len here normalises the axis, so callers may pass one of any usable length. For
    // 90 degrees about (0, 2, 0), s is about 0.354 and y becomes 0.707.
    double s = std::sin(half) / len;
    return ToFloat(a.x * s, a.y * s, a.z * s, std::cos(half));
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = normalized();
    // Rounding can leave w slightly beyond 1, where acos would return NaN.
    double qw = Mathf::Clamp(q.w, -1.0f, 1.0f);
    angle = static_cast<float>(2.0 * std::acos(qw) * kRad2Deg);
    // For a unit quaternion this is the length of (x, y, z), so dividing by it yields a unit axis.
    double s = std::sqrt(1.0 - qw * qw);
    if (s < 1e-6) {
        axis = Vector3::right();
        return;
    }
    axis = Vector3(static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s));
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    DVec f{forward.x, forward.y, forward.z};
    double flen = DLength(f);
    if (flen < 1e-6) return identity();
    f = DScaled(f, 1.0 / flen);
    // The operand order matters: up cross forward, y cross z, gives +x, while swapping them would
    // mirror the basis.
    DVec right = DCross({upwards.x, upwards.y, upwards.z}, f);
    double rlen = DLength(right);
    // Up parallel to forward leaves the roll open: take the shortest turn
    // from the default forward instead.
    if (rlen < 1e-6) return FromToRotation(Vector3::forward(), forward);
    right = DScaled(right, 1.0 / rlen);
    // The up column is recomputed from the two unit axes, so `upwards` need be neither unit length
    // nor perpendicular to `forward`.
    return FromBasis(right, DCross(f, right), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& fromDirection, const Vector3& toDirection) {
    DVec a{fromDirection.x, fromDirection.y, fromDirection.z};
    DVec b{toDirection.x, toDirection.y, toDirection.z};
    double la = DLength(a), lb = DLength(b);
    if (la < 1e-6 || lb < 1e-6) return identity();
    a = DScaled(a, 1.0 / la);
    b = DScaled(b, 1.0 / lb);
    double d = DDot(a, b);
    // For opposite directions both the cross product and 1 + d vanish, leaving nothing to
    // normalise. A half turn about any perpendicular axis works, and its w is cos 90 = 0.
    if (d < -1.0 + 1e-12) {
        DVec axis = AnyPerpendicular(a);
        return ToFloat(axis.x, axis.y, axis.z, 0.0);
    }
    // Half-way form: (a x b, 1 + a.b) normalised is the rotation by the angle between them.
    DVec c = DCross(a, b);
    // From x to y, c is (0, 0, 1) and d is 0, so w = 1, n = 1.414 and the result is a 90 degree
    // turn about z.
    double w = 1.0 + d;
    double n = std::sqrt(DDot(c, c) + w * w);
    return ToFloat(c.x / n, c.y / n, c.z / n, w / n);
}

Quaternion Quaternion::Inverse(const Quaternion& rotation) {
    float sqr = Dot(rotation, rotation);
    Quaternion conjugate{-rotation.x, -rotation.y, -rotation.z, rotation.w};
    // Dividing by the squared length also inverts non-unit input: (0, 0, 0, 2) gives w = 0.5. A
    // zero quaternion skips the division and stays zero.
    return sqr > 0.0f ? Scaled(conjugate, 1.0f / sqr) : conjugate;
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The absolute value makes q and -q count as the same rotation, and the cap keeps acos in its
    // domain.
    float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    // Angles below roughly 0.16 degrees come back as exactly 0, which RotateTowards tests for.
    return dot > 1.0f - kEpsilon ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    float mag = std::sqrt(Dot(q, q));
    if (mag < Mathf::Epsilon) return identity();
    return Scaled(q, 1.0f / mag);
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // Negating b keeps its rotation but puts it on a's side, so the blend takes the shorter way
    // and cannot cancel to zero halfway.
    Quaternion target = Dot(a, b) < 0.0f ? Scaled(b, -1.0f) : b;
    return Normalize(Sum(Scaled(a, 1.0f - t), Scaled(target, t)));
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float dot = Dot(a, b);
    Quaternion target = b;
    if (dot < 0.0f) {
        // With a dot of -0.5 the flip makes theta 60 degrees instead of 120.
        target = Scaled(b, -1.0f);
        dot = -dot;
    }
    // Nearly the same rotation: sin(theta) is too small to divide by.
    if (dot > 0.9995f) return LerpUnclamped(a, target, t);
    double theta = std::acos(static_cast<double>(Mathf::Min(dot, 1.0f)));
    double sinTheta = std::sin(theta);
    // The weights keep the turning speed constant in t. At t = 0.5 and theta = 60 degrees both are
    // sin 30 / sin 60, about 0.577.
    float wa = static_cast<float>(std::sin((1.0 - t) * theta) / sinTheta);
    float wb = static_cast<float>(std::sin(t * theta) / sinTheta);
    return Normalize(Sum(Scaled(a, wa), Scaled(target, wb)));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Returning `to` lands exactly on the target and avoids dividing by zero below.
    if (angle == 0.0f) return to;
    // A 90 degree gap with a limit of 30 gives t = 1/3; the cap at 1 prevents overshoot. A
    // negative limit gives a negative t, which turns away from the target.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

}  // namespace engine
