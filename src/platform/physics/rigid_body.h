#pragma once

#include <optional>

#include "platform/scene.h"

class Mover;

/// Motions that a body is denied, along and about the world's axes: `Frozen::MoveX | Frozen::MoveZ`.
enum class Frozen {
    Nothing = 0,
    MoveX = 2,
    MoveY = 4,
    MoveZ = 8,
    TurnX = 16,
    TurnY = 32,
    TurnZ = 64,
    Everything = 126,
};
constexpr Frozen operator|(Frozen a, Frozen b) { return Frozen(static_cast<int>(a) | static_cast<int>(b)); }

enum class CollisionMode {
    Discrete,    ///< Looks for contacts only where each step ends.
    Continuous,  ///< Also looks along the way, so that it cannot pass through anything thin that stands still.
};

/// Makes its object fall, collide and come to rest, as one piece made of all solid colliders on and below it (short
/// of those under a body of their own). Destroying it leaves them static. Setting the object's pose teleports it.
/// Between steps the pose is interpolated; a body that has come to rest sleeps, and its pose does not change by a bit.
/// Changes to the fields count from the next step.
class RigidBody : public Component {
public:
    float mass = 1;  ///< kg; anything below a gram counts as a gram.
    /// Moved only by setting its object's pose or scale, and then it carries and pushes other bodies. It never pushes
    /// a body that it hangs below, and below a Walker it pushes nothing.
    bool kinematic = false;
    Frozen frozen = Frozen::Nothing;
    CollisionMode collisionMode = CollisionMode::Continuous;
    /// Metres, in the object's axes. Without it, the middle of the colliders, which shifts as they come and go.
    std::optional<Vec3> centreOfMass;
    /// It is as hard to turn as a solid box of this size, in metres. Without it, the box around the colliders.
    std::optional<Vec3> inertiaBox;
    float damping = 0, spinDamping = 0.1f;  ///< The share of its speed that it loses each second.

    Vec3 Velocity() const { return motion_.value.velocity; }  ///< m/s
    Vec3 Spin() const { return motion_.value.spin; }          ///< About the world's axes, in radians a second.
    void SetVelocity(Vec3 velocity);
    void SetSpin(Vec3 spin);
    bool IsAsleep() const;

    // A force, in newtons, acts throughout the next step. Directions and points are in the world.
    void Push(Vec3 force);
    /// `force` is in the object's own axes.
    void PushLocal(Vec3 force) { Push(Owner().Rotation() * force); }
    void PushAt(Vec3 force, Vec3 point);
    /// An impulse, in newton-seconds, at the next step.
    void KickAt(Vec3 impulse, Vec3 point) { PushAt(impulse / kStepTime, point); }

private:
    friend class Mover;

    struct Motion {
        Vec3 velocity = kZero, spin = kZero;
        Vec3 force = kZero;
        /// The part of `force` that acts at given points, and its torque about the object's origin.
        Vec3 placedForce = kZero, torque = kZero;
        bool disturbed = false;
    };

    void OnRunningBegan() override;
    void OnRunningEnded() override;
    void OnMoved(const Object& origin) override;
    void OnReparented() override;

    Uncloned<Motion> motion_;
    Uncloned<Mover*> mover_;
};
