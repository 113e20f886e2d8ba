#pragma once
// 4 x 4 matrix, column vectors (p' = M * p), stored row-major as m[row][col].
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace platform {

struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    static Matrix4x4 Translate(Vector3 t) { return TRS(t, Quaternion::identity(), Vector3::one()); }
    static Matrix4x4 Scale(Vector3 s) { return TRS(Vector3::zero(), Quaternion::identity(), s); }
    static Matrix4x4 Rotate(Quaternion r) { return TRS(Vector3::zero(), r, Vector3::one()); }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;       // full projective multiply
    Vector3 MultiplyPoint3x4(Vector3 p) const;    // affine: ignores the bottom row
    Vector3 MultiplyVector(Vector3 v) const;      // no translation
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    Vector3 GetColumn3(int c) const { return {m[0][c], m[1][c], m[2][c]}; }
};

}  // namespace platform
