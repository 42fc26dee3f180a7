#pragma once

#include "platform/physics/collider.h"

/// The character controller: an upright capsule that is moved by Move, slides along walls, and takes steps and slopes.
/// Rays and triggers see it like any collider; of triggers, only those that fence walkers stop it. It pushes nothing
/// and nothing pushes it; what hangs below its object, or is joined to such a thing, is never in its way, and it can
/// walk out of whatever has come to overlap it.
/// Setting the object's pose teleports it. When it grows taller its feet stay on the ground.
class Walker : public ColliderCapsule {
public:
    explicit Walker(float radius = 0.3f, float height = 1.8f, Vec3 centre = kZero)
        : ColliderCapsule(radius, height, centre) {}

    float stepHeight = 0.3f;   ///< m
    float steepestSlope = 45;  ///< Degrees.

    /// Goes as far along `motion` (metres, in the world) as it can. It brings no gravity of its own. Standing on the
    /// ground and moved only downward, its position does not change by a bit. While disabled it does nothing.
    void Move(Vec3 motion);
    /// What the last Move achieved, in m/s.
    Vec3 Velocity() const { return velocity_; }
    /// What in its way stands less than `rise` metres above its head, or none.
    const Collider* Overhead(float rise) const;
    bool TouchesGround() const { return grounded_; }

private:
    void OnRunningEnded() override;
    Vec3 FindFooting() const;

    Vec3 velocity_ = kZero;
    bool grounded_ = false;
    /// Where, and how tall, the last Move left it.
    Vec3 lastPosition_{std::numeric_limits<float>::infinity()};
    float lastHeight_ = 0;
};
