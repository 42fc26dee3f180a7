/*
 * Shows a prompt while the door may be opened, then hides it for good and plays the clip once.
 */
#include "workshop/garage_door.h"

void GarageDoor::OnStart() {
    doorAnim = Owner().Get<ClipPlayer>();
    MessageUI->SetSwitchedOn(false);
}

void GarageDoor::Allow(bool allow) {
    allowOpen = allow;
    if (!opened && MessageUI) MessageUI->SetSwitchedOn(allow);
}

void GarageDoor::OpenDoor() {
    if (!allowOpen || opened) return;
    opened = true;
    MessageUI->SetSwitchedOn(false);
    doorAnim->Play("Open");
}
