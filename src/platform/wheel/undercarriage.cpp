/*
 * Solves the wheels of one body as impulses on a predicted copy of its velocity, and applies them
 * to the Bullet body at the end. Step first predicts the motion without wheels, then finds the
 * ground under each tyre. After that it repeats Support and Grip, each tyre reacting to what the
 * others have already changed in velocity_ and spin_. Conclude stores spin, load and slip in the
 * wheels, and the next step reads the grip from that slip. A sleeping or non-dynamic body skips
 * all this and its wheels just coast.
 */
#include "platform/wheel/undercarriage.h"

namespace {

constexpr double kSlipFloor = 3;         ///< m/s; slip is measured against at least this speed.
constexpr double kFastestBumpOut = 0.5;  ///< m/s at which the bump stop lifts the body.
constexpr double kLightestWheel = 0.01;  ///< kg·m²
constexpr float kSteepestGround = 0.4f;  ///< The cosine of the angle beyond which a surface is a wall to a wheel.

double GripAt(const GripCurve& curve, float slip) {
    // This is 0 at the peak and 1 at slidingSlip: with the default curve a slip of 0.35 gives
    // (0.35 - 0.1) / 0.5 = 0.5. The lower bound of 0.01 avoids dividing by zero when both slips
    // are equal, and the one on the result keeps the grip above zero, because Grip divides by it.
    const float sliding = (std::abs(slip) - curve.peakSlip) / std::max(curve.slidingSlip - curve.peakSlip, 0.01f);
    return std::max(Blend(curve.peakGrip, curve.slidingGrip, sliding) * curve.stiffness, 1e-3f);
}

double InertiaOf(const RoadWheel& wheel) { return std::max<double>(wheel.inertia, kLightestWheel); }

}  // namespace

Undercarriage::Undercarriage(Mover& mover, const std::vector<RoadWheel*>& wheels)
    : mover_(mover), solid_(mover.Solid()) {
    for (RoadWheel* wheel : wheels) {
        tyres_.push_back({.wheel = wheel});
        mover.standOff = std::max(mover.standOff, wheel->radius + wheel->springTravel);
    }
}

void Undercarriage::Step() {
    // This must come before the sleep test, or a parked car would not answer to its throttle or a
    // released brake.
    if (IsDisturbed()) mover_.Wake();
    if (mover_.IsAsleep() || !mover_.IsDynamic()) {
        for (const Tyre& tyre : tyres_) Coast(*tyre.wheel);
        return;
    }
    const btVector3 acceleration =
        solid_.getGravity() * solid_.getLinearFactor() + solid_.getTotalForce() * solid_.getInvMass();
    // Gravity and pending forces are counted in advance, so that the wheels cancel what these will
    // do during this step, not what they did in the last.
    velocity_ = solid_.getLinearVelocity() + acceleration * kStepTime;
    spin_ = solid_.getAngularVelocity() + solid_.getInvInertiaTensorWorld() * solid_.getTotalTorque() * kStepTime;

    for (Tyre& tyre : tyres_) FindGround(tyre);
    // Support goes first in each pass because the grip limits are shares of the load it has just
    // found.
    for (int pass = PassCount(); pass > 0; --pass) {
        for (Tyre& tyre : tyres_) Support(tyre);
        for (Tyre& tyre : tyres_) Grip(tyre);
    }
    for (const Tyre& tyre : tyres_) Conclude(tyre);
}

void Undercarriage::Coast(RoadWheel& wheel) {
    const double unbraked = wheel.spin_ + wheel.drivingTorque * kStepTime / InertiaOf(wheel);
    const double braking = std::max(wheel.brakingTorque, 0.f) * kStepTime / InertiaOf(wheel);
    // A free wheel stops once the brake could take all its spin in this step; subtracting more
    // would turn it backwards.
    const bool held = wheel.grounded_ || std::abs(unbraked) <= braking;
    wheel.spin_ = held ? 0 : static_cast<float>(unbraked - std::copysign(braking, unbraked));
    wheel.spinAngle_ = std::fmod(wheel.spinAngle_ + glm::degrees(wheel.spin_) * kStepTime, 360.f);
}

bool Undercarriage::IsDisturbed() {
    bool disturbed = false;
    for (const Tyre& tyre : tyres_) {
        RoadWheel& wheel = *tyre.wheel;
        // The exchange also stores the torque for the next step, so it has to run for every wheel:
        // don't leave the loop early or move it behind the ||. A wheel without an extension has
        // not been stepped yet and needs the body awake.
        const bool released = wheel.brakingTorque < std::exchange(wheel.lastBrakingTorque_, wheel.brakingTorque);
        disturbed = disturbed || released || !wheel.extension_ || std::abs(wheel.drivingTorque) > wheel.brakingTorque;
    }
    return disturbed;
}

// The even share, tilted along and across the body until the shares balance about the centre of mass.
double Undercarriage::WeightOn(const RoadWheel& wheel) const {
    // Places are relative to the centre of mass. With one wheel 1 m ahead of it and one 2 m
    // behind, the middle is -0.5 and the spread 4.5, so the front share is 0.5 + 0.5 * 1.5 / 4.5 =
    // 0.67 and the rear one 0.33, which balances: 0.67 * 1 = 0.33 * 2.
    const auto placeOf = [&](const RoadWheel& each) {
        return solid_.getWorldTransform().invXform(ToBullet(each.Owner().Position()));
    };
    const auto count = static_cast<double>(tyres_.size());
    btVector3 middle(0, 0, 0), spread(0, 0, 0);
    for (const Tyre& tyre : tyres_) middle += placeOf(*tyre.wheel) / count;
    for (const Tyre& tyre : tyres_) spread += (placeOf(*tyre.wheel) - middle) * (placeOf(*tyre.wheel) - middle);
    double share = 1 / count;
    for (const int axis : {0, 2}) {
        // Wheels that are level with each other on an axis cannot balance the body about it, and a
        // spread near zero would blow up the quotient.
        if (spread[axis] > 0.01) share -= middle[axis] * (placeOf(wheel) - middle)[axis] / spread[axis];
    }
    return std::max(share, 0.) * solid_.getMass() * kGravity;
}

void Undercarriage::FindGround(Tyre& tyre) const {
    RoadWheel& wheel = *tyre.wheel;
    Object& mount = wheel.Owner();
    tyre.spin = wheel.spin_ + wheel.drivingTorque * kStepTime / InertiaOf(wheel);

    // From the top of the tyre, so that ground that has come up too far is still found.
    const Object& vehicle = mover_.Owner();
    const auto hit = CastRayAtSolids({mount.Position() + mount.Up() * wheel.radius, -mount.Up()},
                                     2 * wheel.radius + wheel.springTravel,
                                     [&](const Collider& collider) { return !collider.Owner().IsWithin(vehicle); });
    wheel.grounded_ = hit && glm::dot(hit->normal, mount.Up()) > kSteepestGround;
    // The ray starts one radius above the wheel's centre at full compression, and the tyre reaches
    // one radius below it. With a radius of 0.3, a hit at 0.7 m means an extension of 0.1 m; a hit
    // at 0.55 m gives -0.05, which is stored as 0 and kept as an overtravel of 0.05.
    const float extension = wheel.grounded_ ? hit->distance - 2 * wheel.radius : wheel.springTravel;
    wheel.extension_ = std::max(extension, 0.f);
    wheel.contact_.normal = wheel.grounded_ ? hit->normal : mount.Up();
    // The thrusts of a tyre in the air keep their zero directions, so the later steps add nothing
    // to the body for it.
    if (!wheel.grounded_) return;

    tyre.overtravel = -extension;
    // At the rest extension the spring bears just the wheel's share of the weight. With the
    // default spring, 0.02 m of further compression adds 30000 * 0.02 = 600 N.
    tyre.springForce = WeightOn(wheel) + wheel.suspension.spring * (wheel.RestExtension() - *wheel.extension_);
    const btVector3 normal = ToBullet(hit->normal), point = ToBullet(hit->point);
    const btVector3 axle = ToBullet(mount.Rotation() * AroundAxis(kUp, wheel.steerDegrees) * kRight);
    // Crossing with the ground's normal lays the rolling direction into the surface, so that on a
    // slope the tyre pushes along it.
    const btVector3 forward = axle.cross(normal).normalized();
    tyre.up = ThrustAt(point, normal);
    tyre.forward = ThrustAt(point + normal * wheel.gripHeight, forward);
    tyre.sideways = ThrustAt(point + normal * wheel.gripHeight, normal.cross(forward));
    tyre.pace = std::abs(forward.dot(solid_.getLinearVelocity()));
    // The slip is the last step's, and the grip stays fixed through all passes of this one.
    tyre.forwardGrip = GripAt(wheel.forwardGrip, wheel.contact_.slipAlong);
    tyre.sidewaysGrip = GripAt(wheel.sidewaysGrip, wheel.contact_.slipAcross);
}

Undercarriage::Thrust Undercarriage::ThrustAt(const btVector3& point, const btVector3& direction) const {
    const btVector3 leverage = (point - solid_.getCenterOfMassPosition()).cross(direction);
    // A push off the centre of mass also turns the body, so its point of attack gives way more
    // than the mass alone would allow.
    const double yield = solid_.getInvMass() + leverage.dot(solid_.getInvInertiaTensorWorld() * leverage);
    return {direction, leverage, yield};
}

double Undercarriage::SpeedAlong(const Thrust& thrust) const {
    return thrust.direction.dot(velocity_) + thrust.leverage.dot(spin_);
}

void Undercarriage::SetImpulse(Thrust& thrust, double impulse) {
    // Passes replace a thrust's impulse instead of adding to it, so just the difference reaches
    // the velocities: going from 100 to 80 applies -20.
    const double added = impulse - std::exchange(thrust.impulse, impulse);
    velocity_ += thrust.direction * solid_.getLinearFactor() * solid_.getInvMass() * added;
    spin_ += solid_.getInvInertiaTensorWorld() * thrust.leverage * solid_.getAngularFactor() * added;
}

int Undercarriage::PassCount() const {
    int passes = 1;
    for (const Tyre& tyre : tyres_) {
        const RoadWheel::Substeps& asked = tyre.wheel->substeps_;
        passes = std::max(passes, velocity_.length() < asked.speedThreshold ? asked.below : asked.above);
    }
    return passes;
}

// Spring and damper are taken at the end of the step, which is stable however stiff they are.
void Undercarriage::Support(Tyre& tyre) {
    if (!tyre.wheel->grounded_) return;
    Thrust& up = tyre.up;
    const double speed = SpeedAlong(up) - up.yield * up.impulse;  // Without this wheel.
    // The impulse is (springForce - (damper + spring * kStepTime) * v) * kStepTime, where v =
    // speed + yield * impulse is the speed it leads to. Solving for the impulse puts the
    // resistance into the divisor below.
    const double resistance = (tyre.wheel->suspension.damper + tyre.wheel->suspension.spring * kStepTime) * kStepTime;
    const double sprung = (tyre.springForce * kStepTime - resistance * speed) / (1 + resistance * up.yield);
    // With travel left, overtravel is negative and this is the fastest sinking that still ends the
    // step at full compression. Beyond it the body must rise, but no faster than kFastestBumpOut,
    // or a deep overlap would throw it up.
    const double leastSpeed = std::min(tyre.overtravel / kStepTime, kFastestBumpOut);
    // The ground can push but not pull, hence the 0.
    SetImpulse(up, std::max({sprung, (leastSpeed - speed) / up.yield, 0.}));
}

// The impulse that cancels the slip, short of what the tread gives at speed, and capped by the grip.
void Undercarriage::Grip(Tyre& tyre) {
    const RoadWheel& wheel = *tyre.wheel;
    const double inertia = InertiaOf(wheel), radius = wheel.radius;
    const double brake = std::max(wheel.brakingTorque, 0.f) * kStepTime;
    const double momentum = tyre.spin * inertia;
    if (tyre.up.impulse <= 0) {
        SetImpulse(tyre.forward, 0);
        SetImpulse(tyre.sideways, 0);
    } else {
        const double mostForward = tyre.forwardGrip * tyre.up.impulse,
                     mostSideways = tyre.sidewaysGrip * tyre.up.impulse;
        // The second term makes the impulse grow with slip: at a pace of 20 m/s and a peakSlip of
        // 0.1, sliding at 2 m/s asks for the full grip, if the yield is ignored. At a standstill
        // the term vanishes and the slip is cancelled entirely, which holds a car on a slope.
        const double forwardGive = tyre.forward.yield + tyre.pace * wheel.forwardGrip.peakSlip / mostForward;
        const double sidewaysGive = tyre.sideways.yield + tyre.pace * wheel.sidewaysGrip.peakSlip / mostSideways;
        const double forwardSpeed = SpeedAlong(tyre.forward) - tyre.forward.yield * tyre.forward.impulse;
        const double sidewaysSpeed = SpeedAlong(tyre.sideways) - tyre.sideways.yield * tyre.sideways.impulse;

        // First as if the brake held the wheel; then with as much of the brake as there is.
        const double braking = std::clamp(-forwardSpeed / forwardGive * radius - momentum, -brake, brake);
        // The impulse speeds up the body and slows the tread, by radius * radius / inertia for
        // each unit, so both belong in the divisor.
        const double forward =
            ((momentum + braking) / inertia * radius - forwardSpeed) / (forwardGive + radius * radius / inertia);
        const double sideways = -sidewaysSpeed / sidewaysGive;
        // Both directions share one grip: 0.6 of the forward limit with 0.8 of the sideways one
        // comes to 1 and passes, while 1.2 with 1.6 comes to 2 and both are halved.
        const double demand = std::max(std::hypot(forward / mostForward, sideways / mostSideways), 1.);
        SetImpulse(tyre.forward, forward / demand);
        SetImpulse(tyre.sideways, sideways / demand);
    }
    // Taken anew from the capped impulse, since a tyre that slides turns the wheel less than was
    // assumed above.
    tyre.braked = std::clamp(tyre.forward.impulse * radius - momentum, -brake, brake);
}

void Undercarriage::Conclude(const Tyre& tyre) {
    RoadWheel& wheel = *tyre.wheel;
    const double unbraked = tyre.spin * InertiaOf(wheel) - tyre.forward.impulse * wheel.radius;
    // A brake strong enough for the rest of the spin sets it to exactly 0, where the division
    // could leave a rounding error.
    const bool held = std::abs(unbraked) <= wheel.brakingTorque * kStepTime;
    wheel.spin_ = held ? 0 : static_cast<float>((unbraked + tyre.braked) / InertiaOf(wheel));
    wheel.spinAngle_ = std::fmod(wheel.spinAngle_ + glm::degrees(wheel.spin_) * kStepTime, 360.f);

    // The floor keeps the slip finite near rest: a tread turning at 1 m/s on a standing car has a
    // slip of 1 / 3.
    const double speed = SpeedAlong(tyre.forward), pace = std::max(std::abs(speed), kSlipFloor);
    WheelContact& contact = wheel.contact_;
    contact.load = static_cast<float>(tyre.up.impulse / kStepTime);
    contact.slipAlong = wheel.grounded_ ? static_cast<float>((wheel.spin_ * wheel.radius - speed) / pace) : 0;
    contact.slipAcross = static_cast<float>(SpeedAlong(tyre.sideways) / pace);
    // The solid itself changes only here; until now the passes worked on velocity_ and spin_.
    for (const Thrust& thrust : {tyre.up, tyre.forward, tyre.sideways}) {
        solid_.applyCentralImpulse(thrust.direction * thrust.impulse);
        solid_.applyTorqueImpulse(thrust.leverage * thrust.impulse);
    }
}
