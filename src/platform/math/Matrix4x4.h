#pragma once
// 4 x 4 matrix, column vectors (p' = M * p), stored row-major as m[row][col].
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace platform {

struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 zero();
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    static Matrix4x4 Translate(Vector3 t) { return TRS(t, Quaternion::identity(), Vector3::one()); }
    static Matrix4x4 Scale(Vector3 s) { return TRS(Vector3::zero(), Quaternion::identity(), s); }
    static Matrix4x4 Rotate(Quaternion r) { return TRS(Vector3::zero(), r, Vector3::one()); }

    // Projections into OpenGL clip space: the camera looks down -Z of its view space
    // (right-handed), and visible depths map to NDC z in [-1, 1] (near -1, far +1).
    // `fovYDeg` is the vertical field of view.
    static Matrix4x4 Perspective(float fovYDeg, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(Vector4 v) const;
    Vector3 MultiplyPoint(Vector3 p) const;     // full projective multiply
    Vector3 MultiplyPoint3x4(Vector3 p) const;  // affine: ignores the bottom row
    Vector3 MultiplyVector(Vector3 v) const;    // no translation
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    Vector3 GetColumn3(int c) const { return {m[0][c], m[1][c], m[2][c]}; }
    Vector4 GetColumn(int c) const { return {m[0][c], m[1][c], m[2][c], m[3][c]}; }
    Vector4 GetRow(int r) const { return {m[r][0], m[r][1], m[r][2], m[r][3]}; }
    void SetColumn(int c, Vector4 v) {
        m[0][c] = v.x;
        m[1][c] = v.y;
        m[2][c] = v.z;
        m[3][c] = v.w;
    }
    void SetRow(int r, Vector4 v) {
        m[r][0] = v.x;
        m[r][1] = v.y;
        m[r][2] = v.z;
        m[r][3] = v.w;
    }
    // The 16 values column after column, as glUniformMatrix4fv takes them without transposing.
    void ToColumnMajor(float out[16]) const;
    // Equal when every entry is within 1e-5.
    bool operator==(const Matrix4x4& o) const;
};

}  // namespace platform
