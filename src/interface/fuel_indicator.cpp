/*
 * Turns the needle about z by the share of fuel left: 30 of 60 in the tank gives 0.5 and -135
 * degrees.
 */
#include "interface/fuel_indicator.h"

#include "platform/vehicle.h"
#include "workshop/canister.h"

void FuelIndicator::OnFrame() {
    fuelNeedleRotation = Level() * kSweep;
    const Vec3 angles = fuelNeedle->LocalAngles();
    fuelNeedle->SetLocalAngles({angles.x, angles.y, -fuelNeedleRotation});
}

float FuelIndicator::Level() const {
    if (car) return car->fuel / car->tankCapacity;
    return canister ? canister->currentVolume / canister->maxVolume : 0;
}
