#pragma once
// 4x4 transform matrix in single precision, column-major as GL reads it. Points
// are columns: m * p.

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

#include <array>

namespace Platform::Render {

struct Matrix4 {
    // m[column * 4 + row]
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4 identity() { return {}; }
    static Matrix4 Translate(Core::Vector3 t);
    static Matrix4 Scale(Core::Vector3 s);
    static Matrix4 Rotate(Core::Quaternion q);
    static Matrix4 TRS(Core::Vector3 t, Core::Quaternion q, Core::Vector3 s);
    // Maps x in [left, right], y in [bottom, top] and depth in [near, far] (depth
    // growing away from the viewer) to the GL cube.
    static Matrix4 Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane);
    // Vertical field of view in degrees; the viewer looks along +z.
    static Matrix4 Perspective(float fovDegrees, float aspect, float nearPlane, float farPlane);

    float& at(int row, int column) { return m[static_cast<size_t>(column * 4 + row)]; }
    float at(int row, int column) const { return m[static_cast<size_t>(column * 4 + row)]; }

    Matrix4 operator*(const Matrix4& o) const;
    // Full projective transform of a point (divides by w).
    Core::Vector3 MultiplyPoint(Core::Vector3 p) const;
    // Affine transform of a point (no divide).
    Core::Vector3 MultiplyPoint3x4(Core::Vector3 p) const;
    // General inverse; the identity for a singular matrix.
    Matrix4 inverse() const;
    bool isIdentity() const { return *this == identity(); }
    bool operator==(const Matrix4&) const = default;
};

} // namespace Platform::Render
