#include "scenes/cars/part_poses.h"

#include "assembly/detect_object.h"
#include "scenes/player_rig/player_rig.h"

namespace {

/// A part stays upright unless tipping it over brings it down to this share of its height.
constexpr float kWorthTipping = 0.48f;
/// How much higher a slanted pose counts than a square one: it has to be far flatter to look at rest.
constexpr float kSlantPenalty = 1.5f;
constexpr int kTipStep = 10;  ///< Degrees.

float ThicknessAlong(const Mesh& mesh, Vec3 direction) {
    float least = std::numeric_limits<float>::max(), most = std::numeric_limits<float>::lowest();
    for (const Vertex& vertex : mesh.vertices) {
        const float depth = glm::dot(vertex.position, direction);
        least = std::min(least, depth);
        most = std::max(most, depth);
    }
    return most - least;
}

}  // namespace

Quat LyingRotation(const Mesh& mesh, Vec3 outward) {
    Quat lying = kNoRotation;
    float lowest = mesh.bounds.Size().y * kWorthTipping;
    for (const Vec3 axis : {kForward, kRight}) {
        for (int degrees = kTipStep; degrees < 180; degrees += kTipStep) {
            const Vec3 top = AroundAxis(axis, -degrees) * kUp;
            const float height = ThicknessAlong(mesh, top) * (degrees == 90 ? 1 : kSlantPenalty);
            if (height >= lowest) continue;
            lowest = height;
            lying = AroundAxis(axis, glm::dot(top, outward) >= 0 ? degrees : degrees - 180);
        }
    }
    const Vec3 size = BoundsWhenTurned(mesh, lying).Size();
    return size.z > size.x ? AroundAxis(kUp, 90) * lying : lying;
}

Bounds BoundsWhenTurned(const Mesh& mesh, const Quat& rotation) {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    Bounds bounds;
    for (const Vertex& vertex : mesh.vertices) bounds.Include(turn * vertex.position);
    return bounds;
}

void SetHoldPose(DetectObject& marker, const Quat& lying, const Bounds& lyingBounds) {
    // Its length points away and a little across, and its top is tipped toward the eye.
    const Quat carried = AroundAxis(kRight, -18) * AroundAxis(kUp, 58);
    const Vec3 size = lyingBounds.Size();
    const float length = glm::length(size), distance = 0.42f + 0.9f * length;
    const float halfHeight = size.y / 2 + 0.12f * std::max(size.x, size.z);
    const Vec3 middle{0.42f * distance, -(halfHeight + 0.11f * distance), distance};
    marker.specialRot = marker.specialPos = true;
    marker.specialRotation = ToAngles(carried * lying);
    marker.specialPosition = PlayerRig::HoldPosition(middle - carried * lyingBounds.Centre());
}
