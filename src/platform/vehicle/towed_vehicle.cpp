#include "platform/vehicle/towed_vehicle.h"

namespace {

constexpr float kHoldingTorque = 1000;  // N·m
constexpr float kBearingTorque = 2;     // N·m
/// How much of its tyres' grip a hard stop uses. The rest keeps it in line.
constexpr float kBrakingGrip = 0.5f;

}  // namespace

void TowedVehicle::OnStep() {
    attached = joint && joint->partnerBody;
    const float brake = car ? car->Brake() : 0;
    for (RoadWheel* wheel : wheels) {
        if (!wheel) continue;
        const float braking = brake * kBrakingGrip * wheel->Contact().load * wheel->radius;
        wheel->brakingTorque = attached ? kBearingTorque + braking : kHoldingTorque;
    }
}

void TowedVehicle::OnFrame() {
    lockOut = ClampShare(lockOut - FrameTime());
    for (VehicleLamp* lamp : Owner().GetAllBelow<VehicleLamp>()) {
        if (!Contains(lamps, lamp)) lamp->vehicle = nullptr;
    }
}
