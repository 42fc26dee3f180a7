#include "workshop/garage_door.h"

void GarageDoor::OnStart() {
    doorAnim = Owner().Get<ClipPlayer>();
    MessageUI->SwitchOn(false);
}

void GarageDoor::Allow(bool allow) {
    allowOpen = allow;
    if (!opened && MessageUI) MessageUI->SwitchOn(allow);
}

void GarageDoor::OpenDoor() {
    if (!allowOpen || opened) return;
    opened = true;
    MessageUI->SwitchOn(false);
    doorAnim->Play("Open");
}
