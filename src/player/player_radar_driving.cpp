// Getting in and out of the car, starting it, and hitching and loading the trailer.

#include "assembly/car_system.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/preferences.h"
#include "platform/rendering.h"
#include "platform/vehicle.h"
#include "player/control_scheme.h"
#include "player/player_controll.h"
#include "player/player_look.h"
#include "player/player_radar.h"
#include "services/preference_keys.h"
#include "services/rating_popup.h"
#include "services/save_system.h"
#include "workshop/car_door_interractable.h"
#include "workshop/trailer_script.h"
#include "workshop/vekra_controll.h"
#include "workshop/vekra_truck_trailer.h"

using Constance::Tags::Instruments::TRAILERTAG;

namespace {

/// The first start ever is worth a save, and the moment to ask for a rating.
void CelebrateFirstStart() {
    Preferences& preferences = The<Preferences>();
    // The presence of the key is the whole test, so its stored value does not matter. Without the
    // write below, each start would save and ask again.
    if (preferences.Has(PreferenceKeys::kEngineStarted)) return;
    SaveSystem::SaveGame(false);
    if (RatingPopup::Instance) RatingPopup::Instance->Show();
    preferences.StoreBool(PreferenceKeys::kEngineStarted, true);
    preferences.Flush();
}

}  // namespace

void PlayerRadar::UseCar() {
    if (!Actions::kGetInOrOut.Triggered()) return;
    LogDebug("Заход/Выход");
    // One action serves both directions, so the registered state picks which. The else keeps a
    // single press from getting out and straight back in.
    if (Vekra_Controll::Instance()->registerPlayer) {
        LogDebug("Выход");
        ExitCar();
    } else if (nearCar) {
        LogDebug("Заход");
        GetCar();
    }
}

void PlayerRadar::GetCar() {
    // HangPistol clears this flag when it puts the pistol in the car, and the press then has no
    // effect.
    if (CarSystem::Instance()->resolutionGetCar) SetDriving(true);
}

void PlayerRadar::ExitCar() {
    // The player is moved to the exit place before SetDriving gives back his camera and canvas, so
    // the view returns at the right spot.
    TPPlayer();
    SetDriving(false);
}

// The one switch between walking and driving: what belongs to the walker gets the opposite of
// `driving`, what belongs to the car gets `driving` itself. RegisterPlayer, GetCarSetings and the
// door's SwitchStatus are told no direction, so call this once per change; a second call with the
// same value would run them again.
void PlayerRadar::SetDriving(bool driving) {
    playerCamera->Owner().SetSwitchedOn(!driving);
    playerCanvas->SetSwitchedOn(!driving);
    for (const Ref<Object>& view : {carCanvas, carMainCamera, carCinematicCamera, carFixedCamera}) {
        view->SetSwitchedOn(driving);
    }
    if (TrailerScript* trailer = TrailerScript::Instance()) trailer->EnableCargoBlock(driving);
    CarSystem::Instance()->GetCarSetings();
    Vekra_Controll::Instance()->RegisterPlayer();
    Vekra_Controll::Instance()->Car->controllable = driving;
    playerCollider->SetSwitchedOn(!driving);
    characterController->SetEnabled(!driving);
    if (doorInterractable) doorInterractable->SwitchStatus();
}

void PlayerRadar::TPPlayer() {
    const Object& exit = *CarSystem::Instance()->playerPlase;
    // The controller is off while the pose is written, so it takes no part in the jump.
    characterController->SetEnabled(false);
    Owner().SetPose(exit.Position(), exit.Rotation());
    characterController->SetEnabled(true);
}

void PlayerRadar::CarControl() {
    if (Actions::kIgnition.Triggered() && CarSystem::Instance()->resolutionStartEngine) {
        Vekra_Controll::Instance()->SetEngine();
        // Called after each permitted ignition press; the stored key limits it to the first.
        CelebrateFirstStart();
    }
    if (Actions::kDrivingControl.Triggered() && CarSystem::Instance()->resolutionControl) {
        Vekra_Controll::Instance()->SetControl();
    }
}

// Passes false as well as true, so the trigger view also goes away once the player leaves the car
// or lets go of the trailer.
void PlayerRadar::ViewTriggerJoinTrailer() { CarSystem::Instance()->ViewTrigger(nearCar && Holds(TRAILERTAG)); }

void PlayerRadar::JoinTrailer() {
    if (!nearCar || !Holds(TRAILERTAG) || !Actions::kHitch.Triggered()) return;
    // A refused hitch leaves the trailer in the player's hold, with his slower pace and limited
    // turning still in force.
    if (CarSystem::Instance()->JoinTrailer(*takenInstrument->Get<Vekra_TruckTrailer>())) LetGoOfTrailer();
}

// Undoes what TakeTrailer set: the walking speed, the yaw window and the hand. Parting the trailer
// from the player is not done here; DropTool calls DetachPlayer before it.
void PlayerRadar::LetGoOfTrailer() {
    playerControll->SetMaxSpeed();
    playerLook->SetTM(false, 0, 0);
    takenInstrument = nullptr;
}

void PlayerRadar::InputCargo() {
    if (!takenCargo || !AimsAt(TRAILERTAG) || !Actions::kPutCargo.Triggered()) return;
    TrailerScript& trailer = *TrailerScript::Instance();
    if (trailer.IsFull()) return;
    // The hand is emptied before the trailer gets the box, so HoldThings no longer pulls at it.
    // When the trailer is full, the return above leaves the box in the hand.
    Object& box = *std::exchange(takenCargo, nullptr);
    box.SetParent(nullptr);
    trailer.PutCargo(box);
}
