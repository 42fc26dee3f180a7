/*
 * Pours fuel into a car frame by frame and keeps the level bar and the pistol's ghost up to date.
 * Refuel sets `use`, which Pour clears when the fuel or the room runs out, while `inCar` lasts
 * until ExitRefuel.
 */
#include "workshop/canister.h"

#include "platform/vehicle.h"
#include "player/player_radar.h"
#include "services/constance.h"
#include "workshop/refuel_pistol.h"

void Canister::Refuel(Vehicle* refuelCar) {
    currentCar = refuelCar;
    use = inCar = true;
}

void Canister::ExitRefuel() {
    use = inCar = false;
    currentCar = nullptr;
}

void Canister::SetState() {
    Vec3 scale = fillIndicator->LocalScale();
    scale.y = minState + currentVolume / maxVolume * (maxState - minState);
    fillIndicator->SetLocalScale(scale);
}

void Canister::ShowPistolGhost() {
    const Object* tool = player ? player->TakenInstruments() : nullptr;
    pistolPlase->SetSwitchedOn(!filling && !trasport && tool &&
                               tool->tag == Constance::Tags::Instruments::REFUELPISTOLTAG &&
                               glm::distance(player->Owner().Position(), Owner().Position()) <= distanceDetectPlayers);
}

void Canister::OnStart() { player = FindInScene<PlayerRadar>(); }

void Canister::OnFrame() {
    if (use) Pour();
    // While `filling`, the pistol changes the volume, so the bar must follow without any pouring.
    if (use || filling) SetState();
    ShowPistolGhost();
}

void Canister::Pour() {
    if (currentVolume <= 0 || !currentCar) {
        // The last portion can take the volume below zero.
        currentVolume = std::max(currentVolume, 0.f);
        use = false;
        return;
    }
    const float portion = speedFiling * FrameTime();
    use = FillTank(currentCar->fuel, currentCar->tankCapacity, portion);
    // A call that finds the tank overfull only trims it, and so costs the canister nothing.
    if (use) currentVolume -= portion;
}
