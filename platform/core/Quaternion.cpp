/*
 * Builds, combines and blends rotations, and converts them to and from angles in degrees. Euler
 * multiplies three AngleAxis turns together, and eulerAngles takes that product apart again.
 * Rotating a vector relies on unit length, which normalized restores and the products do not.
 */
#include "platform/core/Quaternion.h"

#include <cmath>

namespace Platform::Core {

namespace {
constexpr float kDeg2Rad = 0.017453292f;
constexpr float kRad2Deg = 57.29578f;

float NormaliseDegrees(float d)
{
    // fmod keeps the sign, so -90 stays -90 and becomes 270, while 450 becomes 90.
    d = std::fmod(d, 360.0f);
    return d < 0.0f ? d + 360.0f : d;
}
} // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis)
{
    const Vector3 n = axis.normalized();
    // A quaternion holds half the angle: 90 degrees about z gives (0, 0, 0.707, 0.707).
    const float half = degrees * kDeg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(Vector3 d)
{
    // z, then x, then y: q = qy * qx * qz
    const Quaternion qx = AngleAxis(d.x, {1, 0, 0});
    const Quaternion qy = AngleAxis(d.y, {0, 1, 0});
    const Quaternion qz = AngleAxis(d.z, {0, 0, 1});
    return qy * qx * qz;
}

Quaternion Quaternion::operator*(Quaternion o) const
{
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const
{
    const Vector3 u{x, y, z};
    // Equals q * v * inverse(q) for a unit q, with fewer products. For 90 degrees about z and v =
    // (1, 0, 0), t is (0, 1.414, 0) and the result (0, 1, 0).
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

Quaternion Quaternion::normalized() const
{
    const float m = std::sqrt(Dot(*this, *this));
    // Too short to hold a direction, and dividing by it could give infinities or NaN.
    if (m < 1e-8f) {
        return identity();
    }
    return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t)
{
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    // Take the short way round.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    // Negating b keeps its rotation, since q and -q turn alike. A straight blend falls short of
    // unit length, hence the rescaling.
    Quaternion r{a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t, a.z + (sign * b.z - a.z) * t,
                 a.w + (sign * b.w - a.w) * t};
    return r.normalized();
}

Vector3 Quaternion::eulerAngles() const
{
    // Inverse of the z-x-y composition.
    const Quaternion q = normalized();
    const float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    float ex;
    float ey;
    float ez;
    // Beyond about 89.2 degrees of x, the y and z turns share nearly one axis and cannot be told
    // apart, so y takes the whole turn and z is 0.
    if (std::fabs(sinX) >= 0.9999f) {
        ex = std::copysign(90.0f, sinX);
        ey = 2.0f * std::atan2(q.y, q.w) * kRad2Deg;
        ez = 0.0f;
    } else {
        ex = std::asin(sinX) * kRad2Deg;
        ey = std::atan2(2.0f * (q.w * q.y + q.x * q.z), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) * kRad2Deg;
        ez = std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) * kRad2Deg;
    }
    return {NormaliseDegrees(ex), NormaliseDegrees(ey), NormaliseDegrees(ez)};
}

} // namespace Platform::Core
