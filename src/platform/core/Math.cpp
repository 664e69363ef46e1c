/*
 * Interpolation, stepping, comparison and rotation helpers that hold no state. FromEuler and
 * ToEuler must keep the same Y * X * Z product, or angles would not survive a round trip.
 */
#include "platform/core/Math.h"

#include <cmath>

namespace platform::math {

float InverseLerp(float a, float b, float v) {
    // Equal ends would divide by zero. Reversed ends work: from 20 to 10, 15 gives -5 / -10 = 0.5.
    if (a == b) {
        return 0.0f;
    }
    return Clamp01((v - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
    // Landing on the target prevents overshoot: 9.5 towards 10 by 1 gives 10, not 10.5.
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + (target > current ? maxDelta : -maxDelta);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
    Vector3 delta = target - current;
    float distance = glm::length(delta);
    // The zero test still matters when maxDelta is negative, since the division below needs a
    // nonzero distance.
    if (distance <= maxDelta || distance == 0.0f) {
        return target;
    }
    return current + delta / distance * maxDelta;
}

bool Approximately(float a, float b) {
    // The tolerance grows with magnitude above 1 (about 0.001 at 1000) and never falls below 1e-6.
    float scale = std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), 1e-6f);
    return std::fabs(a - b) < scale;
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    return glm::angleAxis(degrees * kDeg2Rad, glm::normalize(axis));
}

Quaternion FromEuler(const Vector3& degrees) {
    Quaternion qx = glm::angleAxis(degrees.x * kDeg2Rad, Vector3(1, 0, 0));
    Quaternion qy = glm::angleAxis(degrees.y * kDeg2Rad, Vector3(0, 1, 0));
    Quaternion qz = glm::angleAxis(degrees.z * kDeg2Rad, Vector3(0, 0, 1));
    return qy * qx * qz;
}

namespace {
float WrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0.0f) {
        d += 360.0f;
    }
    // A tiny negative such as -0.00001 rounds to 360 after the addition; this keeps the result
    // below 360.
    if (d >= 359.9999f) {
        d = 0.0f;
    }
    return d;
}
}  // namespace

Vector3 ToEuler(const Quaternion& q) {
    // Rotation matrix R = Ry * Rx * Rz; glm stores columns, so m[col][row].
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Rounding can push the sine just past 1, where asin returns NaN.
    float sx = Clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y;
    float z;
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near 90 degrees of pitch, Y and Z turn about the same axis, so Y takes the whole turn
        // and Z stays zero.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {WrapDegrees(x * kRad2Deg), WrapDegrees(y * kRad2Deg), WrapDegrees(z * kRad2Deg)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = glm::normalize(forward);
    Vector3 r = glm::cross(up, f);
    // Up parallel to forward gives no right vector, so +Z stands in, then +X if forward also lies
    // along Z.
    if (glm::length(r) < 1e-6f) {
        r = glm::cross(Vector3(0, 0, 1), f);
        if (glm::length(r) < 1e-6f) {
            r = Vector3(1, 0, 0);
        }
    }
    r = glm::normalize(r);
    Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

bool IsFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool IsFinite(const Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace platform::math
