/*
 * Builds transforms and projections, combines and inverts them, and applies them to points and
 * directions. Vectors are columns, so in A * B the right-hand matrix acts first, and translation
 * sits in the last column. A new Matrix4x4 starts as the identity, and several functions rely on
 * this for entries they leave alone. The affine builders keep the bottom row at (0, 0, 0, 1),
 * which MultiplyPoint3x4 takes for granted; Perspective changes that row, so its results need
 * MultiplyPoint or the Vector4 product followed by a divide by w.
 */
#include "platform/math/Matrix4x4.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace platform {

// Scales first, then rotates, then translates. Each of the first three columns is the image of one
// scaled axis: with scale 2 and a 90 degree turn about Y, +X lands on (0, 0, -2), which becomes
// column 0.
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion r, Vector3 s) {
    Matrix4x4 out;
    Vector3 cx = r * Vector3{s.x, 0, 0};
    Vector3 cy = r * Vector3{0, s.y, 0};
    Vector3 cz = r * Vector3{0, 0, s.z};
    out.m[0][0] = cx.x;
    out.m[0][1] = cy.x;
    out.m[0][2] = cz.x;
    out.m[0][3] = t.x;
    out.m[1][0] = cx.y;
    out.m[1][1] = cy.y;
    out.m[1][2] = cz.y;
    out.m[1][3] = t.y;
    out.m[2][0] = cx.z;
    out.m[2][1] = cy.z;
    out.m[2][2] = cz.z;
    out.m[2][3] = t.z;
    return out;
}

// The default constructor sets the diagonal to 1, so every entry has to be cleared.
Matrix4x4 Matrix4x4::zero() {
    Matrix4x4 z;
    for (auto& row : z.m)
        for (float& v : row)
            v = 0.0f;
    return z;
}

// Starts from zero because m[3][3] must be 0: the bottom row then makes w = -z, the depth in front
// of the camera. With zNear 1 and zFar 3, m[2][2] is -2 and m[2][3] is -3, so z = -1 gives -1 / 1
// = -1 and z = -3 gives 3 / 3 = 1. The aspect must not be zero, nor the two depths equal.
Matrix4x4 Matrix4x4::Perspective(float fovYDeg, float aspect, float zNear, float zFar) {
    Matrix4x4 p = zero();
    // Cotangent of half the field of view: 90 degrees gives 1, and a narrower view gives a larger
    // value, which magnifies.
    float f = 1.0f / std::tan(fovYDeg * Mathf::Deg2Rad * 0.5f);
    float depth = zNear - zFar;
    p.m[0][0] = f / aspect;
    p.m[1][1] = f;
    p.m[2][2] = (zFar + zNear) / depth;
    p.m[2][3] = 2.0f * zFar * zNear / depth;
    p.m[3][2] = -1.0f;
    return p;
}

// Keeps the identity's bottom row, so w stays 1 and no divide is needed. Each axis is scaled to a
// width of 2 and then centred: left 0 and right 200 give 0.01 and -1, taking 0 to -1 and 200 to 1.
// Opposite bounds must differ.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
    Matrix4x4 p;
    p.m[0][0] = 2.0f / (right - left);
    p.m[1][1] = 2.0f / (top - bottom);
    p.m[2][2] = -2.0f / (zFar - zNear);
    p.m[0][3] = -(right + left) / (right - left);
    p.m[1][3] = -(top + bottom) / (top - bottom);
    p.m[2][3] = -(zFar + zNear) / (zFar - zNear);
    return p;
}

// Leaves w in the result undivided, as clip space needs.
Vector4 Matrix4x4::operator*(Vector4 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z + m[0][3] * v.w,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z + m[1][3] * v.w,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z + m[2][3] * v.w,
            m[3][0] * v.x + m[3][1] * v.y + m[3][2] * v.z + m[3][3] * v.w};
}

float Matrix4x4::determinant() const {
    // Flat view of the rows: a[row * 4 + col]. The expansion runs along the top row, and c0 to c3
    // are the 3 x 3 minors left when that row and one column are removed, hence the alternating
    // signs in the sum.
    const float* a = &m[0][0];
    float c0 = a[5] * (a[10] * a[15] - a[11] * a[14]) - a[6] * (a[9] * a[15] - a[11] * a[13]) +
               a[7] * (a[9] * a[14] - a[10] * a[13]);
    float c1 = a[4] * (a[10] * a[15] - a[11] * a[14]) - a[6] * (a[8] * a[15] - a[11] * a[12]) +
               a[7] * (a[8] * a[14] - a[10] * a[12]);
    float c2 = a[4] * (a[9] * a[15] - a[11] * a[13]) - a[5] * (a[8] * a[15] - a[11] * a[12]) +
               a[7] * (a[8] * a[13] - a[9] * a[12]);
    float c3 = a[4] * (a[9] * a[14] - a[10] * a[13]) - a[5] * (a[8] * a[14] - a[10] * a[12]) +
               a[6] * (a[8] * a[13] - a[9] * a[12]);
    return a[0] * c0 - a[1] * c1 + a[2] * c2 - a[3] * c3;
}

// Translation ends up in out[12] to out[14]. The caller provides room for all 16 floats.
void Matrix4x4::ToColumnMajor(float out[16]) const {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            out[c * 4 + r] = m[r][c];
}

bool Matrix4x4::operator==(const Matrix4x4& o) const {
    // The tolerance is absolute and does not grow with the entries, so large matrices are compared
    // more strictly relative to their size.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (std::fabs(m[r][c] - o.m[r][c]) > 1e-5f)
                return false;
    return true;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    // The product is gathered in a separate matrix, as every entry of both operands is read for
    // several results.
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            float s = 0;
            for (int k = 0; k < 4; ++k)
                s += m[i][k] * o.m[k][j];
            r.m[i][j] = s;
        }
    }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

// Divides by w, which is what makes distant points shrink under Perspective. When w is almost
// zero, as for a point in the camera's own plane, the undivided result is returned instead of an
// infinite one.
Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector3 r = MultiplyPoint3x4(p);
    float w = m[3][0] * p.x + m[3][1] * p.y + m[3][2] * p.z + m[3][3];
    return std::fabs(w) > 1e-12f ? r / w : r;
}

// Treats v as having w = 0, so directions and offsets turn and scale but do not shift.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.m[i][j] = m[j][i];
    return r;
}

Matrix4x4 Matrix4x4::inverse() const {
    // General 4x4 inverse by cofactors; a singular matrix gives the identity.
    const float* a = &m[0][0];
    // Receives the adjugate, the transposed cofactor matrix, before any division. It is filled
    // column by column, so inv[0], inv[4], inv[8] and inv[12] hold the signed cofactors of the top
    // row of `a`.
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] +
             a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
             a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] +
             a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
              a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    // Second column: the cofactors of row 1 of `a`. The groups starting at inv[2] and inv[3] do
    // the same for rows 2 and 3.
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
             a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] +
             a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] -
             a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] +
              a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] -
             a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] +
              a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] -
              a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] -
             a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // The same top-row expansion as determinant(), reusing cofactors already computed; their signs
    // are included, so all terms are added.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Matrix4x4 r;
    // `r` is still the identity here, so a caller can't tell this case from a true identity. The
    // limit is absolute: a uniform scale of 1e-6 (determinant 1e-18) is inverted, while 1e-7
    // (1e-21) counts as singular.
    if (std::fabs(det) < 1e-20f)
        return r;
    float id = 1.0f / det;
    for (int i = 0; i < 16; ++i)
        (&r.m[0][0])[i] = inv[i] * id;
    return r;
}

}  // namespace platform
