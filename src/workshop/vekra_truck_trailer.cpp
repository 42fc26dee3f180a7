/*
 * Ties the trailer's joint to one body at a time, the player's or the car's, and lets it go again.
 * Both ways of attaching refuse while lockOut is above zero and then share Attach; both ways of
 * letting go share Detach. Attach and Detach each restart lockOut.
 */
#include "workshop/vekra_truck_trailer.h"

#include "assembly/car_system.h"

namespace {

constexpr float kLockOut = 1;  // s

}  // namespace

bool Vekra_TruckTrailer::AttachPlayer(RigidBody* playerPhysicPoint) {
    if (lockOut > 0) return false;
    if (cargoBlock) cargoBlock->SetSwitchedOn(true);
    Attach(playerPhysicPoint, kZero);
    if (CarSystem* system = CarSystem::Instance()) system->joinTrail = false;
    return true;
}

void Vekra_TruckTrailer::DetachPlayer() { Detach(); }

bool Vekra_TruckTrailer::PreattachTrailer(Vehicle* vehicle, Vec3 point) {
    if (lockOut > 0 || !vehicle) return false;
    car = vehicle;
    Attach(vehicle->Body(), point);
    lamps.clear();
    for (VehicleLamp* lamp : Owner().GetAllBelow<VehicleLamp>()) {
        lamps.emplace_back(lamp);
        // Set before Refresh, so that the lamp is refreshed with the car it now belongs to.
        lamp->vehicle = vehicle;
        lamp->Refresh();
    }
    vehicle->trailer = this;
    return true;
}

void Vekra_TruckTrailer::PredetachTrailer() {
    // The car's link back is cleared first, while car still leads to it.
    if (car) car->trailer = nullptr;
    car = nullptr;
    Detach();
}

void Vekra_TruckTrailer::CameraRecovery() {
    VehicleCamera* camera = The<Driver>().ActiveCamera();
    if (!camera || !camera->autoFocus) return;
    // Taking in both objects needs a car as well as the attachment; otherwise the camera gets its
    // plain focus.
    Run(attached && car ? camera->Focus(Owner(), car->Owner()) : camera->Focus());
}

void Vekra_TruckTrailer::Attach(RigidBody* body, Vec3 point) {
    lockOut = kLockOut;
    joint->partnerBody = body;
    joint->holdAsTied = false;
    joint->partnerAnchor = point;
    ApplyRestrictions();
    if (legs) legs->SetSwitchedOn(false);
}

void Vekra_TruckTrailer::Detach() {
    lockOut = kLockOut;
    lamps.clear();
    joint->partnerBody = nullptr;
    ResetRestrictions();
    if (legs) legs->SetSwitchedOn(true);
    if (cargoBlock) cargoBlock->SetSwitchedOn(false);
}
