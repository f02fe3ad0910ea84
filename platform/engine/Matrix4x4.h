/*
 * Defines the 4x4 matrix used for moving, turning and scaling points, with builders, element
 * access and products. Checked access by row and column goes through Index to a flat position and
 * then through Field to the named member, while the matrix product skips that path and reads the
 * members as one array of 16 floats. Both routes depend on the members being declared column by
 * column, so the declaration order, the Field table and the product must change together. The
 * inverse, determinant and text form are only declared here; nearly everything else can run at
 * compile time.
 */
#pragma once

#include <array>
#include <bit>
#include <stdexcept>
#include <string>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"

namespace engine {

// 4x4 float matrix stored column by column; m{row}{column}. Vectors are
// columns, so M * v transforms v and (A * B) * v applies B first.
struct Matrix4x4 {
    // One line per column, in memory order. The matrix product reinterprets these 64 bytes as an
    // array, so reordering the members would change its results without a compile error.
    float m00 = 0.0f, m10 = 0.0f, m20 = 0.0f, m30 = 0.0f;
    float m01 = 0.0f, m11 = 0.0f, m21 = 0.0f, m31 = 0.0f;
    float m02 = 0.0f, m12 = 0.0f, m22 = 0.0f, m32 = 0.0f;
    // Last column: the translation in m03, m13 and m23.
    float m03 = 0.0f, m13 = 0.0f, m23 = 0.0f, m33 = 0.0f;

    // Gives the zero matrix through the member initializers, not the identity.
    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2,
                        const Vector4& column3)
        : m00(column0.x), m10(column0.y), m20(column0.z), m30(column0.w),
          m01(column1.x), m11(column1.y), m21(column1.z), m31(column1.w),
          m02(column2.x), m12(column2.y), m22(column2.z), m32(column2.w),
          m03(column3.x), m13(column3.y), m23(column3.z), m33(column3.w) {}

    static constexpr Matrix4x4 zero() { return {}; }
    static constexpr Matrix4x4 identity() {
        return {{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};
    }

    // Column-major index: row + column * 4.
    constexpr float& operator[](int index) { return this->*Field(index); }
    // Returns a copy, so a const matrix cannot be changed through it; an index outside 0 to 15
    // throws, as in the writable form.
    constexpr float operator[](int index) const { return this->*Field(index); }
    // Goes through Index first, since a row or column out of range could still give a valid flat
    // position.
    constexpr float& operator()(int row, int column) { return this->*Field(Index(row, column)); }
    constexpr float operator()(int row, int column) const { return this->*Field(Index(row, column)); }

    constexpr Vector4 GetColumn(int index) const {
        return {(*this)(0, index), (*this)(1, index), (*this)(2, index), (*this)(3, index)};
    }
    constexpr Vector4 GetRow(int index) const {
        return {(*this)(index, 0), (*this)(index, 1), (*this)(index, 2), (*this)(index, 3)};
    }
    // The index is checked at the first element, so a bad one throws before anything has been
    // written.
    constexpr void SetColumn(int index, const Vector4& column) {
        (*this)(0, index) = column.x;
        (*this)(1, index) = column.y;
        (*this)(2, index) = column.z;
        (*this)(3, index) = column.w;
    }
    constexpr void SetRow(int index, const Vector4& row) {
        (*this)(index, 0) = row.x;
        (*this)(index, 1) = row.y;
        (*this)(index, 2) = row.z;
        (*this)(index, 3) = row.w;
    }
    constexpr Vector3 GetPosition() const { return {m03, m13, m23}; }

    // Full projective transform, divided by the resulting w.
    constexpr Vector3 MultiplyPoint(const Vector3& p) const {
        Vector3 r = MultiplyPoint3x4(p);
        // The bottom row gives w. With identity rows above and a bottom row of (0, 0, 1, 0), the
        // point (4, 6, 2) has w = 2 and becomes (2, 3, 1). For an affine matrix w is 1 and the
        // result is that of MultiplyPoint3x4.
        float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
        w = 1.0f / w;
        return r * w;
    }
    // Affine transform: the bottom row is taken as (0, 0, 0, 1).
    constexpr Vector3 MultiplyPoint3x4(const Vector3& p) const {
        return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
                m20 * p.x + m21 * p.y + m22 * p.z + m23};
    }
    // Direction: rotation and scale only, no translation.
    constexpr Vector3 MultiplyVector(const Vector3& v) const {
        return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
                m20 * v.x + m21 * v.y + m22 * v.z};
    }

    // The zero matrix when singular, as the engine answered.
    Matrix4x4 inverse() const;
    // The constructor takes columns, so handing it the rows swaps the two.
    constexpr Matrix4x4 transpose() const { return {GetRow(0), GetRow(1), GetRow(2), GetRow(3)}; }
    float determinant() const;
    // Exact: a product that should cancel out but carries a rounding error is not reported as
    // identity.
    constexpr bool isIdentity() const { return Equals(identity()); }

    // Exact comparison, as the engine's Equals; == compares columns approximately.
    constexpr bool Equals(const Matrix4x4& o) const {
        // A NaN element makes the matrix unequal even to itself, while 0 and -0 count as equal.
        for (int i = 0; i < 16; ++i) {
            if ((*this)[i] != o[i]) return false;
        }
        return true;
    }

    // Four tab-separated rows with five decimals, as the engine printed.
    std::string ToString() const;

    static Matrix4x4 Inverse(const Matrix4x4& m) { return m.inverse(); }
    static constexpr Matrix4x4 Transpose(const Matrix4x4& m) { return m.transpose(); }
    static float Determinant(const Matrix4x4& m) { return m.determinant(); }
    // Puts v in the last column, so it moves points but leaves MultiplyVector results alone.
    static constexpr Matrix4x4 Translate(const Vector3& v) {
        Matrix4x4 m = identity();
        m.m03 = v.x;
        m.m13 = v.y;
        m.m23 = v.z;
        return m;
    }
    static constexpr Matrix4x4 Scale(const Vector3& v) {
        Matrix4x4 m = identity();
        m.m00 = v.x;
        m.m11 = v.y;
        m.m22 = v.z;
        return m;
    }
    static constexpr Matrix4x4 Rotate(const Quaternion& q) {
        // The columns are the images of the unit axes.
        Vector3 c0 = q * Vector3::right();
        Vector3 c1 = q * Vector3::up();
        Vector3 c2 = q * Vector3::forward();
        return {{c0.x, c0.y, c0.z, 0.0f}, {c1.x, c1.y, c1.z, 0.0f}, {c2.x, c2.y, c2.z, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};
    }
    // Translation * Rotation * Scale: scales first, then rotates, then moves.
    static constexpr Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
        Matrix4x4 m = Rotate(rotation);
        // Scaling the columns of the rotation gives the same matrix as Rotate(rotation) *
        // Scale(scale) without a full product. With scale.x = 2, the x axis lands on twice its
        // rotated image.
        m.SetColumn(0, m.GetColumn(0) * scale.x);
        m.SetColumn(1, m.GetColumn(1) * scale.y);
        m.SetColumn(2, m.GetColumn(2) * scale.z);
        // Written after the scaling, so the position itself is not scaled; the w of 1 keeps the
        // matrix affine.
        m.SetColumn(3, {position.x, position.y, position.z, 1.0f});
        return m;
    }

private:
    static constexpr int Index(int row, int column) {
        // Row and column are tested separately because their sum can hide a mistake: row 4 in
        // column 0 would give 4, which is the valid position of m01.
        if (row < 0 || row > 3 || column < 0 || column > 3) throw std::out_of_range("Invalid matrix index!");
        return row + column * 4;
    }
    // Maps a flat position to a member pointer, which works in constant expressions where stepping
    // a pointer from one member to the next would not. The table must follow the declaration
    // order: position 13 is row 1 of column 3, m13.
    static constexpr float Matrix4x4::*Field(int index) {
        constexpr float Matrix4x4::*fields[16] = {
            &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30,
            &Matrix4x4::m01, &Matrix4x4::m11, &Matrix4x4::m21, &Matrix4x4::m31,
            &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
            &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};
        if (index < 0 || index > 15) throw std::out_of_range("Invalid matrix index!");
        return fields[index];
    }
};

constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    // Plain arrays in the same column order and the same sums: the checked
    // element access cost far more than the arithmetic, and the interface
    // multiplies matrices for every widget that moves or changes.
    const auto x = std::bit_cast<std::array<float, 16>>(a);
    // bit_cast compiles only while the matrix is exactly 16 floats in size and trivially copyable,
    // so an added member would stop the build here.
    const auto y = std::bit_cast<std::array<float, 16>>(b);
    std::array<float, 16> r{};
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            // Row of a times column of b: x[row + 4 * k] is a's element in column k, and y[k +
            // column * 4] is b's element in row k.
            r[row + column * 4] = x[row] * y[column * 4] + x[row + 4] * y[1 + column * 4] +
                                  x[row + 8] * y[2 + column * 4] + x[row + 12] * y[3 + column * 4];
        }
    }
    return std::bit_cast<Matrix4x4>(r);
}

// Uses the bottom row and keeps the resulting w without dividing. A w of 1 adds the translation
// and a w of 0 leaves it out.
constexpr Vector4 operator*(const Matrix4x4& m, const Vector4& v) {
    return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w, m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
            m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w, m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

// How close counts as equal is decided by Vector4's own ==; use Equals where an exact match
// matters.
constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    return a.GetColumn(0) == b.GetColumn(0) && a.GetColumn(1) == b.GetColumn(1) && a.GetColumn(2) == b.GetColumn(2) &&
           a.GetColumn(3) == b.GetColumn(3);
}

}  // namespace engine
