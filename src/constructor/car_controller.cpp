/*
 * Turns pedals, steering and the measured wheel state into torque, brakes, grip and steering angle
 * for the wheel colliders. Each step either RunEngine works out these values or StopEngine resets
 * them to a braked standstill; then Command hands the shared fields to each wheel that has a
 * collider. GearsShifting must come first in RunEngine, as later calls read the WheelRPM and
 * CurrentRPM it sets.
 */
#include "constructor/car_controller.h"

#include "platform/gui.h"
#include "platform/input.h"

namespace Ostrel {
namespace {

constexpr float kStandstillTorqueShare = 0.2f;
constexpr float kLimiterStep = 50;        ///< N·m taken away in each step over the red line.
constexpr float kHandbrakeStrength = 10;  ///< Times the service brake's.
constexpr float kSubstepSpeed = 50;       ///< m/s
constexpr int kSubsteps = 50;

}  // namespace

void CarController::OnCreated() { The<Gui>(); }

void CarController::OnStart() {
    ParamsKeeper = Owner().Get<ParametersKeeper>();
    RB = Owner().Get<RigidBody>();
    if (!ParamsKeeper) return;
    for (aWheel& wheel : ParamsKeeper->Wheels) {
        // Kept before Command first overwrites the stiffness: releasing the handbrake restores
        // this value, and Slides measures slip against it.
        if (wheel.WheelCollider) wheel.DefaultSidewaysFriction = wheel.WheelCollider->sidewaysGrip.stiffness;
    }
}

void CarController::OnStep() {
    if (!ParamsKeeper || !RB) return;
    // Runs with the engine off too, so that the lamps go out; it shows the braking and WheelRPM of
    // the step before.
    Lights();
    if (const CarPart* block = PartOf(ParamsKeeper->Engine.EngineBlock); block && !EngineSound) {
        EngineSound = block->EngineSound;
    }
    ParamsKeeper->Engine.IsEngineWorking ? RunEngine() : StopEngine();
    for (const aWheel& wheel : ParamsKeeper->Wheels) {
        if (wheel.WheelCollider) Command(wheel);
    }
}

void CarController::RunEngine() {
    GearsShifting();
    Controls();
    AntirollBar();
    Skidding();
    if (!WCSubstepsApplyed) WCSubstepsApply();
    PlayEngine();
    PushAgainstAir();
}

void CarController::StopEngine() {
    EndEffects();
    isBraking = true;
    // Command writes driving torque only while isRedlined is false, so clearing it lets the zero
    // torque through.
    isRedlined = WCSubstepsApplyed = false;
    CurrentGear = 1;
    CurrentRPM = SteeringAngle = TorqToWheel = WheelRPM = 0;
}

void CarController::Controls() {
    const Input& input = The<Input>();
    const float pedal = input.Axis("Vertical");
    TorqToWheel = pedal * ParamsKeeper->Engine.MotorPower;

    const bool againstMotion = (pedal < 0) != (WheelRPM < 0);
    const bool standing = ParamsKeeper->Speed < 1;
    // A released pedal counts as forward in againstMotion, hence the test for zero: without it a
    // car rolling back would brake by itself. Below 1 km/h the pedal drives either way, so the car
    // can pull away in reverse.
    isBraking = againstMotion && !standing && pedal != 0;
    isHandBraking = input.IsHeld("space");
    SteeringAngle = input.EasedHorizontal() * MaxSteeringAngle;
}

void CarController::Command(const aWheel& wheel) {
    RoadWheel& collider = *wheel.WheelCollider;
    if (!isRedlined && wheel.motor) collider.drivingTorque = TorqToWheel * Blend(kStandstillTorqueShare, 1.f, Revs());
    if (wheel.WCRotationHolder) wheel.WCRotationHolder->SetRotation(wheel.WCRotation);
    // Over the red line the torque is no longer rewritten, so the steps add up: 400 N·m goes to
    // 350, then 300.
    if (isRedlined && collider.drivingTorque != 0)
        collider.drivingTorque += WheelRPM < 0 ? kLimiterStep : -kLimiterStep;

    if (isBraking) collider.brakingTorque = wheel.BrakingEfficiency;
    if (!isBraking && !isHandBraking) collider.brakingTorque = 0;
    if (wheel.handbrake) {
        if (isHandBraking) collider.brakingTorque = kHandbrakeStrength * wheel.BrakingEfficiency;
        TempFriction = collider.sidewaysGrip;
        TempFriction.stiffness = isHandBraking ? HandbrakeSidewaysFriction : wheel.DefaultSidewaysFriction;
        collider.sidewaysGrip = TempFriction;
    }
    if (wheel.steering) collider.steerDegrees = SteeringAngle;
}

void CarController::AntirollBar() {
    // Uses the last step's travels, as the loop below refreshes them. With 0.10 m left and 0.06 m
    // right the force is 40 N: down on the extended left, up on the compressed right, against the
    // roll.
    AntirollforceFront = (TravelFL - TravelFR) * AntirollBarForce;
    AntirollforceRear = (TravelRL - TravelRR) * AntirollBarForce;

    const std::array travels{&TravelFL, &TravelFR, &TravelRL, &TravelRR};
    const std::array forces{-AntirollforceFront, AntirollforceFront, -AntirollforceRear, AntirollforceRear};
    for (const aWheel& wheel : ParamsKeeper->Wheels) {
        const int corner = IndexOf(wheel.wheelLocation);
        *travels[corner] = wheel.Travel;
        if (!wheel.Grounded || !wheel.WheelCollider) continue;
        const Object& mount = wheel.WheelCollider->Owner();
        RB->PushAt(mount.Up() * forces[corner], mount.Position());
    }
}

void CarController::PushAgainstAir() {
    const float drag = AirResistanceCoefficient * ParamsKeeper->Speed * ParamsKeeper->Speed;
    if (WheelRPM != 0) RB->PushLocal(kForward * (WheelRPM > 0 ? -drag : drag));
}

void CarController::WCSubstepsApply() {
    for (const aWheel& wheel : ParamsKeeper->Wheels) {
        if (wheel.WheelCollider) wheel.WheelCollider->SetSubsteps(kSubstepSpeed, kSubsteps, kSubsteps);
    }
    WCSubstepsApplyed = true;
}

}  // namespace Ostrel
