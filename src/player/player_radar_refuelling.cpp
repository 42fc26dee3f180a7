// Placing the fuel pistol and the canister.

#include "assembly/car_system.h"
#include "interface/interface_system.h"
#include "platform/log.h"
#include "platform/vehicle.h"
#include "player/control_scheme.h"
#include "player/player_radar.h"
#include "workshop/canister.h"
#include "workshop/canister_place.h"
#include "workshop/pistol_place.h"
#include "workshop/refuel_pistol.h"

using namespace Constance::Tags::Instruments;

namespace {

// Seats the held fuel pistol or canister in a place made for it, and shows the indicator of the
// canister aimed at. Refueling and RefuelingCanister go the same way: check hand and aim, let
// HighlightPlace settle the target, then wait for the use button. For the pistol, HangPistol goes
// on by kind of place. takenInstrument stands for what is in the hand, while usedPistol and
// usedCanister can outlast it, because a tool seated in the car is still in use.
void LogHandling(std::string_view line) {
    if (ControlScheme::Current().logsHandling) LogDebug("{}", line);
}

/// Puts `tool` where `place` is, to travel with `carrier`.
void Seat(Object& tool, const Object& place, Object& carrier) {
    // The parent comes first, so the pose written next is the final one, whatever the change of
    // parent does to it.
    tool.SetParent(&carrier);
    tool.SetPose(place.Position(), place.Rotation());
}

}  // namespace

void PlayerRadar::Refueling() {
    // Both are needed: the tag tells what is in the hand, and HangPistol works through usedPistol
    // without testing it.
    const bool holding = Holds(REFUELPISTOLTAG) && usedPistol;
    const bool aimed = holding && AimsAt(REFUELPISTOLPLACETAG);
    if (holding) LogDebug("Pistol");
    if (holding && detectedThing) LogDebug("detectedThing Tag {}", detectedThing->tag);
    if (aimed) LogDebug("detectedThing Tag {} / {}", detectedThing->tag, REFUELPISTOLPLACETAG);
    resolutionInstalPistol = HighlightPlace(targetPistolPlace, aimed);
    if (!resolutionInstalPistol || !Actions::kUse.Triggered()) return;

    LogHandling("Нажал");
    LogHandling("Нужный объект");
    if (auto* place = targetPistolPlace->Get<PistolPlace>()) HangPistol(*place);
}

void PlayerRadar::HangPistol(PistolPlace& place) {
    InterfaceSystem& display = *InterfaceSystem::Instance();
    switch (place.placeType) {
        case PistolPlace::PistolPlaceType::InStation:
            LogHandling("Поставил в станцию");
            usedPistol->Put();
            display.ShowRefuelIndicator(false);
            display.SetCarRefuelIndicator(nullptr, nullptr);
            CarSystem::Instance()->InvisePistolPlace();
            // Back in the station the pistol is out of use. The other two cases keep the pointer,
            // as the pistol is still delivering fuel there.
            usedPistol = nullptr;
            break;
        case PistolPlace::PistolPlaceType::InCar:
            LogHandling("Поставил в машину");
            Seat(*takenInstrument, place.Owner(), place.car->Owner());
            CarSystem::Instance()->InvisePistolPlace();
            display.SetCarRefuelIndicator(place.car->vekra_Car, nullptr);
            // GetCar tests this flag, so the player cannot get in with the pistol in the car.
            place.car->resolutionGetCar = false;
            usedPistol->Refuel(place.car->vekra_Car);
            break;
        case PistolPlace::PistolPlaceType::InCanister:
            // A canister stowed for transport takes no pistol. The return, unlike a break, skips
            // the clearing below and leaves the pistol in the hand.
            if (place.canister->trasport) return;
            Seat(*takenInstrument, place.Owner(), place.canister->Owner());
            display.SetCarRefuelIndicator(nullptr, place.canister);
            // While this is set, TakeCanister refuses to lift the canister.
            place.canister->filling = true;
            usedPistol->FillingCanister(place.canister);
            break;
    }
    takenInstrument = nullptr;
}

void PlayerRadar::ShowFullIndicator() {
    auto* aimed = Aimed<Canister>(CANISTERTAG);
    // Moving the aim from canister A to B switches A off here and B on below; moving it to nothing
    // switches A off and leaves no target. Staying on A skips this line.
    if (targetCanister && targetCanister != aimed) targetCanister->ShowIndicator(false);
    targetCanister = aimed;
    if (targetCanister) targetCanister->ShowIndicator(true);
}

void PlayerRadar::RefuelingCanister() {
    const bool holding = Holds(CANISTERTAG) && usedCanister;
    if (holding) LogDebug("Canister");
    resolutionInstalCanister = HighlightPlace(targetCanisterPlace, holding && AimsAt(CANISTERPLACETAG));
    if (!resolutionInstalCanister || !Actions::kUse.Triggered()) return;
    const auto* place = targetCanisterPlace->Get<CanisterPlace>();
    if (!place) return;

    Seat(*takenInstrument, place->Owner(), place->car->Owner());
    CarSystem::Instance()->InviseCanistersPlace();
    // Only the hand is emptied here. usedCanister still points to the canister, and both branches
    // below need it.
    takenInstrument = nullptr;
    if (place->placeType == CanisterPlace::PlaceType::Transport) {
        // A stowed canister just rides along, so it is marked against filling and forgotten. One
        // placed for refuelling stays in usedCanister while it empties into the car.
        usedCanister->trasport = true;
        usedCanister = nullptr;
        InterfaceSystem::Instance()->ShowRefuelIndicator(false);
    } else {
        InterfaceSystem::Instance()->SetCarRefuelIndicator(place->car, nullptr);
        usedCanister->Refuel(place->car);
    }
}
