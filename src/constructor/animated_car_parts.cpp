/*
 * Carries the state of the car's wheels and engine over to its visible parts, once per physics
 * step. OnStep sends the wheels that have a collider through MoveCorner, then handles the beam
 * axle, the driveshafts, the engine's spinning parts and the steering wheel. The corners come
 * first because the axle is aimed by the hubs' positions. ParametersKeeper supplies the wheels and
 * dummies, and holds the flag that lets the hubs start to follow.
 */
#include "constructor/animated_car_parts.h"

namespace Ostrel {
namespace {

constexpr float kSpinPerStep = 100;  ///< Degrees.
constexpr float kSteeringRatio = 5;  ///< Turns of the steering wheel to one of the front wheels.

/// An absorber's length, as a share of its model's.
float AbsorberStretch(float travel, float springTravel) {
    // With a spring travel of 0.2 the rest travel is 0.1, so a wheel travel of 0.15 gives 1.1, and
    // the limits 0.8 and 1.2 are met at travels of 0 and 0.2.
    const float restTravel = 0.4f * springTravel + 0.02f;
    return std::clamp(1 + 2 * (travel - restTravel), 0.8f, 1.2f);
}

void Aim(Object* dummy, const Object* target) {
    if (dummy && target) dummy->Face(target->Position());
}

}  // namespace

void AnimatedCarParts::OnStart() {
    ParamsKeeper = Owner().Get<ParametersKeeper>();
    CarControl = Owner().Get<CarController>();
}

void AnimatedCarParts::OnStep() {
    if (!ParamsKeeper) return;
    for (const aWheel& wheel : ParamsKeeper->Wheels) {
        // Nothing in this class clears the flag, so the hubs go on following when the wheels leave
        // the ground again.
        if (wheel.Grounded) ParamsKeeper->WheelsTouchedGround = true;
        if (wheel.WheelCollider) MoveCorner(wheel);
    }
    if (BeamAxlePosition) SpanBeamAxle();
    if (DriveshaftLookAtHub) AimDriveshafts();
    if (SpinningEngineParts && ParamsKeeper->Engine.IsEngineWorking) SpinEngineParts();
    if (SteeringWheelSpinning) TurnSteeringWheel();
}

void AnimatedCarParts::MoveCorner(const aWheel& wheel) {
    if (const CarPart* hub = PartOf(wheel.Hub)) MoveHub(wheel, *hub);
    if (BrakeDiskRotation && wheel.BrakeDisk && wheel.WCRotationHolder) {
        wheel.BrakeDisk->SetRotation(wheel.WCRotationHolder->Rotation());
    }
    if (AbsorberCompression && wheel.Absorber) {
        Vec3 scale = wheel.Absorber->LocalScale();
        scale.z = AbsorberStretch(wheel.Travel, wheel.WheelCollider->springTravel);
        wheel.Absorber->SetLocalScale(scale);
    }
}

void AnimatedCarParts::MoveHub(const aWheel& wheel, const CarPart& hub) {
    Object& object = hub.Owner();
    const int axis = IndexOf(hub.rotationAxis);
    if (HubTravelUpDown && ParamsKeeper->WheelsTouchedGround && object.Parent()) {
        HubHeight = object.LocalPosition();
        // One coordinate comes from the wheel, converted to the parent's space, and the other two
        // stay, so the hub slides along a single axis.
        HubHeight[axis] = object.Parent()->PointToLocal(wheel.WCPosition)[axis];
        object.SetLocalPosition(HubHeight);
    }
    if (HubTurningDueToSteering && wheel.steering) {
        Temp = object.LocalAngles();
        // The angle is rebuilt from DefRot rather than added to the present one, so steering does
        // not pile up: 90 and a steer of 20 give 110 in each step.
        Temp[axis] = wheel.DefRot[axis] + wheel.WheelCollider->steerDegrees;
        object.SetLocalAngles(Temp);
    }
    // Last, since the arm has to point at where the hub now stands.
    if (AmrLookingAtHub) Aim(wheel.ArmDummy, &object);
}

void AnimatedCarParts::SpanBeamAxle() {
    const aWheel *left = ParamsKeeper->WheelRL, *right = ParamsKeeper->WheelRR;
    Object* dummy = ParamsKeeper->BeamAxleDummy;
    if (!dummy || !left || !right || !left->Hub || !right->Hub) return;
    // The dummy stands on the right hub and faces the left one, so it tilts as the two hubs differ
    // in height.
    dummy->SetPosition(right->Hub->Position());
    Aim(dummy, left->Hub);
}

void AnimatedCarParts::AimDriveshafts() {
    const ParametersKeeper& car = *ParamsKeeper;
    if (car.WheelFL) Aim(car.Engine.DriveshaftLDummy, car.WheelFL->BrakeDisk);
    if (car.WheelFR) Aim(car.Engine.DriveshaftRDummy, car.WheelFR->BrakeDisk);
    Aim(car.Engine.DriveshaftRWDDummy, car.BeamAxle);
}

void AnimatedCarParts::SpinEngineParts() {
    for (const Ref<CarPart>& part : SpinningParts) {
        if (part) part->Owner().Turn(part->Axis(), kSpinPerStep);
    }
}

void AnimatedCarParts::TurnSteeringWheel() {
    Object* dummy = ParamsKeeper->Body.SteeringWheelDummy;
    const aWheel* wheel = ParamsKeeper->WheelFL;
    if (!dummy || !wheel || !wheel->WheelCollider) return;
    Vec3 angles = dummy->LocalAngles();
    angles.z = kSteeringRatio * wheel->WheelCollider->steerDegrees;
    dummy->SetLocalAngles(angles);
}

}  // namespace Ostrel
