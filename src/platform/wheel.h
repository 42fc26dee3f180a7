#pragma once

#include "platform/physics.h"

/// How a tyre's grip (force over load) depends on its slip, in one direction.
struct GripCurve {
    float peakSlip = 0.1f, peakGrip = 1.1f;
    float slidingSlip = 0.6f, slidingGrip = 0.9f;  ///< From this slip on, the grip stays at this value.
    float stiffness = 1;                           ///< Scales the grip.
};

/// Where a tyre meets the ground.
struct WheelContact {
    Vec3 point = kZero;  ///< In the air, the bottom of the tyre at full droop.
    Vec3 normal = kUp;
    float load = 0;  ///< N
    /// The tread's speed over the ground, as a share of the wheel's own; positive when it spins forward or slides
    /// right.
    float slipAlong = 0, slipAcross = 0;
};

/// The wheel collider: a sprung wheel that carries the nearest RigidBody above it. Its object marks the wheel's centre
/// at full compression; the wheel hangs along the object's -Y and rolls along its +Z. It is no Collider: it finds the
/// ground (any solid collider outside its own hierarchy) with a ray, and nothing can hit it.
class RoadWheel : public Component {
public:
    float radius = 0.3f;        ///< m
    float springTravel = 0.2f;  ///< m, from full compression to full droop.
    /// The spring is preloaded with the wheel's share of the body's weight, so whatever the mass, the wheel rests at
    /// `targetPosition` of its travel (0 is full droop, 1 full compression).
    Spring suspension{.spring = 30000, .damper = 3000, .targetPosition = 0.5f};
    float inertia = 0.9f;  ///< kg·m²
    GripCurve forwardGrip, sidewaysGrip;
    /// Metres above the ground at which the tyre's grip acts on the body. Higher makes it lean and dive less.
    float gripHeight = 0.1f;

    float drivingTorque = 0;  ///< N·m; positive drives forward.
    float brakingTorque = 0;  ///< N·m; only ever opposes the spin.
    float steerDegrees = 0;   ///< Degrees; positive turns right.

    /// How many passes refine the tyres' impulses in each step, below and above a speed in m/s. A body gets the most
    /// that any of its wheels asks for.
    void SetSubsteps(float speedThreshold, int below, int above) { substeps_ = {speedThreshold, below, above}; }

    /// Positive when rolling forward; exactly 0 while the brake holds it.
    float Rpm() const { return spin_ * 30 / kPi; }
    bool TouchesGround() const { return grounded_; }
    /// As of the last step, and carried along with the body since.
    WheelContact Contact() const;
    /// Metres from the object down to the wheel's centre.
    float Extension() const { return extension_.value_or(RestExtension()); }
    float RestExtension() const { return springTravel * (1 - suspension.targetPosition); }
    /// The wheel's centre in the world.
    Vec3 HubPosition() const { return Owner().Position() - Owner().Up() * Extension(); }
    /// Its rotation in the world, steered and spun.
    Quat HubRotation() const { return Owner().Rotation() * FromAngles({spinAngle_, steerDegrees, 0}); }

private:
    friend class Undercarriage;

    struct Substeps {
        float speedThreshold = 0;
        int below = 8, above = 8;
    };

    void OnRunningBegan() override;
    void OnRunningEnded() override;

    Substeps substeps_;
    float spin_ = 0;       ///< Radians a second.
    float spinAngle_ = 0;  ///< Degrees.
    float lastBrakingTorque_ = 0;
    std::optional<float> extension_;
    bool grounded_ = false;
    WheelContact contact_;
};
