/*
 * Hands the driving scheme to the vehicles at the start, and afterwards on a frame that finds
 * mobileControl changed. The "Save" button asks for the deferred save by passing false to
 * SaveGame.
 */
#include "services/control_system.h"

#include "platform/input.h"
#include "platform/vehicle.h"
#include "services/constance.h"
#include "services/save_system.h"

void ControlSystem::CheckChoseValue() {
    if (mobileControl != lastMobileControll) HandOverScheme();
}

void ControlSystem::OnFrame() {
    if (!noSave && The<ScreenControls>().WasPressed(Constance::ButtonNames::SAVEBUTTON)) SaveSystem::SaveGame(false);
    CheckChoseValue();
}

void ControlSystem::HandOverScheme() {
    vekraDemo().scheme = mobileControl ? DrivingScheme::Touch : DrivingScheme::Keyboard;
    lastMobileControll = mobileControl;
}

Driver& ControlSystem::vekraDemo() { return The<Driver>(); }
