/*
 * Adds fuel each frame to the car or canister the pistol sits in, until FillTank finds no room.
 * Refuel and FillingCanister set the target and start the flow; the matching exit call stops it
 * and forgets the target.
 */
#include "workshop/refuel_pistol.h"

#include "assembly/car_system.h"
#include "platform/vehicle.h"
#include "workshop/canister.h"
#include "workshop/refuel_station.h"

bool FillTank(float& amount, float capacity, float portion) {
    // With a capacity of 50 and a portion of 0.2, 49.9 becomes 50.1 and answers true; the next
    // call sets 50 and answers false.
    const bool hasRoom = amount <= capacity;
    amount = hasRoom ? amount + portion : capacity;
    return hasRoom;
}

Object* RefuelPistol::RefuelStationTransform() const { return refuelStation ? &refuelStation->Owner() : nullptr; }

void RefuelPistol::Take() { refuelStation->ShowPistolPlace(true); }

void RefuelPistol::Put() {
    refuelStation->ShowPistolPlace(false);
    const Object& place = *refuelStation->PistolPlaseTransform();
    Owner().SetParent(&refuelStation->Owner());
    Owner().SetPose(place.Position(), place.Rotation());
}

void RefuelPistol::Refuel(Vehicle* refuelCar) {
    currentCar = refuelCar;
    use = inCar = true;
}

void RefuelPistol::ExitRefuel() {
    use = inCar = false;
    // This has to come before `currentCar` is cleared, because the CarSystem is found through it.
    if (auto* system = currentCar ? currentCar->Owner().Get<CarSystem>() : nullptr) system->CheckResolution();
    currentCar = nullptr;
}

void RefuelPistol::FillingCanister(Canister* canister) {
    currentCanister = canister;
    use = inCanister = true;
}

void RefuelPistol::ExitFillingCanister() {
    use = inCanister = false;
    // The canister reads this flag to redraw its bar and to keep the pistol's ghost hidden.
    if (currentCanister) currentCanister->filling = false;
    currentCanister = nullptr;
}

void RefuelPistol::OnFrame() {
    if (!use) return;
    const float portion = speedFiling * FrameTime();
    if (currentCar) {
        use = FillTank(currentCar->fuel, currentCar->tankCapacity, portion);
    } else if (currentCanister) {
        use = FillTank(currentCanister->currentVolume, currentCanister->maxVolume, portion);
    }
}
