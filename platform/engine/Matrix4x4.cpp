/*
 * Works out the determinant, the inverse and the text form of a 4x4 matrix. Determinant and
 * inverse both start by building a Minors, which copies the elements to double and prepares twelve
 * 2x2 determinants; the inverse then reuses these for its sixteen elements. Values return to float
 * only once the arithmetic is done.
 */
#include "platform/engine/Matrix4x4.h"

namespace engine {

namespace {

// Cofactor expansion in double: the determinant of a scaled TRS matrix can
// be small enough that float cancellation would spoil the inverse.
struct Minors {
    double a[4][4];
    double s0, s1, s2, s3, s4, s5, c0, c1, c2, c3, c4, c5;

    explicit Minors(const Matrix4x4& m) {
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) a[r][c] = m(r, c);
        }
        // s0 to s5 are the 2x2 determinants of rows 0 and 1 for the column pairs 01, 02, 03, 12,
        // 13 and 23.
        s0 = a[0][0] * a[1][1] - a[1][0] * a[0][1];
        s1 = a[0][0] * a[1][2] - a[1][0] * a[0][2];
        s2 = a[0][0] * a[1][3] - a[1][0] * a[0][3];
        s3 = a[0][1] * a[1][2] - a[1][1] * a[0][2];
        s4 = a[0][1] * a[1][3] - a[1][1] * a[0][3];
        s5 = a[0][2] * a[1][3] - a[1][2] * a[0][3];
        // c0 to c5 take the same column pairs from rows 2 and 3.
        c5 = a[2][2] * a[3][3] - a[3][2] * a[2][3];
        c4 = a[2][1] * a[3][3] - a[3][1] * a[2][3];
        c3 = a[2][1] * a[3][2] - a[3][1] * a[2][2];
        c2 = a[2][0] * a[3][3] - a[3][0] * a[2][3];
        c1 = a[2][0] * a[3][2] - a[3][0] * a[2][2];
        c0 = a[2][0] * a[3][1] - a[3][0] * a[2][1];
    }
    // Each s is paired with the c of the two columns it leaves out, so the indices add up to 5;
    // the signs belong to those column pairs.
    double Determinant() const { return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0; }
};

}  // namespace

// The cast can round to 0 where inverse(), which tests the double, still divides: a uniform scale
// of 1e-16 has determinant 1e-48, below the smallest float.
float Matrix4x4::determinant() const { return static_cast<float>(Minors(*this).Determinant()); }

Matrix4x4 Matrix4x4::inverse() const {
    Minors m(*this);
    double det = m.Determinant();
    // Only an exact zero counts as singular; a tiny determinant still gives an inverse.
    if (det == 0.0) return zero();
    double k = 1.0 / det;
    const auto& a = m.a;
    double b[4][4];
    // Transposed cofactors over the determinant. For diagonal (2, 1, 1, 1), s0 is 2, c5 is 1 and
    // det is 2, so b[0][0] is 1 * 1 * 0.5 = 0.5.
    b[0][0] = (a[1][1] * m.c5 - a[1][2] * m.c4 + a[1][3] * m.c3) * k;
    b[0][1] = (-a[0][1] * m.c5 + a[0][2] * m.c4 - a[0][3] * m.c3) * k;
    b[0][2] = (a[3][1] * m.s5 - a[3][2] * m.s4 + a[3][3] * m.s3) * k;
    b[0][3] = (-a[2][1] * m.s5 + a[2][2] * m.s4 - a[2][3] * m.s3) * k;
    b[1][0] = (-a[1][0] * m.c5 + a[1][2] * m.c2 - a[1][3] * m.c1) * k;
    b[1][1] = (a[0][0] * m.c5 - a[0][2] * m.c2 + a[0][3] * m.c1) * k;
    b[1][2] = (-a[3][0] * m.s5 + a[3][2] * m.s2 - a[3][3] * m.s1) * k;
    b[1][3] = (a[2][0] * m.s5 - a[2][2] * m.s2 + a[2][3] * m.s1) * k;
    b[2][0] = (a[1][0] * m.c4 - a[1][1] * m.c2 + a[1][3] * m.c0) * k;
    b[2][1] = (-a[0][0] * m.c4 + a[0][1] * m.c2 - a[0][3] * m.c0) * k;
    b[2][2] = (a[3][0] * m.s4 - a[3][1] * m.s2 + a[3][3] * m.s0) * k;
    b[2][3] = (-a[2][0] * m.s4 + a[2][1] * m.s2 - a[2][3] * m.s0) * k;
    b[3][0] = (-a[1][0] * m.c3 + a[1][1] * m.c1 - a[1][2] * m.c0) * k;
    b[3][1] = (a[0][0] * m.c3 - a[0][1] * m.c1 + a[0][2] * m.c0) * k;
    b[3][2] = (-a[3][0] * m.s3 + a[3][1] * m.s1 - a[3][2] * m.s0) * k;
    b[3][3] = (a[2][0] * m.s3 - a[2][1] * m.s1 + a[2][2] * m.s0) * k;
    Matrix4x4 result;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) result(r, c) = static_cast<float>(b[r][c]);
    }
    return result;
}

std::string Matrix4x4::ToString() const {
    std::string text;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            text += detail::FormatFixed((*this)(r, c), 5);
            text += c < 3 ? '\t' : '\n';
        }
    }
    return text;
}

}  // namespace engine
