/*
 * Builds, multiplies and inverts column-major transforms and applies them to points and
 * directions. TRS writes the rotated, scaled axes into columns 0 to 2 and the translation into
 * column 3, the layout that InverseAffine and both Multiply methods read.
 */
#include "engine/math/Matrix4x4.hpp"

#include <cmath>

namespace engine {

// The right operand applies first: a point sent through a * b is moved by b, then by a.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += a.m[k][row] * b.m[c][k];
            }
            r.m[c][row] = sum;
        }
    }
    return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 translation, const Quaternion& rotation, Vector3 scale) {
    const Vector3 axisX = rotation.Rotate({1, 0, 0}) * scale.x;
    const Vector3 axisY = rotation.Rotate({0, 1, 0}) * scale.y;
    const Vector3 axisZ = rotation.Rotate({0, 0, 1}) * scale.z;
    Matrix4x4 r;
    r.m[0] = {axisX.x, axisX.y, axisX.z, 0};
    r.m[1] = {axisY.x, axisY.y, axisY.z, 0};
    r.m[2] = {axisZ.x, axisZ.y, axisZ.z, 0};
    r.m[3] = {translation.x, translation.y, translation.z, 1};
    return r;
}

Matrix4x4 Matrix4x4::InverseAffine() const {
    // Inverse of the upper 3x3 by cofactors, then the translation moved back through it.
    const float a = m[0][0], b = m[1][0], c = m[2][0];
    const float d = m[0][1], e = m[1][1], f = m[2][1];
    const float g = m[0][2], h = m[1][2], i = m[2][2];
    const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    // A scale with a 0 axis ends here. Only an exact 0 counts as singular; a tiny determinant is
    // still inverted and gives large entries.
    if (det == 0.0f || !std::isfinite(det)) {
        return Identity();
    }
    const float inv = 1.0f / det;
    Matrix4x4 r;
    r.m[0][0] = (e * i - f * h) * inv;
    r.m[1][0] = (c * h - b * i) * inv;
    r.m[2][0] = (b * f - c * e) * inv;
    r.m[0][1] = (f * g - d * i) * inv;
    r.m[1][1] = (a * i - c * g) * inv;
    r.m[2][1] = (c * d - a * f) * inv;
    r.m[0][2] = (d * h - e * g) * inv;
    r.m[1][2] = (b * g - a * h) * inv;
    r.m[2][2] = (a * e - b * d) * inv;
    // The inverse must undo the translation after undoing the scale and rotation. With scale 2 and
    // translation x = 4, r scales by 0.5 and column 3 gets x = -2, so p = 1 goes to 6 and back to
    // 3 - 2 = 1.
    const Vector3 t = r.MultiplyVector(Translation());
    r.m[3] = {-t.x, -t.y, -t.z, 1};
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
            m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

// Leaves out column 3, so a translation does not change a direction, while scale still changes its
// length.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

}  // namespace engine
