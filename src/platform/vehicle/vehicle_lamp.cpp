/*
 * Decides whether a lamp's lens shows, from its vehicle's state and the parts that hold it; a lamp
 * without a vehicle stays dark.
 */
#include "platform/vehicle/vehicle_lamp.h"

#include "platform/rendering/mesh_view.h"

void VehicleLamp::Refresh() {
    MeshView* lens = Owner().Get<MeshView>();
    const bool housed = housings.empty() || std::ranges::any_of(housings, [](const Object* housing) {
                            return housing && housing->IsActive();
                        });
    if (lens) lens->SetEnabled(housed && IsCalledFor());
}

bool VehicleLamp::IsCalledFor() const {
    if (!vehicle) return false;
    // Brake lamps work with the engine off.
    if (kind == Kind::Brake) return vehicle->Brake() > 0;
    return vehicle->engineRunning && (kind == Kind::Running || vehicle->Gear() < 0);
}
