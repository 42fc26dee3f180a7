#pragma once

#include "platform/physics/mover.h"
#include "platform/wheel.h"

/// All the wheels of one body, for one step. They are solved together, against the speed that the body would have
/// without them, so that a car on a slope gets just the impulses that hold it.
class Undercarriage {
public:
    Undercarriage(Mover& mover, const std::vector<RoadWheel*>& wheels);

    void Step();

private:
    /// One direction in which a wheel pushes the body.
    struct Thrust {
        btVector3 direction{0, 0, 0};
        btVector3 leverage{0, 0, 0};  ///< The torque of a unit push.
        double yield = 0;             ///< The speed that a unit impulse gives the point of attack.
        double impulse = 0;           ///< So far in this step.
    };
    struct Tyre {
        RoadWheel* wheel = nullptr;
        Thrust up, forward, sideways;
        double springForce = 0;  ///< N
        double overtravel = 0;   ///< Metres beyond full compression.
        double spin = 0;         ///< rad/s
        double braked = 0;       ///< The brake's angular impulse so far.
        double forwardGrip = 0, sidewaysGrip = 0;
        double pace = 0;  ///< The speed along the ground, in m/s.
    };

    /// While the body stands still: a wheel on the ground stands with it, one that hangs free runs on.
    static void Coast(RoadWheel& wheel);
    bool IsDisturbed();
    double WeightOn(const RoadWheel& wheel) const;
    void FindGround(Tyre& tyre) const;
    Thrust ThrustAt(const btVector3& point, const btVector3& direction) const;
    double SpeedAlong(const Thrust& thrust) const;
    void SetImpulse(Thrust& thrust, double impulse);
    int PassCount() const;
    void Support(Tyre& tyre);
    void Grip(Tyre& tyre);
    void Conclude(const Tyre& tyre);

    Mover& mover_;
    btRigidBody& solid_;
    std::vector<Tyre> tyres_;
    btVector3 velocity_{0, 0, 0}, spin_{0, 0, 0};  ///< The body's, as they will be at the end of the step.
};
