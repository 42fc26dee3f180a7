/*
 * Rotations are built from turns about single axes and taken apart through their matrix columns,
 * which are the turned X, Y and Z axes. Boxes are worked out axis by axis. Blending clamps its
 * share, and stepping a rotation turns the angle still to go into such a share.
 */
#include "platform/maths.h"

#include <cmath>

namespace {

float InFullCircle(double radians) {
    const auto degrees = static_cast<float>(glm::degrees(radians));
    if (degrees >= 0) return degrees;
    const float wrapped = degrees + 360;
    // A tiny negative angle plus 360 rounds to 360 itself, which becomes 0 here; -90 becomes 270.
    return wrapped < 360 ? wrapped : 0;
}

}  // namespace

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // An empty box has centre and size zero, so without this it would turn into a single point.
    if (IsEmpty()) return {};
    const Vec3 centre(matrix * Vec4(Centre(), 1));
    const Vec3 half = Size() / 2.f;
    Vec3 reach = kZero;
    // The absolute columns give the farthest that a corner gets along each axis: half sizes (1, 2,
    // 3) turned 90 degrees about Y reach (3, 2, 1).
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
    return {centre - reach, centre + reach};
}

std::optional<float> EntryInto(const Bounds& box, const Ray& ray, float reach) {
    // The stretch of the ray that is inside on the axes seen so far. From z = 0 along +Z, a box at
    // 2..4 is entered at 2, or missed if the reach is 1.
    float enters = 0, leaves = reach;
    for (int axis = 0; axis < 3; ++axis) {
        const float towards = ray.direction[axis], from = ray.origin[axis];
        // The ray runs parallel to these two faces, where dividing could give 0 / 0.
        if (towards == 0) {
            if (from < box.min[axis] || from > box.max[axis]) return std::nullopt;
            continue;
        }
        float near = (box.min[axis] - from) / towards, far = (box.max[axis] - from) / towards;
        if (near > far) std::swap(near, far);
        enters = std::max(enters, near);
        leaves = std::min(leaves, far);
        if (enters > leaves) return std::nullopt;
    }
    return enters;
}

Colour Blend(const Colour& from, const Colour& to, float share) {
    return {Blend(from.r, to.r, share), Blend(from.g, to.g, share), Blend(from.b, to.b, share),
            Blend(from.a, to.a, share)};
}

Quat Blend(const Quat& from, const Quat& to, float share) {
    return glm::normalize(glm::slerp(from, to, ClampShare(share)));
}

bool Coincide(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b) < 1e-10f; }

// The dot product is the cosine of half the angle between them. A quaternion and its negative are
// the same rotation, hence the absolute value.
bool Coincide(const Quat& a, const Quat& b) { return std::abs(glm::dot(a, b)) > 0.999999f; }

Vec3 DirectionOf(Vec3 vector, Vec3 fallback) {
    const float length = glm::length(vector);
    return length > 1e-9f ? vector / length : fallback;
}

Quat FromAngles(Vec3 degrees) {
    // The rightmost turn is applied first.
    return AroundAxis(kUp, degrees.y) * AroundAxis(kRight, degrees.x) * AroundAxis(kForward, degrees.z);
}

Vec3 ToAngles(const Quat& rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double level = std::hypot(axes[2].x, axes[2].z);
    const double pitch = std::atan2(-axes[2].y, level);
    // Looking straight up or down, yaw and roll turn about the same axis: call all of it yaw.
    if (level < 1e-5) return {InFullCircle(pitch), InFullCircle(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {InFullCircle(pitch), InFullCircle(std::atan2(axes[2].x, axes[2].z)),
            InFullCircle(std::atan2(axes[0].y, axes[1].y))};
}

Quat AroundAxis(Vec3 axis, float degrees) { return glm::angleAxis(glm::radians(degrees), DirectionOf(axis, kUp)); }

Quat Facing(Vec3 forward, Vec3 up) {
    const Vec3 z = DirectionOf(forward, kForward);
    // Stands in when `up` runs along `forward`; if `forward` is vertical as well, it is +X.
    const Vec3 anySide = DirectionOf(glm::cross(kUp, z), kRight);
    const Vec3 x = DirectionOf(glm::cross(up, z), anySide);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

float DegreesBetween(const Quat& a, const Quat& b) {
    const Quat turn = glm::conjugate(a) * b;
    // The arctangent stays precise for small angles, where an arccosine would not. The absolute
    // value picks the short way, so the result is in 0..180.
    return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

// For example, 270 gives -90.
float SignedDegrees(float degrees) { return std::remainder(degrees, 360.f); }

float Approach(float current, float target, float step) {
    return std::abs(target - current) <= step ? target : current + std::copysign(step, target - current);
}

Vec3 Approach(Vec3 current, Vec3 target, float step) {
    const float distance = glm::distance(current, target);
    return distance <= step || distance == 0 ? target : current + (target - current) * (step / distance);
}

Quat Approach(const Quat& current, const Quat& target, float stepDegrees) {
    const float degrees = DegreesBetween(current, target);
    // Rotations 90 degrees apart with a step of 30 blend at a share of 1/3.
    return degrees <= stepDegrees || degrees == 0 ? target : Blend(current, target, stepDegrees / degrees);
}
